/*
 * Keeps a copy of the server's prop counters and sends the requests that spend, obtain or reset
 * props. These methods do not edit the copy themselves: once one of the three usable props is
 * spent or obtained, or the counts are reset, RequestPropMain asks for the counters again. The
 * reply reaches OnPropUpdate through the data store, which replaces the whole copy and raises
 * PropCountChanged. Start must run first, because it makes that subscription.
 */
#include "gameplay/props/prop_shop.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/log_util.h"
#include "framework/net/net_result.h"
#include "game/ads/ad_manager.h"
#include "game/ads/rewarded_video.h"
#include "game/ads/show_video_context.h"
#include "game/net/net.h"
#include "game/net/reply_keys.h"
#include "game/net/request_query.h"
#include "game/ports/economy_ports.h"
#include "game/state/game_mgr.h"
#include "game/util/services.h"
#include "gameplay/rules/props.h"
#include "platform/base/port.h"
#include "platform/base/record.h"
#include "protocol/base_net_receive_data.h"
#include "protocol/level_replies.h"
#include "protocol/message_type.h"
#include "protocol/requests.h"
#include "sdk/analytics/report_define.h"

namespace tessaly {
namespace {

// A request with the id that its resend carries too.
template <class Body>
struct WithId : Body {
    std::string requestId;

    // The body writes its own fields first and the id joins the same record, so any request type
    // can be given an id without changing it.
    void Fields(RecordIo& io) {
        Body::Fields(io);
        io(kRequestIdKey, requestId);
    }
};

// True for the three props used from the buttons. The revive has counters too but lies outside
// this range, so this test also guards the three-entry arrays below.
bool IsProp(int index) {
    return index >= kMoveOutProp && index <= kShuffleProp;
}

// With four counters, a list of five gives its first four, and a list of three is refused with
// `to` left as it was.
bool CopyCounts(const std::vector<int>& from, GamePropData::Counts& to) {
    if (from.size() < to.size()) return false;
    std::copy_n(from.begin(), to.size(), to.begin());
    return true;
}

// The level screen flies an obtained prop to its button.
void AnnounceObtained(int index) {
    // The event waits for the answer to a new counter request, and is not sent if that request
    // fails.
    PropShop::RequestPropMain([index](bool success) {
        if (success && IsProp(index)) Events().Dispatch(EventDefine::PropCountChanged, std::optional<int>(index));
    });
}

void WatchVideoFor(int index, RewardAdPositionID position, VideoEndType purpose, PropShop::Done done) {
    const auto onReported = [index, done = std::move(done)](bool success, const EndVideoNetReceiveData* /*reply*/) {
        if (success) {
            AnnounceObtained(index);
            // The reply carries whole balances and no reward, so there is nothing to add.
            Port<ICashPort>::Get().RefreshCashPage();
        }
        if (done) done(success);
    };
    ADManager::ShowVideo({.PositionID = position,
                          .EndVideoNetCallback = onReported,
                          .EndVideoType = purpose,
                          .ReportEventName = ReportDefine::prop_Define::EventName,
                          .ReportEventProperty = ReportDefine::prop_Define::videoState});
}

}  // namespace

void PropShop::Start() {
    // Subscribed before the request goes out, so that the first reply finds its handler.
    DataStore().Subscribe(ReplyKey::GetPropCount, {this, &PropShop::OnPropUpdate});
    RequestPropMain();
}

bool PropShop::ExistProp(int index) const {
    // IsKnown comes first, since the optional may still be empty. An index outside the counters
    // throws in `at`.
    return IsKnown() && gamePropData->PropCountArray.at(index) > 0;
}

bool PropShop::CanAddProp(int index) const {
    // Unknown counters give the same -1 pair as a prop without a limit, so IsKnown has to be asked
    // as well. With a maximum of 3, a prop obtained twice can be added and one obtained three
    // times cannot.
    const PropAllowance allowance = GetRemainingCropCount(index);
    return IsKnown() && (!allowance.IsLimited() || allowance.obtained < allowance.max);
}

PropAllowance PropShop::GetRemainingCropCount(int index) const {
    // `at` checks the index here, and the arrays are equally long, so plain indexing is enough on
    // the next line.
    if (!IsKnown() || gamePropData->MaxCount.at(index) < 0) return {};
    return {gamePropData->GetPropCountArray[index], gamePropData->MaxCount[index]};
}

void PropShop::RequestPropMain(Done done) {
    // The callback passes on only whether the request succeeded. The counters themselves arrive
    // through the subscription made in Start.
    Net::Request<PropReceiveData>(MessageType::GetPropCount, [done = std::move(done)](const PropReceiveData* reply) {
        if (done) done(reply != nullptr);
    });
}

void PropShop::ResetProp(Done done) {
    Net::Request<BaseNetReceiveData>(MessageType::ResetPropCount,
                                     [done = std::move(done)](const BaseNetReceiveData* reply) {
                                         if (done) done(reply != nullptr);
                                         if (reply) RequestPropMain();
                                     });
}

// Makes a new id for each call, so calling it again is a second spend and not a resend. It also
// drops `answered`: a caller who must tell a refusal from a lost answer needs the other form.
void PropShop::RequestUseProp(int index, Done done) {
    RequestUseProp(index, NewRequestId(), [done = std::move(done)](bool spent, bool /*answered*/) { done(spent); });
}

// `done` is called without a test in both forms, so it must not be empty.
void PropShop::RequestUseProp(int index, const std::string& requestId,
                              std::function<void(bool spent, bool answered)> done) {
    Net::Send<BaseNetReceiveData>(MessageType::ReducePropCount, WithId<RequestReducePropData>{{index}, requestId},
                                  [done = std::move(done)](const NetResult<BaseNetReceiveData>& result) {
                                      // False with true is a refusal by the server; false with
                                      // false leaves open whether the prop was spent.
                                      done(result.Success(), result.Data != nullptr);
                                      if (result.Success()) RequestPropMain();
                                  });
}

void PropShop::RequestAddProp(int index, Done done) const {
    if (!IsKnown()) return;
    // Ordered by prop index, as `index` picks the entry directly.
    constexpr std::array kPurposes{VideoEndType::MoveProp, VideoEndType::ClearProp, VideoEndType::ShuffleProp};
    const VideoEndType purpose = IsProp(index) ? kPurposes[index] : VideoEndType::Default;
    WatchVideoFor(index, RewardAdPositionID::PropItem, purpose, std::move(done));
}

void PropShop::RequestDiamondAddProp(int index, Done done) const {
    if (!IsKnown()) return;
    Net::Request<DiamondReLifeReceiveData>(MessageType::DiamondAddProp, RequestDiamondAddPropData{index},
                                           [index, done = std::move(done)](const DiamondReLifeReceiveData* reply) {
                                               if (reply) {
                                                   // The reply carries the new balance, so it replaces
                                                   // the old one and no price is subtracted here.
                                                   Player().SetWxCoin(reply->wxCoin);
                                                   if (IsProp(index)) AnnounceObtained(index);
                                               }
                                               // Does not wait for the counters that
                                               // AnnounceObtained has just asked for, so they may
                                               // still be the old ones when `done` runs.
                                               if (done) done(reply != nullptr);
                                           });
}

void PropShop::ReLifeByVideo(bool hasRed, Done done) const {
    if (!IsKnown()) return;
    // No EndVideoNetCallback is given, unlike in WatchVideoFor: the watched video is reported
    // later by RequestRevive, under an id that can be sent again. `done` is only ever told true
    // here, and must be set.
    ADManager::ShowVideo({.PositionID = RewardAdPositionID::Relife,
                          .OnCustomRequestServer = [done = std::move(done)] { done(true); },
                          .IsCustomRequestServer = true,
                          .EndVideoType = hasRed ? VideoEndType::ReLife : VideoEndType::ReLifeWithoutRed,
                          .ReportEventName = ReportDefine::prop_Define::EventName,
                          .ReportEventProperty = ReportDefine::prop_Define::videoState});
}

void PropShop::RequestRevive(bool byVideo, const std::string& requestId,
                             std::function<void(bool obtained, bool answered)> done) {
    if (byVideo) {
        return ReportWatchedVideo(VideoEndType::ReLifeWithoutRed, requestId,
                                  [done = std::move(done)](const NetResult<EndVideoNetReceiveData>& result) {
                                      // The reply carries whole balances and no reward, so there is nothing to add.
                                      if (result.Success()) Port<ICashPort>::Get().RefreshCashPage();
                                      done(result.Success(), result.Answered());
                                  });
    }
    // The diamond revive uses the same message as buying a prop, with kReviveProp as the index.
    Net::Send<DiamondReLifeReceiveData>(MessageType::DiamondAddProp,
                                        WithId<RequestDiamondAddPropData>{{kReviveProp}, requestId},
                                        [done = std::move(done)](const NetResult<DiamondReLifeReceiveData>& result) {
                                            // Set before `done` runs, so the caller already reads
                                            // the new balance.
                                            if (result.Success()) Player().SetWxCoin(result.Data->wxCoin);
                                            done(result.Success(), result.Answered());
                                        });
}

void PropShop::OnPropUpdate(const PropReceiveData& reply) {
    if (!reply.Success()) return;
    // Filled aside first: if the third list is too short after two good ones, the counters in use
    // stay whole instead of being half replaced.
    GamePropData counters;
    if (!CopyCounts(reply.getPropCount, counters.GetPropCountArray) ||
        !CopyCounts(reply.currentPropCount, counters.PropCountArray) ||
        !CopyCounts(reply.maxCount, counters.MaxCount)) {
        return LogUtil::LogError("The prop counters are refused: there must be four of each");
    }
    gamePropData = counters;
    // The empty value says that the counts were read again, with no prop named as just obtained.
    Events().Dispatch(EventDefine::PropCountChanged, std::optional<int>());
}

// The names are string literals, so the returned pointer stays valid after the local array is
// gone.
const char* PropName(int index) {
    constexpr std::array kNames{"移除", "消除", "洗牌"};
    return IsProp(index) ? kNames[index] : "";
}

}  // namespace tessaly
