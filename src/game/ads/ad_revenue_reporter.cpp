/*
 * Passes the SDK's impression reports on to the game server, and answers its questions about the
 * login key and the video count from the game's own state, keeping nothing itself.
 */
#include "game/ads/ad_revenue_reporter.h"

#include "game/net/http_net_setting.h"
#include "game/net/net.h"
#include "game/state/game_mgr.h"
#include "protocol/message_type.h"
#include "protocol/player_replies.h"
#include "protocol/requests.h"

namespace tessaly {

bool AdRevenueReporter::HasLoginKey() const {
    return !HttpNetSetting::Instance().SecretKey().empty();
}

void AdRevenueReporter::Report(const RequestGameAdInfoData& request, Accepted accepted) {
    // A null reply ends here: `accepted` does not run for a report that got no answer.
    Net::Request<GameAdInfoNetReceiveData>(MessageType::ReportAdInfo, request, [accepted](const auto* reply) {
        if (reply) accepted(*reply);
    });
}

int AdRevenueReporter::VideoCount() const {
    return GameMgr::Instance().RemoteData().VideoCount;
}

}  // namespace tessaly
