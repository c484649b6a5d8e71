#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The path of `tessaly`.
[[nodiscard]] std::string GamePath();

// A program in a process of its own, with the given environment and no other. One of its streams is kept as its log.
class Program {
public:
    using Words = std::vector<std::string>;

    // A bare name is looked for on the PATH. Throws std::system_error.
    Program(const std::string& path, Words arguments, Words environment, int stream = STDERR_FILENO);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    // Kills it, unless it has been waited for.
    ~Program();

    // Reads the log until it holds the text. False when the program ends first, or is silent for that long.
    bool Logs(std::string_view text, std::chrono::milliseconds silence = kForever);
    // Whether reading has come to the end of the log.
    [[nodiscard]] bool HasEnded() const { return ended; }

    void Signal(int number) const;
    // The exit code, or -1 after a crash.
    int Wait();

    std::string log;

private:
    static constexpr std::chrono::milliseconds kForever{-1};

    bool ReadMore(std::chrono::milliseconds silence);

    pid_t id = 0;
    int output = -1;
    bool ended = false;
};

}  // namespace tessaly
