/*
 * Forwards ad requests to the video object and to Tavo's rules, some of them only after the game's
 * own checks. One AdState holds the video and the banner condition, and its constructor subscribes
 * to the app's return to the front. A resume therefore shows an interstitial only once State has
 * been called.
 */
#include "game/ads/ad_manager.h"

#include <string>
#include <utility>

#include "framework/core/app_static.h"
#include "game/ads/ab_group_mgr.h"
#include "game/ads/ad_conditions.h"
#include "game/ads/rewarded_video.h"
#include "game/ads/show_video_context.h"
#include "game/ports/economy_ports.h"
#include "game/state/game_data.h"
#include "game/state/game_mgr.h"
#include "game/util/services.h"
#include "platform/base/port.h"
#include "protocol/money.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/tavo.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

constexpr Money kLeastMoneyForInterstitial = Money::Yuan(2);
constexpr double kDefaultEcpmThreshold = 300;
constexpr float kExpressGapBelowDialog = 100;
constexpr float kExpressHeight = 150;

// Goes without the first-day and switch tests of OnAppStart, so a resume is held only to the tests
// in ShowInterstitial.
void OnAppResume() {
    ADManager::ShowInterstitial(InterstitialAdPositionID::HotStart);
}

struct AdState {
    AdState() { Events().Subscribe(EventDefine::TAVO_PLATFORM_ONSHOW, &OnAppResume); }

    RewardedVideo video;
    ShowBannerCondition bannerCondition;
};

// Gives the code a type of its own, by which AppStatic keeps it.
struct GameSceneUnit {
    std::string code;
};

AdState& State() {
    return AppStatic<AdState>::Get();
}

void ShowExpressAt(float top) {
    ExpressAdInfo info;
    info.Top = static_cast<int>(top);
    ADManager::ShowExpress(info);
}

}  // namespace

// Answers a reference, so an assignment through it changes what later callers read.
std::string& InterstitialAdPositionID::GameSceneBtn() {
    return AppStatic<GameSceneUnit>::Get().code;
}

namespace ADManager {

void ShowVideo(ShowVideoContext context) {
    State().video.ShowVideo(std::move(context));
}

bool IsShowVideo() {
    return State().video.IsShowVideo();
}

void AddShowCondition(IVideoCondition& condition) {
    State().video.AddShowCondition(condition);
}

void RemoveShowCondition(IVideoCondition& condition) {
    State().video.RemoveShowCondition(condition);
}

void ShowExpress(const ExpressAdInfo& info) {
    Tavo::Rule().ExpressRule().Show(info);
}

void ShowExpressBelow(float dialogBottom) {
    ShowExpressAt(dialogBottom + kExpressGapBelowDialog);
}

void ShowExpress() {
    const auto screen = Ui().Resolution();
    // At 1080 x 2400 the ratio is 2.22 and the ad's top lies at 2250. At 1080 x 1920 nothing is
    // shown.
    if (screen.y / screen.x > kTallScreenRatio) ShowExpressAt(screen.y - kExpressHeight);
}

void CloseExpress() {
    Tavo::Rule().ExpressRule().CloseAll();
}

bool ShowBanner(const BannerAdInfo& /*info*/, bool shortScreenForceCancel) {
    return State().bannerCondition.CanShow(shortScreenForceCancel);
}

void CloseBanner() {
    Tavo::Rule().BannerRule().CloseAll();
}

void ShowInterstitial(int positionID) {
    if (Port<IMemberOfferPort>::Get().IsOfferOpen()) return;
    const GameRemoteData& player = GameMgr::Instance().RemoteData();
    // Exactly 2 yuan is enough.
    if (player.Money() < kLeastMoneyForInterstitial) return;
    const double threshold =
        Tavo::TavoConfig().Get<double>("ShowInterstitialThreshold").value_or(kDefaultEcpmThreshold);
    // A player above the threshold gets no interstitial: with the default, 300 still shows one and
    // 301 does not.
    if (player.userNearestEcpm20 <= threshold) Tavo::Rule().InterstitialRule().ShowByPosition(positionID);
}

void CloseInterstitial() {
    Tavo::Rule().InterstitialRule().CloseAll();
}

void OnAppStart() {
    State();  // Starts listening for the return to the front.
    // A switch that is missing or unreadable reads as 0, which means no interstitial here.
    if (!GameMgr::Instance().IsFirstDay() && ABGroupMgr::Instance().getConfigByKey(ABGroupKey::LENGQIDONGKAIPING) > 0) {
        ShowInterstitial(InterstitialAdPositionID::HotStart);
    }
}

}  // namespace ADManager
}  // namespace tessaly
