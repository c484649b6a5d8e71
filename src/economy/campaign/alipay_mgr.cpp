#include "economy/campaign/alipay_mgr.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "economy/campaign/win_alipay_rta.h"
#include "economy/cash/cash_mediator.h"
#include "economy/cash/cash_record.h"
#include "framework/timers/time_manager.h"
#include "game/net/net.h"
#include "game/notice/view_util.h"
#include "game/state/game_mgr.h"
#include "game/util/services.h"
#include "protocol/cash_replies.h"
#include "protocol/message_type.h"
#include "protocol/requests.h"
#include "sdk/bridge/host_records.h"
#include "sdk/host_data.h"
#include "sdk/tavo.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

constexpr float kPollSeconds = 30;
// A player who has reached no level is asked about only after so long on line.
constexpr int kNewcomerSeconds = 120;

CampaignState SavedState() {
    return static_cast<CampaignState>(GameMgr::Instance().Data().AliRTAResult);
}

bool IsSettled(CampaignState state) {
    return state != CampaignState::Offered && state != CampaignState::Undecided;
}

}  // namespace

void AlipayMgr::Init() {
    StartRTACheck();
    // A claim that no answer settled is looked up at once, and not only at the first poll.
    const CashRecords& records = LoadCashRecords();
    const auto list = records.find(CashRecordType::MainCash);
    if (list != records.end() && std::ranges::any_of(list->second, [](const CashLogVO& record) {
            return record.pending && !record.taken && record.titleType == kExtraRewardTitle;
        })) {
        checkRTA();
    }
}

void AlipayMgr::StartRTACheck() {
    checkTimerId = TimeManager::Start(TimeManager::kForever, kPollSeconds, {this, &AlipayMgr::checkRTA});
}

bool AlipayMgr::CheckAlipayUMSOpen() const {
    return Tavo::TavoConfig().Get<int>("alipay_fornewuser_open").value_or(0) != 0;
}

void AlipayMgr::checkRTA() {
    GameMgr& game = GameMgr::Instance();
    if (!CheckAlipayUMSOpen()) return;
    if (game.RemoteData().Level() <= 0 && game.Data().DailyOnLineTime < kNewcomerSeconds) return;
    if (IsSettled(SavedState())) return TimeManager::Stop(checkTimerId);
    RequestAlipayRTAState([this](const AlipayRTAStateNetReceiveData* reply) {
        if (reply) AlipayRTAStateCallBack(*reply);
    });
}

void AlipayMgr::RequestAlipayRTAState(ReplyHandler<AlipayRTAStateNetReceiveData> callBack) {
    const TavoGlobalData* host = Tavo::GlobalData();
    Net::Request<AlipayRTAStateNetReceiveData>(MessageType::GetAliPayRTAState,
                                               RequestAlipayRTAStateData{host ? host->oaid : ""}, std::move(callBack));
}

// An offer without an amount is not shown, and the poll goes on. One with an amount waits its turn among the pop-ups,
// so that it never opens over another window.
void AlipayMgr::AlipayRTAStateCallBack(const AlipayRTAStateNetReceiveData& data) {
    GameMgr::Instance().Data().AliRTAResult = data.RTAState;
    SettleUnconfirmedClaim(static_cast<CampaignState>(data.RTAState));
    if (IsSettled(SavedState())) {
        TimeManager::Stop(checkTimerId);
    } else if (SavedState() == CampaignState::Offered && data.RTAMoney > Money()) {
        TimeManager::Pause(checkTimerId);
        ViewUtil::ShowWindowByQueue({this, &AlipayMgr::ShowOffer}, false);
    }
}

// The campaign pays a player once. Claimed, its claim was paid, although the state names no amount; still on offer, it
// was not.
void AlipayMgr::SettleUnconfirmedClaim(CampaignState state) {
    using State = CashMediator::PayoutState;
    const State payout = state == CampaignState::Claimed   ? State::Taken
                         : state == CampaignState::Offered ? State::NotTaken
                                                           : State::Unknown;
    CashMediator::Instance().SettleByServerState(
        CashRecordType::MainCash, [](const CashLogVO& record) { return record.titleType == kExtraRewardTitle; },
        payout);
}

void AlipayMgr::ShowOffer() {
    Ui().Show<WinAlipayRTA>();
}

void AlipayMgr::AlipayDrawRTA(ResultHandler<DrawAlipayRTANetReceiveData> callBack) {
    DrawCashFilterBindAlipay([callBack = std::move(callBack)](bool bound) {
        if (!bound) return callBack({});
        // The claim's record is on the disk before the claim leaves. A disk that refuses it has been told of, and
        // nothing is asked.
        CashMediator& cash = CashMediator::Instance();
        const std::optional<std::string> requestId =
            cash.RecordPendingCashOut(CashRecordType::MainCash, /*isAlipay=*/true, kExtraRewardTitle);
        if (!requestId) return;
        Net::Send<DrawAlipayRTANetReceiveData>(
            MessageType::DrawAlipayRTA, RequestOnceData{*requestId}, [callBack, id = *requestId](const auto& result) {
                // A reply that names no payout has paid nothing; the next look at the state says what the server did.
                const auto outcome = CashMediator::Instance().SettlePendingPayout(CashRecordType::MainCash,
                                                                                  kExtraRewardTitle, id, result);
                if (outcome == CashMediator::PayoutOutcome::Paid) {
                    GameMgr::Instance().Data().AliRTAResult = static_cast<int>(CampaignState::Claimed);
                }
                callBack(result);
            });
    });
}

void AlipayMgr::DrawCashFilterBindAlipay(const Answer& callBack) {
    if (GameMgr::Instance().CheckIsBindAlipay()) return callBack(true);
    LoginByBindAlipay(callBack);
}

void AlipayMgr::LoginByBindAlipay(const Answer& callBack) {
    LoginPlatformInfo login{.PlatformType = "alipay"};
    login.LoginError = [callBack](int) { callBack(false); };
    login.LoginSuccess = [this, callBack](const PlatformData&) {
        OnBindAlipay();
        callBack(true);
    };
    Tavo::PlatformBridge().LoginPlatform(login);
}

void AlipayMgr::OnBindAlipay() {
    Player().IsBindAlipay = true;
    Events().Dispatch(EventDefine::BindAlipaySuccess);
}

}  // namespace tessaly
