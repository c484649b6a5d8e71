/*
 * Runs the launch as a chain: OnEnter puts up the cover and starts the SDK, whose callback stores
 * the host's data and calls AndroidInitialize. The login step then raises WeiXinLoginCompleted,
 * and its handler changes to MainProcess. If the SDK fails to start, the chain ends in a tip
 * asking for a restart.
 */
#include "flow/launch_process.h"

#include <any>
#include <utility>

#include "flow/launch_cover.h"
#include "flow/main_process.h"
#include "framework/core/app.h"
#include "framework/core/log_util.h"
#include "framework/timers/time_manager.h"
#include "game/net/http_net_setting.h"
#include "game/notice/win_tip.h"
#include "game/state/game_def.h"
#include "game/state/game_mgr.h"
#include "game/util/services.h"
#include "platform/base/text.h"
#include "sdk/host_data.h"
#include "sdk/tavo.h"

namespace tessaly {
namespace {

constexpr float kExitDelaySeconds = 5;

void AdoptHostData(const TavoGlobalData& host) {
    HttpNetSetting& setting = HttpNetSetting::Instance();
    // Text that is no number, or a number beyond int, leaves GameID unchanged. Without the range
    // test 4294967297 would be narrowed to 1.
    if (const auto id = ParseInteger(host.gameid); id && std::in_range<int>(*id))
        setting.GameID = static_cast<int>(*id);
    setting.ServerUrl = host.gameserverurl;
    setting.MarketingPlatform = host.marketingPlatform;
    setting.ChannelCode = host.channelCode;
    setting.TavoDeviceId = host.deviceId;
    // With no account login, the device id serves as the open id too.
    setting.OpenID = host.deviceId;
    setting.TavoUserId = host.userId;
    setting.IsNatureChannel = host.isNatureChannel;
    GameDef::SetGameName(host.gameName);
}

}  // namespace

void LaunchProcess::OnEnter(const std::any& /*context*/) {
    GameMgr::Instance().Sync();
    LaunchCover::Show();
    const auto launch = [](const TavoGlobalData& host) {
        AdoptHostData(host);
        AndroidInitialize();
    };
    Tavo::Init(launch, [] { WinTip::AskForRestart("游戏启动失败，请重启游戏后再试"); });
}

void LaunchProcess::AndroidInitialize() {
    LogUtil::Log("AndroidInitialize");
    // Must come before LoginWeiXin, which raises the event at once; a later subscriber would miss
    // it and the launch would stop here.
    Events().Subscribe(EventDefine::WeiXinLoginCompleted, &OnAndroidInitialized);
    LoginWeiXin();
}

// Playing needs no account, so this step is over as soon as it begins.
void LaunchProcess::LoginWeiXin() {
    Events().Dispatch(EventDefine::WeiXinLoginCompleted);
}

void LaunchProcess::OnAndroidInitialized() {
    App::GetSystem<IProcessManager>()->ChangeProcess<MainProcess>();
}

void LaunchProcess::OnLoginSuccess(const PlatformData* platformData) {
    if (platformData != nullptr) Events().Dispatch(EventDefine::WeiXinLoginCompleted);
}

void LaunchProcess::OnLoginFailed() {
    LogUtil::Log("微信登录失败");
    TimeManager::Start(kExitDelaySeconds, [] { Tavo::PlatformBridge().Exit(); });
}

}  // namespace tessaly
