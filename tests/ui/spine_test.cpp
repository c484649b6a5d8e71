/*
 * Plays skeleton animations on the engine's screen and judges them by the pixel in the middle of
 * one loader, by the log, and by a story that callbacks write. SetUp packs the JSON texts below
 * with a small white atlas into a replaced bundle and puts the loader into the Normal layer. A
 * test then gets its container from Create, gives it orders, and lets time pass in steps of a
 * sixtieth of a second. The container belongs to the loader rather than to one skeleton, so a
 * reference to it stays usable after DestroySpine.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/base/file.h"
#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/engine/screen.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_template.h"
#include "platform/toolkit/animation_loader.h"
#include "ui/animation_defines.h"
#include "ui/particle_effect.h"
#include "ui/spine_util.h"
#include "ui/ui_spine_container.h"
#include "ui/ui_window.h"
#include "ui_fixture.h"

namespace tessaly {
namespace {

// Two runs of appear and one of idle last 0.5 + 0.5 + 1 = 2 s, which the callback test counts on.
// The event falls in the middle of appear. The red skin tints the dot, while plain changes
// nothing.
constexpr const char* kEffect = R"({
    "slots": [{"name": "dot", "image": "white", "size": [10, 10]}],
    "skins": {"plain": {}, "red": {"dot": "#ff0000"}},
    "animations": {"appear": {"duration": 0.5, "events": {"disappear": 0.25}}, "idle": {"duration": 1}}})";

// A light drawn into a picture of its own, which shows a new one two and a half times a second.
constexpr const char* kSoftLight = R"({
    "size": [40, 40], "soft": 2.5,
    "slots": [{"name": "dot", "image": "white", "size": [10, 10]}],
    "animations": {"idle": {"keys": {"dot.rotation": [[0, 0], [1, 90]]}}}})";

class Spines : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(engine::Image(4, 4, {255, 255, 255, 255}).SavePng(dataDir / "atlas.png"));
        const std::string atlas = ReadFile(dataDir / "atlas.png");
        // Both animations use one picture, a 2 x 2 cut that lies one pixel inside the 4 x 4 atlas.
        const std::string effect = skeleton::SkeletonTemplate::Encode(kEffect, {{{1, 1, 2, 2}, {2, 2}}}, atlas);
        const std::string light = skeleton::SkeletonTemplate::Encode(kSoftLight, {{{1, 1, 2, 2}, {2, 2}}}, atlas);
        // The torn entry is the first 40 bytes of a good one, so it is found in the bundle but
        // cannot be decoded.
        ReplaceBundle(
            "spine/other",
            {{"effect.skeleton", effect}, {"torn.skeleton", effect.substr(0, 40)}, {"light.skeleton", light}});
        loader = &Manager().GetLayer(UILayer::Normal).AddChild(std::make_unique<toolkit::AnimationLoader>());
        loader->SetSize({620, 118});
    }

    UISpineContainer& Create(bool sync = true) {
        return *SpineUtil::CreateSpine(loader, AssetBundleDefine::Other, "folder/effect", sync);
    }

    UISpineContainer::EntryCallback Note(std::string label) {
        return [this, label](const TrackEntry& entry) { story += label + ":" + entry.AnimationName() + " "; };
    }

    // Half of the loader's 620 x 118, where the 10 x 10 dot covers the pixel.
    static engine::Pixel AtPivot() { return engine::MainScreen().Capture().At(310, 59); }

    toolkit::AnimationLoader* loader = nullptr;
    std::string story;
};

TEST_F(Spines, DrawsOnTheLoadersPivotInItsSkinUntilDestroyed) {
    UISpineContainer& spine = Create().SetSkin("red");
    EXPECT_EQ(AtPivot(), (engine::Pixel{255, 0, 0, 255}));
    // An unknown skin is logged and also takes the red off, rather than leaving the former skin
    // on.
    spine.SetSkin("plaid");
    EXPECT_TRUE(log.Contains("未找到皮肤，皮肤名字plaid"));
    EXPECT_EQ(AtPivot(), (engine::Pixel{255, 255, 255, 255}));

    SpineUtil::DestroySpine(loader);
    EXPECT_EQ(AtPivot(), (engine::Pixel{0, 0, 0, 255}));
    EXPECT_EQ(SpineUtil::GetUISpineContainer(loader), nullptr);
    // Orders to a container without a skeleton are accepted and play nothing. The next Create on
    // this loader hands out the same container again.
    EXPECT_EQ(spine.PlaySpine("idle").GetAnimationName(), "");
    EXPECT_EQ(&Create(), &spine);
}

TEST_F(Spines, OnlyTheLastRequestWaitsForALoadAndDestroyingGivesTheLoadUp) {
    // Neither request can play yet, as the load is still under way. The second replaces the first,
    // so appear is what starts.
    UISpineContainer& spine = Create(false).PlaySpineOnInitialized("idle").PlaySpineOnInitialized("appear");
    EXPECT_FALSE(spine.InitializeCompleted());
    ASSERT_TRUE(StepUntil([&] { return spine.InitializeCompleted(); }));
    EXPECT_TRUE(spine.IsPlaying("appear"));
    EXPECT_TRUE(spine.IsSameSpine("Spine/Other", "folder/effect"));

    Create(false);
    SpineUtil::DestroySpine(loader);
    Step(10);
    EXPECT_FALSE(spine.InitializeCompleted());

    // Here the loader itself goes while its load is pending. The steps after it let the load
    // finish, which must not log an error.
    Create(false);
    loader->Dispose();
    Step(10);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Spines, CallbacksRunInOrderAndTheOneShotsOnce) {
    UISpineContainer& spine = Create().PlaySpine("appear").AddSpine("appear").AddSpine("idle", true);
    spine.OnCompletedOnce(Note("once")).OnCompleted(Note("always"));
    spine.OnEventOnce("disappear", Note("a")).OnEventOnce("disappear", Note("b"));
    // Completions fall at 0.5, 1 and 2 s, and the extra 0.1 s keeps the last one off the edge. The
    // event comes at 0.25 s and again at 0.75 s, when its one-shots are used up.
    StepSeconds(2.1);
    EXPECT_EQ(story, "a:appear b:appear always:appear once:appear always:appear always:idle ");
}

TEST_F(Spines, ACallbackMayClearItselfAndDestroyTheSkeletonOrTheLoader) {
    UISpineContainer& spine = Create().PlaySpine("appear");
    // The callback goes on using its own captures and the entry after it has cleared itself and
    // destroyed the skeleton, so both must stay alive until it returns.
    spine.OnCompleted([&, note = Note("ran")](const TrackEntry& entry) {
        spine.ClearCompleted();
        SpineUtil::DestroySpine(loader);
        loader->RemoveFromParent();
        note(entry);
    });
    StepSeconds(1);
    EXPECT_EQ(story, "ran:appear ");
}

TEST_F(Spines, TimeStandsStillWhileStoppedOrHidden) {
    UISpineContainer& spine = Create().PlaySpine("idle", false, 2).Stop();
    StepSeconds(2);
    spine.Resume().Hide();
    StepSeconds(2);
    loader->SetVisible(true);
    // At speed 2 the one second of idle takes 30 steps. It ends on exactly the 30th, so neither of
    // the two pauses may have let any time through.
    Step(29);
    EXPECT_FALSE(spine.IsComplete());
    Step(1);
    EXPECT_TRUE(spine.IsComplete());
    // A second Stop must not take the stopped state for the one to restore, or Resume would leave
    // the skeleton standing still.
    EXPECT_EQ(spine.Stop().Stop().Resume().GetSkeleton()->TimeScale(), 1);
}

// Its loop turns the light in every frame, but only a new picture changes the screen: the screen is not drawn for the
// frames between.
TEST_F(Spines, ASoftLightAsksForFramesAtItsOwnRate) {
    SpineUtil::CreateSpine(loader, AssetBundleDefine::Other, "folder/light", true)->PlaySpine("idle", true);
    StepSeconds(1);
    // Draws whatever is still due, so that the count starts from a settled screen.
    engine::MainScreen().DrawIfInvalid();
    const std::int64_t drawn = engine::MainScreen().FramesDrawn();
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        engine::MainScreen().DrawIfInvalid();
    }
    // 120 steps are 2 s, and 2.5 pictures a second make 5 draws.
    EXPECT_EQ(engine::MainScreen().FramesDrawn() - drawn, 5);
}

TEST_F(Spines, AMissingOrDamagedAnimationIsLoggedAndPlaysNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"Spine/Nowhere", "effect"}, {"Spine/Other", "nothing"}, {"Spine/Other", "torn"}};
    for (const auto& [bundle, path] : cases) {
        for (const bool sync : {true, false}) {
            log.Clear();
            // Even a synchronous load that fails returns a container, so the chained calls need no
            // check. The loader has let go of it by the time the steps are over.
            SpineUtil::CreateSpine(loader, bundle, path, sync)
                ->PlaySpineOnInitialized("idle")
                .SetSkin("red")
                .Gray(true);
            Step(10);
            EXPECT_TRUE(log.Contains(fmt::format("加载spine失败{}/{}", bundle, path))) << path;
            EXPECT_EQ(SpineUtil::GetUISpineContainer(loader), nullptr);
        }
    }
    EXPECT_EQ(SpineUtil::CreateSpine(nullptr, "Spine/Other", "effect"), nullptr);
    // The effect is a temporary, so it is attached to a broken animation and destroyed within this
    // one statement.
    ParticleEffect("Spine/Other", "torn").AttachTo(loader);
}

TEST_F(Spines, AButtonLightIsStretchedOverItsButton) {
    // Without a light on the loader the call changes nothing. Once there is one, the same call
    // stretches it and starts idle.
    WindowUtil::AddButtonLight(loader);
    EXPECT_EQ(loader->Scale(), (engine::Vec2{1, 1}));
    auto* light =
        SpineUtil::CreateSpine(loader, AssetBundleDefine::Common, SpineAnimationDefine::FX_BUTTON_LIGHT, true);
    WindowUtil::AddButtonLight(loader);
    EXPECT_EQ(loader->Scale(), (engine::Vec2{2, 1}));
    EXPECT_TRUE(light->IsPlaying("idle"));
}

TEST_F(Spines, AParticleEffectLeavesALoaderThatAnotherHasTaken) {
    ParticleEffect first("Spine/Other", "effect");
    ParticleEffect second("Spine/Other", "effect");
    first.AttachTo(loader);
    second.AttachTo(loader);
    // The loader now shows the second effect, so detaching the first must leave the white dot in
    // place.
    first.Detach();
    EXPECT_EQ(AtPivot().r, 255);
    second.Detach();
    EXPECT_EQ(AtPivot().r, 0);
}

}  // namespace
}  // namespace tessaly
