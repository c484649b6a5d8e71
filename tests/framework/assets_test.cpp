/*
 * Writes small bundles to disk, boots the framework on them and loads from them through the assets
 * manager, both blocking and by request. A request makes progress as frames are stepped, which
 * Await() does until it is finished. What was loaded, shared or refused is judged by the returned
 * assets and by the exact log lines, so the order of loads matters as much as their result.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/assets/asset_path.h"
#include "framework/assets/assets_manager.h"
#include "framework/core/app.h"
#include "framework/persistence/file_util.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/bundle.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "support/framework_fixture.h"

namespace tessaly {
namespace {

using engine::SceneObject;
using engine::TextAsset;
using Lines = std::vector<std::string>;

// Boots again on bundles of its own, each of which holds "note.txt" with its name, and a template.
class Assets : public FrameworkFixture {
protected:
    // Does not call the base version, because the bundles must be on disk before Boot(): the
    // manifest is read while the manager initializes. Clearing the log afterwards leaves each test
    // with its own lines only.
    void SetUp() override {
        options.assetDir = dataDir / "assets";
        // Three cases: a chain from "ui/top" over "mid" to "base", an "orphan" whose dependency is
        // never written here, and "hen" and "egg", which need each other.
        const engine::BundleManifest manifest(
            {{"ui/top", {"mid"}}, {"mid", {"base"}}, {"orphan", {"gone"}}, {"hen", {"egg"}}, {"egg", {"hen"}}});
        WriteBundle("Assets", {{"manifest.json", manifest.Encode()}});
        for (const char* name : {"ui/top", "mid", "base", "orphan", "hen", "egg"}) {
            WriteBundle(name, {{"note.txt", name}, {"lamp.json", R"({"name": "lamp"})"}});
        }
        Boot();
        log.Clear();
    }

    // Uses options.assetDir, which has to be set first. A failed ASSERT_TRUE leaves this helper
    // only, and the calling test goes on.
    void WriteBundle(const std::string& name, const std::map<std::string, std::string>& files) {
        const std::string path = options.assetDir + "/streaming/Android/Assets/" + name;
        FileUtil::CheckOrCreateDirectory(path);
        ASSERT_TRUE(engine::Bundle::Write(path, files));
    }

    static IAssetsManager& Manager() { return System<IAssetsManager>(); }

    template <class Request>
    auto Await(const std::shared_ptr<Request>& request) {
        // A request that does not finish in time fails the test but does not stop it, and Asset()
        // is still read.
        EXPECT_TRUE(StepUntil([&] { return !request->keepWaiting(); }));
        return request->Asset();
    }

    // The log of one load of "ui/top": the deepest dependency comes first, and each bundle appears
    // once.
    const Lines chainLoaded = {"AB包base加载成功", "AB包mid加载成功", "AB包ui/top加载成功"};
};

// Bundle names match regardless of case, and the folder in front of "note.txt" is ignored.
TEST_F(Assets, ABundleLoadsOnceAfterItsDependencies) {
    const auto note = Manager().Load<TextAsset>("UI/Top", "some/folder/note.txt");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, "ui/top");
    EXPECT_EQ(log.Lines(), chainLoaded);

    const auto cached = Manager().LoadAssetBundleAsync("UI/TOP");
    // Finished without a single step, since the bundle is already loaded.
    EXPECT_FALSE(cached->keepWaiting());
    EXPECT_EQ(cached->Asset(), Manager().LoadAssetBundle("ui/top"));
}

// The three requests start at different times and spell the name differently, yet the log shows
// the chain loaded once.
TEST_F(Assets, RequestsThatOverlapShareOneLoad) {
    const auto first = Manager().LoadAssetBundleAsync("ui/top");
    const auto note = Manager().LoadAsync<TextAsset>("UI/Top", "note.txt");
    Step();
    const auto second = Manager().LoadAssetBundleAsync("ui/top");
    // Proves that the overlap is real: the first load is still running when the second request is
    // made.
    EXPECT_TRUE(first->keepWaiting());

    ASSERT_NE(Await(first), nullptr);
    EXPECT_EQ(Await(second), first->Asset());
    EXPECT_EQ(Await(note)->text, "ui/top");
    EXPECT_EQ(log.Lines(), chainLoaded);
}

// The blocking call returns while the request is pending. The request must then settle for that
// bundle and not open another.
TEST_F(Assets, ABlockingLoadThatOvertakesARequestGivesItTheSameBundle) {
    const auto request = Manager().LoadAssetBundleAsync("base");
    const auto bundle = Manager().LoadAssetBundle("base");
    EXPECT_EQ(Await(request), bundle);
}

TEST_F(Assets, WhatIsMissingIsLoggedAndYieldsNone) {
    EXPECT_EQ(Manager().Load<TextAsset>("No/Such"), nullptr);
    EXPECT_EQ(Await(Manager().LoadAsync<TextAsset>("No/Such")), nullptr);
    EXPECT_EQ(Manager().Instantiate<SceneObject>("Base", "x"), nullptr);
    EXPECT_FALSE(Await(Manager().InstantiateAsync<SceneObject>("Base", "x")));
    EXPECT_EQ(Manager().Load<TextAsset>("Gone", "x"), nullptr);
    EXPECT_EQ(Await(Manager().LoadAsync<TextAsset>("Gone", "x")), nullptr);
    // Six calls give seven lines, since the two for "Gone" account for three. Some messages keep
    // the caller's spelling, others use lower case.
    EXPECT_EQ(log.Errors(),
              (Lines{"资源No/Such不存在,请检查配置或资源", "资源No/Such不存在,请检查配置或资源",
                     "x不存在，AB包名字为Base,请检查配置或资源", "资源x不存在，AB包名字为Base,请检查配置或资源",
                     "AB包" + AssetPath::AssetBundlePath() + "/gone加载失败", "AB包Gone不存在，请检查配置或资源",
                     "AB包gone加载失败"}));

    // The failure is not remembered, so the bundle loads as soon as it exists.
    WriteBundle("gone", {{"x", "back"}});
    EXPECT_NE(Await(Manager().LoadAsync<TextAsset>("Gone", "x")), nullptr);
}

// "orphan" loads without its dependency, which is only logged. Neither "hen" nor "egg" can be
// loaded first, so both attempts yield null, with one line each about the cycle.
TEST_F(Assets, AMissingDependencyIsToleratedAndACycleIsRefused) {
    EXPECT_NE(Await(Manager().LoadAssetBundleAsync("orphan")), nullptr);
    EXPECT_EQ(log.Count("依赖加载失败 , 依赖名 gone"), 1);

    EXPECT_EQ(Manager().LoadAssetBundle("hen"), nullptr);
    EXPECT_EQ(Await(Manager().LoadAssetBundleAsync("egg")), nullptr);
    EXPECT_EQ(log.Count("循环依赖"), 2);
}

TEST_F(Assets, AnUnloadedBundleYieldsNothingUntilItIsReleased) {
    const auto bundle = Manager().LoadAssetBundle("base");
    // Unload() takes the name as written, so "BASE" matches nothing and the bundle stays valid.
    Manager().Unload("BASE", true);
    EXPECT_TRUE(bundle->IsValid());

    Manager().Unload("base", true);
    // The unloaded bundle is still on the manager's books, so these calls yield null and do not
    // open the file again.
    EXPECT_EQ(Manager().Load<TextAsset>("base", "note.txt"), nullptr);
    EXPECT_EQ(Await(Manager().LoadAsync<TextAsset>("base", "note.txt")), nullptr);
    EXPECT_EQ(Manager().LoadAssetBundle("base"), nullptr);
    EXPECT_EQ(log.Errors(), (Lines{"资源note.txt不存在，AB包名字为base,请检查配置或资源",
                                   "AB包" + AssetPath::AssetBundlePath() + "/base加载失败"}));

    // Unlike Unload(), this accepts any case, and it lets the next load open the bundle anew.
    Manager().ReleaseAssetBundle("BASE", true);
    const auto reopened = Manager().LoadAssetBundle("base");
    ASSERT_NE(reopened, nullptr);
    // Clear() invalidates even a bundle that the caller still holds, and the load after it opens a
    // fresh one.
    Manager().Clear();
    EXPECT_FALSE(reopened->IsValid());
    EXPECT_NE(Manager().Load<TextAsset>("base", "note.txt"), nullptr);
}

TEST_F(Assets, InstancesAreClonesInTheWorld) {
    // The world has objects of its own after a boot, so only the difference is compared.
    const std::size_t before = engine::MainWorld().TopObjects().size();
    const SceneObject* first = Manager().Instantiate<SceneObject>("base", "lamp");
    const SceneObject* second = Await(Manager().InstantiateAsync<SceneObject>("base", "lamp")).Get();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(engine::MainWorld().TopObjects().size(), before + 2);
}

TEST_F(Assets, WithoutAManifestBundlesStillOpen) {
    Shutdown();
    // Replaced between Shutdown() and Boot(), as the manifest is read during the boot. The error
    // is logged, and bundles can still be opened by name.
    WriteBundle("Assets", {{"manifest.json", "?"}});
    Boot();
    EXPECT_EQ(log.Count("AssetManager initialize error"), 1);
    EXPECT_NE(Manager().LoadAssetBundle("mid"), nullptr);
}

// The request is held across the reset while frames go on. The abandoned load must log neither
// success nor failure.
TEST_F(Assets, ALoadInFlightMayOutliveTheSystem) {
    const auto request = Manager().LoadAssetBundleAsync("ui/top");
    App::Reset();
    Step(5);
    EXPECT_EQ(log.Lines(), Lines{});
}

}  // namespace
}  // namespace tessaly
