/*
 * Places membership orders, and decides when the early levels bring up an offer. An order runs
 * through a check of its terms, the account binding, a saved note of its route, the host's payment
 * or signing, and the server's verdict, before the caller hears the outcome. The note stays open
 * while the verdict is unknown. Apart from that, clears are counted for each play and compared
 * with the level's row, and stored counters limit how often an offer returns. OnInit must come
 * first, since the rest works on the records that it loads.
 */
#include "economy/member/quan_yi_mediator.h"

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/cash/cash_mediator.h"
#include "economy/member/level_early_config.h"
#include "economy/member/member_terms.h"
#include "economy/member/offer_windows.h"
#include "economy/red_packet/win_quan_yi_video_red.h"
#include "framework/core/log_util.h"
#include "game/ads/ad_manager.h"
#include "game/ads/show_video_context.h"
#include "game/net/net.h"
#include "game/notice/win_tip.h"
#include "game/state/game_mgr.h"
#include "game/util/services.h"
#include "platform/base/record.h"
#include "protocol/base_net_receive_data.h"
#include "protocol/cash_replies.h"
#include "protocol/message_type.h"
#include "protocol/requests.h"
#include "protocol/reward_replies.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/tavo.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

using OrderCallback = std::function<void(OrderOutcome)>;

// The video packet has one counter for each level up to this one, so a higher value also needs
// another counter in QuanYiVideoCheck.
constexpr int kLastEarlyLevel = 3;
constexpr int kOrderOpen = 0;
constexpr int kHoldsRights = 1;

// Whatever the host has said, the server decides who is a member.
void AskServerAbout(MemberRoute route, bool hostAgreed, const OrderCallback& done) {
    const RequestSignStateData request{static_cast<int>(route)};
    Net::Request<SignStateReceiveData>(MessageType::GetSignState, request, [=](const auto* reply) {
        // Without a reply nobody knows whether the order took effect. After the host's agreement
        // that is Unconfirmed and not Failed, which keeps the order's note open.
        if (!reply) return done(hostAgreed ? OrderOutcome::Unconfirmed : OrderOutcome::Failed);
        // The flag follows the reply in both directions and for both routes, so a one-off payment
        // also makes IsSign true.
        Player().SetIsSign(reply->state == kHoldsRights);
        done(Player().IsSign() ? OrderOutcome::Confirmed : OrderOutcome::Failed);
    });
}

void PlacePayment(const OrderCallback& done) {
    Net::Request<PayInfoReceiveData>(MessageType::GetPayInfo, [done](const auto* order) {
        // An order that is missing or no longer open stops here, before the host asks the player
        // for money.
        if (!order || order->PayState != kOrderOpen) return done(OrderOutcome::Failed);
        Tavo::PlatformBridge().Pay(order->PayInfo, [done](bool paid) {
            paid ? AskServerAbout(MemberRoute::Pay, paid, done) : done(OrderOutcome::Declined);
        });
    });
}

void PlaceSigning(const OrderCallback& done) {
    Net::Request<SignInfoReceiveData>(MessageType::GetSignInfo, [done](const auto* order) {
        if (!order || order->SignState != kOrderOpen) return done(OrderOutcome::Failed);
        // A signing that the player did not confirm is not asked about: a server that counts the order as signed
        // on being asked would make a member of a player who cancelled.
        Tavo::PlatformBridge().Sign(order->SignInfo, [done](bool agreed) {
            agreed ? AskServerAbout(MemberRoute::Sign, agreed, done) : done(OrderOutcome::Declined);
        });
    });
}

// Reduces the outcome to one bit. Declined, Failed and Unconfirmed all become false, so a caller
// that must tell them apart has to use Order itself. An empty callback is accepted.
OrderCallback AsYesOrNo(QuanYiMediator::Answer callback) {
    return [callback = std::move(callback)](OrderOutcome outcome) {
        if (callback) callback(outcome == OrderOutcome::Confirmed);
    };
}

}  // namespace

void QuanYiMediator::QuanYiData::Fields(RecordIo& io) {
    io("AccumulationClearCount", AccumulationClearCount, 0, kMostTimes)("Level1RedCount", Level1RedCount, 0,
                                                                        kMostTimes);
    io("Level2RedCount", Level2RedCount, 0, kMostTimes)("Level3RedCount", Level3RedCount, 0, kMostTimes);
    io("InflateRedShowCount", InflateRedShowCount, 0, kMostTimes);
}

void QuanYiMediator::MemberOrderData::Fields(RecordIo& io) {
    // The range runs from no route to the number of Sign. A route with a higher number would need
    // a wider range here.
    io("asked", asked, kNoRoute, static_cast<int>(MemberRoute::Sign));
    io("bought", bought, kNoRoute, static_cast<int>(MemberRoute::Sign));
}

void QuanYiMediator::OnInit() {
    // The addresses of the loaded records are kept, so later changes are made in those records and
    // not in copies.
    quanYiData = &DataStore().LoadData(kQuanYiData);
    memberOrder = &DataStore().LoadData(kMemberOrderData);
}

std::optional<MemberRoute> QuanYiMediator::BoughtRoute() const {
    // An open order hides the route bought earlier, because it may have replaced it. With bought
    // at 1 and asked still at 0 after an unconfirmed payment, the answer is nothing.
    if (memberOrder->asked != MemberOrderData::kNoRoute || memberOrder->bought == MemberOrderData::kNoRoute) {
        return std::nullopt;
    }
    return static_cast<MemberRoute>(memberOrder->bought);
}

// Saves the route before anything is ordered, so that an order cut short by the end of the app is
// still known as open at the next start. If the save fails, the mark is taken back and Order goes
// no further.
bool QuanYiMediator::NoteOrder(MemberRoute route) {
    memberOrder->asked = static_cast<int>(route);
    if (DataStore().SaveLocalDataNow()) return true;
    memberOrder->asked = MemberOrderData::kNoRoute;
    WinTip::Tell({.tips = "记录保存失败\n未下单，请检查存储空间后再试"});
    return false;
}

// Only an order that the server has judged is settled. One that it could not be asked about stays open.
void QuanYiMediator::SettleOrder(MemberRoute route, OrderOutcome outcome) {
    if (outcome == OrderOutcome::Unconfirmed) return;
    memberOrder->asked = MemberOrderData::kNoRoute;
    // Any other outcome leaves the route of an earlier purchase as it was.
    if (outcome == OrderOutcome::Confirmed) memberOrder->bought = static_cast<int>(route);
    // A failed save is only logged, for the order is already decided and the caller must still
    // hear how it ended.
    if (!DataStore().SaveLocalDataNow()) LogUtil::LogError("The route of a membership order could not be saved");
}

void QuanYiMediator::Auth(Answer callback) {
    // An empty callback becomes one that does nothing, so the later steps can call it without a
    // check.
    if (!callback) callback = [](bool) {};
    if (Player().IsBindQuanYiAlipay) return callback(true);
    Net::Request<AuthInfoReceiveData>(MessageType::GetAuthInfo, [callback](const auto* info) {
        if (!info) return callback(false);
        // The server judges the code, also after a refusal.
        Tavo::PlatformBridge().Auth(info->AuthInfo, [callback](bool, const std::string& authCode) {
            Net::Request<BaseNetReceiveData>(MessageType::BindAlipay, RequestBindAlipayData{authCode},
                                             [callback](const auto* reply) { callback(reply != nullptr); });
        });
    });
}

void QuanYiMediator::Order(MemberRoute route, OrderCallback callback) {
    if (!callback) callback = [](OrderOutcome) {};
    // Terms are checked here as well as in the window, so Pay and Sign cannot order a route that
    // has none.
    if (!MemberTerms::Of(route)) return callback(OrderOutcome::Failed);
    // The order is placed only once the account is bound. A refused binding answers Failed, while
    // a prompt closed without an answer leaves the callback unheard.
    CashMediator::Instance().LoginByBindQuanYiAlipay(
        [=, this] {
            if (!NoteOrder(route)) return callback(OrderOutcome::Failed);
            const OrderCallback settle = [this, route, callback](OrderOutcome outcome) {
                // The record is settled before the caller hears of it, because the member page
                // reads BoughtRoute as soon as an order is confirmed.
                SettleOrder(route, outcome);
                callback(outcome);
            };
            route == MemberRoute::Pay ? PlacePayment(settle) : PlaceSigning(settle);
        },
        [=] { callback(OrderOutcome::Failed); });
}

void QuanYiMediator::Pay(Answer callback) {
    Order(MemberRoute::Pay, AsYesOrNo(std::move(callback)));
}

void QuanYiMediator::Sign(Answer callback) {
    Order(MemberRoute::Sign, AsYesOrNo(std::move(callback)));
}

void QuanYiMediator::GetRed(ResultHandler<GetPayRedReceiveData> callback, int redType) {
    Net::Send(MessageType::GetRed, RequestPayRedData{redType}, std::move(callback));
}

void QuanYiMediator::HadSign(ResultHandler<HadSignReceiveData> callback) {
    Net::Send(MessageType::HadSign, std::move(callback));
}

void QuanYiMediator::RequestGetInflateRed(ResultHandler<GetInflateRedRewardReceiveData> callback) {
    Net::Send(MessageType::GetExpansionRedReward, std::move(callback));
}

void QuanYiMediator::RequestNormalGet(ResultHandler<QuanYiNormalGetReceiveData> callback) {
    Net::Send(MessageType::GetNoVideoReward, std::move(callback));
}

void QuanYiMediator::RequestVideoGet(ResultHandler<QuanYiVideoGetReceiveData> callback,
                                     std::function<bool()> stillWanted) {
    ShowVideoContext video;
    video.PositionID = RewardAdPositionID::EliminateRed;
    video.IsCustomRequestServer = true;
    // The reward is requested when the ad reports back, not when it starts. The caller is asked at
    // that moment whether it still wants it, and if not, neither the request nor the callback
    // follows. Without such a question the request is always sent.
    video.OnCustomRequestServer = [callback = std::move(callback), stillWanted = std::move(stillWanted)] {
        if (!stillWanted || stillWanted()) Net::Send(MessageType::GetVideoReward, callback);
    };
    ADManager::ShowVideo(std::move(video));
}

void QuanYiMediator::ShowVipProtocol() {
    Tavo::PlatformBridge().OpenAgreement(AgreementPage::kMember);
}

void QuanYiMediator::ShowRenewalProtocol() {
    Tavo::PlatformBridge().OpenAgreement(AgreementPage::kRenewal);
}

void QuanYiMediator::OnClear() {
    if (Player().Level() > kLastEarlyLevel) return;
    // The count stops at its upper bound, which keeps it within the stored range and from
    // overflowing.
    if (quanYiData->AccumulationClearCount < QuanYiData::kMostTimes) ++quanYiData->AccumulationClearCount;
    const LevelEarlyConfig* config = LevelEarlyConfig::OfLevel(Player().Level());
    // Both checks count a showing when they say yes, so they must be asked only when the window
    // will follow. The subscription offer goes first, and when it wins, the video packet's counter
    // is untouched and just one window opens.
    if (InflatedRedCheck(config)) {
        ShowInflatedRed();
    } else if (QuanYiVideoCheck(config)) {
        ShowQuanYiVideoRed();
    }
}

void QuanYiMediator::OnRestartOrStart() {
    // Only the clears of the play start again. The counters of offers already shown stay, and so
    // keep their limits across plays.
    quanYiData->AccumulationClearCount = 0;
}

bool QuanYiMediator::InflatedRedCheck(const LevelEarlyConfig* config) {
    const int level = Player().Level();
    if (config == nullptr || Player().IsSign() || level > kLastEarlyLevel) return false;
    // None on level 1, one by the end of level 2, and two in all.
    if (quanYiData->InflateRedShowCount >= level - 1) return false;
    // The count must match exactly. With a configured 4, the fourth clear brings the offer and the
    // fifth does not, even if the fourth was missed.
    if (quanYiData->AccumulationClearCount != config->ShowInflateClearCount) return false;
    // Comes before the counter moves, so an offer that could not be made does not use up a
    // showing.
    if (!MemberTerms::Of(MemberRoute::Sign)) return false;
    ++quanYiData->InflateRedShowCount;
    return true;
}

bool QuanYiMediator::QuanYiVideoCheck(const LevelEarlyConfig* config) {
    constexpr int kMostOnLastLevel = 2;
    const int level = Player().Level();
    if (config == nullptr || level < 1 || level > kLastEarlyLevel) return false;
    int* const counters[] = {&quanYiData->Level1RedCount, &quanYiData->Level2RedCount, &quanYiData->Level3RedCount};
    // The level was checked to lie between 1 and 3, so the index is 0 to 2. The reference lets the
    // increment below reach the stored counter.
    int& shown = *counters[level - 1];
    const std::vector<int>& clears = config->ShowVideoRedClearCount;
    // The number of entries also limits the showings. With entries 2 and 5, level 1 shows the
    // packet in two plays, each time at the second clear, and then no more.
    if (shown < 0 || shown >= std::ssize(clears)) return false;

    // The last of these levels walks through its entries. The others keep to their first, once in each play.
    const int entry = level == kLastEarlyLevel ? shown : 0;
    // On the last level the same entries 2 and 5 give the second clear first and then the fifth,
    // possibly in one play. A third entry there is not used.
    if (entry >= kMostOnLastLevel || quanYiData->AccumulationClearCount != clears[entry]) return false;
    ++shown;
    return true;
}

void QuanYiMediator::ShowInflatedRed() {
    Ui().Show<WinInflateRed>();
}

void QuanYiMediator::ShowQuanYiVideoRed() {
    Ui().Show<WinQuanYiVideoRed>();
}

}  // namespace tessaly
