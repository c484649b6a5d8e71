// The real program, in a process of its own.

#include "app/program.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>  // IWYU pragma: keep (the tree is read through its alias)
#include <string>
#include <system_error>

#include "platform/base/file.h"
#include "platform/base/json.h"
#include "platform/crypto/crypto.h"
#include "support/temp_dir.h"

namespace tessaly {
namespace {

TEST(Program, ASignalEndsItCleanlyWithBothSavesWritten) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const TempDir home;
        // With no --data-dir, the saves are expected in a "tessaly" folder under XDG_DATA_HOME.
        Program game(GamePath(), {"--size", "180x320"},
                     {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + home.Path()});
        ASSERT_TRUE(game.Logs("Downloader initialized")) << game.log;
        game.Signal(signal);
        // A process that the signal itself had killed would give -1, so 0 means that the program
        // handled it and exited.
        EXPECT_EQ(game.Wait(), 0) << game.log;
        for (const char* file : {"tessaly/Save/GameSetting.bytes", "tessaly/Save/LocalData/GameData.bytes"}) {
            EXPECT_TRUE(ParseJson(crypto::Base64Decode(ReadFile(home / file))).is_object()) << file;
        }
    }
}

TEST(Program, RunsSilentlyWithoutAnAudioDevice) {
    const TempDir data;
    Program game(GamePath(), {"--size", "180x320", "--data-dir", data.Path()},
                 {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=none"});
    // Logs searches all that was read so far, so the two lines may come in either order.
    ASSERT_TRUE(game.Logs("no audio device") && game.Logs("AudioManager initialized")) << game.log;
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.log;
}

// The saves and the player's id, by path.
std::map<std::string, std::string> SavesIn(const TempDir& data) {
    std::map<std::string, std::string> saves;
    // With an error code, a missing folder gives an empty range instead of an exception.
    std::error_code noSavesYet;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data / "Save", noSavesYet)) {
        if (entry.is_regular_file()) saves[entry.path()] = ReadFile(entry.path());
    }
    saves["player-id"] = ReadFile(data / "player-id");
    return saves;
}

TEST(Program, ASecondCopyOnTheSameFolderSaysSoAndLeavesTheFirstOneAlone) {
    // Bounds a failure: a second copy that starts up instead of refusing fails the test after 20
    // seconds of silence.
    constexpr std::chrono::seconds kHang{20};
    const TempDir data;
    const Program::Words arguments = {"--size", "180x320", "--data-dir", data.Path()};
    const Program::Words environment = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    // The first copy ends once in good order and once by force, and the folder has to be usable
    // after both.
    for (const int signal : {SIGTERM, SIGKILL}) {
        Program first(GamePath(), arguments, environment);
        ASSERT_TRUE(first.Logs("receive->")) << "the first reply comes after the player's id is saved: " << first.log;
        // Held still, so that only the second copy could change a save while it runs; the lock stays held.
        first.Signal(SIGSTOP);
        const auto saves = SavesIn(data);

        Program second(GamePath(), arguments, environment);
        ASSERT_TRUE(second.Logs("the data folder " + data.Path() + " is in use by another copy", kHang)) << second.log;
        EXPECT_EQ(second.Wait(), 1);
        // The message is the whole log, with nothing before or after it.
        EXPECT_EQ(std::ranges::count(second.log, '\n'), 1) << second.log;
        EXPECT_EQ(SavesIn(data), saves);

        // A stopped process acts on SIGTERM only once it continues, so this signal has to come
        // first.
        first.Signal(SIGCONT);
        first.Signal(signal);
        // SIGKILL cannot be handled, so that round gives -1, as a crash would.
        EXPECT_EQ(first.Wait(), signal == SIGTERM ? 0 : -1) << first.log;
    }
    // The last round ended with SIGKILL, so this start shows that the lock went with its process.
    Program next(GamePath(), arguments, environment);
    EXPECT_TRUE(next.Logs("Downloader initialized")) << "a killed copy keeps nobody out: " << next.log;
    next.Signal(SIGTERM);
    EXPECT_EQ(next.Wait(), 0) << next.log;
}

TEST(Program, SaysWhyItCannotStart) {
    const TempDir data;
    // A plain file in the place of a parent folder: "file/saves" cannot be made below it.
    WriteFile(data / "file", "");
    // Each case breaks one thing. The first asks for the x11 driver in an environment without
    // DISPLAY; the others use the dummy driver, so that the display cannot be what stops them.
    const struct {
        Program::Words arguments;
        std::string driver;
        std::string message;
    } cases[] = {
        {{"--data-dir", data.Path()}, "x11", "no display was found"},
        {{"--data-dir", data / "file/saves"}, "dummy", "cannot make the data folder"},
        {{"--data-dir", data.Path(), "--config", data / "missing.json"}, "dummy", "missing.json"},
        {{"--size", "720"}, "dummy", "expected a size"},
    };
    for (const auto& [arguments, driver, message] : cases) {
        Program game(GamePath(), arguments, {"SDL_VIDEODRIVER=" + driver, "SDL_AUDIODRIVER=dummy"});
        // Above zero rules out both a success and the -1 of a crash.
        EXPECT_GT(game.Wait(), 0) << game.log;
        // Wait has read the log to its end, so this search and the next answer at once, without
        // waiting for more output.
        EXPECT_TRUE(game.Logs(message)) << game.log;
        EXPECT_FALSE(game.Logs("Sanitizer")) << game.log;
    }
}

}  // namespace
}  // namespace tessaly
