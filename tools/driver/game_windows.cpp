// The windows of the launch, the notices and the ads, with their sample data.

#include <vector>

#include "driver/catalog.h"
#include "flow/loading_scene.h"
#include "framework/timers/time_manager.h"
#include "game/ads/win_video_loading_effect_container.h"
#include "game/notice/host_pay_sheet.h"
#include "game/notice/notice_mgr.h"
#include "game/notice/spare_tips.h"
#include "game/notice/win_notice.h"
#include "game/notice/win_tip.h"
#include "protocol/money.h"
#include "ui/ui_window.h"

namespace tessaly::driver {
namespace {

// The notice window has no data of its own: it draws what it is told once it is open.
WinNotice::Data RaiseSampleNotices() {
    constexpr float kSecondsToOpen = 0.1F;
    TimeManager::Start(kSecondsToOpen, [] {
        NoticeMgr::Instance().Show("视频加载中，再过[color=#ff0000]3.20[/color]秒后可继续观看视频");
        NoticeMgr::Instance().ShowTipCash(Money::Yuan(1), true);
    });
    return {};
}

}  // namespace

WindowTable GameWindows() {
    return {
        Entry<LoadingScene>(),
        Entry<WinNotice>(RaiseSampleNotices, UILayer::Dynamic),
        Entry<WinTip>([] { return WinTipData{"为了您更好的体验,游戏版本已更新,请重启游戏后继续游戏"}; }),
        Entry<WinLoadingTip>([] { return WinLoadingTipData{"网络不太稳定，请稍后再试"}; }),
        Entry<WinTipCashAlipay>([] { return ShowTipCashAlipayData{"本次提现没有成功，请稍后再试"}; }),
        Entry<WinTipForDifficulty>([] {
            return std::vector{2, 2, 2, 2};
        }),
        Entry<WinVideoLoadingEffectContainer>({}, UILayer::Top),
        Entry<HostPaySheet>(
            [] {
                return HostPaySheetData{.charge = {.product = "Tessaly 会员",
                                                   .price = Money::Hundredths(2990),
                                                   .period = "月",
                                                   .renews = true,
                                                   .playMoney = true}};
            },
            UILayer::Top),
    };
}

}  // namespace tessaly::driver
