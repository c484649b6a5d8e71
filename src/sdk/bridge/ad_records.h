#pragma once

#include <functional>
#include <string>

#include "protocol/ad_play_info.h"

namespace tessaly {

enum class AdSourceType {
    ERROR = -1,
    Other = 0,
    RewardVideo = 1,
    FullVideo = 2,
    Express = 3,
    InterAction = 4,
    Splash = 5,
    Banner = 6,
    NoticeBar = 7,
};

// Any callback of a request may be left empty.
using AdCallback = std::function<void()>;
using AdPlayCallback = std::function<void(const AdPlayInfo&)>;

struct AdInfoBase {
    int Serial = 0;
    std::string Code;  // The ad unit. When it is empty, a rule picks one.
};

// A request for an ad that carries no reward, with the events that the host may report about it.
struct DisplayAdInfo : AdInfoBase {
    AdCallback LoadSuccess;
    AdCallback LoadFail;
    AdCallback Start;
    AdCallback Skip;
    AdCallback Error;
    AdCallback Click;
    AdCallback End;
    AdCallback Close;
};

struct BannerAdInfo : DisplayAdInfo {
    int Top = 0;

    [[nodiscard]] BannerAdInfo Clone() const { return *this; }
};

// A native ad, placed under a dialog.
struct ExpressAdInfo : DisplayAdInfo {
    int Top = 0;
    float ScaleX = 0;
    float ScaleY = 0;
    AdPlayCallback AdLoadInfo;

    [[nodiscard]] ExpressAdInfo Clone() const { return *this; }
};

struct FullVideoAdInfo : DisplayAdInfo {};

struct InterstitialAdInfo : DisplayAdInfo {
    bool ForceShow = false;

    [[nodiscard]] InterstitialAdInfo Clone() const { return *this; }
};

struct RewardAdInfo : AdInfoBase {
    AdCallback LoadSuccess;
    AdCallback LoadFail;
    AdCallback Start;
    AdCallback Skip;
    AdCallback Error;
    AdCallback Reward;
    AdCallback Click;
    AdCallback End;
    std::function<void(bool rewardEarned)> Close;
    AdPlayCallback AdPlayInfo;
    std::string Title;
    std::string Message;

    [[nodiscard]] RewardAdInfo Clone() const { return *this; }
};

struct SplashAdInfo : AdInfoBase {
    int Type = 0;
    int Delay = 0;
    float MinEcpm = 0;

    [[nodiscard]] SplashAdInfo Clone() const { return *this; }
};

}  // namespace tessaly
