#pragma once

#include <string>

#include "game/ads/show_video_context.h"
#include "sdk/bridge/ad_records.h"

namespace tessaly {

class IVideoCondition;

// Indexes into the configured interstitial units.
namespace InterstitialAdPositionID {

inline constexpr int WinShowCount = 0;  // After a number of clears.
inline constexpr int TimeLoop = 1;      // After a number of idle seconds.
inline constexpr int HotStart = 2;      // On entering the lobby and on returning to the front.
inline constexpr int ReLife = 3;

// The unit behind the level screen's own button. It is empty until that screen has filled it in.
[[nodiscard]] std::string& GameSceneBtn();

}  // namespace InterstitialAdPositionID

// The game's one way to an ad. It applies the game's own rules and leaves the choice of a unit to the SDK.
// From OnAppStart on, every return to the front asks for an interstitial.
namespace ADManager {

// Plays a rewarded video, at most one in five seconds, and reports it to the server.
void ShowVideo(ShowVideoContext context);
// Whether the video asked for last has started.
[[nodiscard]] bool IsShowVideo();
// A further rule for videos, asked after the others. It must live until it is removed.
void AddShowCondition(IVideoCondition& condition);
void RemoveShowCondition(IVideoCondition& condition);

// A native ad at `info.Top`.
void ShowExpress(const ExpressAdInfo& info);
// A native ad under a dialog whose lower edge is at `dialogBottom`.
void ShowExpressBelow(float dialogBottom);
// A native ad at the foot of the screen, if the screen is tall enough.
void ShowExpress();
void CloseExpress();

// Banners are switched off: this tells whether one would fit, and shows nothing.
bool ShowBanner(const BannerAdInfo& info, bool shortScreenForceCancel);
void CloseBanner();

// Dropped silently over the member offer, for a balance below two yuan, and for a player whose recent eCPM is above
// the configured threshold.
void ShowInterstitial(int positionID);
void CloseInterstitial();

// To be called once, on entering the lobby.
void OnAppStart();

}  // namespace ADManager
}  // namespace tessaly
