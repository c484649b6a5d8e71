/*
 * Sends the red packet requests, opens the packet window of a clear, and decides when a packet can
 * be claimed only through a video. For that decision isForceVideo raises a count in the game's
 * local data and compares it with a threshold, which ConfiguredForceEvery looks up at each call in
 * a remote table of eCPM ranges. The parsing helpers throw on malformed text, and
 * ConfiguredForceEvery catches it, so a bad table means the default and not a failed call.
 */
#include "economy/red_packet/red_bag_mgr.h"

#include <fmt/core.h>

#include <cstddef>
#include <exception>
#include <nlohmann/json.hpp>  // IWYU pragma: keep (the tree is read through its alias)
#include <stdexcept>
#include <string_view>
#include <utility>

#include "economy/red_packet/win_eliminate_red.h"
#include "framework/core/log_util.h"
#include "game/net/net.h"
#include "game/state/game_mgr.h"
#include "platform/base/json.h"
#include "platform/base/record.h"
#include "platform/base/text.h"
#include "protocol/level_replies.h"
#include "protocol/message_type.h"
#include "protocol/requests.h"
#include "protocol/reward_replies.h"
#include "sdk/tavo.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

// Stands in when the table is absent or cannot be parsed, and when no range holds the player's
// eCPM.
constexpr int kDefaultForceEvery = 5;

double ParseBound(std::string_view text) {
    if (const auto bound = ParseNumber(text)) return *bound;
    throw std::invalid_argument(fmt::format("\"{}\" is no number", text));
}

// A range is written "low-high", and does not hold its high bound.
bool Holds(std::string_view range, double ecpm) {
    const std::size_t dash = range.find('-');
    if (dash == std::string_view::npos) throw std::invalid_argument(fmt::format("\"{}\" is no range", range));
    const double low = ParseBound(range.substr(0, dash));
    const double high = ParseBound(range.substr(dash + 1));
    return low <= ecpm && ecpm < high;
}

int ForceEvery(const Json& ranges, double ecpm) {
    if (!ranges.is_object()) throw std::invalid_argument("the ranges are no object");
    // The first range that holds decides, in the order the object yields them, so overlapping
    // ranges depend on that order. A malformed range throws only if it is reached before a match.
    for (const auto& [range, value] : ranges.items()) {
        if (!Holds(range, ecpm)) continue;
        int times = kDefaultForceEvery;
        ReadJson(value, times);
        LogUtil::Log(fmt::format("RedBagMgr::isForceVideo-> ecpm: {} name: {} times: {}", ecpm, range, times));
        return times;
    }
    return kDefaultForceEvery;
}

int ConfiguredForceEvery() {
    try {
        const Json* ranges = Tavo::TavoConfig().Find("forcevideo_openwin");
        return ranges ? ForceEvery(*ranges, Tavo::Account().EcpmAve()) : kDefaultForceEvery;
    } catch (const std::exception& error) {
        LogUtil::LogError(fmt::format("RedBagMgr::isForceVideo->解析出错{}", error.what()));
        return kDefaultForceEvery;
    }
}

}  // namespace

void RedBagMgr::ShowEliminateRed(const MatchClearReceiveData& data) {
    Ui().Show<WinEliminateRed>(data);
}

bool RedBagMgr::isForceVideo() {
    int& count = GameMgr::Instance().Data().ForceEliminateRedVideoCount;
    // The cap keeps the count from overflowing under a threshold that is never reached.
    if (count < GameLocalData::kMostTimes) ++count;
    // With a threshold of 5, the counts 1 to 4 return false; the fifth opening returns true and
    // starts again from 0. The threshold may change between calls: if it drops to 2 while the
    // count stands at 3, the next opening forces the video.
    if (count < ConfiguredForceEvery()) return false;
    count = 0;
    return true;
}

void RedBagMgr::getClearRed(ClearRedType type, ReplyHandler<ClearRedReceiveData> callBack) {
    Net::Request<ClearRedReceiveData>(MessageType::GetClearRed, RequestClearRedData{static_cast<int>(type)},
                                      std::move(callBack));
}

void RedBagMgr::RequestInterBtnHome(ReplyHandler<InterBtnHomeReceiveData> callBack) {
    Net::Send<InterBtnHomeReceiveData>(MessageType::InterBtnRewardHome,
                                       [callBack = std::move(callBack)](const auto& result) {
                                           if (!result.Success()) {
                                               LogUtil::Log("ChuXuJinMediator::RequestInterBtnHome->数据异常,error: " +
                                                            (result.Data ? std::to_string(result.Data->error) : ""));
                                           }
                                           // Any failure reaches the caller as null, even when the
                                           // reply carried data with an error code. The pointer
                                           // belongs to the result, so the caller must not keep it
                                           // after the call.
                                           if (callBack) callBack(result.Success() ? result.Data.get() : nullptr);
                                       });
}

}  // namespace tessaly
