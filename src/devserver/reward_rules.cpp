/*
 * Pays out the rewards that wait on the player: packets, the gift of a level, members' packets and
 * tasks. Each claim follows one pattern: check that the reward is due, mark it as used, credit it
 * and reply with the amount added. As a refusal is thrown, and the store then keeps nothing, a
 * claim may mark first and check afterwards. The Show functions and HasClaimableTask only read.
 */
#include <iterator>
#include <utility>

#include "devserver/player.h"
#include "devserver/routes.h"
#include "devserver/tariff.h"
#include "protocol/message_type.h"
#include "protocol/money.h"
#include "protocol/requests.h"
#include "protocol/reward_replies.h"

namespace tessaly::devserver {
namespace {

// The request sends these numbers, and they are also the indexes into `tasksClaimed`, so their
// order is fixed.
enum TaskTab { kLevelTab, kClearTab };
enum TaskState { kOpen, kClaimable, kClaimed };

constexpr int kTaskCount = std::ssize(tariff::kTasks);

// Returns the amount rather than the new balance, so that a claim can credit and fill its reply in
// one expression.
Money Credit(Player& player, Money amount) {
    player.money += amount;
    return amount;
}

int CreditDiamonds(Player& player, int diamonds) {
    player.diamonds += diamonds;
    return diamonds;
}

ClearRedReceiveData ClaimClearPacket(Visit visit, const RequestClearRedData& request) {
    Player& player = visit.player;
    Require(request.type == 0 || request.type == 1, Refusal::Malformed);
    // Tests and clears the flag in one go, so a second claim of the same packet is refused.
    Require(std::exchange(player.clearPacket, false));
    return {.currentRedCoin = Credit(player, tariff::kClearPacket),
            .currentWxCoin = CreditDiamonds(player, tariff::ClearPacketDiamonds(request.type))};
}

GetAppleRedByFreeReceiveData ClaimPassPacket(Visit visit) {
    Require(visit.player.passPacket > Money());
    // The exchange empties the packet and hands its former amount to Credit, so it cannot be paid
    // twice.
    return {.RedCoin = Credit(visit.player, std::exchange(visit.player.passPacket, Money()))};
}

InterBtnHomeReceiveData ShowGift(Visit visit) {
    return {.wxCoin = visit.player.giftLevel < visit.player.level ? tariff::kGiftDiamonds : 0};
}

InterBtnGetReceiveData ClaimGift(Visit visit) {
    Player& player = visit.player;
    // Compares the former gift level with the current level. With giftLevel 0 at level 3 the claim
    // succeeds and stores 3; the next one is refused until level 4. Levels passed without a claim
    // bring no extra gifts.
    Require(std::exchange(player.giftLevel, player.level) < player.level);
    return {.wxCoin = CreditDiamonds(player, tariff::kGiftDiamonds)};
}

Money ClaimEarly(Player& player, Money amount) {
    // The count goes up even when the check fails, but the exception undoes that. Packets with and
    // without a video share this one count.
    Require(player.earlyPacketsTaken++ < tariff::kEarlyPacketCount);
    return Credit(player, amount);
}

QuanYiNormalGetReceiveData ClaimEarlyPacket(Visit visit) {
    return {.currentRedCoin = ClaimEarly(visit.player, tariff::kEarlyPacket)};
}

QuanYiVideoGetReceiveData ClaimEarlyPacketWithVideo(Visit visit) {
    // Uses up the open video first. If no early packet is left, the refusal below gives the video
    // back along with everything else.
    RewardVideo(visit.player);
    return {.currentRedCoin = ClaimEarly(visit.player, tariff::kEarlyPacketWithVideo)};
}

GetPayRedReceiveData ClaimMemberPacket(Visit visit, const RequestPayRedData& request) {
    Player& player = visit.player;
    // The type is an index into both arrays used below, so its range has to be checked before
    // either is touched.
    Require(request.redType >= 0 && request.redType < std::ssize(tariff::kMemberPackets), Refusal::Malformed);
    // Someone who is no member is refused before the packet is marked as taken.
    Require(player.member && !std::exchange(player.memberPacketTaken[request.redType], true));
    return {.reward = Credit(player, tariff::kMemberPackets[request.redType])};
}

GetInflateRedRewardReceiveData ClaimInflatedPacket(Visit visit) {
    Player& player = visit.player;
    Require(player.member && !std::exchange(player.inflatedPacketTaken, true));
    return {.addRedCoin = Credit(player, tariff::kInflatedPacket)};
}

// Expects a valid tab and row; ClaimTask checks them first. A claimed row stays claimed, whatever
// the counts say.
TaskState StateOf(const Player& player, int tab, int row) {
    if (player.tasksClaimed[tab].contains(row)) return kClaimed;
    const tariff::Task& task = tariff::kTasks[row];
    // `level` is the one to play next, so passing level 5 means having reached 6, hence > here.
    // Clears are counted directly, hence >=.
    const bool met = tab == kLevelTab ? player.level > task.passTarget : player.clears >= task.clearTarget;
    return met ? kClaimable : kOpen;
}

TaskRewardStateReceiveData ShowTasks(Visit visit) {
    const Player& player = visit.player;
    TaskRewardStateReceiveData reply;
    for (int row = 0; row < kTaskCount; ++row) {
        reply.rewardState[row] = {.PassState = StateOf(player, kLevelTab, row),
                                  .ClearState = StateOf(player, kClearTab, row),
                                  .PassCount = player.level - 1,
                                  .ClearCount = player.clears};
    }
    return reply;
}

TaskGetRewardReceiveData ClaimTask(Visit visit, const RequestTaskRewardData& request) {
    // The names are bound by position, so they depend on the order of the request's fields.
    const auto [tab, row] = request;
    Require((tab == kLevelTab || tab == kClearTab) && row >= 0 && row < kTaskCount, Refusal::Malformed);
    Require(StateOf(visit.player, tab, row) == kClaimable);
    visit.player.tasksClaimed[tab].insert(row);
    const tariff::Task& task = tariff::kTasks[row];
    return {.wxCoin = CreditDiamonds(visit.player, tab == kLevelTab ? task.passDiamonds : task.clearDiamonds)};
}

}  // namespace

bool HasClaimableTask(const Player& player) {
    for (int row = 0; row < kTaskCount; ++row) {
        if (StateOf(player, kLevelTab, row) == kClaimable || StateOf(player, kClearTab, row) == kClaimable) return true;
    }
    return false;
}

void AddRewardRules(Routes& routes) {
    routes.Add(MessageType::GetClearRed, ClaimClearPacket);
    routes.Add(MessageType::GetAppleRedByFree, ClaimPassPacket);
    routes.Add(MessageType::InterBtnRewardHome, ShowGift);
    routes.Add(MessageType::GetInterBtnFreeReward, ClaimGift);
    routes.Add(MessageType::GetNoVideoReward, ClaimEarlyPacket);
    routes.Add(MessageType::GetVideoReward, ClaimEarlyPacketWithVideo);
    routes.Add(MessageType::GetRed, ClaimMemberPacket);
    routes.Add(MessageType::GetExpansionRedReward, ClaimInflatedPacket);
    routes.Add(MessageType::TaskRewardState, ShowTasks);
    routes.Add(MessageType::TaskGetReward, ClaimTask);
}

}  // namespace tessaly::devserver
