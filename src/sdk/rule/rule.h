#pragma once

#include "protocol/ad_play_info.h"
#include "sdk/bridge/ad_records.h"

namespace tessaly {

// A rule picks the ad unit for a request from the remote configuration. For all of them:
// - Show passes on a request that names its unit. For one that does not it picks the unit and replaces the request's
//   Error callback by a log line. With no unit configured nothing is shown and no callback runs.
// - ShowByPosition takes the unit at that index, or the first one when there is no such index.
// - A PreLoad that comes before the configuration is made up for when the configuration arrives.

class IBannerRule {
public:
    virtual ~IBannerRule() = default;
    virtual void PreLoad() = 0;
    virtual void Show(const BannerAdInfo& info) = 0;
    virtual void CloseAll() = 0;
};

class IExpressRule {
public:
    virtual ~IExpressRule() = default;
    virtual void PreLoad() = 0;
    virtual void Show(const ExpressAdInfo& info) = 0;
    virtual void CloseAll() = 0;
};

// Full-screen videos have no configured units: this rule only warns.
class IFullVideoRule {
public:
    virtual ~IFullVideoRule() = default;
    virtual void PreLoad() = 0;
    virtual void Show(const FullVideoAdInfo& info) = 0;
};

class IInterstitialRule {
public:
    virtual ~IInterstitialRule() = default;
    virtual void PreLoad() = 0;
    virtual void Show(const InterstitialAdInfo& info) = 0;
    virtual void ShowByPosition(int positionId) = 0;
    // Only warns: the host cannot be asked to close an interstitial.
    virtual void CloseAll() = 0;
};

class IRewardRule {
public:
    virtual ~IRewardRule() = default;
    virtual void PreLoad() = 0;
    virtual void Show(const RewardAdInfo& info) = 0;
    // Keeps every callback of `info`, Error too.
    virtual void ShowByPosition(int positionId, const RewardAdInfo& info) = 0;
};

// The rule of each kind of ad, and the report of impressions to the game server.
class IRule {
public:
    virtual ~IRule() = default;

    virtual IBannerRule& BannerRule() = 0;
    virtual IRewardRule& RewardRule() = 0;
    virtual IFullVideoRule& FullVideoRule() = 0;
    virtual IExpressRule& ExpressRule() = 0;
    virtual IInterstitialRule& InterstitialRule() = 0;

    // Reports an impression and takes the server's figures into the account. Before the login it does nothing.
    virtual void ReportAdInfo(const AdPlayInfo& info, bool isPreLoad) = 0;
    // Told the player's average eCPM after the login. No rule loads ahead on it.
    virtual void PreLoad(double sixart) = 0;
};

}  // namespace tessaly
