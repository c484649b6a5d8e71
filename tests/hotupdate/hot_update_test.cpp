#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "framework/assets/asset_path.h"
#include "framework/core/app.h"
#include "framework/hotupdate/assembly.h"
#include "framework/hotupdate/hot_update_system.h"
#include "framework/hotupdate/script_manifest.h"
#include "framework/hotupdate/script_update_system.h"
#include "framework/persistence/save_util.h"
#include "platform/base/file.h"
#include "platform/base/record.h"
#include "platform/crypto/crypto.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/bundle.h"
#include "platform/engine/runtime_platform.h"
#include "platform/engine/screen.h"
#include "platform/toolkit/elements.h"
#include "platform/toolkit/stage.h"
#include "support/framework_fixture.h"
#include "support/loopback_server.h"
#include "ui/fgui_manager.h"
#include "ui/tap_guard.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;
using Files = std::vector<std::pair<std::string, std::string>>;
using engine::RuntimePlatform;

std::string Built(const std::string& path) {
    return ReadFile(ExecutableFolder() + "/../" + path);
}

std::string HashOf(const std::string& bytes) {
    return crypto::Hex(crypto::Sha256(bytes));
}

class HotUpdate : public FrameworkFixture {
protected:
    // The game's resources, and the package "Shop" as the only one.
    HotUpdate() {
        const fs::path share = ExecutableFolder() + "/../share/tessaly";
        for (const char* entry : {"resources", "fonts", "streaming/Android/Assets/Assets"}) {
            fs::create_directories(fs::path(assets / entry).parent_path());
            fs::create_symlink(share / entry, assets / entry);
        }
        options.assetDir = assets.Path();
    }

    void RegisterSystems() override {
        FrameworkFixture::RegisterSystems();
        App::CreateSystem<FGUIManager>();
        updates = &App::CreateSystem<HotUpdateSystem>(address, platform);
        auto config = std::make_unique<HotUpdateConfig>();
        config->GameID = 7;
        updates->SetConfig(std::move(config));
        updates->OnStateChanged([this](std::string_view state) { states.emplace_back(state); });
        updates->OnCompleted([this](bool success) { results.push_back(success); });
        for (const auto& [name, text] : resources) engine::Resources().Provide(name, text);
    }

    void Serve(const std::string& name, LoopbackServer::Reply reply) {
        const std::lock_guard lock(mutex);
        site[kFolder + name] = std::move(reply);
    }

    void Publish(int version, const Files& modules, const Texts& metadata = {}) {
        ScriptManifest checkList{.Version = version};
        for (const std::string& name : metadata) checkList.MetadataDic[name] = "any";
        for (const auto& [name, bytes] : modules) {
            checkList.DllDic[name] = HashOf(bytes);
            Serve("Dll/" + name, {.body = bytes});
        }
        Serve("checklist.json", {.body = ToJsonText(checkList)});
    }

    // Runs one update to its end, and notes the modules that it asked for.
    bool Run() {
        states.clear();
        results.clear();
        log.Clear();
        const std::size_t before = server.Requests().size();
        updates->Update();
        EXPECT_TRUE(StepUntil([&] { return !results.empty(); }));
        Step(2);
        EXPECT_EQ(results.size(), 1U);

        downloads.clear();
        const auto requests = server.Requests();
        for (const auto& request : std::span(requests).subspan(before)) {
            if (request.path.starts_with(kFolder + "Dll/"))
                downloads.push_back(request.path.substr(kFolder.size() + 4));
        }
        std::ranges::sort(downloads);
        return results == std::vector{true};
    }

    // Every file of the data folder's update cache, with its hash.
    [[nodiscard]] std::map<std::string, std::string> Cache() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(dataDir / "hotUpdate")) {
            if (entry.is_regular_file()) files[entry.path()] = HashOf(ReadFile(entry.path()));
        }
        return files;
    }

    [[nodiscard]] Texts Loaded() const {
        Texts names;
        for (const Assembly& module : updates->GetHotAssemblies()) {
            names.push_back(module.name + " " + module.types.back().fullName);
        }
        return names;
    }

    const std::string kFolder = "/hotupdate/7/Android/release/AOT_12/";
    const std::string first = Built("modules/shop_1.so");
    const std::string second = Built("modules/shop_2.so");
    TempDir assets;
    std::mutex mutex;
    std::map<std::string, LoopbackServer::Reply> site;
    LoopbackServer server{[this](const LoopbackServer::Request& request) {
        const std::lock_guard lock(mutex);
        return site.contains(request.path) ? site[request.path] : LoopbackServer::Reply{.status = 404};
    }};

    // Read by the next boot.
    std::string address = server.Url();
    RuntimePlatform platform = RuntimePlatform::Android;
    std::map<std::string, std::string> resources{{"Patch/Android/AotVersion", "12\n"}};

    HotUpdateSystem* updates = nullptr;
    Texts states;
    Texts downloads;
    std::vector<bool> results;
};

TEST_F(HotUpdate, ADownloadedModuleBindsItsPackageAndRunsItsWindow) {
    const std::string bundles = AssetPath::AssetBundlePath() + "/ui/";
    fs::create_directories(bundles);
    for (const char* bundle : {"shop_desc", "shop_res"}) {
        ASSERT_TRUE(
            engine::Bundle::Write(bundles + bundle, {{"package.json", Built("tests/shop/Shop_Desc/package.json")}}));
    }
    // Without the module the package has no binder.
    ASSERT_TRUE(System<FGUIManager>().AddPackage("Shop"));
    EXPECT_EQ(typeid(*toolkit::Stage::Current().Packages().Create("Shop", "Counter")), typeid(toolkit::Component));
    System<FGUIManager>().RemovePackage("Shop");

    Publish(1, {{"Shop.so", first}});
    ASSERT_TRUE(Run());
    FindHotAssembliesType("Shop.Entrance")->methods.at("Open")();
    ASSERT_TRUE(StepUntil([] { return !System<FGUIManager>().OpenWindows().empty(); }, 5));

    const toolkit::Component& view = *System<FGUIManager>().OpenWindows().front().top;
    EXPECT_NE(std::string_view(typeid(view).name()).find("fui_Counter"), std::string_view::npos);
    const auto& label = *view.GetChild<toolkit::TextField>("label");
    EXPECT_EQ(label.Text(), "edition 1");
    // Like any window with a mask, it takes taps only once it has settled.
    StepSeconds(1 + TapGuard::kShownSeconds);
    engine::MainScreen().Tap({300, 250});
    EXPECT_EQ(label.Text(), "bought");
    Engine().SetPaused(true);
    EXPECT_EQ(label.Text(), "paused") << "the module has to share the program's kernel";
    EXPECT_EQ(log.Errors(), Texts{});
}

TEST_F(HotUpdate, DownloadsOnlyWhatHasChanged) {
    Publish(1, {{"b.so", first}, {"sub/a.so", first}});
    ASSERT_TRUE(Run());
    EXPECT_EQ(downloads, (Texts{"b.so", "sub/a.so"}));
    EXPECT_EQ(states, (Texts{"检查更新", "下载资源", "资源下载完成", "加载脚本文件", "加载脚本文件完成", "加载到内存",
                             "加载热更库到内存", "加载热更库到内存完成", "加载到内存完成", "保存清单", "更新完成"}));

    Reboot();
    EXPECT_EQ(Loaded(), Texts{});
    ASSERT_TRUE(Run());
    EXPECT_EQ(downloads, Texts{});
    EXPECT_EQ(Loaded(), (Texts{"b Shop.Edition1", "a Shop.Edition1"})) << "in the check list's order";
    EXPECT_EQ(std::ranges::count(states, "保存清单"), 0);

    Publish(2, {{"b.so", second}, {"sub/a.so", first}, {"c.so", second}});
    ASSERT_TRUE(Run());
    EXPECT_EQ(downloads, (Texts{"b.so", "c.so"}));
    EXPECT_EQ(Loaded(), (Texts{"b Shop.Edition2", "a Shop.Edition1", "c Shop.Edition2"}));

    Publish(3, {{"b.so", second}});
    ASSERT_TRUE(Run());
    EXPECT_EQ(downloads, Texts{});
    EXPECT_EQ(SaveUtil::Load<ScriptManifest>(updates->GetLocalCheckListPath())->Version, 3);

    WriteFile(updates->GetLocalCheckListPath(), "damaged");
    ASSERT_TRUE(Run());
    EXPECT_EQ(downloads, Texts{"b.so"});

    Publish(4, {});
    ASSERT_TRUE(Run());
    EXPECT_EQ(states.size(), 9U);
    EXPECT_EQ(Loaded(), Texts{"b Shop.Edition2"}) << "an empty list keeps the modules";
}

TEST_F(HotUpdate, AFailedRunLoadsNothingAndLeavesTheLastGoodState) {
    const auto publishWith = [&](const std::string& name, const std::string& bytes) {
        Publish(2, {{"Shop.so", second}, {name, bytes}});
    };
    const auto serving = [&](std::string name, LoopbackServer::Reply reply) {
        return [=, this] {
            Publish(2, {{"Shop.so", second}, {"New.so", second}});
            Serve(name, reply);
        };
    };
    const struct {
        std::function<void()> spoil;
        std::string error;
    } cases[] = {
        {serving("Dll/New.so", {.body = second + '\0'}), "文件：New.so加载失败"},
        {serving("Dll/Shop.so", {.body = first}), "文件：Shop.so加载失败"},
        {serving("Dll/Shop.so", {.status = 500}), "Shop.so尝试重新下载失败，次数3"},
        {serving("checklist.json", {.status = 500}), "下载脚本清单文件失败"},
        {serving("checklist.json", {.body = ""}), "下载脚本清单文件失败"},
        {serving("checklist.json", {.body = "null"}), "下载脚本清单文件失败"},
        {serving("checklist.json", {.status = 302, .body = "{}", .location = "/moved"}), "HTTP 302"},
        {[&] { publishWith("../../../../../Escaped.so", second); }, "缓存目录之外：../"},
        {[&] { publishWith("a/../../Escaped.so", second); }, "缓存目录之外：a/../"},
        {[&] { publishWith(dataDir / "Escaped.so", second); }, "缓存目录之外：/"},
        {[&] {
             Publish(2, {{"Shop.so", second}}, {"../../Setting/GameSetting"});
         },
         "缓存目录之外"},
        {[&] {
             Publish(2, {{"Shop.so", second}}, {"Missing"});
         },
         "文件：Missing加载失败"},
        {[&] { publishWith("New.so", "no library"); }, "加载dll失败：New.so"},
        {[&] { publishWith("New.so", Built("modules/foreign.so")); }, "does not export TessalyRegisterTypes"},
    };
    Publish(1, {{"Shop.so", first}});
    ASSERT_TRUE(Run());
    const auto good = Cache();
    for (const auto& [spoil, error] : cases) {
        SCOPED_TRACE(error);
        spoil();
        EXPECT_FALSE(Run());
        EXPECT_TRUE(log.Contains(error));
        EXPECT_EQ(Loaded(), Texts{"Shop Shop.Edition1"});
        EXPECT_EQ(Cache(), good);
        EXPECT_FALSE(FileExists(dataDir / "Escaped.so"));
        EXPECT_EQ(log.Contains("开始加载dll"), log.Contains("加载dll失败")) << "only checked bytes reach the loader";
    }
}

TEST_F(HotUpdate, RetriesAsOftenAsConfiguredAndAtLeastOnce) {
    Publish(1, {{"Shop.so", first}});
    Serve("Dll/Shop.so", {.status = 503});
    EXPECT_FALSE(Run());
    EXPECT_EQ(downloads.size(), 4U);
    EXPECT_EQ(log.Count("Shop.so下载失败开始重试"), 1);
    EXPECT_EQ(log.Count("Shop.so尝试重新下载，第"), 3);

    struct Impatient final : HotUpdateConfig {
        [[nodiscard]] int DownloadRetryCount() const override { return 0; }
    };
    auto config = std::make_unique<Impatient>();
    config->GameID = 7;
    updates->SetConfig(std::move(config));
    EXPECT_FALSE(Run());
    EXPECT_EQ(downloads.size(), 2U);

    WriteFile(updates->GetCacheDllBasePath() + "/Shop.so", first);
    EXPECT_TRUE(Run()) << "a matching copy in the cache stands in for the download";
}

TEST_F(HotUpdate, AModuleAlteredInTheCacheFailsOneRunAndIsDownloadedInTheNext) {
    Publish(1, {{"Shop.so", first}});
    ASSERT_TRUE(Run());
    Reboot();
    WriteFile(updates->GetCacheDllBasePath() + "/Shop.so", second);
    EXPECT_FALSE(Run());
    EXPECT_EQ(Loaded(), Texts{});

    Reboot();
    EXPECT_TRUE(Run());
    EXPECT_EQ(downloads, Texts{"Shop.so"});
    EXPECT_EQ(Loaded(), Texts{"Shop Shop.Edition1"});
}

TEST_F(HotUpdate, LoadsTheBytesThatItCheckedWhateverHappensToTheFile) {
    Publish(1, {{"Shop.so", first}});
    ASSERT_TRUE(Run());
    Reboot();
    updates->OnStateChanged([&](std::string_view state) {
        if (state == "加载脚本文件完成") WriteFile(updates->GetCacheDllBasePath() + "/Shop.so", second);
    });
    EXPECT_TRUE(Run());
    EXPECT_EQ(Loaded(), Texts{"Shop Shop.Edition1"});
}

TEST_F(HotUpdate, RefusesACheckListOverPlainHttpFromAnotherMachine) {
    address = "http://updates.invalid";
    Reboot();
    EXPECT_FALSE(Run());
    EXPECT_EQ(states, (Texts{"检查更新", "检查更新失败"}));
    EXPECT_TRUE(log.Contains("neither https nor on this machine"));
}

TEST_F(HotUpdate, RunsOneUpdateAtATime) {
    Publish(1, {{"Shop.so", first}});
    updates->OnStateChanged([&](std::string_view) { updates->Update(); });
    EXPECT_TRUE(Run());
    EXPECT_EQ(server.Requests().size(), 2U);
    EXPECT_TRUE(log.Contains("忽略重复的更新请求"));

    updates->SetConfig(nullptr);
    EXPECT_FALSE(Run());
    EXPECT_TRUE(log.Contains("no configuration is set"));
}

TEST_F(HotUpdate, ChecksMetadataAgainstTheBuildAndOnlyLogsTheCode) {
    engine::Resources().Provide("Patch/Android/own", R"({"aotVersion": 12})");
    engine::Resources().Provide("Patch/Android/older", R"({"aotVersion": 11})");
    engine::Resources().Provide("Patch/Android/junk", "junk");
    Publish(1, {}, {"own", "older", "junk"});
    EXPECT_TRUE(Run());
    for (const char* line : {"0, Name : own", "2, Name : older", "1, Name : junk"}) {
        EXPECT_TRUE(log.Contains(std::string("Load Image Code : ") + line)) << line;
    }
    EXPECT_EQ(std::ranges::count(states, "加载元数据到内存完成"), 1);
}

TEST_F(HotUpdate, AddressesFollowTheBranchThePlatformAndTheBuild) {
    resources["Patch/StandaloneWindows64/AotVersion"] = "soon";
    const struct {
        RuntimePlatform platform;
        std::string folder, build, error;
    } cases[] = {
        {RuntimePlatform::Android, "Android", "12"},
        {RuntimePlatform::Linux, "", "1"},
        {RuntimePlatform::IOS, "iOS", "0", "Not Find Aot Version Config"},
        {RuntimePlatform::Windows, "StandaloneWindows64", "0", "HotUpdateSystem initialize error"},
    };
    for (const auto& row : cases) {
        platform = row.platform;
        log.Clear();
        Reboot();
        updates->GetConfig<HotUpdateConfig>()->Branch = 2;
        EXPECT_EQ(updates->GetDllBaseUrl(), address + "/hotupdate/7/" + row.folder + "/test/AOT_" + row.build + "/Dll");
        EXPECT_EQ(updates->GetLocalCheckListPath(), dataDir / ("hotUpdate/7/" + row.folder + "/test/checklist.bin"));
        EXPECT_TRUE(row.error.empty() ? log.Errors().empty() : log.Contains(row.error)) << row.folder;
    }
}

}  // namespace
}  // namespace tessaly
