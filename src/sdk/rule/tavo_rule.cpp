/*
 * Connects the rules for each kind of ad to one bridge, one configuration and one account, and
 * sends impressions to the game server. The server's accepted reply is written to the account,
 * whose average eCPM the interstitial rule consults when it picks a unit, so a report can change a
 * later choice.
 */
#include "sdk/rule/tavo_rule.h"

#include <algorithm>
#include <optional>

#include "framework/core/app.h"
#include "framework/events/event_manager.h"
#include "platform/base/port.h"
#include "protocol/ad_play_info.h"
#include "protocol/player_replies.h"
#include "protocol/requests.h"  // IWYU pragma: keep (the report is built in place)
#include "sdk/account.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/rule/ad_revenue_port.h"
#include "sdk/tavo_config.h"

namespace tessaly {
TavoRule::TavoRule(IPlatformBridge& bridge, const TavoConfig& config, IAccount& account)
    : bridge(bridge),
      account(account),
      bannerRule(bridge, config),
      rewardRule(bridge, config),
      expressRule(bridge, config),
      interstitialRule(bridge, config, account) {}

void TavoRule::init() {
    bannerRule.init();
    rewardRule.init();
    expressRule.init();
    interstitialRule.init();
}

void TavoRule::ReportAdInfo(const AdPlayInfo& info, bool isPreLoad) {
    IAdRevenueReporter* server = Port<IAdRevenueReporter>::Find();
    if (server == nullptr || !server->HasLoginKey()) return;
    // The reply arrives later and writes through `this`, hence the guard. `reports` is the last
    // member declared and so the first destroyed.
    server->Report({info, isPreLoad}, reports.Guard([this](const GameAdInfoNetReceiveData& reply) {
        account.SetEcpmAve(reply.PlayerValue);
        account.SetROI(reply.roi);
        account.SetTodayVideoCount(reply.todayVideoCount);
    }));
}

void TavoRule::OnRewardLoad() {
    App::GetSystem<IEventManager>()->Unsubscribe(EventDefine::TAVO_PRELOAD_OVER, {this, &TavoRule::OnRewardLoad});
    // Each kind is reported on its own, so a host without a loaded video still has its
    // interstitial reported.
    if (const auto video = getHighestByEcpm(bridge.GetRewardLoadedInfo())) ReportAdInfo(*video, true);
    if (const auto interstitial = getHighestByEcpm(bridge.GetInterstitialLoadedInfo()))
        ReportAdInfo(*interstitial, true);
}

std::optional<AdPlayInfo> TavoRule::getHighestByEcpm(const LoadedAds& infos) {
    // On an empty list max_element would return the end, which must not be dereferenced.
    if (!infos || infos->empty()) return std::nullopt;
    return *std::ranges::max_element(*infos, {}, &AdPlayInfo::ecpm);
}

}  // namespace tessaly
