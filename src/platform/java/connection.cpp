/*
 * Binds a native method of a Java class to a locked inbox and empties that inbox on the main
 * thread. Java's threads call Send(), which queues the texts as C++ strings; a component of the
 * world takes the whole batch in its frame hook and passes each message to the object it names.
 * Connection opens and closes the inbox and keeps the main thread's JNIEnv, which doubles as the
 * mark that a connection exists.
 */
#include "platform/java/connection.h"

#include <jni.h>
#include <jni_md.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/engine/component.h"
#include "platform/engine/world.h"
#include "platform/java/jni_support.h"

namespace tessaly::java {
namespace {

constexpr char kMessagesClass[] = "com/tessaly/GameMessages";

struct Message {
    std::string objectName;
    std::string method;
    std::string text;
};

// Carries messages from Java's threads to the main thread. Those threads may outlive the connection, so it is closed
// rather than destroyed.
class Inbox {
public:
    void SetOpen(bool value) {
        const std::scoped_lock lock(mutex);
        open = value;
        messages.clear();
    }

    void Put(Message message) {
        const std::scoped_lock lock(mutex);
        // Tested under the lock, so nothing slips in once SetOpen(false) has returned.
        if (open) messages.push_back(std::move(message));
    }

    std::vector<Message> TakeAll() {
        const std::scoped_lock lock(mutex);
        // Empties the list in one step, so delivery runs without the lock and a receiver that
        // makes Java send again cannot deadlock.
        return std::exchange(messages, {});
    }

private:
    std::mutex mutex;
    bool open = false;
    std::vector<Message> messages;
};

Inbox inbox;
JNIEnv* mainEnv = nullptr;

// Runs on whichever thread Java calls from, so it uses the `env` it is given, never mainEnv. It is
// noexcept because a C++ exception must not unwind into Java's frames.
void JNICALL Send(JNIEnv* env, jclass, jstring objectName, jstring method, jstring text) noexcept {
    const auto read = [env](jstring value) { return FromJavaText(*env, value).value_or(""); };
    inbox.Put({read(objectName), read(method), read(text)});
}

void RegisterSend(JNIEnv& env) {
    char name[] = "send";
    char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const JNINativeMethod method{name, signature, reinterpret_cast<void*>(&Send)};
    const LocalFrame frame(env);
    if (const jclass messages = env.FindClass(kMessagesClass)) env.RegisterNatives(messages, &method, 1);
    if (const auto exception = TakeException(env)) {
        throw std::runtime_error(std::string("cannot bind ") + kMessagesClass + ": " + *exception);
    }
}

class MessagePump final : public engine::Component {
    void OnCreate() override { Owner().KeepAcrossScenes(); }

    void OnFrame() override {
        for (const auto& [objectName, method, text] : inbox.TakeAll()) {
            if (!engine::MainWorld().SendMessage(objectName, method, text)) {
                Log::Warning("Java sent a message to an object that does not exist: " + objectName);
            }
        }
    }
};

}  // namespace

Connection::Connection(void* javaVm) {
    if (Exists()) throw std::logic_error("a Java connection exists already");
    JNIEnv* env = nullptr;
    if (static_cast<JavaVM*>(javaVm)->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        throw std::runtime_error("the game's thread is not attached to the Java machine");
    }
    // Comes before any state is set: when it throws, the destructor does not run, and Exists()
    // must still answer false.
    RegisterSend(*env);
    inbox.SetOpen(true);
    mainEnv = env;
}

Connection::~Connection() {
    inbox.SetOpen(false);
    mainEnv = nullptr;
}

bool Connection::Exists() {
    return mainEnv != nullptr;
}

JNIEnv* MainEnv() {
    return mainEnv;
}

void StartMessageDelivery() {
    engine::MainWorld().Create("JavaMessages").AddComponent<MessagePump>();
}

}  // namespace tessaly::java
