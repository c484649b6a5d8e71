/*
 * Answers the requests about the player as a whole (home figures, heartbeat, WeChat binding, ad
 * reports and videos) and builds the login reply. A video is a small state machine in `openVideo`:
 * its start stores a purpose, and RewardVideo uses that up, so one start earns at most one reward.
 * The rules change the player in place and check with Require, whose exception makes the store
 * drop the changes. AddPlayerRules ties each rule to its path, while Login and RewardVideo are
 * also called from outside.
 */
#include <algorithm>
#include <utility>

#include "devserver/player.h"
#include "devserver/routes.h"
#include "devserver/tariff.h"
#include "protocol/base_net_receive_data.h"
#include "protocol/message_type.h"
#include "protocol/money.h"
#include "protocol/player_replies.h"
#include "protocol/requests.h"

namespace tessaly::devserver {
namespace {

constexpr int kFirstPropVideo = 36;  // Then clear, shuffle, and the two kinds of revive.
constexpr int kLastPropVideo = 40;
// The highest prop index that a video gives; both kinds of revive share it.
constexpr int kRevive = 3;
// Each reported figure is held between 0 and this before it joins the sum, so a single report
// moves the average and the revenue only so far.
constexpr double kHighestEcpm = 1e6;

// Without any ad the average is 0, which also avoids dividing by zero.
double AverageEcpm(const Player& player) {
    return player.adCount == 0 ? 0 : player.ecpmSum / player.adCount;
}

// An eCPM is the revenue of a thousand showings, so one ad earns a thousandth of its figure: ads
// of 20 and 40 give 60 / 1000 = 0.06.
double AdRevenue(const Player& player) {
    return player.ecpmSum / 1000;
}

// One level's line in the table that the login reply carries. CashOutLevel repeats the level's
// number where a cash-out is allowed and is 0 elsewhere.
LevelRewardDraw RewardRow(int level) {
    const tariff::Band& band = tariff::BandOf(level);
    return {.Id = level,
            .AnswerRed = band.clear,
            .AnswerVideoRed = {tariff::kClearPacket},
            .PassReward = band.pass,
            .CashOutLevel = IsCashOutLevel(level) ? level : 0,
            .Visible = 1,
            .RateValue = static_cast<float>(band.normalPercent),
            .VipRateValue = static_cast<float>(band.memberPercent)};
}

HomeInfoReceiveData Home(Visit visit) {
    const Player& player = visit.player;
    return {.uMoney = player.money, .wxCoin = player.diamonds, .videoCount = player.videoCount};
}

HeartBeatReceiveData HeartBeat(Visit visit) {
    return {.taskRedPoint = HasClaimableTask(visit.player)};
}

// The device's data is of no use here, and is not kept.
BaseNetReceiveData SyncDevice(Visit, const RequestRundleData&) {
    return {};
}

NoDataReceiveData BindWeChat(Visit visit, const RequestWeiXinBindData& request) {
    Require(!request.wxOpenId.empty());
    visit.player.weChatBound = true;
    visit.player.nickName = request.nickName;
    visit.player.avatarUrl = request.avatarUrl;
    return {};
}

GameAdInfoNetReceiveData ReportAd(Visit visit, const RequestGameAdInfoData& request) {
    Player& player = visit.player;
    player.ecpmSum += std::clamp(request.ecpm, 0.0, kHighestEcpm);
    ++player.adCount;
    return {.PlayerValue = AverageEcpm(player), .todayVideoCount = player.videoCount};
}

BaseNetReceiveData StartVideo(Visit visit, const RequestStartVideoData& request) {
    // A new start replaces a video that was never finished, whose reward is then lost, and makes
    // the consolation for a slow video available again.
    visit.player.openVideo = request.type;
    visit.player.slowVideoConsoled = false;
    return {};
}

// Pays the oldest cash-out that was held, and says so in both forms: the whole yuan only for an amount without a
// fraction, so that a client that reads no other key never settles a record of another amount.
void PayWhatWasHeld(Visit visit, EndVideoNetReceiveData& reply) {
    Player& player = visit.player;
    // Nothing is paid while the hold lasts. Afterwards each finished video settles one entry, so
    // three held cash-outs take three videos.
    if (player.holdCashOuts || player.unpaid.empty()) return;
    const Money amount = player.unpaid.front();
    player.unpaid.erase(player.unpaid.begin());
    RecordPayOut(visit, amount);
    reply.fakeDrawSendCents = amount;
    // An amount of 300 hundredths sets both fields, the second to 3 yuan; 350 sets only the field
    // above.
    if (amount.InHundredths() % 100 == 0) reply.fakeDrawSend = WholeYuan(amount);
}

EndVideoNetReceiveData EndVideo(Visit visit, const RequestEndVideoData& request) {
    Player& player = visit.player;
    // An empty optional equals no number, so this refuses both a video that was never started and
    // one started for another purpose.
    Require(player.openVideo == request.type);
    RewardVideo(player);
    if (request.type >= kFirstPropVideo && request.type <= kLastPropVideo) {
        // Purposes 36, 37 and 38 give props 0, 1 and 2; 39 gives 3, and 40 would give 4 but is
        // brought down to 3.
        ObtainProp(player, std::min(request.type - kFirstPropVideo, kRevive));
    }
    // Filled in after the reward, so the video count already includes this video.
    EndVideoNetReceiveData reply{.VideoCount = player.videoCount,
                                 .currentUMoney = player.money,
                                 .currentWXCoin = player.diamonds,
                                 .videoRevenue = AdRevenue(player),
                                 .userNearestEcpm20 = AverageEcpm(player),
                                 .uMoney = player.money,
                                 .eliminateCount = player.clears};
    PayWhatWasHeld(visit, reply);
    return reply;
}

TimeOutVideoNetReceiveData ConsoleForSlowVideo(Visit visit) {
    Player& player = visit.player;
    // The flag is set only if a video is open, because && stops early. A second request for the
    // same video finds it set and is refused. The video itself stays open and can still be
    // rewarded.
    Require(player.openVideo && !std::exchange(player.slowVideoConsoled, true));
    player.diamonds += tariff::kSlowVideoDiamonds;
    // Despite the field's name, this is the amount just added, not the new balance.
    return {.currentWxCoin = tariff::kSlowVideoDiamonds};
}

}  // namespace

// Accepts an open video of any purpose; a caller that cares about the purpose has to compare it
// first, as EndVideo does. Clearing it makes a second call for the same start throw.
void RewardVideo(Player& player) {
    Require(player.openVideo.has_value());
    player.openVideo.reset();
    ++player.videoCount;
}

UserLoginNetReceiveData Login(Visit visit) {
    Player& player = visit.player;
    // Zero marks a player who has never logged in. The time is set once and later logins leave it
    // alone.
    if (player.createTime == 0) player.createTime = visit.now;
    UserLoginNetReceiveData reply{.nowTime = visit.now,
                                  .CreateTime = player.createTime,
                                  .drawSum = WholeYuan(player.paidOut),
                                  .redCoin = player.money,
                                  .wxCoin = player.diamonds,
                                  .isBind = player.weChatBound,
                                  .isBindQuanYiAlipay = player.alipayBound,
                                  .isSign = player.member,
                                  .videoCount = player.videoCount,
                                  .playerValue = AverageEcpm(player),
                                  .videoRevenue = AdRevenue(player),
                                  .tolvarLevel = player.level,
                                  .playMoney = true};
    if (player.weChatBound) reply.userBindInfo = UserBindInfo{player.nickName, player.avatarUrl};
    // The rows go out in level order, starting with level 1 at index 0.
    for (int level = 1; level <= tariff::kLevelCount; ++level) reply.AppleLevelReward.push_back(RewardRow(level));
    return reply;
}

void AddPlayerRules(Routes& routes) {
    routes.Add(MessageType::Home, Home);
    routes.Add(MessageType::HeartBeat, HeartBeat);
    routes.Add(MessageType::SyncTavoData, SyncDevice);
    routes.Add(MessageType::BindWeiXin, BindWeChat);
    routes.Add(MessageType::ReportAdInfo, ReportAd);
    routes.Add(MessageType::StartVideo, StartVideo);
    routes.Add(MessageType::EndVideo, EndVideo);
    routes.Add(MessageType::VideoTimeOut, ConsoleForSlowVideo);
}

}  // namespace tessaly::devserver
