/*
 * Tests SceneUtil by watching which of four named objects are in the world and which callbacks
 * have run. Mine brings the cart and Shop the till; loose belongs to the starting scene, Main, and
 * kept is marked to outlive scene changes. Objects and callbacks are checked separately, because a
 * scene's contents can be in place some steps before its callback comes.
 */
#include "platform/engine/scenes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/scenes/scene_util.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/world.h"
#include "support/framework_fixture.h"

namespace tessaly {
namespace {

using Names = std::vector<std::string>;

class SceneLoading : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::Resources().Provide("Scenes/Mine", R"({"name": "Mine", "children": [{"name": "cart"}]})");
        engine::Resources().Provide("Scenes/Shop", R"({"name": "Shop", "children": [{"name": "till"}]})");
        engine::MainWorld().Create("loose");
        engine::MainWorld().Create("kept").KeepAcrossScenes();
    }

    // The order comes from this list and not from the world, so results can be compared with
    // literals.
    [[nodiscard]] static Names Objects() {
        Names names;
        for (const char* name : {"kept", "loose", "cart", "till"}) {
            if (engine::MainWorld().Find(name)) names.emplace_back(name);
        }
        return names;
    }

    Names calls;
    // Records the scene that is passed in, which need not be the one that was asked for.
    const SceneUtil::SceneLoaded onLoaded = [this](const engine::Scene& scene) { calls.push_back(scene.name); };
    const SceneUtil::SceneUnLoaded onUnloaded = [this](bool success) {
        calls.emplace_back(success ? "gone" : "failed");
    };
};

TEST_F(SceneLoading, ALoadReplacesOrAddsAtOnceAndCallsBackWithTheActiveScene) {
    SceneUtil::Load("Mine", onLoaded);
    SceneUtil::LoadAdditive("Shop", onLoaded);
    // An unknown name is logged and leaves the loaded scenes as they are.
    SceneUtil::Load("Nowhere");
    EXPECT_EQ(Objects(), (Names{"kept", "cart", "till"}));
    EXPECT_TRUE(SceneUtil::GetScene("Shop").IsValid());
    EXPECT_FALSE(SceneUtil::GetScene("Main").IsValid());
    EXPECT_TRUE(log.Contains("no scene named Nowhere"));
    Step();
    EXPECT_EQ(calls, Names{});
    Step();
    // Both callbacks name Mine, since adding Shop does not make it the active scene.
    EXPECT_EQ(calls, (Names{"Mine", "Mine"}));
}

TEST_F(SceneLoading, AnAsyncLoadPassesThroughTheLoadingSceneAndDropsOthersMeanwhile) {
    SceneUtil::LoadSingleAsync("Mine", onLoaded);
    // This call and the unload after it come while Mine is still loading and are dropped: no till
    // appears, and onUnloaded is not called.
    SceneUtil::LoadSingleAsync("Shop", onLoaded);
    SceneUtil::UnloadAsync("Mine", onUnloaded);
    EXPECT_EQ(SceneUtil::ActiveScene().name, "Loading");
    Step();
    EXPECT_EQ(Objects(), (Names{"kept", "cart"}));
    EXPECT_EQ(calls, Names{});
    // Accepted even though the callback of the first load is still outstanding.
    SceneUtil::LoadAdditiveAsync("Shop", onLoaded);
    Step(5);
    EXPECT_EQ(Objects(), (Names{"kept", "cart", "till"}));
    EXPECT_EQ(calls, (Names{"Mine", "Mine"}));
}

TEST_F(SceneLoading, AnUnloadTakesOnlyThatScenesObjects) {
    SceneUtil::LoadAdditive("Mine");
    SceneUtil::LoadAdditive("Shop");
    // The rows share one world, so each starts from what the row before it left.
    const struct {
        std::string scene, result;
        Names left;
    } cases[] = {
        {"Nowhere", "failed", {"kept", "loose", "cart", "till"}},
        {"Mine", "gone", {"kept", "loose", "till"}},
        {"Main", "gone", {"kept", "till"}},
        {"Shop", "failed", {"kept", "till"}},
    };
    for (const auto& [scene, result, left] : cases) {
        calls.clear();
        SceneUtil::UnloadAsync(scene, onUnloaded);
        // The refusal of an unknown name arrives after one step; the other answers, the refusal
        // for Shop included, take two.
        Step(scene == "Nowhere" ? 1 : 2);
        EXPECT_EQ(calls, Names{result}) << scene;
        EXPECT_EQ(Objects(), left) << scene;
    }
    // Shop was the last scene left, so it could not be unloaded, and it became active once Main
    // was gone.
    EXPECT_EQ(SceneUtil::ActiveScene().name, "Shop");
}

}  // namespace
}  // namespace tessaly
