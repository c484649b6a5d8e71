// The real program, in a process of its own.

#include <gtest/gtest.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "app/program.h"
#include "platform/base/file.h"
#include "platform/base/json.h"
#include "platform/crypto/crypto.h"
#include "support/temp_dir.h"

namespace tessaly {
namespace {

TEST(Program, ASignalEndsItCleanlyWithBothSavesWritten) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const TempDir home;
        Program game(GamePath(), {"--size", "180x320"},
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
    Program game(GamePath(), {"--size", "180x320", "--data-dir", data.Path()},
                 {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=none"});
    ASSERT_TRUE(game.Logs("no audio device") && game.Logs("AudioManager initialized")) << game.log;
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.log;
}

TEST(Program, SaysWhyItCannotStart) {
    const TempDir data;
    WriteFile(data / "file", "");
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
        EXPECT_GT(game.Wait(), 0) << game.log;
        EXPECT_TRUE(game.Logs(message)) << game.log;
        EXPECT_FALSE(game.Logs("Sanitizer")) << game.log;
    }
}

}  // namespace
}  // namespace tessaly
