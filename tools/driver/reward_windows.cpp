// The windows of the rewards, the settings and the debug panel, with their sample data.

#include <memory>
#include <string>

#include "driver/catalog.h"
#include "economy/campaign/win_alipay_rta.h"
#include "economy/debug/win_gm.h"
#include "economy/debug/win_gm_message.h"
#include "economy/fly/win_fly_reward.h"
#include "economy/fly/win_get_virtual_reward.h"
#include "economy/red_packet/win_apple_red.h"
#include "economy/red_packet/win_eliminate_red.h"
#include "economy/red_packet/win_inter_action_red.h"
#include "economy/red_packet/win_quan_yi_video_red.h"
#include "economy/settings/win_setting.h"
#include "economy/sign_in/win_sign_in.h"
#include "economy/tasks/win_task.h"
#include "game/net/reply_keys.h"
#include "game/ports/economy_ports.h"
#include "game/util/services.h"
#include "protocol/level_replies.h"
#include "protocol/money.h"
#include "ui/ui_window.h"

namespace tessaly::driver {
namespace {

// The targets are larger than the amounts added, by 120 hundredths and 100 coins, so the sample
// stands for a credit to a balance that was not empty.
ShowFlyRewardData SampleCredit() {
    return ShowFlyRewardData{
        .AddMoney = Money::Hundredths(50), .TargetMoney = Money::Hundredths(170), .AddWXCoin = 20, .TargetWXCoin = 120};
}

// Both money amounts are one yuan, while the coins are 5 without the video and 20 with it, so the
// coins are what tells the two offers apart.
MatchClearReceiveData SampleClear() {
    return MatchClearReceiveData{.currentRedCoin = Money::Yuan(1),
                                 .currentWxCoin = 5,
                                 .cache = 1,
                                 .showVideo = 1,
                                 .videoRedCoin = Money::Yuan(1),
                                 .videoWxCoin = 20};
}

WinAlipayRTA::Data PublishCampaignOffer() {
    const AlipayRTAStateNetReceiveData offer{.RTAMoney = Money::Hundredths(80)};
    // The offer travels through the data store, not through the returned data, which stays empty.
    // The store gets a shared copy, since the local record ends with this function.
    DataStore().SetObserverData(ReplyKey::GetAliPayRTAState, std::make_shared<AlipayRTAStateNetReceiveData>(offer));
    return {};
}

WinGMMessage::Data NoteMessages() {
    // The level and the video count are read from the game's state at the time of the call, so
    // they follow the running game, unlike the fixed samples above. They too are left with a
    // shared object, and the returned data is empty.
    GMMediator::Instance().SetMessage("关卡", std::to_string(GameMgr::Instance().RemoteData().Level()));
    GMMediator::Instance().SetMessage("视频次数", std::to_string(GameMgr::Instance().RemoteData().VideoCount));
    return {};
}

}  // namespace

// The named functions are handed over, not called, in this list. That matters for the two that
// change shared state before they return their empty data.
WindowTable RewardWindows() {
    return {
        Entry<WinFlyReward>(SampleCredit, UILayer::Top),
        Entry<WinGetVirtualReward>([] { return GetVirtualRewardData{Money::Yuan(100)}; }),
        Entry<WinEliminateRed>(SampleClear),
        Entry<WinAppleRed>([] { return WinAppleRedData{Money::Yuan(2)}; }),
        Entry<WinAppleRed2>([] { return WinAppleRed2Context{Money::Yuan(1)}; }),
        Entry<WinInterActionRed>([] { return WinInterActionRedData{.wxCoin = 20}; }),
        // It has amounts only on the first three levels.
        Entry<WinQuanYiVideoRed>(),
        Entry<WinAlipayRTA>(PublishCampaignOffer),
        Entry<WinSignIn>(),
        Entry<WinSignRule>(),
        Entry<WinTask>(),
        Entry<WinSetting>(),
        Entry<WinGM>(),
        Entry<WinGMMessage>(NoteMessages),
    };
}

}  // namespace tessaly::driver
