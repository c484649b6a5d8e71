#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/events/event.h"
#include "game/ads/ad_conditions.h"
#include "game/ads/show_video_context.h"
#include "game/net/net.h"
#include "protocol/ad_play_info.h"
#include "sdk/bridge/ad_records.h"

namespace tessaly {

// ADManager's rewarded half. It follows a video from the request through the host's answers to the end report, and
// covers a slow start with the loading overlay, whose time-out brings the server's consolation.
class RewardedVideo {
public:
    RewardedVideo();
    RewardedVideo(const RewardedVideo&) = delete;
    RewardedVideo& operator=(const RewardedVideo&) = delete;

    void ShowVideo(ShowVideoContext context);
    [[nodiscard]] bool IsShowVideo() const { return started; }

    void AddShowCondition(IVideoCondition& condition);
    void RemoveShowCondition(IVideoCondition& condition);

private:
    static constexpr std::int64_t kRequestIntervalMs = 5000;

    [[nodiscard]] RewardAdInfo RequestFor(const ShowVideoContext& context);
    void StopWaiting();
    void CloseNeedlessOverlay() const;

    // The host's answers.
    void OnRewardADStart(const ShowVideoContext& context);
    void OnRewardADLoadFailed(const ShowVideoContext& context);
    void OnRewardADError(const ShowVideoContext& context);
    static void OnRewardADLoadSuccess(const ShowVideoContext& /*context*/) {}
    static void OnRewardADClick(const ShowVideoContext& context);
    static void OnRewardADGetPlayInfo(const ShowVideoContext& context, const AdPlayInfo& info);
    static void Close(const ShowVideoContext& context, bool reward);

    void OnRewardADClosed(const std::any& args);
    static void OnEndVideoCallback(const ShowVideoContext& context, const EndVideoNetReceiveData* reply);
    static void GetTimeOutReward(const std::any& args);

    VideoLimitCondition limitCondition;
    VideoClickCondition clickCondition{kRequestIntervalMs};
    VideoDangerCondition dangerCondition;
    std::vector<IVideoCondition*> conditions{&limitCondition, &clickCondition, &dangerCondition};
    bool started = false;
    bool answered = false;  // The last request has started or failed.
    int showLoadingId = 0;
};

// Tells the server that a video of this purpose has been watched, for a caller that has shown it with
// IsCustomRequestServer. The request carries `requestId`, so that one sent again with it is applied once. A held
// cash-out that the reply pays is announced, as after any video.
void ReportWatchedVideo(VideoEndType purpose, const std::string& requestId, ResultHandler<EndVideoNetReceiveData> done);

namespace EventDefine {

// A rewarded video has begun. Nothing listens.
inline constexpr BusEvent<> RewardADStart{501};

}  // namespace EventDefine

}  // namespace tessaly
