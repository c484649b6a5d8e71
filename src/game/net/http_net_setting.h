#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "framework/core/singleton.h"
#include "platform/crypto/crypto.h"

namespace tessaly {

// Where the game server is, and who the player is to it. The launch fills it from the host's data.
class HttpNetSetting : public Singleton<HttpNetSetting> {
public:
    std::string ServerUrl = "http://127.0.0.1:8089/Farrowgate/data/";  // Ends in a slash.
    std::chrono::milliseconds Timeout{5000};
    int GameID = 1001;
    std::string OpenID = "unknown-device";
    std::string MarketingPlatform;
    int ChannelCode = 0;
    std::string TavoUserId;
    std::string TavoDeviceId;
    // Of the bound WeChat account.
    std::string NickName;
    std::string IconUrl;
    bool IsNatureChannel = false;

    // The key that requests are scrambled with; empty until a login has brought one. Memory holds it encrypted.
    [[nodiscard]] std::string SecretKey() const { return codeArray.empty() ? "" : cipher.Decrypt(codeArray); }
    void SetSecretKey(std::string_view key) { codeArray = cipher.Encrypt(key); }

private:
    crypto::Aes cipher;
    std::string codeArray;
};

}  // namespace tessaly
