#pragma once

#include <map>
#include <string>

#include "framework/events/event.h"
#include "sdk/bridge/host_records.h"
#include "sdk/host_data.h"

namespace tessaly {

// The player's accounts on outside login platforms, and the ad figures that the game server keeps about the player.
class IAccount {
public:
    virtual ~IAccount() = default;

    virtual void LoginPlatform(const LoginPlatformInfo& info) = 0;
    // The account bound under `type` in this run, or null.
    [[nodiscard]] virtual const PlatformData* GetPlatformData(const std::string& type) const = 0;

    // The ad network's measures of the player's worth, not money that the player is shown or paid.
    [[nodiscard]] virtual double EcpmAve() const = 0;
    virtual void SetEcpmAve(double value) = 0;
    [[nodiscard]] virtual int TodayVideoCount() const = 0;
    virtual void SetTodayVideoCount(int value) = 0;
    [[nodiscard]] virtual double ROI() const = 0;
    virtual void SetROI(double value) = 0;

    // No host keeps such data, so none of the callbacks is ever called.
    virtual void GetBigData(const BigDataInfo& info) = 0;
};

// The account as the SDK and its bridges fill it. Nothing here is saved.
class UserAccount final : public IAccount {
public:
    static constexpr char TAG[] = "UserAccount";
    // The average eCPM assumed until the server has sent one.
    static constexpr double kInitialEcpm = 29.9;

    void init();
    // Replaces the account bound under `type`, and raises TAVO_LOGINPLATFORM_SUCCESS.
    void BindPlatformData(const std::string& type, PlatformData platformData);

    void LoginPlatform(const LoginPlatformInfo& info) override;
    [[nodiscard]] const PlatformData* GetPlatformData(const std::string& type) const override;
    [[nodiscard]] double EcpmAve() const override { return ecpmAve; }
    void SetEcpmAve(double value) override { ecpmAve = value; }
    [[nodiscard]] int TodayVideoCount() const override { return videoCount; }
    void SetTodayVideoCount(int value) override { videoCount = value; }
    [[nodiscard]] double ROI() const override { return roi; }
    void SetROI(double value) override { roi = value; }
    void GetBigData(const BigDataInfo& info) override;

private:
    std::map<std::string, PlatformData> platformDatas;
    double ecpmAve = 0;
    int videoCount = 0;
    double roi = 0;
};

namespace EventDefine {

// The host has bound the player's account.
inline constexpr BusEvent<> TAVO_LOGINPLATFORM_SUCCESS{800};

}  // namespace EventDefine

}  // namespace tessaly
