#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/events/event.h"
#include "platform/base/json.h"
#include "platform/java/static_class.h"
#include "sdk/bridge/host_records.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/host_data.h"

namespace tessaly {

// What the two Android bridges share: the handshake and every message that is not about ads (docs/host.md lists them).
// A request is a static call on the host's class. Its reply comes through the NativeListener, where it takes the place
// of the last request with the same reply name. Nothing times out.
//
// A call that the host cannot take, and a reply that cannot be read, are logged and count as the request's failure.
class BaseAndroidBridge : public IBridgeVariant {
public:
    // What LoginError receives when the host gave no code of its own.
    static constexpr int kUnknownLoginError = -1;

    void init(CompleteDelegate complete) override;
    // Turns the host's resume and pause into TAVO_PLATFORM_ONSHOW and TAVO_PLATFORM_ONHIDE.
    void initOnShow();
    // The code is empty when the host cannot be asked.
    void GetAuthCode(std::function<void(const std::string& code)> callback);

    std::optional<PackageInfo> GetPackInfo(const std::string& packageName) override;
    void CallBridge(const CallBridgeInfo& info) override;
    std::optional<std::string> CallBridgeDirect(const CallBridgeInfo& info) override;
    void ShowToast(const std::string& text) override;
    void Exit() override;
    void Vibrate(int time) override;
    void SetClipboardData(const SetClipboardInfo& info) override;
    std::optional<std::string> GetClipboardData() override;
    void DownloadApp(const DownLoadAppInfo& info) override;
    bool JumpOtherApp(const std::string& appId) override;
    std::optional<std::map<std::string, bool>> CheckAppInstall(const std::vector<std::string>& packageNames) override;
    bool CheckAppInstall(const std::string& packageName) override;
    bool CheckFileIsExist(const std::string& path) override;
    void BanScreenshot() override;
    void OpenScreenshot() override;
    void ShowWeb(const std::string& url) override;
    void InstallAPKByLocalPath(const std::string& path) override;
    std::optional<std::vector<LocalApkFileInfo>> GetLocalAPKFileInfo(std::int64_t beginTime) override;
    void LoginPlatform(const LoginPlatformInfo& info) override;
    void Auth(const std::string& authInfo, AuthCallback callback) override;
    void Pay(const std::string& payInfo, OutcomeCallback callback) override;
    void Sign(const std::string& signInfo, OutcomeCallback callback) override;
    void EnterGameFlag() override;
    void GetABTestGroup(const ABTestGroupInfo& info) override;
    void GetABTestConfig(const ABTestConfigInfo& info) override;
    void ReportTransformLevel(int scene) override;
    void OpenAgreement(const std::string& scene) override;
    void ReportSafeData() override;
    void SyncEcpmAve(float ecpmAve) override;
    std::optional<std::string> GetUserCity() override;
    bool IsAdUser() override;
    bool Logout() override;
    bool FeedBack() override;
    void reportEventByShenCe(const std::string& eventName, const std::string& eventProp) override;
    void ShowCustomtoast(const std::string& message, const std::string& title) override;
    void ShowVideoToast(const std::string& message) override;

protected:
    using ReplyHandler = std::function<void(const std::string& text)>;

    // `tag` begins every line of the bridge's log.
    explicit BaseAndroidBridge(std::string_view tag) : tag(tag) {}

    static void Listen(const std::string& reply, ReplyHandler handler);
    static void StopListening(const std::string& reply);
    // Queues the event with what its key says travels with it.
    template <class Payload>
    static void Raise(BusEvent<Payload> event, std::type_identity_t<Payload> args) {
        Queue(event, std::move(args));
    }
    static void Raise(BusEvent<> event) { Queue(event, {}); }

    // Listens for `reply` and sends `message`. False when the call fails, and then no reply is taken.
    [[nodiscard]] bool Request(const std::string& message, java::Arguments arguments, const std::string& reply,
                               ReplyHandler handler) const;

    // The JSON text as a T. When it is none, or null, `errorText` and the reason are logged, but not the text.
    template <class T>
    [[nodiscard]] std::optional<T> Read(std::string_view errorText, std::string_view text) const {
        try {
            if (auto value = FromJsonText<std::optional<T>>(text)) return value;
            LogUnreadable(errorText, "the value is null");
        } catch (const JsonError& error) {
            LogUnreadable(errorText, error.what());
        }
        return std::nullopt;
    }

    // The same for a call's result, where Java's null is no error.
    template <class T>
    [[nodiscard]] std::optional<T> ReadResult(std::string_view errorText,
                                              const std::optional<std::string>& result) const {
        return result ? Read<T>(errorText, *result) : std::nullopt;
    }

    void Note(std::string_view text, std::string_view value = {}) const;
    void Warn(std::string_view text) const;
    void LogUnreadable(std::string_view errorText, std::string_view reason) const;

    const java::StaticClass bridgeAJC{"com.tavo.hb.bridge.NativeBridge"};

private:
    static void Queue(EventKey event, std::any args);
    void OnHandshake(const std::string& text, const CompleteDelegate& complete);
    void OnLoginComplete(const std::string& text, const LoginPlatformInfo& info);
    void RequestOutcome(const std::string& message, const std::string& order, const OutcomeCallback& callback);

    // False, with an error in the log, for an empty argument.
    [[nodiscard]] bool Require(const std::string& argument) const;
    [[nodiscard]] std::optional<int> ReadInteger(std::string_view errorText, std::string_view text) const;
    // Anything but "true" and "false", in any letter case, is logged and counts as false.
    [[nodiscard]] bool ReadFlag(std::string_view errorText, std::string_view text) const;

    std::string_view tag;
    int callbridgeIndex = 0;
};

}  // namespace tessaly
