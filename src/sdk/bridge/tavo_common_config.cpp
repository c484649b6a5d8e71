#include "sdk/bridge/tavo_common_config.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "framework/core/log_util.h"
#include "framework/persistence/save_util.h"
#include "platform/base/file.h"
#include "platform/base/text.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/engine.h"
#include "sdk/host_data.h"
#include "sdk/tavo.h"

namespace tessaly::TavoCommonConfig {
namespace {

constexpr char kLocalServerUrl[] = "http://127.0.0.1:8089/Farrowgate/data/";
constexpr char kPlayerIdFile[] = "/player-id";
constexpr char kRemoteConfigResource[] = "Sdk/RemoteConfig";

// Longer than any id that the game draws, by far.
constexpr std::size_t kLongestPlayerId = 128;

bool IsPlausiblePlayerId(std::string_view id) {
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7f; };
    return !id.empty() && id.size() <= kLongestPlayerId && std::ranges::none_of(id, isControl) &&
           ToUtf8(ToUtf16(id)) == id;
}

// The server knows the player by this id alone, so it has a file of its own and does not wait for the next save. A
// file that holds no plausible id is kept aside, and a new player begins.
std::string PlayerId() {
    const std::string path = engine::Engine::Current().PersistentDataPath() + kPlayerIdFile;
    std::string fresh = fmt::format("dev-{:016x}", engine::Rng().Next());
    try {
        std::string saved(FileExists(path) ? Trim(ReadFile(path)) : "");
        if (IsPlausiblePlayerId(saved)) return saved;
        if (!saved.empty()) {
            LogUtil::LogError("TavoCommonConfig::PlayerId->the saved id is no id, so a new player begins" +
                              SaveUtil::SetAside(path, SaveUtil::Keep::Move));
            if (FileExists(path)) return fresh;  // Not to be written over, as it could not be kept.
        }
        WriteFile(path, fresh + "\n");
    } catch (const std::system_error& error) {
        LogUtil::LogError(fmt::format("TavoCommonConfig::PlayerId->this run plays as a new player: {}", error.what()));
    }
    return fresh;
}

}  // namespace

TavoGlobalData DEBUG_GLOBALDATA() {
    const std::string& serverUrl = Tavo::Settings().serverUrl;
    const std::string playerId = PlayerId();
    return {.debug = true,
            .gameid = "1001",
            .gameName = "Tessaly",
            .versionCode = "0.0.0",
            .userId = playerId,
            .deviceId = playerId,
            .signatureD = "123",
            .marketingPlatform = "开发者电脑",
            .gameserverurl = serverUrl.empty() ? kLocalServerUrl : serverUrl,
            .oaid = "111"};
}

PlatformData DebugPlatform() {
    return {.openId = "dev-open-id",
            .unionId = "dev-union-id",
            .userInfo = {.nickName = "测试玩家", .iconUrl = "ui://A_Common/UI_0_icon_app"}};
}

std::string DebugRemoteConfig() {
    if (const auto& given = Tavo::Settings().remoteConfig) return *given;
    return engine::Resources().Read(kRemoteConfigResource).value_or("");
}

}  // namespace tessaly::TavoCommonConfig
