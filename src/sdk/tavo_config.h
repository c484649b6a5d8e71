#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/events/event.h"
#include "platform/base/json.h"
#include "platform/base/record.h"

namespace tessaly {

// One ad unit of the remote configuration.
struct ConfigAdBean {
    std::string code;
    double ecpm = 0;  // The highest average eCPM that the unit serves; below zero it serves any.

    void Fields(RecordIo& io) { io("code", code)("ecpm", ecpm); }
};

using AdUnits = std::vector<ConfigAdBean>;

// The remote configuration: a JSON object that arrives some time after the host data, and may arrive again.
// Each delivery raises TAVO_UMSCONFIG_SUCCESS and ends the life of every pointer handed out before it.
class ITavoConfig {
public:
    virtual ~ITavoConfig() = default;

    [[nodiscard]] virtual const std::string& GameId() const = 0;
    // The last good configuration, always an object; null until one has arrived.
    [[nodiscard]] virtual const Json* ConfigJObject() const = 0;
    // The last text received, good or not.
    [[nodiscard]] virtual const std::optional<std::string>& ConfigString() const = 0;
    [[nodiscard]] virtual std::optional<ConfigAdBean> getHotSplashId() const = 0;

    // The value of a top-level key; null without a configuration, without the key, or when the value is null.
    [[nodiscard]] const Json* Find(std::string_view key) const;

    // That value as a number, text, record or container. Nothing when there is none, and nothing, with an error in
    // the log that begins with `errorText`, when it is no T.
    template <class T>
    [[nodiscard]] std::optional<T> Get(std::string_view key,
                                       std::string_view errorText = "TavoConfig::Get->解析出错") const {
        std::optional<T> value;
        try {
            if (const Json* json = Find(key)) ReadJson(*json, value);
        } catch (const JsonError& error) {
            LogUnreadable(errorText, key, error);
            return std::nullopt;
        }
        return value;
    }

private:
    static void LogUnreadable(std::string_view errorText, std::string_view key, const JsonError& error);
};

// The configuration as the bridges fill it and the ad rules read it.
class TavoConfig final : public ITavoConfig {
public:
    static constexpr char TAG[] = "TavoConfig";

    TavoConfig();
    ~TavoConfig() override;

    void setGameId(std::string id);
    // A text that is empty or no JSON object is logged, raises nothing, and leaves the last good configuration in use.
    void setConfigString(const std::string& configstr);

    // The units under `idname` when there is such a key, else those under "rewardads".
    [[nodiscard]] std::optional<AdUnits> getRewardVedioIdList(std::string_view idname = {}) const;
    [[nodiscard]] std::optional<AdUnits> getBannerIdList() const;
    [[nodiscard]] std::optional<AdUnits> getInterstitialIdList() const;
    [[nodiscard]] std::optional<AdUnits> getExpressIdList() const;

    [[nodiscard]] const std::string& GameId() const override { return gameId; }
    [[nodiscard]] const Json* ConfigJObject() const override { return configJOBJ.get(); }
    [[nodiscard]] const std::optional<std::string>& ConfigString() const override { return configString; }
    [[nodiscard]] std::optional<ConfigAdBean> getHotSplashId() const override;

private:
    std::string gameId;
    std::unique_ptr<const Json> configJOBJ;
    std::optional<std::string> configString;
};

namespace EventDefine {

// The remote configuration has arrived. It carries its own name.
inline constexpr BusEvent<std::string> TAVO_UMSCONFIG_SUCCESS{801};

}  // namespace EventDefine

}  // namespace tessaly
