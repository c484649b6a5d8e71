#include "sdk/bridge/simulated_video.h"

#include "platform/engine/engine.h"
#include "protocol/ad_play_info.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/tavo_common_config.h"

namespace tessaly::SimulatedVideo {

void PlayThrough(const RewardAdInfo& info) {
    if (info.Start) info.Start();
    if (info.Reward) info.Reward();
    if (info.End) info.End();
    if (info.Close) info.Close(true);
}

AdPlayInfo Impression() {
    const auto [low, high] = TavoCommonConfig::EditDebugEcpm;
    return {.ecpm = static_cast<double>(engine::Rng().Range(low, high)),
            .adSourceType = static_cast<int>(AdSourceType::RewardVideo)};
}

}  // namespace tessaly::SimulatedVideo
