/*
 * Offers one prop for a video or for diamonds. The window's arguments choose the prop, RefreshUI
 * stores it in the `propType` controller, and both button handlers read it back from there. They
 * leave the purchase to PropShop and close the window from its callback. The button's light runs
 * from OnShow to OnClose.
 */
#include "gameplay/props/win_game_prop.h"

#include <fmt/core.h>

#include <string>

#include "game/ads/ad_manager.h"
#include "gameplay/game_mediator.h"
#include "gameplay/props/offer_util.h"
#include "gameplay/props/prop_shop.h"
#include "sdk/analytics/report_define.h"
#include "sdk/analytics/report_util.h"
#include "sdk/bridge/ad_records.h"
#include "ui/window.h"

namespace tessaly {
namespace {

// The native ad begins this far above the panel's lower edge.
constexpr float kAdOverlap = 130;

void Report(int index) {
    using Prop = ReportDefine::prop_Define;
    ReportUtil::Report(Prop::EventName, Prop::open_times, 1);
    ReportUtil::Report(Prop::EventName, Prop::WindowType, PropName(index));
    ReportWindowShown(fmt::format("道具-{}弹窗", PropName(index)));
}

}  // namespace

void WinGameProp::OnInitialize() {
    view->Content->btn_close->OnClick().Add({this, &WinGameProp::Close});
    view->Content->VideoButton->OnClick().Add({this, &WinGameProp::OnVideoClick});
    view->Content->DiamondButton->OnClick().Add({this, &WinGameProp::OnDiamondClick});
}

void WinGameProp::OnShow() {
    Window::OnShow();
    RefreshUI();
    StartButtonLight(*view->Content->VideoButton->lightEffect);

    ExpressAdInfo ad;
    // A panel at 200 with a height of 900 puts the ad's top at 200 + 900 - 130 = 970.
    ad.Top = static_cast<int>(view->Content->Y() + view->Content->Height() - kAdOverlap);
    ADManager::ShowExpress(ad);
}

void WinGameProp::OnClose() {
    Window::OnClose();
    StopButtonLight(*view->Content->VideoButton->lightEffect);
}

void WinGameProp::RefreshUI() {
    fui_WinGamePropContent& content = *view->Content;
    const int type = Args().Type;
    content.propType->SetSelectedIndex(type);
    const PropAllowance allowance = GameMediator::Instance().Props().GetRemainingCropCount(type);
    // Counts as an opening in the analytics, so a second refresh of the same window would be
    // reported as another one.
    Report(type);
    // With a maximum of 3 and one obtained, 2 are left and the video button reads 2/3. Without a
    // limit the line above the buttons stays blank.
    const int remaining = allowance.Left();
    content.GetChild<toolkit::TextField>("remaining")
        ->SetText(allowance.IsLimited() ? fmt::format("本局还可得{}个", remaining) : "");
    content.showVideo->SetSelectedIndex(1);
    content.DiamondButton->TextValue->SetText(std::to_string(DiamCount));
    content.VideoButton->infoText->SetText(
        fmt::format("（{}/{}）", remaining, allowance.IsLimited() ? std::to_string(allowance.max) : "∞"));
}

void WinGameProp::OnVideoClick() {
    const int index = view->Content->propType->SelectedIndex();
    // A failure leaves the window open, so the player can try again or pay with diamonds.
    GameMediator::Instance().Props().RequestAddProp(index, WhileOpen([this](bool success) {
                                                        if (success) Close();
                                                    }));
    ReportButtonPressed(fmt::format("道具-{}弹窗获得弹窗-开心收下", PropName(index)));
}

void WinGameProp::OnDiamondClick() {
    const PropShop& props = GameMediator::Instance().Props();
    // Both checks come before the lock. RequestDiamondAddProp does not call back while the
    // counters are unknown, so a window locked by then would stay locked.
    if (!props.IsKnown() || !CheckDiamonds(DiamCount)) return;
    Lock(true);  // A second tap must not buy a second one.
    // Closes on failure as well as success, so the lock never has to be taken back.
    props.RequestDiamondAddProp(view->Content->propType->SelectedIndex(),
                                WhileOpen([this](bool /*success*/) { Close(); }));
}

}  // namespace tessaly
