#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/events/event.h"
#include "sdk/bridge/ad_records.h"

namespace tessaly {

struct EndVideoNetReceiveData;

// An index into the configured rewarded units.
enum class RewardAdPositionID { EliminateRed = 0, PropItem = 1, Relife = 2 };

// What a video is watched for, as the server is told.
enum class VideoEndType {
    Default = 0,
    MoveProp = 36,
    ClearProp = 37,
    ShuffleProp = 38,
    ReLife = 39,
    ReLifeWithoutRed = 40,
    AppleLevelReward = 44,
};

// One request for a rewarded video. Any callback may be left empty, and all of them may run long after the window
// that asked has closed. None runs for a viewer who skips the video.
struct ShowVideoContext {
    RewardAdPositionID PositionID = RewardAdPositionID::EliminateRed;
    AdCallback Start;
    // The request was refused, or the video could not be loaded or played. A refusal runs it inside ShowVideo.
    AdCallback Failed;
    AdCallback Click;
    AdPlayCallback ADPlayInfo;
    // The video was watched, and IsCustomRequestServer leaves it to the caller to tell the server.
    AdCallback OnCustomRequestServer;
    // The video was watched and reported. The reply is null unless `success`.
    std::function<void(bool success, const EndVideoNetReceiveData* reply)> EndVideoNetCallback;
    std::function<void(const std::any&)> GetPkgInfo;  // Only carried along.
    // The video did not start in time, and the server's consolation has been credited. It may still start later.
    AdCallback TimeOut;
    bool IsCustomRequestServer = false;
    // Only carried along: the host is given fixed texts.
    std::string ToastTitle;
    std::string ToastMessage;
    std::string VideoStartMessageType;  // The path of the start report, when it is not the usual one.
    VideoEndType EndVideoType = VideoEndType::Default;
    std::string ReportEventName;
    std::string ReportEventProperty;
    std::string extraParam;      // Sent with the end report.
    std::int64_t startTime = 0;  // Set by ShowVideo, on the server's clock.
};

namespace EventDefine {

// A rewarded video has been closed.
inline constexpr BusEvent<ShowVideoContext> RewardADClosed{500};
// A rewarded video did not come in time.
inline constexpr BusEvent<ShowVideoContext> RewardAdTimeOut{502};

}  // namespace EventDefine

}  // namespace tessaly
