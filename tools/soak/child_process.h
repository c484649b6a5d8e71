#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::soak {

// Another run of this program, whose output is read line by line. Its input ends with this process at the latest.
class ChildProcess {
public:
    // Throws std::system_error.
    explicit ChildProcess(std::vector<std::string> arguments);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Kills it.
    ~ChildProcess();

    // Waits for a whole line. None once the child has ended and all have been read.
    [[nodiscard]] std::optional<std::string> ReadLine();

    // Each waits for the child's end, and answers whether that was the one asked for: by SIGKILL, or with success.
    [[nodiscard]] bool Kill();
    [[nodiscard]] bool EndInput();

private:
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    int Wait();

    pid_t id = 0;
    File input{nullptr, std::fclose};
    File output{nullptr, std::fclose};
};

}  // namespace tessaly::soak
