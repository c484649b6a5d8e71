#pragma once

#include <optional>
#include <string>

#include "platform/base/lifetime.h"
#include "sdk/account.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/rule/rule.h"
#include "sdk/tavo_config.h"

namespace tessaly {

// What the rules with configured units share: the list, kept up with the remote configuration, and the load-ahead
// that waits for it.
class UnitRule {
public:
    UnitRule(IPlatformBridge& bridge, const TavoConfig& config) : bridge(bridge), config(config) {}
    virtual ~UnitRule() = default;

    // Reads the configuration now and after each later delivery.
    void init();

protected:
    [[nodiscard]] virtual std::optional<AdUnits> ReadUnits() const = 0;
    virtual void Load(const std::string& code) = 0;

    // Loads the first unit: now, or as soon as there is one.
    void LoadAhead();

    [[nodiscard]] const AdUnits& Units() const { return defaultlist; }
    // The first unit for a position outside the list; null when the list is empty.
    [[nodiscard]] const ConfigAdBean* UnitAt(int position) const;

    IPlatformBridge& bridge;
    const TavoConfig& config;

private:
    enum class PreloadState { NotAsked, Waiting, Issued };

    void OnConfig();

    AdUnits defaultlist;
    PreloadState preloadstate = PreloadState::NotAsked;
    Lifetime subscription;
};

class BannerRule final : public IBannerRule, public UnitRule {
public:
    using UnitRule::UnitRule;

    void PreLoad() override { LoadAhead(); }
    void Show(const BannerAdInfo& info) override;
    void CloseAll() override;

private:
    [[nodiscard]] std::optional<AdUnits> ReadUnits() const override { return config.getBannerIdList(); }
    void Load(const std::string& code) override;
};

class ExpressRule final : public IExpressRule, public UnitRule {
public:
    using UnitRule::UnitRule;

    void PreLoad() override { LoadAhead(); }
    void Show(const ExpressAdInfo& info) override;
    void CloseAll() override;

private:
    [[nodiscard]] std::optional<AdUnits> ReadUnits() const override { return config.getExpressIdList(); }
    void Load(const std::string& code) override;
};

// Picks the first unit that serves the player's average eCPM, else the last one.
class InterstitialRule final : public IInterstitialRule, public UnitRule {
public:
    InterstitialRule(IPlatformBridge& bridge, const TavoConfig& config, const IAccount& account)
        : UnitRule(bridge, config), account(account) {}

    void PreLoad() override { LoadAhead(); }
    void Show(const InterstitialAdInfo& info) override;
    void ShowByPosition(int positionId) override;
    void CloseAll() override;

private:
    [[nodiscard]] std::optional<AdUnits> ReadUnits() const override { return config.getInterstitialIdList(); }
    void Load(const std::string& code) override;

    const IAccount& account;
};

class RewardRule final : public IRewardRule, public UnitRule {
public:
    using UnitRule::UnitRule;

    void PreLoad() override { LoadAhead(); }
    void Show(const RewardAdInfo& info) override;
    void ShowByPosition(int positionId, const RewardAdInfo& info) override;

private:
    [[nodiscard]] std::optional<AdUnits> ReadUnits() const override { return config.getRewardVedioIdList(); }
    // The host loads rewarded videos by itself.
    void Load(const std::string&) override {}
};

class FullVideoRule final : public IFullVideoRule {
public:
    void PreLoad() override;
    void Show(const FullVideoAdInfo& info) override;
};

}  // namespace tessaly
