/*
 * Sends the level's requests and applies a good reply to the player's state before the caller
 * hears of it. Level numbers go through `Believed`, so a reply that names an unplayable level
 * reaches the caller as null, like a failed request. A clear goes out under a request id, new or
 * given, and its reply is paid out here. A null reply leaves the level and the money as they were.
 */
#include "gameplay/level/level_requests.h"

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>

#include "framework/core/log_util.h"
#include "framework/net/net_result.h"
#include "game/ads/auto_ad_mgr.h"
#include "game/net/net.h"
#include "game/net/request_query.h"
#include "game/ports/level_economy_ports.h"
#include "game/ports/level_table_port.h"
#include "game/state/game_mgr.h"
#include "platform/base/port.h"
#include "platform/base/record.h"
#include "protocol/level_replies.h"
#include "protocol/message_type.h"
#include "protocol/requests.h"
#include "sdk/analytics/report_define.h"
#include "sdk/analytics/report_util.h"

namespace tessaly {
namespace {

struct ClearReport : RequestMatchClearData {
    std::string requestId;

    void Fields(RecordIo& io) {
        RequestMatchClearData::Fields(io);
        io(kRequestIdKey, requestId);
    }
};

void PayOut(const MatchClearReceiveData& reply) {
    AutoAdMgr::Instance().AddMergeCNT();
    // With `cache` at 1 the reply goes to `ShowEliminateRed` and nothing is credited here; any
    // other value adds both currencies at once.
    if (reply.cache != 1) {
        GameMgr::Instance().AddCoin({.RedCoin = reply.currentRedCoin, .WxCoin = reply.currentWxCoin, .OnlyFly = true});
    } else {
        Port<IRedPacketPort>::Get().ShowEliminateRed(reply);
    }
}

// A reply that names a level without a map is not believed, and is logged as a garbled one would be.
template <class Reply>
const Reply* Believed(std::string_view path, const Reply* reply) {
    // Null passes straight through, so only a reply that did arrive is checked and logged.
    if (!reply || IsPlayableLevel(reply->level)) return reply;
    LogUtil::LogError(fmt::format("{} Net Error Message : there is no level {}", path, reply->level));
    return nullptr;
}

}  // namespace

void RequestLevelInfo(ReplyHandler<LevelInfoNetReceiveData> callback) {
    Net::Request<LevelInfoNetReceiveData>(MessageType::LevelInfo, [callback = std::move(callback)](const auto* sent) {
        const LevelInfoNetReceiveData* reply = Believed(MessageType::LevelInfo, sent);
        // Set first, so that the callback already finds the new level in the player's data.
        if (reply) Player().SetLevel(reply->level);
        callback(reply);
    });
}

// Makes a new id on each call and drops the answered flag, so its caller can't tell a refusal from
// silence.
void RequestMatchClear(int type, ReplyHandler<MatchClearReceiveData> callback) {
    RequestMatchClear(type, NewRequestId(), [callback = std::move(callback)](const auto* reply, bool /*answered*/) {
        if (callback) callback(reply);
    });
}

void RequestMatchClear(int type, const std::string& requestId, AnsweredHandler callback) {
    // Runs as the clear is sent, whatever the answer, and so runs again when the same report is
    // sent again.
    Port<IMemberRightsPort>::Get().OnClear();
    Net::Send<MatchClearReceiveData>(MessageType::Answer2, ClearReport{{type}, requestId},
                                     [callback = std::move(callback)](const NetResult<MatchClearReceiveData>& result) {
                                         const MatchClearReceiveData* reply =
                                             result.Success() ? result.Data.get() : nullptr;
                                         if (reply) PayOut(*reply);
                                         // The flag tells whether any data came back: a refusal
                                         // that carries data gives null and true, and a request
                                         // without data gives null and false.
                                         if (callback) callback(reply, result.Data != nullptr);
                                     });
}

void RequestPassLevel(const std::string& requestId, ReplyHandler<PassLevelNetReceiveData> callback) {
    Net::Request<PassLevelNetReceiveData>(
        MessageType::PassLevel2, RequestOnceData{requestId}, [callback = std::move(callback)](const auto* sent) {
            const PassLevelNetReceiveData* reply = Believed(MessageType::PassLevel2, sent);
            // Ends here for a failure or a level that is not believed, so the ad loop and the
            // analytics report below follow only a settled level.
            if (!reply) return callback(nullptr);
            Player().SetLevel(reply->level);
            callback(reply);
            AutoAdMgr::Instance().StartInterAdLoop();
            using Core = ReportDefine2::CORE_EVENTS_QUARN;
            ReportUtil2::Report(Core::EventName, Core::activity_ststus, "通关" + std::to_string(reply->level));
        });
}

void RequestRePlay() {
    Net::Request<RePlayReceiveData>(MessageType::RePlay, [](const RePlayReceiveData* reply) {
        if (reply) Player().SetMoney(reply->currentRedCoin);
    });
}

}  // namespace tessaly
