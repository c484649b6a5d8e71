/*
 * Turns the delivered text into a JSON object and answers typed lookups in it. setConfigString()
 * replaces the object only after a full parse and then raises the event on which the ad rules read
 * their lists again. The getters go through Get() and Find(), so an absent key gives nothing
 * quietly, while a value of the wrong shape also leaves an error in the log.
 */
#include "sdk/tavo_config.h"

#include <fmt/core.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/app.h"
#include "framework/core/log_util.h"
#include "framework/events/event_manager.h"
#include "platform/base/json.h"

namespace tessaly {

const Json* ITavoConfig::Find(std::string_view key) const {
    const Json* config = ConfigJObject();
    if (config == nullptr) return nullptr;
    const auto found = config->find(std::string(key));
    // A JSON null counts as an absent key, so callers have one case to handle.
    return found == config->end() || found->is_null() ? nullptr : &*found;
}

void ITavoConfig::LogUnreadable(std::string_view errorText, std::string_view key, const JsonError& error) {
    LogUtil::LogError(fmt::format("{} {}: {}", errorText, key, error.what()));
}

TavoConfig::TavoConfig() = default;

TavoConfig::~TavoConfig() = default;

void TavoConfig::setGameId(std::string id) {
    gameId = std::move(id);
}

void TavoConfig::setConfigString(const std::string& configstr) {
    // The text is made for this player by an outside service, so only its size is logged.
    LogUtil::Log(fmt::format("TavoConfig::setConfigString->({} bytes)", configstr.size()));
    // An empty text leaves even `configString` as it was, whereas an unreadable one is stored
    // there before parsing.
    if (configstr.empty()) {
        LogUtil::LogWaring("TavoConfig::setConfigString->config数据为null");
        return;
    }
    configString = configstr;
    try {
        Json parsed = ParseJson(configstr);
        // Valid JSON such as [1] or 5 gets this far. Throwing here sends it down the same path as
        // a syntax error, before the old object is touched.
        if (!parsed.is_object()) throw JsonError("the configuration is not an object");
        configJOBJ = std::make_unique<const Json>(std::move(parsed));
    } catch (const JsonError& error) {
        LogUtil::LogError(fmt::format("TavoConfig::setConfigString->Json解析失败 {}", error.what()));
        return;
    }
    // Raised last, because the listeners read the new object.
    App::GetSystem<IEventManager>()->Dispatch(EventDefine::TAVO_UMSCONFIG_SUCCESS,
                                              std::string("TAVO_UMSCONFIG_SUCCESS"));
}

std::optional<AdUnits> TavoConfig::getRewardVedioIdList(std::string_view idname) const {
    // Only a missing or null key falls back to "rewardads". A key that is present but holds no
    // list of units is logged and gives nothing.
    const bool named = !idname.empty() && Find(idname) != nullptr;
    return Get<AdUnits>(named ? idname : "rewardads", "TavoConfig::getRewardVedioIdList->解析出错");
}

std::optional<AdUnits> TavoConfig::getBannerIdList() const {
    return Get<AdUnits>("bannerads", "TavoConfig::getBannerIdList->解析出错");
}

std::optional<AdUnits> TavoConfig::getInterstitialIdList() const {
    return Get<AdUnits>("interstitialads", "TavoConfig::getInterstitialIdList->解析出错");
}

std::optional<AdUnits> TavoConfig::getExpressIdList() const {
    return Get<AdUnits>("expressads", "TavoConfig::getExpressIdList->解析出错");
}

std::optional<ConfigAdBean> TavoConfig::getHotSplashId() const {
    return Get<ConfigAdBean>("splashads_hot", "TavoConfig::getSplashId->解析出错");
}

}  // namespace tessaly
