// The real program in a real window, clicked from outside.

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <nlohmann/json.hpp>

#include "app/program.h"
#include "platform/base/file.h"
#include "platform/base/json.h"
#include "platform/crypto/crypto.h"
#include "platform/engine/geometry.h"
#include "support/temp_dir.h"

namespace tessaly {
namespace {

using engine::Vec2;
using namespace std::chrono_literals;

// The window fills the display. It is wider than a phone, so the game stands in its middle, at a quarter of its size.
constexpr char kSize[] = "400x320";
constexpr Vec2 kOrigin{110, 0};
constexpr float kPixelsPerUnit = 0.25F;

// In UI units. The guide takes a click anywhere for the tile that it points at; without the guide, one on the bare
// table does nothing.
constexpr Vec2 kBareTable{60, 960};
constexpr Vec2 kTasksButton{510, 68};

// Only bounds a failure.
constexpr auto kPatience = 4min;

class Desktop : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Logs("\n")) << "Xvfb did not start";
        display = "DISPLAY=:" + server.log.substr(0, server.log.find('\n'));
    }

    // Killed, the server would leave its socket behind.
    void TearDown() override {
        server.Signal(SIGTERM);
        server.Wait();
    }

    void Click(Vec2 point) const {
        const Vec2 pixel = kOrigin + point * kPixelsPerUnit;
        Program xdotool("xdotool",
                        {"mousemove", fmt::format("{:.0f}", pixel.x), fmt::format("{:.0f}", pixel.y), "click", "1"},
                        {display});
        EXPECT_EQ(xdotool.Wait(), 0) << xdotool.log;
    }

    // The game drops the clicks that come too early, however long it takes, so a spare one has to be harmless.
    [[nodiscard]] bool ClickUntil(Program& game, Vec2 point, std::string_view logged) const {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!game.Logs(logged, 300ms)) {
            if (game.HasEnded() || std::chrono::steady_clock::now() > deadline) return false;
            Click(point);
        }
        return true;
    }

    // The server picks a free display, and writes its number once it is ready.
    Program server{"Xvfb",
                   {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", fmt::format("{}x24", kSize)},
                   {},
                   STDOUT_FILENO};
    std::string display;
    TempDir data;
};

TEST_F(Desktop, ANewPlayerClicksThroughTheGuide) {
    // D-Bus and the OpenGL driver leak, from code that is unloaded before a suppression could name it. The game's own
    // leaks are caught by the tests that need no display.
    Program game(GamePath(), {"--size", kSize, "--data-dir", data.Path()},
                 {display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "HOME=" + data.Path(),
                  "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_TRUE(game.Logs("MainLobbyState::OnEnter")) << game.log;
    ASSERT_TRUE(ClickUntil(game, kBareTable, "receive->tolvar/answer2")) << "no box was filled\n" << game.log;
    ASSERT_TRUE(ClickUntil(game, kTasksButton, "receive->task/getRewardState")) << "the screen is deaf\n" << game.log;

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.log;
    const Json save = ParseJson(crypto::Base64Decode(ReadFile(data / "Save/LocalData/GameData.bytes")));
    EXPECT_EQ(save.at("GameLocalData").at("Guided"), true);
}

}  // namespace
}  // namespace tessaly
