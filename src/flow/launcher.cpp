/*
 * Sets up what the launch relies on and changes to LaunchProcess last, so the tables and the
 * network client exist before any process runs.
 */
#include "flow/launcher.h"

#include "economy/member/level_early_config.h"
#include "economy/sign_in/cash_sign.h"
#include "economy/tasks/task_config.h"
#include "flow/launch_process.h"
#include "framework/config/config_manager.h"
#include "framework/config/config_table.h"
#include "framework/core/app.h"
#include "game/net/http_net_manager.h"
#include "platform/engine/engine.h"

namespace tessaly::Launcher {
namespace {

constexpr int kFrameRate = 60;

}  // namespace

void Start() {
    App::OnAppResume.Add(&OnAppResume);
    // WinTask later gets its goals from this manager by the row type TaskConfig, which therefore
    // has to be listed here.
    App::CreateSystem<ConfigManager>(
        ConfigType::ListOf<LevelEarlyConfig, TaskConfig, CashSign, CashTask, CashAchievementTask>());
    App::CreateSystem<HttpNetManager>();
    App::GetSystem<IProcessManager>()->ChangeProcess<LaunchProcess>();
}

void OnAppResume() {
    engine::Engine::Current().SetTargetFrameRate(kFrameRate);
}

}  // namespace tessaly::Launcher
