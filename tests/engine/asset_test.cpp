/*
 * Checks how assets reach the engine: from bundles on disk, from the resource folder, from
 * templates, and through a manifest that orders bundles by dependency. Most tests write their own
 * bundle into the fixture's temporary folder and open it again. A missing asset, a wrong type or
 * damaged data is expected to give an empty result and not an exception. Asynchronous loads
 * complete only as the engine steps its frames.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/file.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/audio.h"
#include "platform/engine/bundle.h"
#include "platform/engine/engine.h"
#include "platform/engine/geometry.h"
#include "platform/engine/texture.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace tessaly::engine {
namespace {

using Names = std::vector<std::string>;

// path is built from folder, so folder has to be declared first. engine comes last and is
// therefore destroyed first, while the log capture is still in place.
class AssetTest : public testing::Test {
protected:
    TempDir folder;
    std::string path = folder / "ui/bundle";
    LogCapture log;
    Engine engine;
};

TEST_F(AssetTest, ABundleLoadsByNameAndType) {
    ASSERT_TRUE(Image(3, 2).SavePng(folder / "gem.png"));
    ASSERT_TRUE(Bundle::Write(path, {{"Note.txt", "hello"}, {"empty", ""}, {"gem.png", ReadFile(folder / "gem.png")}}));
    const auto bundle = Bundle::Open(path);

    EXPECT_EQ(bundle->AssetNames(), (Names{"Note.txt", "empty", "gem.png"}));
    // Names match regardless of case, and below also without their extension.
    EXPECT_EQ(bundle->Read("note.TXT"), "hello");
    EXPECT_EQ(bundle->Read("empty"), "");
    const auto gem = bundle->Load<Texture>("gem");
    EXPECT_EQ(gem->Size(), (Vec2{3, 2}));
    // A second load gives the very same object. A load as a type that the content does not fit
    // gives none.
    EXPECT_EQ(bundle->Load<Texture>("gem"), gem);
    EXPECT_FALSE(bundle->Load<Texture>("Note.txt"));
    EXPECT_FALSE(bundle->Load<AudioClip>("gem.png"));
    EXPECT_FALSE(bundle->Load<AudioMixer>("gem.png"));

    // The handle outlives the unloading, but it reports itself as invalid and loads nothing more.
    bundle->Unload(true);
    EXPECT_FALSE(bundle->IsValid());
    EXPECT_FALSE(bundle->Load<Texture>("gem"));
}

// A package is read on a worker, and the window that wanted it may close meanwhile: each read answers the whole file or
// nothing, and a reader made before the unloading goes on reading.
TEST_F(AssetTest, ABundleUnloadedWhileAWorkerReadsIt) {
    ASSERT_TRUE(Bundle::Write(path, {{"note.txt", "hello"}}));
    for (int round = 0; round < 20; ++round) {
        const auto bundle = Bundle::Open(path);
        const AssetSource::FileReader reader = bundle->ReaderOf("note");
        // Set after the worker's first reads. Without waiting for it, the unloading could come
        // before the thread has begun, and the two would not overlap.
        std::atomic<bool> started = false;
        int wrong = 0;
        std::thread worker([&] {
            for (int read = 0; read < 200; ++read) {
                const auto bytes = bundle->Read("note");
                // No answer is acceptable once the bundle is unloaded, so only other bytes count
                // as wrong; on the next line value_or turns an empty answer into a right one.
                // wrong is a plain int and is read after the join.
                wrong += bytes.has_value() && *bytes != "hello" ? 1 : 0;
                wrong += bundle->ReaderOf("note")().value_or("hello") != "hello" ? 1 : 0;
                started = true;
            }
        });
        while (!started) std::this_thread::yield();
        bundle->Unload(true);
        worker.join();
        EXPECT_EQ(wrong, 0);
        EXPECT_FALSE(bundle->Read("note"));
        EXPECT_EQ(reader(), "hello");
    }
}

TEST_F(AssetTest, DamageGivesNoneAndNeverWrongBytes) {
    EXPECT_FALSE(Bundle::Open(path));
    ASSERT_TRUE(Bundle::Write(path, {{"stored.png", "precious"}}));
    std::string bytes = ReadFile(path);
    // Empty, cut in half or foreign: these already fail at opening.
    for (const std::string& damaged : {std::string(), bytes.substr(0, bytes.size() / 2), std::string("garbage")}) {
        WriteFile(path, damaged);
        EXPECT_FALSE(Bundle::Open(path));
    }
    // One changed byte of content lets the bundle open but makes the read fail. find relies on the
    // content lying in the file as it is.
    bytes[bytes.find("precious")] = 'P';
    WriteFile(path, bytes);
    EXPECT_EQ(Bundle::Open(path)->Read("stored.png"), std::nullopt);
}

TEST_F(AssetTest, AsynchronousLoadsEndInTheNextFrame) {
    ASSERT_TRUE(Bundle::Write(path, {{"note.txt", "hello"}}));
    std::string text;
    const auto missing = Bundle::OpenAsync(folder / "missing");
    // The note is requested from within the callback of the bundle, so it needs a frame of its
    // own, hence the two frames below.
    Bundle::OpenAsync(path, [&](const auto& bundle) {
        bundle->template LoadAsync<TextAsset>("note", [&](const auto& note) { text = note->text; });
    });
    // The file does not exist, yet the request still waits: a failure, too, arrives with a frame.
    EXPECT_TRUE(missing->keepWaiting());
    engine.StepFrames(2);
    EXPECT_FALSE(missing->keepWaiting());
    EXPECT_FALSE(missing->Result());
    EXPECT_EQ(text, "hello");
}

TEST_F(AssetTest, ResourcesStayInsideTheirFolder) {
    WriteFile(folder / "resources/Config/Level.json", "[]");
    WriteFile(folder / "secret.txt", "secret");
    const ResourceFolder resources(folder / "resources");
    EXPECT_EQ(resources.Read("Config/Level"), "[]");
    // A folder, an empty name, part of a name, a way up and out, and a full path. The secret file
    // does exist, so its absence is not what makes these reads empty.
    for (const std::string& name : Names{"Config", "", "Config/Lev", "../secret", folder / "secret.txt"}) {
        EXPECT_EQ(resources.Read(name), std::nullopt) << name;
    }
}

TEST_F(AssetTest, AComponentLoadsFromItsTemplate) {
    Resources().Provide("Speaker", R"({"name": "Speaker", "components": [{"type": "AudioSource"}],
                                       "children": [{"name": "Cone", "position": [1, 2, 3]}]})");
    // One unknown component type refuses the whole object, and the log names the type.
    Resources().Provide("Odd", R"({"name": "Odd", "components": [{"type": "Unheard"}]})");
    EXPECT_EQ(Resources().Load<AudioSource>("Speaker")->Owner().Find("Cone")->LocalPosition(), (Vec3{1, 2, 3}));
    EXPECT_FALSE(Resources().Load<SceneObject>("Odd"));
    EXPECT_TRUE(log.Contains("Unheard"));
}

TEST(BundleManifest, OrdersDependenciesAndFindsCycles) {
    const BundleManifest written({{"top", {"left", "right"}},
                                  {"left", {"base"}},
                                  {"right", {"base"}},
                                  {"in", {"a"}},
                                  {"a", {"b"}},
                                  {"b", {"a"}}});
    // Goes through Encode and Decode, so the written form is checked along with the queries.
    const auto manifest = BundleManifest::Decode("", written.Encode());
    EXPECT_EQ(manifest->DirectDependencies("top"), (Names{"left", "right"}));
    // base is reached through both left and right, but is listed once and ahead of them, since
    // they depend on it.
    EXPECT_EQ(manifest->AllDependencies("top"), (Names{"base", "left", "right"}));
    EXPECT_EQ(manifest->AllDependencies("unknown"), Names{});
    EXPECT_FALSE(manifest->HasCycle("top"));
    EXPECT_TRUE(manifest->HasCycle("a"));
    // in is not on the ring of a and b itself; leading into it is enough.
    EXPECT_TRUE(manifest->HasCycle("in"));
}

}  // namespace
}  // namespace tessaly::engine
