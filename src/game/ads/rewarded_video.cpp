/*
 * Takes a rewarded video from the request to the end report. ShowVideo asks the conditions,
 * reports the start and gives the ad rule callbacks that hold their own copy of the context. A
 * start, a failed load or an error ends the wait and removes the overlay. A close that counts as
 * watched goes out as RewardADClosed, whose handler reports it to the server or leaves that to the
 * caller. The overlay's time-out takes its own path through RewardAdTimeOut and does not cancel
 * the request.
 */
#include "game/ads/rewarded_video.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/net/net_result.h"
#include "framework/timers/time_manager.h"
#include "game/ads/ad_conditions.h"
#include "game/ads/show_video_context.h"
#include "game/ads/win_video_loading_effect_container.h"
#include "game/net/net.h"
#include "game/net/request_query.h"
#include "game/ports/economy_ports.h"
#include "game/state/game_mgr.h"
#include "game/state/time_util.h"
#include "game/util/services.h"
#include "platform/base/port.h"
#include "platform/base/record.h"
#include "protocol/ad_play_info.h"
#include "protocol/message_type.h"
#include "protocol/player_replies.h"
#include "protocol/requests.h"
#include "sdk/analytics/report_util.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/tavo.h"
#include "ui/base_fgui_window.h"
#include "ui/ui_manager.h"
#include "ui/ui_window.h"

namespace tessaly {
namespace {

constexpr float kOverlayDelaySeconds = 1;
constexpr int kOverlaySiblingIndex = 1;
// A viewer who has stayed this long has watched the video, whatever the host says.
constexpr int kDefaultWatchedSeconds = 30;

bool CheckReportInfo(const std::string& eventName, const std::string& propertyName) {
    return !eventName.empty() && !propertyName.empty();
}

void ReportProgress(const ShowVideoContext& context, std::string_view step) {
    if (CheckReportInfo(context.ReportEventName, context.ReportEventProperty)) {
        ReportUtil::Report(context.ReportEventName, context.ReportEventProperty, step);
    }
}

void Run(const AdCallback& callback) {
    if (callback) callback();
}

// Both ways of reporting a watched video end here, with null for a report that failed, which
// announces nothing.
void AnnouncePaidHeldCashOut(const EndVideoNetReceiveData* reply) {
    if (reply == nullptr || reply->PaidHeldCashOut() <= Money()) return;
    Port<ICashPort>::Get().OnCashOutPaid(reply->PaidHeldCashOut());
}

// UrlOf in the network manager makes up an id only where this key is missing or empty, so the
// caller's id survives a repeated send.
struct WatchedVideoReport : RequestEndVideoData {
    std::string requestId;

    void Fields(RecordIo& io) {
        RequestEndVideoData::Fields(io);
        io(kRequestIdKey, requestId);
    }
};

}  // namespace

RewardedVideo::RewardedVideo() {
    Events().Subscribe(EventDefine::RewardADClosed, {this, &RewardedVideo::OnRewardADClosed});
    Events().Subscribe(EventDefine::RewardAdTimeOut, &GetTimeOutReward);
    // A window takes a frame or two to open, and the host may answer in between.
    Events().Subscribe(EventDefine::UI_OpenWindow, {this, &RewardedVideo::CloseNeedlessOverlay});
}

void RewardedVideo::AddShowCondition(IVideoCondition& condition) {
    // A condition entered twice would hear OnVideoClosed twice for one video.
    if (std::ranges::find(conditions, &condition) == conditions.end()) conditions.push_back(&condition);
}

void RewardedVideo::RemoveShowCondition(IVideoCondition& condition) {
    std::erase(conditions, &condition);
}

void RewardedVideo::ShowVideo(ShowVideoContext context) {
    // The conditions are asked in list order, the three built-in ones first, and the first refusal
    // ends the round. A refusal changes nothing here, so IsShowVideo still speaks of the last
    // video that was let through.
    if (!std::ranges::all_of(conditions, [&](IVideoCondition* condition) { return condition->CanShow(context); })) {
        return Run(context.Failed);
    }
    // Both flags are cleared before the overlay can open. With `answered` left over from the
    // previous video, CloseNeedlessOverlay would take the new overlay away at once.
    started = false;
    answered = false;
    Net::Post(context.VideoStartMessageType.empty() ? MessageType::StartVideo : context.VideoStartMessageType,
              RequestStartVideoData{static_cast<int>(context.EndVideoType)});
    // Stamped before the context is copied into the timer and the callbacks; Close measures the
    // viewing time from its own copy and would miss a later change.
    context.startTime = GameMgr::Instance().NowTime();
    Events().Dispatch(EventDefine::RewardADStart);
    // An answer within the first second stops this timer, and the overlay never opens. Once the
    // timer has fired, the id goes back to zero, so StopWaiting does not stop a timer that is
    // done.
    showLoadingId = TimeManager::Start(kOverlayDelaySeconds, [this, context] {
        showLoadingId = 0;
        Ui().Show<WinVideoLoadingEffectContainer>(context, kOverlaySiblingIndex, UILayer::Top);
    });
    // The request comes after the timer is set, so that even an answer given during this call
    // finds the timer's id to stop.
    Tavo::Rule().RewardRule().ShowByPosition(static_cast<int>(context.PositionID), RequestFor(context));
}

RewardAdInfo RewardedVideo::RequestFor(const ShowVideoContext& context) {
    RewardAdInfo request;
    request.LoadSuccess = [context] { OnRewardADLoadSuccess(context); };
    request.LoadFail = [this, context] { OnRewardADLoadFailed(context); };
    request.Error = [this, context] { OnRewardADError(context); };
    request.Start = [this, context] { OnRewardADStart(context); };
    request.Close = [context](bool reward) { Close(context, reward); };
    request.Click = [context] { OnRewardADClick(context); };
    request.AdPlayInfo = [context](const AdPlayInfo& info) { OnRewardADGetPlayInfo(context, info); };
    request.Title = "温馨提示";
    request.Message = "观看完整视频才能获得视频奖励哦~";
    return request;
}

void RewardedVideo::StopWaiting() {
    // The id is taken and cleared in one step. A second answer for the same video, such as an
    // error after the start, then passes zero and not an old id.
    TimeManager::Stop(std::exchange(showLoadingId, 0));
    // Set before the call below, which does nothing while the flag is false.
    answered = true;
    CloseNeedlessOverlay();
}

void RewardedVideo::CloseNeedlessOverlay() const {
    // This also runs whenever a window opens, so without the test an unrelated window would remove
    // the overlay while the video is still awaited.
    if (answered) Ui().Close<WinVideoLoadingEffectContainer>();
}

void RewardedVideo::OnRewardADStart(const ShowVideoContext& context) {
    started = true;
    StopWaiting();
    ReportProgress(context, "开始看视频");
    Run(context.Start);
}

void RewardedVideo::OnRewardADLoadFailed(const ShowVideoContext& context) {
    StopWaiting();
    ReportProgress(context, "视频拉去视频失败");
    Run(context.Failed);
}

// `started` is not taken back, so IsShowVideo stays true for a video that broke off after it
// began.
void RewardedVideo::OnRewardADError(const ShowVideoContext& context) {
    StopWaiting();
    ReportProgress(context, "没看完视频");
    Run(context.Failed);
}

void RewardedVideo::OnRewardADClick(const ShowVideoContext& context) {
    Run(context.Click);
}

void RewardedVideo::OnRewardADGetPlayInfo(const ShowVideoContext& context, const AdPlayInfo& info) {
    if (context.ADPlayInfo) context.ADPlayInfo(info);
}

void RewardedVideo::Close(const ShowVideoContext& context, bool reward) {
    const int limit = Tavo::TavoConfig().Get<int>("rewardclosetimeout").value_or(kDefaultWatchedSeconds);
    const std::int64_t seconds = (GameMgr::Instance().NowTime() - context.startTime) / TimeUtil::kSecondMs;
    // Either the host's reward or enough time is sufficient. The division drops the fraction: with
    // the default limit, 29.9 seconds without a reward become 29 and end here without a callback,
    // while 30.0 seconds count as watched.
    if (!reward && seconds < limit) return;
    ReportProgress(context, "看完视频");
    Events().Dispatch(EventDefine::RewardADClosed, context);
}

void RewardedVideo::OnRewardADClosed(const std::any& args) {
    // The conditions hear of the close before any callback of the caller's, which may ask for the
    // next video straight away.
    for (IVideoCondition* condition : conditions) condition->OnVideoClosed();
    const auto* context = EventDefine::RewardADClosed.Of(args);
    if (context == nullptr) return;
    if (context->IsCustomRequestServer) return Run(context->OnCustomRequestServer);
    // The context is copied into the reply handler, because the pointer leads into the event's
    // arguments and the reply comes after the dispatch is over.
    Net::Request<EndVideoNetReceiveData>(
        MessageType::EndVideo, RequestEndVideoData{static_cast<int>(context->EndVideoType), context->extraParam},
        [context = *context](const auto* reply) { OnEndVideoCallback(context, reply); });
}

void RewardedVideo::OnEndVideoCallback(const ShowVideoContext& context, const EndVideoNetReceiveData* reply) {
    if (context.EndVideoNetCallback) context.EndVideoNetCallback(reply != nullptr, reply);
    AnnouncePaidHeldCashOut(reply);
}

void RewardedVideo::GetTimeOutReward(const std::any& args) {
    // The lambda keeps its own copy of `args`, so the context is still there when the server
    // answers. Without a reply there are neither coins nor a TimeOut callback.
    Net::Request<TimeOutVideoNetReceiveData>(MessageType::VideoTimeOut, [args](const auto* reply) {
        if (reply == nullptr) return;
        GameMgr::Instance().AddCoin(
            {.RedCoin = reply->currentRedCoin, .WxCoin = reply->currentWxCoin, .ShowGetRewardWindow = true});
        if (const auto* context = EventDefine::RewardAdTimeOut.Of(args)) Run(context->TimeOut);
    });
}

void ReportWatchedVideo(VideoEndType purpose, const std::string& requestId,
                        ResultHandler<EndVideoNetReceiveData> done) {
    Net::Send<EndVideoNetReceiveData>(MessageType::EndVideo, WatchedVideoReport{{static_cast<int>(purpose)}, requestId},
                                      [done = std::move(done)](const NetResult<EndVideoNetReceiveData>& result) {
                                          if (done) done(result);
                                          // The caller hears the result first, whatever it is; the
                                          // data is looked at for a cash-out only when the result
                                          // is a success.
                                          AnnouncePaidHeldCashOut(result.Success() ? result.Data.get() : nullptr);
                                      });
}

}  // namespace tessaly
