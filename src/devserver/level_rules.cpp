/*
 * Answers the requests about playing a level: clears, passing, and the props used on a board.
 * Rewards are either credited at once or left in the player's record to be claimed, and the reply
 * names the windows that show them. Passing certain levels also stores the cash offer that the
 * cash rules later pay from. ObtainProp and IsCashOutLevel are shared with other rules.
 */
#include <algorithm>
#include <iterator>
#include <utility>

#include "devserver/player.h"
#include "devserver/routes.h"
#include "devserver/tariff.h"
#include "protocol/base_net_receive_data.h"
#include "protocol/level_replies.h"
#include "protocol/message_type.h"
#include "protocol/money.h"
#include "protocol/requests.h"

namespace tessaly::devserver {
namespace {

// Sent as signType, with the same numbers that the cash rules use for the two kinds of order.
constexpr int kPayment = 0;
constexpr int kSigning = 1;

template <class Value>
void SetParameter(PassLevelNetReceiveData& reply, EWinType window, const char* name, Value value) {
    // Values of different types share one map because they are stored as JSON text. The entry for
    // a window is created when its first parameter is set.
    reply.winParamMap[static_cast<int>(window)][name].text = ToJsonText(value);
}

void RequireProp(int index) {
    // The index comes from a request, so this has to run before it is used on a table. A bad index
    // is refused as malformed, unlike a rule that is merely not met.
    Require(index >= 0 && index < std::ssize(tariff::kPropPrices), Refusal::Malformed);
}

LevelInfoNetReceiveData LevelInfo(Visit visit) {
    return {.level = visit.player.level, .levelCount = tariff::kLevelCount};
}

MatchClearReceiveData Clear(Visit visit, const RequestMatchClearData&) {
    Player& player = visit.player;
    ++player.clearsOnBoard;
    // The count goes up on the left of the condition, so clears below the packet's level count
    // too. If kClearPacketEvery were 5, the clears 5, 10 and 15 would qualify, and the count runs
    // on across boards.
    if (++player.clears % tariff::kClearPacketEvery == 0 && player.level >= tariff::kClearPacketFromLevel) {
        // Nothing is credited here: the reply only quotes the amounts with and without a video.
        // The flag cannot stack, so a second packet before the first is claimed still leaves one.
        player.clearPacket = true;
        return {.currentRedCoin = tariff::kClearPacket,
                .currentWxCoin = tariff::ClearPacketDiamonds(0),
                .cache = 1,
                .showVideo = 1,
                .videoRedCoin = tariff::kClearPacket,
                .videoWxCoin = tariff::ClearPacketDiamonds(1)};
    }
    const Money reward = tariff::BandOf(player.level).clear;
    player.money += reward;
    player.diamonds += tariff::kDiamondsPerClear;
    return {.currentRedCoin = reward, .currentWxCoin = tariff::kDiamondsPerClear};
}

// Before a cash-out offer the reward is paid at once, so that the offer counts it. Otherwise it waits for its claim.
void AddPassReward(Player& player, int passed, PassLevelNetReceiveData& reply) {
    const Money reward = tariff::BandOf(passed).pass;
    // Suppose 3 is left unclaimed and the new reward is 5. On a cash-out level the balance grows
    // by 8 and no packet remains; on another level it grows by 3 and the packet holds 5.
    const bool atOnce = IsCashOutLevel(passed);
    player.money += std::exchange(player.passPacket, Money());  // One that was never claimed.
    (atOnce ? player.money : player.passPacket) += reward;

    const EWinType window = atOnce ? EWinType::AppleRed : EWinType::APPLELEVEL;
    reply.gameWinList.push_back(window);
    SetParameter(reply, window, "redCoin", reward);
}

void AddCashOffer(Player& player, int passed, PassLevelNetReceiveData& reply) {
    // Fixes the balance as it is now, so this must follow AddPassReward. An earlier offer that was
    // not used is replaced.
    player.cashOffer = CashOffer{player.money, passed};
    reply.overWinList.push_back(EWinType::CashMain);
    SetParameter(reply, EWinType::CashMain, "currentRedCoin", player.money);
    // Both percentages are sent, since the choice between them is made only at the cash-out.
    SetParameter(reply, EWinType::CashMain, "vipRatio", tariff::BandOf(passed).memberPercent);
    SetParameter(reply, EWinType::CashMain, "noVipRatio", tariff::BandOf(passed).normalPercent);
    SetParameter(reply, EWinType::CashMain, "signType", passed == 1 ? kPayment : kSigning);
}

PassLevelNetReceiveData PassLevel(Visit visit) {
    Player& player = visit.player;
    // Kept before the level moves on: rewards, offers and windows go by the level just finished,
    // while the reply carries the next one. Passing level 3 gives the rewards of 3 and reports 4,
    // if there are that many.
    const int passed = player.level;
    player.clearsOnBoard = 0;
    // The game has no level beyond the last, which is played again and again.
    player.level = std::min(passed + 1, tariff::kLevelCount);
    PassLevelNetReceiveData reply{.level = player.level};

    if (passed == 1) reply.gameWinList.push_back(EWinType::PassLevel);
    if (passed == 3) reply.gameWinList.push_back(EWinType::NewPlayer);
    AddPassReward(player, passed, reply);
    if (IsCashOutLevel(passed)) {
        // A cash-out level never shows the turntable, and a member does not see it either. If
        // kTurntableEvery were 5 and kTurntableFirst 2, it would come after levels 2, 7 and 12.
        AddCashOffer(player, passed, reply);
    } else if (!player.member && passed % tariff::kTurntableEvery == tariff::kTurntableFirst) {
        reply.overWinList.push_back(EWinType::LevelTurnTable);
    }
    // Read last, so that it includes what AddPassReward has credited.
    reply.uMoney = player.money;
    return reply;
}

RePlayReceiveData Replay(Visit visit) {
    return {.currentRedCoin = visit.player.money};
}

PropReceiveData CountProps(Visit visit) {
    const auto list = [](const tariff::PerProp& counts) { return std::vector(counts.begin(), counts.end()); };
    return {.getPropCount = list(visit.player.propsObtained),
            .currentPropCount = list(visit.player.props),
            .maxCount = list(tariff::kPropsPerBoard)};
}

BaseNetReceiveData SpendProp(Visit visit, const RequestReducePropData& request) {
    // Must come first, because the next line indexes the player's props with it.
    RequireProp(request.index);
    Require(visit.player.props[request.index]-- > 0);
    return {};
}

BaseNetReceiveData BeginBoard(Visit visit) {
    // Only the count of props obtained on this board restarts. Props in stock carry over to the
    // next one.
    visit.player.propsObtained = {};
    visit.player.clearsOnBoard = 0;
    return {};
}

DiamondReLifeReceiveData BuyProp(Visit visit, const RequestDiamondAddPropData& request) {
    Player& player = visit.player;
    // Comes before the price is looked up, because it is what checks the index.
    ObtainProp(player, request.type);
    player.diamonds -= tariff::kPropPrices[request.type];
    Require(player.diamonds >= 0);
    return {.wxCoin = player.diamonds};
}

}  // namespace

bool IsCashOutLevel(int level) {
    return std::ranges::count(tariff::kCashOutLevels, level) != 0;
}

void ObtainProp(Player& player, int index) {
    RequireProp(index);
    // Counts what was obtained on this board, not what is in stock, so spending a prop does not
    // make room for another. With a limit of 2 the counts 0 and 1 pass, and a third prop is
    // refused.
    Require(player.propsObtained[index]++ < tariff::kPropsPerBoard[index]);
    ++player.props[index];
}

void AddLevelRules(Routes& routes) {
    routes.Add(MessageType::LevelInfo, LevelInfo);
    routes.Add(MessageType::Answer2, Clear);
    routes.Add(MessageType::PassLevel2, PassLevel);
    routes.Add(MessageType::RePlay, Replay);
    routes.Add(MessageType::GetPropCount, CountProps);
    routes.Add(MessageType::ReducePropCount, SpendProp);
    routes.Add(MessageType::ResetPropCount, BeginBoard);
    routes.Add(MessageType::DiamondAddProp, BuyProp);
}

}  // namespace tessaly::devserver
