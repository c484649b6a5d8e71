/*
 * Starts other programs and reads their memory, threads and processor time from outside, through
 * /proc and the process's CPU clock. A Process holds the id of its child until the child is waited
 * for, in Wait or in the destructor. Until then the system gives that id to no other program, so
 * the readings cannot land on a stranger. A reading that finds nothing is reported as a program
 * that has ended.
 */
#include "process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <istream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "figures.h"
#include "platform/base/argument_vector.h"

namespace tessaly {
namespace {

// The clock covers the process with all its threads. 2 s and 500,000,000 ns give 2.5.
double CpuSecondsOf(pid_t id) {
    clockid_t clock = 0;
    timespec time{};
    if (clock_getcpuclockid(id, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("the program has ended");
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace

// The field comes without its colon, which the +1 skips. For "VmRSS: 20480 kB", stod passes over
// the blanks, stops at the unit, and the answer is 20. A program that has ended but is not yet
// waited for has no such line, and so ends in the throw.
double MegabytesOf(pid_t id, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", id));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error("the program has ended");
}

// Each mapping of /proc/<id>/smaps opens with a line "start-end permissions offset device inode [path]", and its size
// fields follow, "Rss:" among them.
ResidentSplit ResidentSplitOf(pid_t id) {
    // With an error code, a missing link does not throw its own filesystem error, and both
    // failures end in the same exception.
    std::error_code error;
    const std::string program = std::filesystem::read_symlink(fmt::format("/proc/{}/exe", id), error).string();
    std::ifstream smaps(fmt::format("/proc/{}/smaps", id));
    if (error || !smaps) throw std::runtime_error("the program has ended");

    ResidentSplit split;
    // Points at the sum that the next "Rss:" line adds to, and each mapping's opening line moves
    // it. It may point into the map, since a std::map does not move its entries when others are
    // added.
    double* current = &split.anonymous;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "Rss:") {
            double kilobytes = 0;
            words >> kilobytes;
            *current += kilobytes / 1024;
        } else if (first.find('-') != std::string::npos && !first.ends_with(':')) {
            std::string permissions, offset, device, inode, path;
            words >> permissions >> offset >> device >> inode;
            // The rest of the line is taken whole, since a path may contain blanks. It stays empty
            // for a mapping without one.
            std::getline(words >> std::ws, path);
            // Shared memory that no file holds any more is as anonymous as the heap.
            if (path.empty() || path.starts_with('[') || inode == "0" || path.ends_with("(deleted)")) {
                current = &split.anonymous;
            } else if (path == program) {
                current = &split.program;
            } else {
                // A library has several mappings, and they add up under its one file name.
                current = &split.libraries[std::filesystem::path(path).filename().string()];
            }
        }
    }
    return split;
}

// The command must not be empty, and its first word is a path, as posix_spawn does not search
// PATH. If this throws, the destructor does not run, so kill never gets the id 0, which would mean
// our own process group.
Process::Process(std::vector<std::string> command) {
    const std::vector<char*> words = ArgumentVector(command);

    posix_spawn_file_actions_t silence;
    posix_spawn_file_actions_init(&silence);
    for (const int output : {STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&silence, output, "/dev/null", O_WRONLY, 0);
    }
    const int error = posix_spawn(&id, words[0], &silence, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&silence);
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

Process::~Process() {
    // After a successful Wait the id may already belong to another program, which must not get the
    // signal.
    if (ended) return;
    kill(id, SIGTERM);
    waitpid(id, nullptr, 0);
}

// Call it once, as the id is given back to the system here. An end by a signal counts as a
// failure, just like an exit status other than 0.
bool Process::Wait() {
    int status = 0;
    ended = waitpid(id, &status, 0) == id;
    return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int Process::ThreadsNamed(std::string_view prefix) const {
    int count = 0;
    std::error_code error;
    for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", id), error)) {
        // A thread may end between the listing and this read. It then has no name and is not
        // counted. Linux keeps at most 15 characters of a name, so a longer prefix matches
        // nothing.
        std::ifstream comm(thread.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name.starts_with(prefix)) ++count;
    }
    if (error) throw std::runtime_error("the program has ended");
    return count;
}

double Process::CpuPercentOver(double seconds) const {
    const double before = CpuSecondsOf(id);
    // A sleep can last longer than asked, so the division uses the time that really passed. 0.25 s
    // of CPU time over 5 s is 5%, and two busy threads come to about 200%.
    const double watched = figures::SecondsOf([&] { Sleep(seconds); });
    return 100 * (CpuSecondsOf(id) - before) / watched;
}

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace tessaly
