/*
 * Plays transitions and animated content on one small component and checks the pose they give,
 * when they end and whether they cause drawing. The component and its half-second transition are
 * built anew for each test, and the engine is then stepped by hand, so time passes only in those
 * steps. Poses are read from the elements, while the main screen tells whether a picture is due at
 * once, may wait, or is not needed. The last tests let callbacks destroy the very objects that are
 * calling them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/engine/screen.h"
#include "platform/toolkit/animation_loader.h"
#include "platform/toolkit/transition.h"
#include "toolkit/fixture.h"

namespace tessaly::toolkit {
namespace {

class Motion : public ToolkitTest {
protected:
    // Reads the place on screen, which a transition shifts; X() keeps the value of the layout.
    [[nodiscard]] float GemX() const { return main.GetChild("gem")->GlobalBounds().x; }
    // Whether the next frame would be drawn, at once or at a decoration's rate.
    bool StepChangesPicture() {
        // What is already pending is drawn first, so that only a change made by the step itself
        // counts.
        engine::MainScreen().DrawIfInvalid();
        engine.Step();
        return engine::MainScreen().HasChanges();
    }

    Component& main = Show(R"(
        "Spinner": {"size": [10, 10], "transitions": {"_spin": {"auto": true, "loop": true, "rotation": [[0, 0], [1, 360]]}}},
        "Main": {"size": [720, 1280], "children": [
            {"name": "pair", "group": true},
            {"name": "gem", "image": "red", "pos": [100, 0], "in": "pair"},
            {"image": "red", "pos": [140, 0], "in": "pair"},
            {"name": "spinner", "use": "Spinner", "visible": false},
            {"name": "effect", "animation": true}],
         "transitions": {
            "slide": "slide",
            "hop": {"gem.x": [[0, 0], [0.5, 100, "InQuad"]], "gem.alpha": [[0, 1], [0.5, 0.25]]},
            "swell": {"pair.scale": [[0, 2]]},
            "breathe": {"loop": true, "rate": 5, "gem.scale": [[0, 1], [1.3, 2]]},
            "fade": {"loop": true, "rate": 5, "spinner.alpha": [[0, 1], [0.9, 0]]}}})");
    // Must stay below main: members are initialised in the order of declaration, and this one is
    // looked up in main.
    Transition& hop = *main.GetTransition("hop");
};

TEST_F(Motion, ATransitionEasesKeepsItsEndAndIsUndoneByStop) {
    int completed = 0;
    hop.Play([&] { ++completed; });
    // Half of the 0.5 seconds under InQuad gives 0.5 * 0.5 = 0.25 of the 100 to go, so the gem
    // stands at 100 + 25.
    engine.Step(0.25F);
    EXPECT_FLOAT_EQ(GemX(), 125);
    EXPECT_EQ(main.GetChild("gem")->X(), 100);
    engine.StepSeconds(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(GemX(), 200);
    EXPECT_EQ(main.GetChild("gem")->Alpha(), 0.25F);

    hop.Play([&] { ++completed; });
    engine.Step(0.25F);
    // Stop puts back the pose from before the first play, not the end that the second play started
    // from, and it does not report completion.
    hop.Stop();
    engine.StepSeconds(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(GemX(), 100);
    EXPECT_EQ(main.GetChild("gem")->Alpha(), 1);
}

TEST_F(Motion, RoundsAreCounted) {
    // Three rounds of 0.5 seconds end at 1.5, between the two checks at 1.4 and 1.6.
    hop.Play(3);
    engine.StepSeconds(1.4);
    EXPECT_TRUE(hop.Playing());
    engine.StepSeconds(0.2);
    EXPECT_FALSE(hop.Playing());
    hop.PlayLoop();
    engine.StepSeconds(5);
    EXPECT_TRUE(hop.Playing());
}

TEST_F(Motion, OnlyATransitionThatLoopsForeverMayWaitToBeDrawn) {
    const struct {
        int rounds;
        bool waits;
    } cases[] = {{1, false}, {3, false}, {Transition::kForever, true}};
    for (const auto& [rounds, waits] : cases) {
        hop.Play(rounds);
        // Leaves nothing pending, so that the flags below come from this one step. A counted play
        // makes the screen invalid at once; an endless one only leaves changes that may be drawn
        // later.
        engine::MainScreen().DrawIfInvalid();
        engine.Step(0.1F);
        EXPECT_EQ(engine::MainScreen().IsInvalid(), !waits) << rounds << " rounds";
        EXPECT_TRUE(engine::MainScreen().HasChanges()) << rounds << " rounds";
        hop.Stop();
    }
}

// Loops with a rate show a new pose that many times a second, on the game's clock, so that two of them started apart
// change in the same frames.
TEST_F(Motion, LoopsWithARateStepTogether) {
    Element& gem = *main.GetChild("gem");
    Element& spinner = *main.GetChild("spinner");
    main.GetTransition("breathe")->PlayLoop();
    // At five poses in 60 frames a pose lasts 12 frames. A start 7 frames later would put the two
    // loops out of step if each counted from its own start.
    engine.StepFrames(7);
    main.GetTransition("fade")->PlayLoop();
    engine.Step();
    int gemSteps = 0;
    int sharedSteps = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float width = gem.GlobalBounds().width;
        const auto alpha = spinner.Alpha();
        engine.Step();
        const bool gemMoved = gem.GlobalBounds().width != width;
        gemSteps += gemMoved ? 1 : 0;
        sharedSteps += gemMoved && spinner.Alpha() != alpha ? 1 : 0;
        EXPECT_EQ(gemMoved, spinner.Alpha() != alpha) << "frame " << frame;
    }
    EXPECT_EQ(gemSteps, 5);
    EXPECT_EQ(sharedSteps, 5);

    // Animated content that loops at that rate asks to be drawn in those frames alone.
    struct Wheel : AnimatedContent {
        // Claims a change in every frame, so only the loop rate can keep the number of drawings
        // down to five.
        bool Update(float /*seconds*/) override { return true; }
        [[nodiscard]] bool Loops() const override { return true; }
        [[nodiscard]] float LoopRate() const override { return 5; }
        void Draw(engine::Painter& /*painter*/) override {}
    };
    main.GetChild<AnimationLoader>("effect")->SetContent(std::make_shared<Wheel>());
    // Both loops must end, or their own poses would add to the frames counted below.
    main.GetTransition("breathe")->Stop();
    main.GetTransition("fade")->Stop();
    engine.StepFrames(2);
    engine::MainScreen().DrawIfInvalid();
    const std::int64_t drawn = engine::MainScreen().FramesDrawn();
    for (int frame = 0; frame < 60; ++frame) {
        engine.Step();
        engine::MainScreen().DrawIfInvalid();
    }
    EXPECT_EQ(engine::MainScreen().FramesDrawn() - drawn, 5);
}

TEST_F(Motion, AGroupIsAnimatedAboutItsOwnCentre) {
    main.GetTransition("swell")->Play();
    // The pair covers 100 to 180 across and 0 to 20 down, so its centre is (140, 10). Doubling
    // distances from there takes the gem's corner from (100, 0) to (60, -10). No step is needed,
    // as Play sets the first key at once.
    EXPECT_EQ(main.GetChild("gem")->GlobalBounds(), (Rect{60, -10, 80, 40}));
}

TEST_F(Motion, ACompletionMayReplayOrDestroy) {
    bool destroyed = false;
    // The first completion starts hop again from within its own callback, and the second removes
    // the component that owns hop while hop is still calling. After that main and hop must not be
    // touched, so the test looks at a local flag only.
    hop.Play([&] { hop.Play([&] { destroyed = main.RemoveFromParent() != nullptr; }); });
    main.GetTransition("slide")->Play(5, [] { ADD_FAILURE() << "its component is gone"; });
    engine.StepSeconds(6);
    EXPECT_TRUE(destroyed);
}

TEST_F(Motion, NothingIsDrawnWhileNothingVisibleChanges) {
    EXPECT_FALSE(StepChangesPicture());
    main.GetChild("spinner")->SetVisible(true);
    EXPECT_TRUE(StepChangesPicture());
    main.SetVisible(false);
    hop.PlayLoop();
    EXPECT_FALSE(StepChangesPicture());
    // An automatic transition stops playing when a parent is hidden, even though its own component
    // is still set visible.
    EXPECT_FALSE(main.GetChild<Component>("spinner")->GetTransition("_spin")->Playing());
    // With hop stopped, only the spinner, which starts again once main is visible, can change the
    // picture.
    hop.Stop();
    main.SetVisible(true);
    EXPECT_TRUE(StepChangesPicture());
}

TEST_F(Motion, AnimatedContentMayDestroyItsLoader) {
    struct Fuse : AnimatedContent {
        bool Update(float seconds) override {
            burnt += seconds;
            if (burnt > 1) loader->RemoveFromParent();
            // Reads a member after the loader may be gone, so whoever calls Update has to hold the
            // content until it returns.
            return burnt > 0.5F;
        }
        void Draw(engine::Painter& /*painter*/) override {}

        float burnt = 0;
        Element* loader = nullptr;
    };
    auto& loader = *main.GetChild<AnimationLoader>("effect");
    auto fuse = std::make_shared<Fuse>();
    fuse->loader = &loader;
    const std::weak_ptr<Fuse> watched = fuse;
    // Hands over the test's own reference; the weak pointer can expire only when the loader and
    // everyone else have let go.
    loader.SetContent(std::move(fuse));

    EXPECT_FALSE(StepChangesPicture());
    engine.StepSeconds(0.6);
    EXPECT_TRUE(StepChangesPicture());
    engine.StepSeconds(1);
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace tessaly::toolkit
