/*
 * Tests object pools, both alone and through the manager, which finds a pool by its element type.
 * Plain objects move in and out as owning pointers, while components are passed as raw pointers
 * and stay in the engine's world, parked inactive under a holder object when idle. A scene pool
 * builds its components from a template, so ProvideTemplate has to run before a test expects it to
 * make one.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <utility>

#include "framework/pools/object_pool.h"
#include "framework/pools/object_pool_manager.h"
#include "framework/pools/scene_object_pool.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/component.h"
#include "platform/engine/world.h"
#include "support/framework_fixture.h"

namespace tessaly {
namespace {

struct Token final : IPoolObject {
    void Reset() override { ++resets; }
    // Shows how often a pool resets an object between two uses.
    int resets = 0;
};

struct Spark : engine::Component {
    // Must equal the path that ProvideTemplate provides, or the pool finds no template.
    static constexpr PoolAsset<Spark> kPoolAsset{{.Path = "Test/Spark"}};
};

// Without a kPoolAsset, a pool of these can build nothing and hands out just what was recycled
// into it.
struct Unmarked final : engine::Component {};

// Inherits its base's mark, which names the base.
struct Ember final : Spark {};

class Pools : public FrameworkFixture {
protected:
    static IObjectPoolManager& Manager() { return System<IObjectPoolManager>(); }
    static std::size_t Sparks() { return engine::MainWorld().FindComponents<Spark>().size(); }

    static void ProvideTemplate() {
        engine::MainWorld().RegisterComponent<Spark>("Spark");
        // The template is inactive, so the pool has to activate what it hands out.
        engine::Resources().Provide("Test/Spark",
                                    R"({"name": "s", "active": false, "components": [{"type": "Spark"}]})");
    }
};

TEST_F(Pools, HandOutTheLastRecycledObjectAfterOneReset) {
    EXPECT_EQ(Manager().Get<Token>(), nullptr);
    Manager().CreateObjectPool<ObjectPool<Token>>();
    // One token is preloaded and two are taken, so the pool must make the second on demand.
    Manager().GetPool<Token>()->Preload(1);
    auto first = Manager().Get<Token>();
    auto second = Manager().Get<Token>();
    EXPECT_EQ(first->resets, 0);
    const Token* last = second.get();
    Manager().Recycle<Token>(std::move(first));
    Manager().Recycle<Token>(std::move(second));

    // Creating the pool again must keep the existing one. A fresh pool would have lost both tokens
    // and handed out one with no resets.
    Manager().CreateObjectPool<ObjectPool<Token>>();
    const auto again = Manager().Get<Token>();
    EXPECT_EQ(again.get(), last);
    EXPECT_EQ(again->resets, 1);

    Manager().DestroyPool<Token>();
    IObjectPool<Token>* pool = nullptr;
    EXPECT_FALSE(Manager().TryGetPool(pool));
}

TEST_F(Pools, ParkComponentsInactiveAndDestroyOnlyTheIdleOnes) {
    ProvideTemplate();
    Manager().CreateObjectPool<SceneObjectPool<Spark>>();
    Manager().GetPool<Spark>()->Preload(2);
    Spark* spark = Manager().Get<Spark>();
    EXPECT_EQ(Sparks(), 2U);
    EXPECT_TRUE(spark->Owner().ActiveInHierarchy());

    Manager().Recycle<Spark>(spark);
    EXPECT_FALSE(spark->Owner().ActiveInHierarchy());
    EXPECT_EQ(spark->Owner().Parent()->Name(), "SparkPool");
    // A preloaded Spark is idle as well, but the one recycled last goes out first.
    EXPECT_EQ(Manager().Get<Spark>(), spark);

    // One Spark is idle and one is handed out; the idle one goes with the pool, and the other
    // stays in the world.
    Manager().DestroyPool<Spark>();
    Step();
    EXPECT_EQ(engine::MainWorld().FindComponents<Spark>(), std::vector{spark});
}

TEST_F(Pools, WithoutATemplateHandOutOnlyWhatWasRecycled) {
    EXPECT_EQ(SceneObjectPool<Spark>().Get(), nullptr);
    EXPECT_EQ(log.Count("IsAssetBundle = false , AssetBundleName =  , Path = Test/Spark"), 1);
    EXPECT_EQ(SceneObjectPool<Ember>().Get(), nullptr);
    EXPECT_EQ(log.Count("Ember lacks"), 1);
    EXPECT_EQ(log.Count("Path = Test/Spark"), 1) << "the base's template is not looked for";

    SceneObjectPool<Unmarked> pool;
    // Constructing the pool is enough to log this, before anything is asked of it.
    EXPECT_EQ(log.Count("Unmarked lacks"), 1);
    auto& kept = engine::MainWorld().Create("kept").AddComponent<Unmarked>();
    auto& lost = engine::MainWorld().Create("lost").AddComponent<Unmarked>();
    pool.Preload(2);
    pool.Recycle(&kept);
    pool.Recycle(&lost);
    // The pool still holds this component and would hand it out next, so Get has to notice that it
    // is gone and move on to kept.
    lost.Owner().DestroyNow();
    EXPECT_EQ(pool.Get(), &kept);
    EXPECT_EQ(pool.Get(), nullptr);
}

TEST_F(Pools, TheEditorPoolLeavesElementsUnderItsHolderAndClearsAtOnce) {
    ProvideTemplate();
    EditorObjectPool<Spark> pool;
    pool.Preload(1);
    // Elements of this pool sit under the holder even while handed out.
    const engine::SceneObject* holder = pool.Get()->Owner().Parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->SurvivesSceneChanges());
    // No Step follows, so Clear has to destroy at once, and it takes the Spark that is still
    // handed out too.
    pool.Clear();
    EXPECT_EQ(Sparks(), 0U);
}

}  // namespace
}  // namespace tessaly
