/*
 * Shows the reward of a clear and turns the player's choice into one claim at most. OnShow stores
 * `hasVideo` and `isForce`, which then decide which buttons appear and what closing does. The
 * plain and the video path each pass through TakeClaim() before Claim(), so the first to get there
 * wins. A video's outcome arrives later through ADManager, and its handlers are wrapped in
 * WhileOpen because the window may have closed by then.
 */
#include "economy/red_packet/win_eliminate_red.h"

#include <fmt/core.h>

#include <string>

#include "economy/red_packet/red_bag_mgr.h"
#include "economy/reports.h"
#include "game/ads/ad_manager.h"
#include "game/ads/show_video_context.h"
#include "game/state/game_mgr.h"
#include "protocol/level_replies.h"
#include "protocol/reward_replies.h"
#include "sdk/tavo.h"
#include "ui/window.h"

namespace tessaly {
namespace {

// Page indexes of the video button's `c1`, so the order must match its pages.
enum VideoButtonPage { kVideoLook, kFreeLook };

}  // namespace

void WinEliminateRed::OnInitialize() {
    view->content->btn_close->OnClick().Add({this, &WinEliminateRed::OnClickClose});
    view->content->btn_normal1->OnClick().Add({this, &WinEliminateRed::OnClickNormal});
    view->content->btn_video1->OnClick().Add({this, &WinEliminateRed::OnClickVideo});
}

void WinEliminateRed::OnShow() {
    Window::OnShow();
    const MatchClearReceiveData reply = Args();
    isForce = RedBagMgr::Instance().isForceVideo();
    hasVideo = reply.showVideo != 0;

    fui_EliminateRedComp& content = *view->content;
    content.TextMoney->SetText(reply.currentRedCoin.YuanText());
    content.TextWX->SetText(std::to_string(reply.currentWxCoin));
    content.btn_video1->c1->SetSelectedIndex(hasVideo ? kVideoLook : kFreeLook);
    // The plain button exists only as the alternative to a video. Without one, the other button
    // already claims at once.
    content.btn_normal1->SetVisible(hasVideo && !isForce);
    ShowRoutes(reply);
    Shine(*content.lightEffect);
    Shine(*content.lightEffect2);
    ReportTitle("消除红包弹窗");
}

// With a video there are two routes, and each names what it pays, so that the player sees what the video adds. The
// video's figures are the server's alone: without them its route names none.
void WinEliminateRed::ShowRoutes(const MatchClearReceiveData& reply) {
    fui_EliminateRedComp& content = *view->content;
    const auto pays = [](Money money, int diamonds) { return fmt::format("{}＋{}钻石", money.YuanText(), diamonds); };
    content.btn_normal1->SetTitle(hasVideo ? "直接领取：" + pays(reply.currentRedCoin, reply.currentWxCoin)
                                           : "直接领取");
    auto* video = content.GetChild<toolkit::TextField>("videoPays");
    // Both figures must be present and not negative, and zero counts as a figure. 0 yuan with 5
    // diamonds is named, while 5 diamonds without a money figure is not. The presence checks come
    // first, so that an absent figure is not dereferenced.
    const bool named = hasVideo && reply.videoRedCoin && reply.videoWxCoin && *reply.videoRedCoin >= Money() &&
                       *reply.videoWxCoin >= 0;
    video->SetVisible(named);
    video->SetText(named ? "看广告领取：" + pays(*reply.videoRedCoin, *reply.videoWxCoin) : "");
}

void WinEliminateRed::OnClickClose() {
    isForce ? Close() : OnClickNormal();
}

void WinEliminateRed::OnClickNormal() {
    if (!TakeClaim()) return;
    Claim(ClearRedType::Plain);
    ReportButton("消除红包弹窗-直接领取");
}

void WinEliminateRed::OnClickVideo() {
    // With no video to play, the button claims at once, yet still as the Video type.
    if (!hasVideo) {
        if (!TakeClaim()) return;
        Claim(ClearRedType::Video);
        return Close();
    }
    AwaitVideo();
    ADManager::ShowVideo({
        .PositionID = RewardAdPositionID::EliminateRed,
        .Failed = WhileOpen([this] {
            // A plain claim made while the ad was pending is left undisturbed by the ad's failure.
            if (!Claimed()) Close();
        }),
        .EndVideoNetCallback = WhileOpen([this](bool success, const auto*) { OnVideoReported(success); }),
    });
}

// A video that ends after the plain claim has nothing left to claim, nor anything to say.
void WinEliminateRed::OnVideoReported(bool success) {
    // The claim is taken before `success` is looked at, so a failed video spends it too, and this
    // showing then ends with a toast and no reward.
    if (!TakeClaim()) return;
    if (success) {
        Claim(ClearRedType::Video);
    } else {
        Tavo::PlatformBridge().ShowToast("观看视频失败,请下次再试");
    }
    Close();
}

// Callers must have won TakeClaim() first, since nothing is checked here. The reward is read from
// this claim's reply, not from the figures on show.
void WinEliminateRed::Claim(ClearRedType type) {
    RedBagMgr::Instance().getClearRed(type, ClaimReply([](const ClearRedReceiveData& reply) {
                                          return AddRewardData{reply.currentRedCoin, reply.currentWxCoin};
                                      }));
}

}  // namespace tessaly
