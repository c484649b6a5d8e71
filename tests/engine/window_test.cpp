/*
 * Feeds events into SDL's queue and lets the engine's own loop read them, then checks the pointer
 * events, frame counts and drawing that result. Each test queues its events first and then a quit,
 * so Run handles them in order and returns by itself.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/test_layer.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/geometry.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "support/temp_dir.h"

namespace tessaly::engine {
namespace {

// The real event loop, on SDL's drivers that need no display.
class WindowTest : public testing::Test {
protected:
    EngineOptions Options() {
        // Both hints must be set before the engine starts SDL, which is why they are set while its
        // options are being made.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        return {.mode = DisplayMode::Window, .size = Vec2{580, 320}, .dataDir = data.Path()};
    }

    // SDL copies the event into its queue, so the address of a local is enough.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void PushButton(Uint32 type, Uint8 button, int x, int y) {
        Push({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    static void PushWindowEvent(Uint8 kind) { Push({.window = {.type = SDL_WINDOWEVENT, .event = kind}}); }

    // They run before any event is read.
    static constexpr int kBootFrames = 1;

    void RunUntilClosed() {
        Push({.type = SDL_QUIT});
        engine.Run();
    }

    TempDir data;
    // Options reads the folder, so data comes before the engine; the layer comes after it because
    // it registers with the engine's screen and must leave first.
    Engine engine{Options()};
    TestLayer layer{{}};
};

TEST_F(WindowTest, AWideWindowShowsAnUprightScreenInItsMiddle) {
    // The 180 wide screen sits in a 580 wide window with (580 - 180) / 2 = 200 at each side. So x
    // = 100 misses it and x = 210 becomes 10. The right button is not reported either, leaving one
    // press and its release.
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 20);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 210, 20);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 210, 20);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 210, 20);
    RunUntilClosed();

    EXPECT_EQ(MainScreen().Size(), (Vec2{180, 320}));
    EXPECT_EQ(MainScreen().FramesDrawn(), 1);
    ASSERT_EQ(layer.events.size(), 2U);
    EXPECT_EQ(layer.events[0].position, (Vec2{10, 20}));
    EXPECT_EQ(layer.events[1].phase, PointerPhase::Up);
}

TEST_F(WindowTest, LosingTheFocusPausesAndCancelsAPress) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 210, 20);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    RunUntilClosed();
    EXPECT_EQ(Time().FrameCount(), kBootFrames);
    // The press was never released, so the layer is told that it is cancelled.
    EXPECT_EQ(layer.events.back().phase, PointerPhase::Cancel);
}

TEST_F(WindowTest, AMinimizedWindowIsNeitherRunNorDrawn) {
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    RunUntilClosed();
    EXPECT_EQ(Time().FrameCount(), kBootFrames);
    EXPECT_EQ(MainScreen().FramesDrawn(), 0);
}

TEST_F(WindowTest, ARestoredWindowRunsAgain) {
    // Both the minimizing and the lost focus have to be undone before a frame runs again.
    for (const Uint8 kind : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED,
                             SDL_WINDOWEVENT_FOCUS_GAINED}) {
        PushWindowEvent(kind);
    }
    RunUntilClosed();
    EXPECT_EQ(Time().FrameCount(), kBootFrames + 1);
}

}  // namespace
}  // namespace tessaly::engine
