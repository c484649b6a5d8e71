/*
 * Sends requests to the Java host and turns the text of its replies into callbacks, queued events
 * or log lines. Request ties the two halves together: it registers the reply handler, makes the
 * call, and reports a failed call so that the calling method can run its own failure path. Replies
 * are decoded through Read, ReadInteger and ReadFlag, which log what they reject. Requests share
 * the listeners of NativeListener, keyed by reply name.
 */
#include "sdk/bridge/android/base_android_bridge.h"
#include "framework/events/event.h"

#include <fmt/core.h>

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "framework/core/app.h"
#include "framework/core/log_util.h"
#include "framework/events/event_manager.h"
#include "platform/base/record.h"
#include "platform/base/text.h"
#include "sdk/bridge/host_records.h"
#include "sdk/bridge/native_listener.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/host_data.h"
#include "sdk/sdk.h"

// The handshake, the accounts and payments, and what all requests have in common. The host's other services are in
// base_android_bridge_services.cpp.
namespace tessaly {
namespace {

constexpr char kLoginComplete[] = "tavo_jsbridge_logincomplete";
constexpr char kLoginError[] = "tavo_jsbridge_loginerror";

struct AuthReply {
    std::string success;  // As a text, so that no number passes for a flag.
    std::string authCode;

    void Fields(RecordIo& io) { io("success", success)("authCode", authCode); }
};

void FailLogin(const LoginPlatformInfo& info, int code) {
    if (info.LoginError) info.LoginError(code);
}

}  // namespace

void BaseAndroidBridge::init(CompleteDelegate complete) {
    const auto onReply = [this, complete = std::move(complete)](const std::string& text) {
        OnHandshake(text, complete);
    };
    if (!Request("tavo_nativebridge_clientready", {}, "tavo_jsbridge_clientreadyback", onReply)) {
        Sdk::Instance().OnLaunchFailed.Raise();
    }
    // The resume and pause listeners are set up even when the handshake could not be sent.
    initOnShow();
}

void BaseAndroidBridge::OnHandshake(const std::string& text, const CompleteDelegate& complete) {
    const auto data = Read<TavoGlobalData>("init->json解析错误 ", text);
    if (!data) {
        // An unreadable reply fails the launch only while no globalData is held. Once it is set, a
        // repeated reply that cannot be read is logged by Read and otherwise ignored.
        if (!Sdk::Instance().globalData) Sdk::Instance().OnLaunchFailed.Raise();
        return;
    }
    Note("init->宿主初始化成功: ", LoggableSize(text));
    // The caller takes the global data before the config is requested, so a config that arrives at
    // once finds that step done.
    if (complete) complete(*data);

    const auto onConfig = [](const std::string& config) { Sdk::Instance().TakeConfig(config); };
    if (!Request("tavo_jsbridge_getUserConfig", {}, "tavo_jsbridge_userConfigBack", onConfig)) onConfig("");
}

void BaseAndroidBridge::initOnShow() {
    Listen("tavo_jsbridge_onresume", [](const std::string&) { Raise(EventDefine::TAVO_PLATFORM_ONSHOW); });
    Listen("tavo_jsbridge_onpause", [](const std::string&) { Raise(EventDefine::TAVO_PLATFORM_ONHIDE); });
}

void BaseAndroidBridge::LoginPlatform(const LoginPlatformInfo& info) {
    // A login has two possible replies, and only the complete one goes through Request. The error
    // listener is added by hand first, so it is in place when the message leaves.
    Listen(kLoginError, [this, info](const std::string& text) {
        StopListening(kLoginComplete);  // First, since the callback may start another login.
        FailLogin(info, ReadInteger("LoginPlatform->", text).value_or(kUnknownLoginError));
    });
    const auto onComplete = [this, info](const std::string& text) { OnLoginComplete(text, info); };
    if (Request("tavo_jsbridge_loginplatform", {info.PlatformType}, kLoginComplete, onComplete)) return;
    // Request has already dropped the complete listener, so the error one is all that is left to
    // remove.
    StopListening(kLoginError);
    FailLogin(info, kUnknownLoginError);
}

void BaseAndroidBridge::OnLoginComplete(const std::string& text, const LoginPlatformInfo& info) {
    StopListening(kLoginError);
    auto account = Read<PlatformData>("LoginPlatform->json解析错误 ", text);
    if (!account) {
        StopListening(kLoginComplete);
        return FailLogin(info, kUnknownLoginError);
    }
    // The platform comes from the request, whatever type the reply held. The account is bound
    // before LoginSuccess so that the callback finds it in place.
    account->type = info.PlatformType;
    Sdk::Instance().account.BindPlatformData(info.PlatformType, *account);
    if (info.LoginSuccess) info.LoginSuccess(*account);
}

void BaseAndroidBridge::GetAuthCode(std::function<void(const std::string&)> callback) {
    const auto onReply = [this, callback = std::move(callback)](const std::string& code) {
        Note("GetAuthCode->", LoggableSize(code));
        if (callback) callback(code);
    };
    // Request was given a copy of the handler, so onReply can still be run here when the call
    // fails.
    if (!Request("tavo_jsbridge_getAuthCode", {}, "tavo_jsbridge_getAuthCodeCallback", onReply)) onReply("");
}

void BaseAndroidBridge::Auth(const std::string& authInfo, AuthCallback callback) {
    const auto onReply = [this, callback](const std::string& text) {
        const auto reply = Read<AuthReply>("Auth->json解析错误 ", text);
        const bool granted = reply && ReadFlag("Auth->", reply->success);
        // Success needs both the flag and a code. With success "true" and an empty authCode,
        // granted is true but usable is false, so the problem is logged and the callback gets
        // false.
        const bool usable = granted && !reply->authCode.empty();
        if (granted && !usable) LogUnreadable("Auth->", "the code is missing");
        if (callback) callback(usable, usable ? reply->authCode : "");
    };
    if (!Request("jsbridge_auth", {authInfo}, "jsbridge_auth_callback", onReply) && callback) callback(false, "");
}

void BaseAndroidBridge::Pay(const std::string& payInfo, OutcomeCallback callback) {
    RequestOutcome("jsbridge_pay", payInfo, callback);
}

void BaseAndroidBridge::Sign(const std::string& signInfo, OutcomeCallback callback) {
    RequestOutcome("jsbridge_sign", signInfo, callback);
}

// The reply name is derived from the message: "jsbridge_pay" is answered on
// "jsbridge_pay_callback". A second payment therefore takes over the listener of one still
// waiting.
void BaseAndroidBridge::RequestOutcome(const std::string& message, const std::string& order,
                                       const OutcomeCallback& callback) {
    const auto onReply = [this, message, callback](const std::string& text) {
        const bool success = ReadFlag(message + "->", text);
        if (callback) callback(success);
    };
    if (!Request(message, {order}, message + "_callback", onReply) && callback) callback(false);
}

void BaseAndroidBridge::Listen(const std::string& reply, ReplyHandler handler) {
    NativeListener::Instance().AddSingleCallBack(reply, std::move(handler));
}

void BaseAndroidBridge::StopListening(const std::string& reply) {
    NativeListener::Instance().RemoveCallBack(reply);
}

void BaseAndroidBridge::Queue(EventKey event, std::any args) {
    App::GetSystem<IEventManager>()->Dispatch(event, std::move(args));
}

bool BaseAndroidBridge::Request(const std::string& message, java::Arguments arguments, const std::string& reply,
                                ReplyHandler handler) const {
    // Listening comes first because the host may answer before Call returns. It also replaces a
    // handler already waiting under this name, and a failed call does not bring that one back.
    Listen(reply, std::move(handler));
    const bool sent = bridgeAJC.Call(message, arguments);
    if (!sent) StopListening(reply);
    return sent;
}

bool BaseAndroidBridge::Require(const std::string& argument) const {
    if (argument.empty()) LogUtil::LogError(fmt::format("{}参数不能为null", tag));
    return !argument.empty();
}

std::optional<int> BaseAndroidBridge::ReadInteger(std::string_view errorText, std::string_view text) const {
    // The range check keeps a larger number from being narrowed: "3000000000" is an integer but
    // does not fit a 32-bit int, so it is logged and yields nullopt.
    if (const auto number = ParseInteger(text); number && std::in_range<int>(*number)) return static_cast<int>(*number);
    LogUnreadable(errorText, "expected an integer");
    return std::nullopt;
}

bool BaseAndroidBridge::ReadFlag(std::string_view errorText, std::string_view text) const {
    // " TRUE " passes after trimming, while "1" is logged and read as false, so an unexpected
    // reply does not count as a success.
    if (EqualsIgnoringCase(Trim(text), "true")) return true;
    if (!EqualsIgnoringCase(Trim(text), "false")) LogUnreadable(errorText, "expected true or false");
    return false;
}

void BaseAndroidBridge::Note(std::string_view text, std::string_view value) const {
    LogUtil::Log(fmt::format("{}::{}{}", tag, text, value));
}

void BaseAndroidBridge::Warn(std::string_view text) const {
    LogUtil::LogWaring(fmt::format("{}::{}", tag, text));
}

void BaseAndroidBridge::LogUnreadable(std::string_view errorText, std::string_view reason) const {
    LogUtil::LogError(fmt::format("{}::{}{}", tag, errorText, reason));
}

}  // namespace tessaly
