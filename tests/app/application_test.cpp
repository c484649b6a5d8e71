/*
 * Boots the whole application in the test process, again and again on a temporary data folder, and
 * checks it through its log, its saves and the global registries. Leaving a scope ends an
 * application, and several tests rely on that to write the saves or to unplug the ports. The
 * second fixture does without the application: it drives the entry component on a bare engine and
 * records which calls arrive and in what order.
 */
#include "app/application.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_launch.h"
#include "app/options.h"
#include "devserver/server.h"
#include "framework/core/app.h"
#include "framework/data/app_setting.h"
#include "framework/hotupdate/hot_update_system.h"
#include "framework/persistence/encryptor.h"
#include "game/ports/board_debug_port.h"
#include "game/ports/economy_ports.h"
#include "game/ports/guide_port.h"
#include "game/ports/level_economy_ports.h"
#include "game/ports/level_table_port.h"
#include "platform/base/file.h"
#include "platform/base/port.h"
#include "platform/base/type_name.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/workers.h"
#include "platform/engine/world.h"
#include "sdk/tavo.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace tessaly {
namespace {

using Lines = std::vector<std::string>;

class ApplicationTest : public testing::Test {
protected:
    // Declared before the options, whose initializer reads its path.
    TempDir data;
    AppOptions options{.engine = {.dataDir = data.Path()}};
    LogCapture log;
};

TEST_F(ApplicationTest, InitializesTheSystemsInPriorityOrder) {
    Application game(options);
    game.Engine().Step();

    constexpr std::string_view kEnding = " initialized";
    Lines systems;
    // "DataManager initialized" yields "DataManager"; lines with another ending are passed over.
    for (const std::string& line : log.Lines()) {
        if (line.ends_with(kEnding)) systems.push_back(line.substr(0, line.size() - kEnding.size()));
    }
    const Lines framework{"GameSetting",    "ObjectPoolManager", "AssetManager", "DataManager", "EventManager",
                          "ProcessManager", "FGUIManager",       "AudioManager", "Downloader"};
    // Only the first nine are compared, so systems that start later may change freely. If fewer
    // started, the padding of empty strings makes the comparison fail.
    systems.resize(framework.size());
    EXPECT_EQ(systems, framework);
    EXPECT_EQ(log.Errors(), Lines{});
    EXPECT_EQ(game.Engine().TargetFrameRate(), 60);
}

TEST_F(ApplicationTest, EveryPortThatTheGameReachesIsPluggedOnceWhileItRuns) {
    const std::string_view declaredByTheGame[] = {
        TypeName<IBoardDebugPort>(),  TypeName<ICashPort>(),      TypeName<IRewardFlyPort>(),
        TypeName<IMemberOfferPort>(), TypeName<IGuidePort>(),     TypeName<IMemberRightsPort>(),
        TypeName<IRedPacketPort>(),   TypeName<ILevelMenuPort>(), TypeName<ILevelTablePort>()};
    {
        // The inner scope ends the application before the ports are counted again.
        Application game(options);
        std::vector<std::string> reached;
        for (const PortUse& port : PortsInUse()) {
            EXPECT_EQ(port.plugs, 1) << port.name;
            reached.push_back(port.name);
        }
        // Without this check the loop above would also pass if a port were missing from the list
        // altogether.
        for (const std::string_view port : declaredByTheGame) EXPECT_TRUE(std::ranges::count(reached, port)) << port;
    }
    for (const PortUse& port : PortsInUse()) EXPECT_EQ(port.plugs, 0) << port.name;
}

TEST_F(ApplicationTest, ItsEndSavesAndTheNextBootInTheProcessRestores) {
    // Boot 0 expects 0 and stores 1, boot 1 reads 1 and stores 2, boot 2 reads 2. No line here
    // asks for a save, so the value can only get across through the end of each application.
    for (int boot = 0; boot < 3; ++boot) {
        Application game(options);
        game.Engine().StepFrames(5);
        auto& settings = *App::GetSystem<AppSetting>();
        SettingField boots;
        settings.TryGetSetting("Boots", boots);
        EXPECT_EQ(boots.IntValue, boot);
        settings.SetSetting("Boots", boot + 1);
    }
    EXPECT_EQ(App::GetSystem<AppSetting>(), nullptr);
    EXPECT_EQ(log.Errors(), Lines{});
}

TEST_F(ApplicationTest, CanHandOverToTheLauncherOfTheModuleNamedHotUpdate) {
    Application game(options);
    game.Engine().Step();
    AppLaunch& entry = *engine::MainWorld().FindComponents<AppLaunch>().front();
    // No module has been handed over yet, so this call must start nothing: the single "started by"
    // line counted at the end covers both calls.
    entry.OnAndroidInitialize();

    const ByteArray module = ToByteArray(ReadFile(ExecutableFolder() + "/../modules/startup.so"));
    // The same bytes go in under two names, with the wanted one second. As the module logs its own
    // name, the line tells which of the two was started.
    App::CreateSystem<HotUpdateSystem>("").LoadDll({"Other.so", "HotUpdate.so"}, {module, module});
    engine::Workers().WaitUntilIdle();
    game.Engine().Step();
    entry.OnAndroidInitialize();
    EXPECT_EQ(log.Count("started by "), 1);
    EXPECT_TRUE(log.Contains("started by HotUpdate"));
}

TEST_F(ApplicationTest, ADamagedSaveIsKeptAndTheGameRuns) {
    // A first run leaves sound saves to damage; the temporary application ends with this
    // statement.
    Application(options).Engine().Step();
    for (const std::string& path : {data / "Save/GameSetting.bytes", data / "Save/LocalData/GameData.bytes"}) {
        const std::string sound = ReadFile(path);
        // Cut in half, emptied, and replaced by junk.
        for (const std::string& damaged :
             {sound.substr(0, sound.size() / 2), std::string(), std::string("\x01 junk")}) {
            SCOPED_TRACE(fmt::format("{}: {}", path, damaged));
            WriteFile(path, damaged);
            // The counts below are for one round only.
            log.Clear();
            Application(options).Engine().StepFrames(5);

            // One error, which names this path, also shows that the file damaged in an earlier
            // round was written anew when that round's application ended.
            EXPECT_EQ(log.Errors().size(), 1U);
            EXPECT_EQ(log.Count(path), 1);
            EXPECT_FALSE(log.Contains("initialize error"));
            // The damaged bytes are set aside unchanged, and a new save takes their place.
            EXPECT_EQ(ReadFile(path + ".corrupt"), damaged);
            EXPECT_NE(ReadFile(path), damaged);
        }
    }
}

TEST_F(ApplicationTest, TheOptionsChooseTheServerAndTheConfiguration) {
    {
        const Application game(options);
        EXPECT_EQ(Tavo::Settings().serverUrl, game.EmbeddedServer()->Url());
    }
    // Given without a final slash; the settings below hold it with one.
    options.serverUrl = "http://127.0.0.1:1";
    options.configFile = data / "config.json";
    // The configuration file does not exist yet. The same options work once it has been written.
    EXPECT_THROW(Application{options}, std::runtime_error);

    WriteFile(options.configFile, "{}");
    const Application game(options);
    EXPECT_EQ(game.EmbeddedServer(), nullptr);
    EXPECT_EQ(Tavo::Settings().serverUrl, "http://127.0.0.1:1/");
    EXPECT_EQ(Tavo::Settings().remoteConfig, "{}");
}

// The entry component with a flow that only takes notes.
class AppLaunchTest : public testing::Test {
protected:
    struct Launch : AppLaunch {
        using AppLaunch::AppLaunch;
        void OnInitializeComplete() override { ++flowStarts; }
        int flowStarts = 0;
    };
    struct BrokenBootstrap : ComponentBootstrap {
        void Bootstrap() override { throw std::runtime_error("broken"); }
    };

    ~AppLaunchTest() override {
        // The body of the destructor runs before any member goes, so the engine, the log and the
        // trace still exist during both calls.
        engine.Shutdown();
        App::Reset();
    }

    std::string trace;
    LogCapture log;
    engine::Engine engine;
    // Has to follow the engine, which is thus constructed before the world is asked for.
    engine::SceneObject& object = engine::MainWorld().Create("AppLaunch");
};

TEST_F(AppLaunchTest, StartsTheFlowOnceAndForwardsTheEnginesCalls) {
    const Launch& launch = object.AddComponent<Launch>(std::vector<ComponentBootstrap*>{});
    App::OnFixedUpdate.Add([this](float, float) { trace += "fixed "; });
    App::OnUpdate.Add([this](float, float) { trace += "update "; });
    App::OnLateUpdate.Add([this](float, float) { trace += "late "; });
    App::OnAppPause.Add([this] { trace += "pause "; });
    App::OnAppResume.Add([this] { trace += "resume "; });
    App::OnAfterAppTerminate.Add([this] { trace += "end"; });

    engine.StepFrames(2);
    engine.SetPaused(true);
    engine.SetPaused(false);
    engine.Quit();
    EXPECT_EQ(launch.flowStarts, 1);
    // The first frame has no fixed update, the second has one ahead of its update. Pausing and
    // resuming give one word each, and quitting sends a further pause before the end.
    EXPECT_EQ(trace, "update late fixed update late pause resume pause end");
}

TEST_F(AppLaunchTest, AFailingBootstrapIsLoggedAndTheFlowNeverStarts) {
    // The failing bootstrap is itself a component of the same object, added before the launcher
    // that receives it.
    const Launch& launch =
        object.AddComponent<Launch>(std::vector<ComponentBootstrap*>{&object.AddComponent<BrokenBootstrap>()});
    engine.StepFrames(2);
    EXPECT_EQ(launch.flowStarts, 0);
    // Once over two frames: the failure is not tried again.
    EXPECT_EQ(log.Count("broken"), 1);
}

}  // namespace
}  // namespace tessaly
