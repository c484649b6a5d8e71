/*
 * Answers the requests about cash: cash-outs, the campaign, daily sign-in, and the payment or
 * signing that makes a player a member. The handlers change the player's record in place and are
 * tied to message types in AddCashRules. Pay-outs are booked through RecordPayOut, which keeps the
 * totals and daily figures; only the cash-outs also take the amount off the balance, through
 * Withdraw. A normal cash-out uses up an offer that passing a level has left in the record.
 */
#include <iterator>
#include <optional>
#include <utility>

#include "devserver/player.h"
#include "devserver/routes.h"
#include "devserver/tariff.h"
#include "protocol/base_net_receive_data.h"
#include "protocol/cash_replies.h"
#include "protocol/message_type.h"
#include "protocol/money.h"
#include "protocol/requests.h"

// Nothing here moves money or talks to a payment service: a pay-out is an entry in the player's record.
namespace tessaly::devserver {
namespace {

// These numbers go into the replies as they stand, as do those of DayState, so changing one
// changes the protocol.
enum CampaignState { kOffered = 0, kPaid = 1, kUndecided = 3 };
enum DayState { kLater = -1, kToday = 0, kSigned = 1 };

// What a host is handed in place of a payment service's text.
constexpr const char* kPlayOrder = "play-money";

MainCashInfoReceiveData CashPage(Visit visit) {
    const Player& player = visit.player;
    return {.uMoney = player.money, .wxCoin = player.diamonds, .mCount = player.cashOuts};
}

void Withdraw(Player& player, Money amount) {
    // Zero and negative amounts are refused, as is more than the balance. The exact balance is
    // allowed and leaves nothing.
    Require(amount > Money() && amount <= player.money);
    player.money -= amount;
}

// Pays the offered share, rounded down to a hundredth. The rest of the balance stays.
MainCashOutReceiveData CashOut(Visit visit) {
    Player& player = visit.player;
    Require(player.alipayBound && player.cashOffer);
    // Taking the offer out of the record makes it good for one cash-out; another needs a new
    // offer.
    const CashOffer offer = *std::exchange(player.cashOffer, std::nullopt);
    const tariff::Band& band = tariff::BandOf(offer.level);
    // The share is of the balance when the offer was made, not of today's. Membership is looked up
    // now, so a player who joined after the offer gets the member's percentage.
    const Money amount = offer.balance.Share(player.member ? band.memberPercent : band.normalPercent);
    Withdraw(player, amount);
    player.lastCashOutId = visit.requestId;
    if (player.holdCashOuts) {
        // A held amount has left the balance but is not in the totals below, and the reply marks
        // it with `fake`.
        player.unpaid.push_back(amount);
    } else {
        RecordPayOut(visit, amount);
    }
    return {.drawSum = WholeYuan(player.paidOut),
            .money = amount,
            .dailyDrawCount = player.cashOutsOnLastDay,
            .dailyDrawSum = WholeYuan(player.paidOutOnLastDay),
            .sumDrawCount = player.cashOuts,
            .fake = player.holdCashOuts};
}

BaseNetReceiveData TestCashOut(Visit visit, const RequestCashTestData& request) {
    // Needs neither an offer nor a bound account, and is booked at once even while cash-outs are
    // held.
    Withdraw(visit.player, request.money);
    RecordPayOut(visit, request.money);
    return {};
}

MainCashGetVideoValueReceiveData VideoValue(Visit, const RequestCashMainGetVideoValue&) {
    return {.videoMoney = tariff::kEarlyPacketWithVideo, .noVideoMoney = tariff::kEarlyPacket};
}

CampaignState CampaignOf(const Player& player) {
    // Checked before the level, so a paid campaign stays paid whatever the level is.
    if (player.campaignPaid) return kPaid;
    return player.level >= tariff::kCampaignFromLevel ? kOffered : kUndecided;
}

AlipayRTAStateNetReceiveData ShowCampaign(Visit visit, const RequestAlipayRTAStateData&) {
    const CampaignState state = CampaignOf(visit.player);
    return {.RTAState = state, .RTAMoney = state == kOffered ? tariff::kCampaign : Money()};
}

DrawAlipayRTANetReceiveData ClaimCampaign(Visit visit) {
    Require(CampaignOf(visit.player) == kOffered);
    // From here on CampaignOf gives kPaid, so a second claim is refused. The sum does not come out
    // of the player's balance.
    visit.player.campaignPaid = true;
    RecordPayOut(visit, tariff::kCampaign);
    return {.money = tariff::kCampaign};
}

DayState StateOf(Visit visit, int day) {
    const Player& player = visit.player;
    // Days count from 0. With two days signed, the last of them yesterday, days 0 and 1 are
    // signed, day 2 is today's and day 3 is later. Once day 2 is signed, day 3 stays later until
    // the date changes. A missed date resets nothing, as the test is only whether the last sign-in
    // was today.
    if (day < player.daysSignedIn) return kSigned;
    return day == player.daysSignedIn && player.lastSignInDay != visit.Today() ? kToday : kLater;
}

SignHomePageReceiveData ShowSignIn(Visit visit) {
    SignHomePageReceiveData reply;
    for (int day = 0; day < std::ssize(tariff::kSignInDays); ++day) {
        reply.showList.push_back(tariff::kSignInDays[day]);
        reply.drawHistroy.push_back(StateOf(visit, day));
    }
    return reply;
}

SignDrawByDayReceiveData SignIn(Visit visit) {
    const int day = visit.player.daysSignedIn;
    // The bound comes first: after the last day in the table there is nothing left to sign, and
    // `day` may not index it.
    Require(day < std::ssize(tariff::kSignInDays) && StateOf(visit, day) == kToday);
    ++visit.player.daysSignedIn;
    visit.player.lastSignInDay = visit.Today();
    // Uses the index copied before the count went up, so it pays for the day just signed.
    RecordPayOut(visit, tariff::kSignInDays[day]);
    return {.money = tariff::kSignInDays[day]};
}

AuthInfoReceiveData BeginAuthorisation(Visit) {
    return {.AuthInfo = kPlayOrder};
}

BaseNetReceiveData BindAlipay(Visit visit, const RequestBindAlipayData& request) {
    Require(!request.authCode.empty());
    visit.player.alipayBound = true;
    return {};
}

// Gives 0 when the order is open. A member is never charged again.
int OpenOrder(Player& player, int kind) {
    // An unbound account gets 1 as well, and no order is opened.
    if (player.member || !player.alipayBound) return 1;
    // Replaces an order that is still open. The kind is 0 for a payment and 1 for a signing.
    player.openOrder = kind;
    return 0;
}

PayInfoReceiveData BeginPayment(Visit visit) {
    return {.PayState = OpenOrder(visit.player, 0), .PayInfo = kPlayOrder};
}

SignInfoReceiveData BeginSigning(Visit visit) {
    return {.SignState = OpenOrder(visit.player, 1), .SignInfo = kPlayOrder};
}

// The debug panel asks without a body, so this takes none, and settles whichever order is open.
SignStateReceiveData SettleOrder(Visit visit) {
    Player& player = visit.player;
    // The order is closed even when it is declined. Asking again without one reports the
    // membership as it stands, with a signType of 0.
    const auto order = std::exchange(player.openOrder, std::nullopt);
    if (order && !player.declineOrders) player.member = true;
    return {.state = player.member ? 1 : 0, .signType = order.value_or(0)};
}

HadSignReceiveData IsMember(Visit visit) {
    return {.hadSign = visit.player.member};
}

}  // namespace

void RecordPayOut(Visit visit, Money amount) {
    Player& player = visit.player;
    // The exchange stores today and returns the day before it, so the daily figures restart on the
    // first pay-out of a new day. After two pay-outs yesterday and one of 5 today, the daily count
    // is 1, the daily sum 5, and the overall count has risen by 3. The balance is the caller's
    // business.
    if (std::exchange(player.lastCashOutDay, visit.Today()) != visit.Today()) {
        player.paidOutOnLastDay = Money();
        player.cashOutsOnLastDay = 0;
    }
    ++player.cashOuts;
    ++player.cashOutsOnLastDay;
    player.paidOut += amount;
    player.paidOutOnLastDay += amount;
}

// Handlers that name a request type receive the parsed request; the others work from the visit
// alone.
void AddCashRules(Routes& routes) {
    routes.Add(MessageType::MainCashInfo, CashPage);
    routes.Add(MessageType::MainCashOutAlipay, CashOut);
    routes.Add(MessageType::CashTest, TestCashOut);
    routes.Add(MessageType::MainCashGetVideoValue, VideoValue);
    routes.Add(MessageType::GetAliPayRTAState, ShowCampaign);
    routes.Add(MessageType::DrawAlipayRTA, ClaimCampaign);
    routes.Add(MessageType::SignHomePage, ShowSignIn);
    routes.Add(MessageType::SignDrawByDay, SignIn);
    routes.Add(MessageType::GetAuthInfo, BeginAuthorisation);
    routes.Add(MessageType::BindAlipay, BindAlipay);
    routes.Add(MessageType::GetPayInfo, BeginPayment);
    routes.Add(MessageType::GetSignInfo, BeginSigning);
    routes.Add(MessageType::GetSignState, SettleOrder);
    routes.Add(MessageType::HadSign, IsMember);
}

}  // namespace tessaly::devserver
