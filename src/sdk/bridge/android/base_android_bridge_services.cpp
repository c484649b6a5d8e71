/*
 * Passes the game's commands, toasts, clipboard, downloads, file checks and experiment lookups to
 * the Java host. Questions the host can answer at once use the value returned by the call, read as
 * a flag, a text or JSON. Those answered later register a listener before the call. Under a fixed
 * reply name a newer request replaces the older one, while names ending in an index or experiment
 * id let several wait together.
 */
#include <fmt/core.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/record.h"
#include "platform/engine/engine.h"
#include "sdk/bridge/android/base_android_bridge.h"
#include "sdk/bridge/host_records.h"
#include "sdk/bridge/native_listener.h"
#include "sdk/bridge/platform_bridge_interface.h"

namespace tessaly {
namespace {

// A CallBridgeInfo as the host reads it.
struct Command {
    // The index is given apart from info because CallBridge numbers commands with its own counter,
    // while CallBridgeDirect passes info.index on. An empty parameter stays unset instead of being
    // stored as an empty text.
    Command(const CallBridgeInfo& info, int index) : cmd(info.cmd), index(index) {
        if (!info.param.empty()) param = info.param;
    }

    std::string cmd;
    std::optional<std::string> param;
    int index;
    RawJson success;  // A callback has no JSON form, so this is always null.

    void Fields(RecordIo& io) { io("cmd", cmd)("param", param)("index", index)("Success", success); }
};

}  // namespace

std::optional<PackageInfo> BaseAndroidBridge::GetPackInfo(const std::string& packageName) {
    const auto result = bridgeAJC.CallForText("tavo_jsbridge_getPackInfo", {packageName});
    // A missing result is read as JSON null, so that Read logs it as an error; ReadResult would
    // return nullopt silently.
    return Read<PackageInfo>("getPackInfo->json解析错误 ", result.value_or("null"));
}

// Only the host knows what a command's parameter and answer hold, so neither is logged.
void BaseAndroidBridge::CallBridge(const CallBridgeInfo& info) {
    // The counter is both in the reply name and in the command. At 3, the host receives index 3
    // and answers on "tavo_jsbridge_callbridgeback_3", so commands in flight keep separate
    // handlers.
    const std::string reply = fmt::format("tavo_jsbridge_callbridgeback_{}", callbridgeIndex);
    const auto onReply = [this, reply, success = info.Success](const std::string& text) {
        Note(reply + "->参数: ", LoggableSize(text));
        if (success) success(text);
    };
    const std::string command = ToJsonText(Command(info, callbridgeIndex));
    // The counter moves on only after a call that was sent. A failed one has dropped its listener,
    // so its number can be used again.
    if (Request("tavo_jsbridge_callbridge", {command}, reply, onReply)) ++callbridgeIndex;
}

std::optional<std::string> BaseAndroidBridge::CallBridgeDirect(const CallBridgeInfo& info) {
    // The answer is the call's own result, so no listener is needed and callbridgeIndex is left
    // alone.
    auto result = bridgeAJC.CallForText("tavo_jsbridge_callbridgedirect", {ToJsonText(Command(info, info.index))});
    Note("callBridgeDirect->参数: ", info.cmd + " result:" + LoggableSize(result.value_or("")));
    return result;
}

void BaseAndroidBridge::ShowToast(const std::string& text) {
    if (text.empty()) return Warn("ShowToast->传入数据为null");
    Note("ShowToast->", text);
    bridgeAJC.Call("tavo_jsbridge_showtoast", {text});
}

void BaseAndroidBridge::ShowCustomtoast(const std::string& message, const std::string& title) {
    if (!Require(message) || !Require(title)) return;
    Note("ShowCustomtoast->", message);
    bridgeAJC.Call("tavo_jsbridge_showCustomtoast", {message, title});
}

void BaseAndroidBridge::ShowVideoToast(const std::string& message) {
    if (!Require(message)) return;
    Note("ShowVideoToast->", message);
    bridgeAJC.Call("tavo_jsbridge_showVideoToast", {message});
}

void BaseAndroidBridge::Exit() {
    // The engine is asked to quit only when the host cannot take the call; otherwise the exit is
    // left to the host.
    if (!bridgeAJC.Call("tavo_jsbridge_exitgame", {"0"})) engine::Engine::Current().RequestQuit();
}

void BaseAndroidBridge::Vibrate(int time) {
    bridgeAJC.Call("tavo_jsbridge_vibrate", {std::to_string(time)});
}

void BaseAndroidBridge::SetClipboardData(const SetClipboardInfo& info) {
    const auto onReply = [this, success = info.Success, fail = info.Fail](const std::string& text) {
        if (text == "success" || text == "fail") {
            Note("SetClipboardData: ", text);
        } else {
            LogUnreadable("SetClipboardData: ", "expected success or fail");
        }
        if (text == "success") ShowToast("复制成功");
        // Anything but "success" picks the Fail callback, so an unknown reply is logged above and
        // still settles the request.
        if (const auto& callback = text == "success" ? success : fail) callback();
    };
    // A failed call runs the same handler with "fail", so the caller hears of it through Fail and
    // no toast is shown.
    if (!Request("tavo_jsbridge_setclipboarddata", {info.data}, "tavo_jsbridge_clipback", onReply)) onReply("fail");
}

std::optional<std::string> BaseAndroidBridge::GetClipboardData() {
    return bridgeAJC.CallForText("tavo_jsbridge_getClipboardContent");
}

void BaseAndroidBridge::DownloadApp(const DownLoadAppInfo& info) {
    // Neither handler captures the request; both work from the reply's text alone. A second
    // download can thus replace these listeners without losing the events of the first.
    const auto onFailure = [this](const std::string& appId) {
        Note("DownloadApp::downloadFail appid ", appId);
        Raise(EventDefine::TAVO_PLATFORM_DOWNLOADAPP_FAIL, appId);
    };
    Listen("tavo_jsbridge_downloadfail", onFailure);
    Listen("tavo_jsbridge_downloadprogress", [this](const std::string& text) {
        Note("DownloadApp::Progress-> ", text);
        const auto progress =
            Read<DownLoadAppProgressInfo>("tavo_jsbridge_downloadprogress->(error)json解析错误 ", text);
        if (progress) Raise(EventDefine::TAVO_PLATFORM_DOWNLOADAPP_PROGRESS, *progress);
    });
    const std::string request = ToJsonText(info);
    Note("DownloadApp-> ", request);
    // When the call fails, no reply brings an app id, so the request's own is used to raise the
    // same event.
    if (!bridgeAJC.Call("tavo_jsbridge_downloadgame", {request})) onFailure(info.appid);
}

bool BaseAndroidBridge::JumpOtherApp(const std::string& appId) {
    return Require(appId) && bridgeAJC.CallForFlag("tavo_jsbridge_jumpotherapp", {appId});
}

// Nullopt stands for an empty list, a null result and an unreadable one alike, so callers cannot
// take it to mean that nothing is installed.
std::optional<std::map<std::string, bool>> BaseAndroidBridge::CheckAppInstall(
    const std::vector<std::string>& packageNames) {
    if (packageNames.empty()) {
        Warn("CheckAppInstall-> 包名为null");
        return std::nullopt;
    }
    const auto result = bridgeAJC.CallForText("tavo_jsbridge_checkappinstall", {ToJsonText(packageNames)});
    return ReadResult<std::map<std::string, bool>>("CheckAppInstall->json解析错误 ", result);
}

bool BaseAndroidBridge::CheckAppInstall(const std::string& packageName) {
    return bridgeAJC.CallForFlag("tavo_jsbridge_checkAppIsInstall", {packageName});
}

bool BaseAndroidBridge::CheckFileIsExist(const std::string& path) {
    return bridgeAJC.CallForFlag("tavo_jsbridge_checkFileIsExist", {path});
}

void BaseAndroidBridge::BanScreenshot() {
    Note("banScreenshot->: ");
    // Both screenshot methods send this one message, and just the flag tells them apart: true
    // here, false in OpenScreenshot.
    bridgeAJC.Call("tavo_jsbridge_openScreenshot", {true});
}

void BaseAndroidBridge::OpenScreenshot() {
    Note("openScreenshot->: ");
    bridgeAJC.Call("tavo_jsbridge_openScreenshot", {false});
}

void BaseAndroidBridge::ShowWeb(const std::string& url) {
    if (Require(url)) bridgeAJC.Call("tavo_jsbridge_showWeb", {url});
}

void BaseAndroidBridge::InstallAPKByLocalPath(const std::string& path) {
    if (Require(path)) bridgeAJC.Call("tavo_jsbridge_installapkbypath", {path});
}

std::optional<std::vector<LocalApkFileInfo>> BaseAndroidBridge::GetLocalAPKFileInfo(std::int64_t beginTime) {
    const auto result = bridgeAJC.CallForText("tavo_jsbridge_getdownloadapkinfo", {std::to_string(beginTime)});
    Note("getAPKDownloadInfo->: ", result.value_or(""));
    return ReadResult<std::vector<LocalApkFileInfo>>("getAPKDownloadInfo->json解析错误 ", result);
}

void BaseAndroidBridge::EnterGameFlag() {
    bridgeAJC.Call("tavo_jsbridge_enterGame");
}

void BaseAndroidBridge::GetABTestGroup(const ABTestGroupInfo& info) {
    if (!Require(info.experimentId)) return;
    // The experiment id ends the reply name, so requests for different experiments do not displace
    // each other; a repeat for the same one does.
    Listen("tavo_jsbridge_getabtestgroupback_" + info.experimentId, [this, info](const std::string& text) {
        Note("tavo_jsbridge_getabtestgroupback_->: ", info.experimentId + " " + text);
        const auto group = ReadInteger("getABTestGroup->", text);
        if (group && info.Success) info.Success(*group);
    });
    bridgeAJC.Call("tavo_jsbridge_getABTestGroup", {info.experimentId});
    Note("getABTestGroup->: ", info.experimentId);
}

void BaseAndroidBridge::GetABTestConfig(const ABTestConfigInfo& info) {
    // Config requests share this one reply name, so a newer request takes over from one still
    // waiting, whose Success is then not run.
    Listen("tavo_jsbridge_getabtestconfigback", [this, info](const std::string& text) {
        Note("tavo_jsbridge_getabtestconfigback->: ", text);
        const auto experiments = Read<std::vector<ABTestConfigBean>>("GetABTestConfig->json解析错误 ", text);
        if (experiments && info.Success) info.Success(*experiments);
    });
    bridgeAJC.Call("tavo_jsbridge_getABTestConfig");
    Note("GetABTestConfig->: ");
}

void BaseAndroidBridge::ReportTransformLevel(int scene) {
    bridgeAJC.Call("tavo_jsbridge_reporttransformlevel", {scene});
}

void BaseAndroidBridge::OpenAgreement(const std::string& scene) {
    if (Require(scene)) bridgeAJC.Call("tavo_jsbridge_openAgreement", {scene});
}

void BaseAndroidBridge::ReportSafeData() {
    bridgeAJC.Call("tavo_jsbridge_reportCashSafeData");
}

void BaseAndroidBridge::SyncEcpmAve(float ecpmAve) {
    bridgeAJC.Call("tavo_jsbridge_syncEcpmAve", {ecpmAve});
}

std::optional<std::string> BaseAndroidBridge::GetUserCity() {
    return bridgeAJC.CallForText("tavo_jsbridge_getUserCity");
}

bool BaseAndroidBridge::IsAdUser() {
    return bridgeAJC.CallForFlag("tavo_jsbridge_checkIsAdUser");
}

bool BaseAndroidBridge::Logout() {
    return bridgeAJC.CallForFlag("tavo_jsbridge_logout");
}

bool BaseAndroidBridge::FeedBack() {
    return bridgeAJC.CallForFlag("tavo_jsbridge_feedback");
}

void BaseAndroidBridge::reportEventByShenCe(const std::string& eventName, const std::string& eventProp) {
    // The event is logged before its name is checked, so a nameless one leaves a trace and an
    // error but is not sent. Empty properties are passed on.
    Note("reportEvent->打点数据上报:", eventName + " : " + eventProp);
    if (Require(eventName)) bridgeAJC.Call("tavo_jsbridge_reportEvent_ShenCe", {eventName, eventProp});
}

}  // namespace tessaly
