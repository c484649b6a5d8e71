/*
 * Runs this same executable as a child whose standard input and output are joined to two pipes.
 * The constructor keeps the writing end of one and the reading end of the other. Kill and EndInput
 * both finish through Wait, which clears the process id so that the child is collected only once;
 * output still in the pipe can be read afterwards.
 */
#include "soak/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/base/argument_vector.h"

namespace tessaly::soak {
namespace {

constexpr char kThisProgram[] = "/proc/self/exe";

struct Pipe {
    Pipe() {
        int ends[2];
        // Without close-on-exec the child would also hold the writing end of its own input, and
        // never see that input end. The copies made by dup2 lose the flag and survive.
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        reading.reset(fdopen(ends[0], "r"));
        writing.reset(fdopen(ends[1], "w"));
    }

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> reading{nullptr, std::fclose}, writing{nullptr, std::fclose};
};

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), kThisProgram);
    const std::vector<char*> argv = ArgumentVector(arguments);

    Pipe toChild;
    Pipe fromChild;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(toChild.reading.get()), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(fromChild.writing.get()), STDOUT_FILENO);
    const int error = posix_spawn(&id, kThisProgram, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), kThisProgram);
    // The two ends left in the pipes close on return. Were the writing one kept open here,
    // ReadLine would wait for ever after the child's end.
    input = std::move(toChild.writing);
    output = std::move(fromChild.reading);
}

ChildProcess::~ChildProcess() {
    if (id != 0) static_cast<void>(Kill());
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int c = std::fgetc(output.get()); c != '\n'; c = std::fgetc(output.get())) {
        // A last line that the child did not finish is dropped.
        if (c == EOF) return std::nullopt;
        line += static_cast<char>(c);
    }
    return line;
}

bool ChildProcess::Kill() {
    if (id == 0) return false;
    // A child that has already ended keeps its id until it is waited for, so the signal cannot hit
    // another process.
    kill(id, SIGKILL);
    const int status = Wait();
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

bool ChildProcess::EndInput() {
    input.reset();
    return id != 0 && Wait() == 0;
}

int ChildProcess::Wait() {
    int status = -1;
    waitpid(std::exchange(id, 0), &status, 0);
    return status;
}

}  // namespace tessaly::soak
