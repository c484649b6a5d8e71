#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ads/show_video_context.h"

// The game's own rules on when an ad may be shown.
namespace tessaly {

class IVideoCondition {
public:
    virtual ~IVideoCondition() = default;

    // Asked once for each request, so a condition may count it or tell the player why it refuses.
    [[nodiscard]] virtual bool CanShow(const ShowVideoContext& context) = 0;
    // A video has been watched.
    virtual void OnVideoClosed() {}
};

// Refuses until a set moment on the server's clock.
class VideoLimitCondition final : public IVideoCondition {
public:
    explicit VideoLimitCondition(std::int64_t notBefore = 0) : nextShowVideoTime(notBefore) {}

    [[nodiscard]] bool CanShow(const ShowVideoContext&) override { return !IsVideoCD(); }
    [[nodiscard]] bool IsVideoCD() const;

private:
    std::int64_t nextShowVideoTime;
};

// Lets one request through in each interval, and tells the player how long the next has to wait.
class VideoClickCondition final : public IVideoCondition {
public:
    explicit VideoClickCondition(std::int64_t intervalMs) : showIntervalStamp(intervalMs) {}

    [[nodiscard]] bool CanShow(const ShowVideoContext& context) override;
    void ShowTips(std::int64_t intervalTime) const;

private:
    std::int64_t lastClickShowVideoStamp = 0;
    std::int64_t showIntervalStamp;
};

// The place for a check on accounts at risk. The server marks none, so every request passes and no window is shown.
class VideoDangerCondition final : public IVideoCondition {
public:
    [[nodiscard]] bool CanShow(const ShowVideoContext&) override { return true; }
    void ShowDangerWindow() const {}
};

// Whether the screen leaves room for an ad below the game.
inline constexpr float kTallScreenRatio = 1.9F;

class IBannerCondition {
public:
    virtual ~IBannerCondition() = default;
    [[nodiscard]] virtual bool CanShow(bool shortScreenForceCancel) const = 0;
};

class ShowBannerCondition final : public IBannerCondition {
public:
    [[nodiscard]] bool CanShow(bool shortScreenForceCancel) const override;
};

class ISplashCondition {
public:
    virtual ~ISplashCondition() = default;
    // The least eCPM that a splash ad must bring, or -1 for no limit.
    [[nodiscard]] virtual float GetMinEcpm() const = 0;
};

// Spares a valuable player cheap splash ads on the account's first day.
class ShowSplashCondition final : public ISplashCondition {
public:
    [[nodiscard]] float GetMinEcpm() const override;
};

class IExpressCondition {
public:
    virtual ~IExpressCondition() = default;
    [[nodiscard]] virtual bool CanShow() const = 0;
    [[nodiscard]] virtual std::string GetNormalCode() const = 0;
};

enum class OpenInterstitialType { Lobby = 1, Reward = 2, Sure = 3 };

class IInterstitialCondition {
public:
    virtual ~IInterstitialCondition() = default;
    [[nodiscard]] virtual std::vector<float> GetShowDelay(OpenInterstitialType type) const = 0;
};

}  // namespace tessaly
