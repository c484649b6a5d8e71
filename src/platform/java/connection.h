#pragma once

namespace tessaly::java {

// Hands the process's Java virtual machine to the game for as long as it lives. Whoever starts the game inside a
// machine makes one first; nothing here starts a machine or links to one. One exists at a time, and the thread that
// makes it is the game's main thread.
class Connection {
public:
    // `javaVm` is a JavaVM*. Throws std::runtime_error when this thread is not attached to that machine, or when the
    // machine lacks the class com.tessaly.GameMessages.
    explicit Connection(void* javaVm);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    // Drops the messages that have not been delivered, and those that Java sends from now on.
    ~Connection();

    [[nodiscard]] static bool Exists();
};

// From now on, every frame of the current engine passes the messages that Java has sent to the scene
// objects that they name. A message sent during that delivery, or while the game is paused, waits for the next frame.
void StartMessageDelivery();

}  // namespace tessaly::java
