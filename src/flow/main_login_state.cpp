/*
 * Logs in to the game server and announces the result to the rest of the launch. OnEnter sends the
 * login and at once reports the data sync as complete; OnLoginCompleted then sorts the reply. A
 * failed connection or an unknown level is retried by a timer, while a refused or unusable reply
 * is shown in a tip and retried when the player closes it. Success stores the settings, posts the
 * host's data and raises LoginServerSuccess, one of the events MainProcess waits for.
 */
#include <fmt/core.h>

#include <any>

#include "flow/main_states.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/app.h"
#include "framework/core/log_util.h"
#include "framework/net/net_result.h"
#include "framework/timers/time_manager.h"
#include "game/net/http_net_setting.h"
#include "game/net/net.h"
#include "game/notice/play_money_mark.h"
#include "game/notice/win_tip.h"
#include "game/ports/level_table_port.h"
#include "game/util/services.h"
#include "platform/base/text.h"
#include "protocol/base_net_receive_data.h"
#include "protocol/message_type.h"
#include "protocol/player_replies.h"
#include "protocol/requests.h"
#include "sdk/tavo.h"

namespace tessaly {
namespace {

constexpr float kRetrySeconds = 5.5F;

}  // namespace

void MainLoginState::OnEnter(const std::any& context) {
    BaseMainState::OnEnter(context);
    LoginServer();
    SyncServerData();
    // While the login is on its way, so that neither the loading screen's first picture nor a level waits for it.
    if (auto* audio = App::GetSystem<IAudioManager>()) audio->PrepareSounds();
}

void MainLoginState::LoginServer() {
    // The host's data must be there by now. LaunchProcess moves on to MainProcess only after the
    // SDK's callback has delivered it.
    const bool debug = Tavo::GlobalData()->debug;
    const RequestUserLoginData request{Tavo::Crypto().GetRSAKey().PublicKey, HttpNetSetting::Instance().TavoUserId,
                                       debug};
    // The reply may come after this state has been left, so the callback goes through visit.Guard,
    // as the retries do. The request carries the public key and goes out with encryption off; the
    // secret key is looked for only once the reply is in.
    Net::Manager().SendObjectReceiveAsync<UserLoginNetReceiveData>(
        MessageType::Login(debug), request, visit.Guard([this](const auto& result) { OnLoginCompleted(result); }),
        /*isEncrypt=*/false);
}

void MainLoginState::OnLoginCompleted(const NetResult<UserLoginNetReceiveData>& result) {
    // A reply that came but could not be used would come again: the player hears of it, as of any refused login.
    if (result.Unusable) return OfferRetry("服务器的应答无效");
    // No usable connection: the login is repeated after 5.5 seconds without troubling the player.
    // Data is read only below this check.
    if (result.Status != NetStatus::kOk) {
        LogUtil::LogWaring("登录游戏逻辑服失败");
        TimeManager::Start(kRetrySeconds, visit.Guard([this] { LoginServer(); }));
        return;
    }
    const UserLoginNetReceiveData& reply = *result.Data;
    if (!reply.Success()) {
        LogUtil::LogError(fmt::format("服务器返回错误码{}", reply.error));
        // An outdated version has its own tip already, and no retry would help.
        if (reply.error != BaseNetReceiveData::kVersionOutdated) OfferRetry(fmt::format("错误码 {}", reply.error));
        return;
    }
    // A reply can report success and still leave no secret key. It is then treated as unusable,
    // before any setting is taken from it.
    if (HttpNetSetting::Instance().SecretKey().empty()) return OfferRetry("服务器的应答无效");
    // A level that cannot be played must not reach the lobby. The case is logged and the login
    // repeated by the timer, without a tip.
    if (!IsPlayableLevel(reply.tolvarLevel)) {
        const std::string_view path = MessageType::Login(Tavo::GlobalData()->debug);
        LogUtil::LogError(fmt::format("{} Net Error Message : there is no level {}", path, reply.tolvarLevel));
        TimeManager::Start(kRetrySeconds, visit.Guard([this] { LoginServer(); }));
        return;
    }

    Tavo::Settings().playMoney = reply.playMoney;
    if (reply.playMoney) ShowPlayMoneyMark();
    SendTavoData();
    // The settings and the mark come first, because this may be the last event MainProcess awaits,
    // and the lobby follows it. The loading screen also starts listening for the host's "no
    // splash" reply on this event.
    Events().Dispatch(EventDefine::LoginServerSuccess, std::string("LoginServerSuccess"));
    Tavo::Rule().PreLoad(reply.playerValue);
}

void MainLoginState::OfferRetry(const std::string& reason) {
    // The next login hangs on closing the tip, not on a timer, so a lasting refusal does not send
    // requests in a loop.
    WinTip::Tell({fmt::format("登录失败（{}）\n关闭提示后将重新登录", reason), visit.Guard([this] { LoginServer(); })});
}

// The login's reply is all the data there is, so nothing has to be waited for here.
void MainLoginState::SyncServerData() {
    Events().Dispatch(EventDefine::ServerDataSyncCompleted, std::string("ServerDataSyncCompleted"));
}

void MainLoginState::SendTavoData() {
    // Posted without a callback, so the login neither waits for this report nor learns how it
    // ended. The texts from marketName on are URL-encoded, since a phone model, for one, may
    // contain spaces; the four codes and ids before them go as they are.
    const TavoGlobalData& host = *Tavo::GlobalData();
    Net::Post(MessageType::SyncTavoData, RequestRundleData{.channelCode = host.channelCode,
                                                           .apkChannelCode = host.apkChannelCode,
                                                           .umsGroup = host.umsGroup,
                                                           .tavoUserId = host.userId,
                                                           .marketName = UrlEncode(host.marketingPlatform),
                                                           .signatureD = UrlEncode(host.signatureD),
                                                           .shumengId = UrlEncode(host.shumengId),
                                                           .oaid = UrlEncode(host.oaid),
                                                           .imei = UrlEncode(host.imei),
                                                           .androidId = UrlEncode(host.androidId),
                                                           .packageName = UrlEncode(host.packageName),
                                                           .versionName = UrlEncode(host.versionName),
                                                           .phoneModel = UrlEncode(host.phoneModel),
                                                           .phoneBrand = UrlEncode(host.phoneBrand),
                                                           .bd_did = UrlEncode(host.bd_did),
                                                           .scId = UrlEncode(host.scId),
                                                           .gyId = UrlEncode(host.gyId)});
}

}  // namespace tessaly
