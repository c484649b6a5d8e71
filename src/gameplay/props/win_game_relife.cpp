/*
 * Handles the clicks of the revive offer and plays the flourish of a successful revive. Video and
 * diamonds both end in the mediator's Revive, told apart only by the byVideo flag, while closing
 * and giving up share one path that closes the window and then resets the game. The rank part is
 * bound once in OnInitialize and refreshed at each OnShow, so it needs that order.
 */
#include "gameplay/props/win_game_relife.h"

#include <string>

#include "framework/timers/time_manager.h"
#include "game/ads/ab_group_mgr.h"
#include "game/ads/ad_manager.h"
#include "gameplay/game_mediator.h"
#include "gameplay/props/offer_util.h"
#include "sdk/analytics/report_define.h"
#include "sdk/analytics/report_util.h"
#include "ui/animation_defines.h"
#include "ui/bindings/GameScene.h"
#include "ui/spine_util.h"
#include "ui/ui_spine_container.h"
#include "ui/window.h"

namespace tessaly {
namespace {

// Upper limit on the flourish, which ends sooner if the animation completes first.
constexpr float kLongestFlourish = 1.5F;

}  // namespace

void WinGameReLife::OnInitialize() {
    fui_WinGameRelifeContent& content = *view->Content;
    globalRankPart.Init(*content.Statistics);
    content.btn_ok->OnClick().Add({this, &WinGameReLife::OnVideoClick});
    content.ButtonDiamond->OnClick().Add({this, &WinGameReLife::DiamondClick});
    content.btn_cancel->OnClick().Add({this, &WinGameReLife::OnGiveUpClick});
    content.btn_close->OnClick().Add({this, &WinGameReLife::OnCloseClick});
}

void WinGameReLife::OnShow() {
    Window::OnShow();
    view->Content->ButtonDiamond->TextValue->SetText(std::to_string(DiamCount));
    view->Content->showVideo->SetSelectedIndex(1);
    globalRankPart.Update();
    // OnClose stops this light, so the two calls must stay paired.
    StartButtonLight(*view->Content->btn_ok->lightEffect);
    ReportUtil::Report(ReportDefine::revive_Define::EventName, ReportDefine::revive_Define::open_times, 1);
    ReportWindowShown("复活弹窗");
}

void WinGameReLife::OnClose() {
    Window::OnClose();
    StopButtonLight(*view->Content->btn_ok->lightEffect);
}

void WinGameReLife::OnVideoClick() {
    GameMediator::Instance().Props().ReLifeByVideo(
        false, WhileOpen([](bool /*watched*/) { GameMediator::Instance().Revive(/*byVideo=*/true); }));
    ReportButtonPressed("复活弹窗-立即复活");
}

void WinGameReLife::DiamondClick() {
    const PropShop& props = GameMediator::Instance().Props();
    // These checks only gate the click. Nothing is deducted here, because the mediator makes the
    // purchase.
    if (!props.IsKnown() || !CheckDiamonds(DiamCount)) return;
    GameMediator::Instance().Revive(/*byVideo=*/false);
}

void WinGameReLife::OnGiveUpClick() {
    OnCloseClick();
    ReportButtonPressed("复活弹窗-忍痛放弃");
}

void WinGameReLife::OnCloseClick() {
    Close();
    GameMediator::Instance().ResetGame();
}

void WinGameRelifeSuccess::OnShow() {
    Window::OnShow();
    SpineUtil::CreateSpine(view->effect->effectContent, AssetBundleDefine::Other, SpineAnimationDefine::FX_REVIVE)
        ->PlaySpineOnInitialized("animation")
        .OnCompletedOnce(WhileOpen([this](const TrackEntry&) { Close(); }));
    // Races the animation's completion, and whichever comes first closes the window. The other
    // callback then finds it closed, which is why both go through WhileOpen.
    TimeManager::Start(kLongestFlourish, WhileOpen([this] { Close(); }));
    // A setting of zero or below shows no interstitial.
    if (ABGroupMgr::Instance().getConfigByKey(ABGroupKey::FUHUOCHAPING) > 0) {
        ADManager::ShowInterstitial(InterstitialAdPositionID::ReLife);
    }
}

}  // namespace tessaly
