/*
 * Decides when ads may be shown, from the game's clock, the screen's shape and the player's eCPM.
 * VideoClickCondition keeps a stamp between requests, while the banner and splash rules work out
 * their answer anew on each call.
 */
#include "game/ads/ad_conditions.h"

#include <fmt/core.h>

#include <cstdint>

#include "framework/core/log_util.h"
#include "game/ads/show_video_context.h"
#include "game/notice/notice_mgr.h"
#include "game/state/game_mgr.h"
#include "game/state/time_util.h"
#include "platform/base/record.h"
#include "sdk/tavo.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

struct NewUserSplashConfig {
    float video_ecpm = 200;
    float kaiping_ecpm = 200;

    void Fields(RecordIo& io) { io("video_ecpm", video_ecpm)("kaiping_ecpm", kaiping_ecpm); }
};

}  // namespace

bool VideoLimitCondition::IsVideoCD() const {
    return GameMgr::Instance().NowTime() < nextShowVideoTime;
}

bool VideoClickCondition::CanShow(const ShowVideoContext& /*context*/) {
    const std::int64_t now = GameMgr::Instance().NowTime();
    const std::int64_t intervalTime = now - lastClickShowVideoStamp;
    LogUtil::Log(fmt::format("intervalTime{}", intervalTime));
    if (intervalTime <= showIntervalStamp) {
        ShowTips(intervalTime);
        return false;
    }
    // Only a request that passes moves the stamp, so impatient clicks do not lengthen the wait.
    lastClickShowVideoStamp = now;
    return true;
}

void VideoClickCondition::ShowTips(std::int64_t intervalTime) const {
    // The cast keeps the fraction that the two decimals show.
    const double seconds = static_cast<double>(showIntervalStamp - intervalTime) / TimeUtil::kSecondMs;
    NoticeMgr::Instance().Show(fmt::format("视频加载中，再过[color=#ff0000]{:.2f}[/color]秒后可继续观看视频", seconds));
}

bool ShowBannerCondition::CanShow(bool shortScreenForceCancel) const {
    const auto screen = Ui().Resolution();
    // A screen of 1080 x 1920 gives 1.78 and is refused under the flag, while 1080 x 2400 gives
    // 2.22 and passes.
    return !shortScreenForceCancel || screen.y / screen.x >= kTallScreenRatio;
}

float ShowSplashCondition::GetMinEcpm() const {
    const auto config =
        Tavo::TavoConfig().Get<NewUserSplashConfig>("kaiping_control_new_fire").value_or(NewUserSplashConfig{});
    GameMgr& game = GameMgr::Instance();
    // With the default config, a first-day player at 250 gets a limit of 200, and one at exactly
    // 200 gets -1.
    return game.IsFirstDay() && game.RemoteData().userNearestEcpm20 > config.video_ecpm ? config.kaiping_ecpm : -1;
}

}  // namespace tessaly
