#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// A size in /proc/<id>/status, such as "VmRSS", in MB of 1024 x 1024 bytes.
[[nodiscard]] double MegabytesOf(pid_t id, std::string_view field);

// Where a program's resident pages lie, in MB of 1024 x 1024 bytes.
struct ResidentSplit {
    // The heap, the stacks, and every mapping without a file, such as the allocator's large blocks.
    double anonymous = 0;
    // The pages of its own executable file.
    double program = 0;
    // By the file name of each library, or other file, that it maps.
    std::map<std::string, double> libraries;
};

// Throws std::runtime_error when the program has ended.
[[nodiscard]] ResidentSplit ResidentSplitOf(pid_t id);

// A program that runs, with its output thrown away, for as long as this object lives.
class Process {
public:
    // Throws std::system_error.
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    // Asks it to end, and waits.
    ~Process();

    // Waits until it ends by itself, and answers whether it ended well.
    bool Wait();

    [[nodiscard]] double ResidentMegabytes() const { return MegabytesOf(id, "VmRSS"); }
    [[nodiscard]] double PeakMegabytes() const { return MegabytesOf(id, "VmHWM"); }
    [[nodiscard]] ResidentSplit Split() const { return ResidentSplitOf(id); }
    // How many of its threads have a name that starts so, such as the graphics driver's.
    [[nodiscard]] int ThreadsNamed(std::string_view prefix) const;
    // Watches all its threads for that long. Answers in percent of one core.
    [[nodiscard]] double CpuPercentOver(double seconds) const;

private:
    pid_t id = 0;
    bool ended = false;
};

void Sleep(double seconds);

}  // namespace tessaly
