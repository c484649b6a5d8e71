#include "gameplay/screen/interstitial_button.h"

#include <string>

#include "framework/timers/time_manager.h"
#include "game/ads/ad_manager.h"
#include "game/net/reply_keys.h"
#include "game/ports/level_economy_ports.h"
#include "game/util/services.h"
#include "platform/base/port.h"
#include "platform/toolkit/element.h"
#include "protocol/money.h"
#include "protocol/reward_replies.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/tavo.h"

namespace tessaly {
namespace {

constexpr float kLoadInterval = 20;

}  // namespace

void InterstitialButton::Init(toolkit::Element& buttonView) {
    button = &buttonView;
    button->SetVisible(false);
    button->OnClick().Add({this, &InterstitialButton::OnButtonDiamond});
    TimeManager::Start(TimeManager::kForever, kLoadInterval, lifetime.Guard([this] { loadInterAd(); }));
    loadInterAd();
}

void InterstitialButton::loadInterAd() {
    if (button->Visible()) return;
    std::string& code = InterstitialAdPositionID::GameSceneBtn();
    if (code.empty()) code = Tavo::TavoConfig().Get<std::string>("interad_actclk").value_or("");
    if (code.empty()) return;

    InterstitialAdInfo ad;
    ad.Code = code;
    ad.LoadSuccess = lifetime.Guard([this] { OnAdLoaded(); });
    ad.LoadFail = lifetime.Guard([this] { button->SetVisible(false); });
    Tavo::PlatformBridge().LoadInterstitialAd(ad);
}

void InterstitialButton::OnAdLoaded() {
    Port<IRedPacketPort>::Get().RequestInterBtnHome(lifetime.Guard([this](const InterBtnHomeReceiveData* offer) {
        if (offer && offer->wxCoin > 0) button->SetVisible(true);
    }));
}

void InterstitialButton::OnButtonDiamond() {
    button->SetVisible(false);
    const auto offer = DataStore().GetObserverData(ReplyKey::InterBtnRewardHome);
    if (offer && offer->wxCoin > 0) Port<IRedPacketPort>::Get().ShowInterActionRed(offer->redCoin, offer->wxCoin);

    InterstitialAdInfo ad;
    ad.Code = InterstitialAdPositionID::GameSceneBtn();
    ad.ForceShow = true;
    Tavo::PlatformBridge().ShowInterstitialAd(ad);
}

}  // namespace tessaly
