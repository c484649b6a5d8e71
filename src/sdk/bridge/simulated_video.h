#pragma once

#include "protocol/ad_play_info.h"
#include "sdk/bridge/ad_records.h"

// For the bridges that have no ad network and grant a rewarded video by themselves.
namespace tessaly::SimulatedVideo {

// Calls Start, Reward, End and Close(true), each when it is set.
void PlayThrough(const RewardAdInfo& info);

// An impression of a rewarded video, with an eCPM drawn from TavoCommonConfig::EditDebugEcpm.
[[nodiscard]] AdPlayInfo Impression();

}  // namespace tessaly::SimulatedVideo
