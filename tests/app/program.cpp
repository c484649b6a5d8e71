/*
 * Starts a child process with one of its streams on a pipe, and reads that pipe both as its log
 * and as the sign of its end. Logs reads only as far as it must, while Wait drains the pipe and
 * then collects the exit status. The destructor kills first, so that its own Wait cannot hang on a
 * child that would run on.
 */
#include "app/program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/base/file.h"

namespace tessaly {
namespace {

// The pointers lead into the caller's strings, which must outlive them. The closing null is what
// the spawn call takes as the end of a list.
std::vector<char*> Pointers(Program::Words& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::string GamePath() {
    return ExecutableFolder() + "/tessaly";
}

Program::Program(const std::string& path, Words arguments, Words environment, int stream) {
    arguments.insert(arguments.begin(), path);
    std::array<int, 2> ends{};
    // Close-on-exec keeps both ends out of the child; the copy made by dup2 lacks the flag and
    // stays open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error =
        posix_spawnp(&id, path.c_str(), &actions, nullptr, Pointers(arguments).data(), Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a writing end, reading would never come to the end of the file.
    close(ends[1]);
    output = ends[0];
    if (error == 0) return;
    close(output);
    throw std::system_error(error, std::generic_category(), "cannot start " + path);
}

Program::~Program() {
    Signal(SIGKILL);
    Wait();
    close(output);
}

bool Program::Logs(std::string_view text, std::chrono::milliseconds silence) {
    // Searches the whole log, since a text may arrive split over two reads.
    while (log.find(text) == std::string::npos) {
        if (!ReadMore(silence)) return false;
    }
    return true;
}

void Program::Signal(int number) const {
    // After Wait the id is 0, and kill would take that for the caller's own process group.
    if (id > 0) kill(id, number);
}

int Program::Wait() {
    // Reading on also keeps a child from blocking on a full pipe.
    int status = -1;
    while (!ended) ReadMore(kForever);
    // Clearing the id makes a second Wait harmless: it leaves the status at -1, which does not
    // count as an exit, and returns -1.
    if (id > 0) waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Program::ReadMore(std::chrono::milliseconds silence) {
    pollfd watched{.fd = output, .events = POLLIN, .revents = 0};
    // A negative time waits without limit. Mere silence returns false but leaves `ended` unset, so
    // reading can go on later.
    if (poll(&watched, 1, static_cast<int>(silence.count())) <= 0) return false;
    std::array<char, 4096> buffer{};
    const ssize_t count = read(output, buffer.data(), buffer.size());
    ended = count <= 0;
    if (!ended) log.append(buffer.data(), static_cast<std::size_t>(count));
    return !ended;
}

}  // namespace tessaly
