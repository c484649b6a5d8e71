/*
 * Runs two reward windows that share one view type and one envelope animation. The first shows an
 * offer, and its close button sends a claim to the server; the second shows an amount that Take()
 * credits without a request. OnInitialize creates the envelope and wires the button, and OnShow
 * then picks the title page, the text and the animation from the arguments, so it relies on
 * `entitySpine` being set by then.
 */
#include "economy/red_packet/win_apple_red.h"

#include <string>

#include "game/ads/ad_manager.h"
#include "game/net/net.h"
#include "game/state/game_mgr.h"
#include "protocol/message_type.h"
#include "protocol/reward_replies.h"
#include "ui/animation_defines.h"
#include "ui/bindings/RedBag.h"
#include "ui/spine_util.h"
#include "ui/ui_spine_container.h"
#include "ui/window.h"

namespace tessaly {
namespace {

// The pages of `titlestate`.
enum Prize { kMoney, kDiamonds };

UISpineContainer* CreateEnvelope(fui_AppleRedComp& content) {
    return SpineUtil::CreateSpine(content.entityEffect->effectContent, AssetBundleDefine::Red,
                                  SpineAnimationDefine::FX_TGJL, true);
}

// `prize` is also the page index of `titlestate`, so the enum's order must match the pages. The
// clip added second belongs to the same prize as the one played first.
void OpenEnvelope(fui_AppleRedComp& content, UISpineContainer& envelope, Prize prize) {
    content.titlestate->SetSelectedIndex(prize);
    envelope.PlaySpine(prize == kMoney ? "appear" : "appear2").AddSpine(prize == kMoney ? "idle" : "idle2", true);
}

}  // namespace

void WinAppleRed::OnHandleClose() {
    ADManager::CloseExpress();
    Close();
}

void WinAppleRed::OnInitialize() {
    entitySpine = CreateEnvelope(*view->content);
    view->content->btn_close->OnClick().Add({this, &WinAppleRed::Claim});
}

void WinAppleRed::OnShow() {
    Window::OnShow();
    const WinAppleRedData& offer = Args();
    // The larger of the two is shown, the diamonds counted as yuan.
    const bool money = offer.redCoin > Money::Yuan(offer.wxCoin);
    // A tie goes to the diamonds: 3 yuan against 3 diamonds shows the number 3 under the diamond
    // title.
    view->content->TextMoney->SetText(money ? offer.redCoin.YuanText() : std::to_string(offer.wxCoin));
    OpenEnvelope(*view->content, *entitySpine, money ? kMoney : kDiamonds);
}

void WinAppleRed::OnClose() {
    Window::OnClose();
    // The function is copied before it runs, so it stays alive even if it gives this window new
    // arguments.
    if (const auto callback = Args().callback) callback();
}

// TakeClaim() guards the request, so a second click in the same showing sends nothing.
void WinAppleRed::Claim() {
    const auto rewardOf = [](const auto& reply) { return AddRewardData{reply.RedCoin, reply.WxCoin}; };
    if (TakeClaim()) Net::Request<GetAppleRedByFreeReceiveData>(MessageType::GetAppleRedByFree, ClaimReply(rewardOf));
}

void WinAppleRed2::OnInitialize() {
    entitySpine = CreateEnvelope(*view->content);
    view->content->btn_close->OnClick().Add({this, &WinAppleRed2::Take});
}

void WinAppleRed2::OnShow() {
    Window::OnShow();
    const WinAppleRed2Context& packet = Args();
    view->content->TextMoney->SetText(packet.redCoin.YuanText());
    view->content->GetController("_forMember")->SetSelectedIndex(packet.forMember ? 1 : 0);
    OpenEnvelope(*view->content, *entitySpine, kMoney);
}

void WinAppleRed2::Take() {
    // A copy, not a reference, because the amount and the callback are still needed after Close().
    const WinAppleRed2Context packet = Args();
    Close();
    Credit({.RedCoin = packet.redCoin, .Callback = packet.callback});
}

}  // namespace tessaly
