// The real program, in a process of its own.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <nlohmann/json.hpp>

#include "platform/base/file.h"
#include "platform/base/json.h"
#include "platform/crypto/crypto.h"
#include "support/temp_dir.h"

namespace tessaly {
namespace {

using Words = std::vector<std::string>;

// `tessaly`, with the given environment and no other.
class Program {
public:
    Program(Words arguments, Words environment) {
        arguments.insert(arguments.begin(), ExecutableFolder() + "/tessaly");
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe2(ends.data(), O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        EXPECT_EQ(posix_spawn(&id, arguments[0].c_str(), &actions, nullptr, Pointers(arguments).data(),
                              Pointers(environment).data()),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        errors = ends[0];
    }
    ~Program() {
        Signal(SIGKILL);
        Wait();
        close(errors);
    }

    // Reads the log until it holds the text. False when the program ends first.
    bool Logs(std::string_view text) {
        while (log.find(text) == std::string::npos) {
            if (!ReadMore()) return false;
        }
        return true;
    }

    void Signal(int number) const {
        if (id > 0) kill(id, number);
    }

    // The exit code, or -1 after a crash.
    int Wait() {
        int status = -1;
        while (ReadMore()) {
        }
        if (id > 0) waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string log;

private:
    static std::vector<char*> Pointers(Words& words) {
        std::vector<char*> pointers;
        for (std::string& word : words) pointers.push_back(word.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    bool ReadMore() {
        std::array<char, 4096> buffer{};
        const ssize_t count = read(errors, buffer.data(), buffer.size());
        if (count > 0) log.append(buffer.data(), static_cast<std::size_t>(count));
        return count > 0;
    }

    pid_t id = 0;
    int errors = -1;
};

TEST(Program, ASignalEndsItCleanlyWithBothSavesWritten) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const TempDir home;
        Program game({"--size", "180x320"},
                     {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + home.Path()});
        ASSERT_TRUE(game.Logs("Downloader initialized")) << game.log;
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.log;
        for (const char* file : {"tessaly/Save/GameSetting.bytes", "tessaly/Save/LocalData/GameData.bytes"}) {
            EXPECT_TRUE(ParseJson(crypto::Base64Decode(ReadFile(home / file))).is_object()) << file;
        }
    }
}

TEST(Program, RunsSilentlyWithoutAnAudioDevice) {
    const TempDir data;
    Program game({"--size", "180x320", "--data-dir", data.Path()}, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=none"});
    ASSERT_TRUE(game.Logs("no audio device") && game.Logs("AudioManager initialized")) << game.log;
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.log;
}

TEST(Program, SaysWhyItCannotStart) {
    const TempDir data;
    WriteFile(data / "file", "");
    const struct {
        Words arguments;
        std::string driver;
        std::string message;
    } cases[] = {
        {{"--data-dir", data.Path()}, "x11", "no display was found"},
        {{"--data-dir", data / "file/saves"}, "dummy", "cannot make the data folder"},
        {{"--data-dir", data.Path(), "--config", data / "missing.json"}, "dummy", "missing.json"},
        {{"--size", "720"}, "dummy", "expected a size"},
    };
    for (const auto& [arguments, driver, message] : cases) {
        Program game(arguments, {"SDL_VIDEODRIVER=" + driver, "SDL_AUDIODRIVER=dummy"});
        EXPECT_GT(game.Wait(), 0) << game.log;
        EXPECT_TRUE(game.Logs(message)) << game.log;
        EXPECT_FALSE(game.Logs("Sanitizer")) << game.log;
    }
}

}  // namespace
}  // namespace tessaly
