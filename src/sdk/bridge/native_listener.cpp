#include "sdk/bridge/native_listener.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/log_util.h"

namespace tessaly {
namespace {

// In a garbled message anything may stand before the first "(", so only what looks like a host's name is shown.
std::string LoggableName(std::string_view name) {
    constexpr std::size_t kLongestName = 128;
    const auto isNameCharacter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    };
    const bool isName = (name.starts_with("tavo_") || name.starts_with("jsbridge_")) && name.size() <= kLongestName &&
                        std::ranges::all_of(name, isNameCharacter);
    return isName ? std::string(name) : LoggableSize(name);
}

std::string_view Unquoted(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.front() == '\'' && text.back() == '\'';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

}  // namespace

std::string LoggableSize(std::string_view text) {
    return fmt::format("({} bytes)", text.size());
}

void NativeListener::OnMessage(std::string_view method, std::string_view text) {
    if (method == "OnNativeListener") return OnNativeListener(text);
    LogUtil::LogWaring(fmt::format("NativeListener::OnMessage->there is no method {}", method));
}

void NativeListener::OnNativeListener(std::string_view str) {
    LogUtil::Log("NativeListener::OnNativeListener->" + LoggableSize(str));
    const std::size_t open = str.find('(');
    const std::size_t close = str.rfind(')');
    if (open == str.npos || close == str.npos || close < open) {
        LogUtil::LogWaring("NativeListener::OnNativeListener->解析错误,没有匹配 " + LoggableSize(str));
        return;
    }
    const std::string_view name = str.substr(0, open);
    const std::string param(Unquoted(str.substr(open + 1, close - open - 1)));
    LogUtil::Log(fmt::format("NativeListener::OnNativeListener->funcname: {} param:{}", LoggableName(name),
                             LoggableSize(param)));
    triggerListener(name, param);
}

void NativeListener::triggerListener(std::string_view funcname, const std::string& param) {
    const auto found = callDatas.find(funcname);
    if (found == callDatas.end()) {
        LogUtil::LogWaring("NativeListener::triggerListener->方法未注册 " + LoggableName(funcname));
        return;
    }
    // Callbacks change the list, so walk a copy and pass over the entries that have gone meanwhile.
    std::vector<NativeCallData>& live = found->second;
    for (const NativeCallData& entry : std::vector<NativeCallData>(live.rbegin(), live.rend())) {
        const auto place = std::ranges::find(live, entry.CallIndex, &NativeCallData::CallIndex);
        if (place == live.end()) continue;
        if (entry.Once) live.erase(place);
        if (entry.Callback) entry.Callback(param);
    }
}

void NativeListener::AddCallBack(const std::string& name, NativeCallBack callBack, bool once) {
    callDatas[name].push_back({.Name = name, .Once = once, .CallIndex = callIndex++, .Callback = std::move(callBack)});
    LogUtil::Log("NativeListener::AddCallBack->" + name);
}

void NativeListener::AddSingleCallBack(const std::string& name, NativeCallBack callBack) {
    RemoveCallBack(name);
    AddCallBack(name, std::move(callBack));
}

void NativeListener::RemoveCallBack(const std::string& name, const NativeCallBack& callBack) {
    const auto found = callDatas.find(name);
    if (found == callDatas.end()) return;
    const auto matches = [&](const NativeCallData& entry) { return !callBack || entry.Callback == callBack; };
    for (auto removed = std::erase_if(found->second, matches); removed > 0; --removed) {
        LogUtil::Log("NativeListener::RemoveCallBack->" + name);
    }
}

}  // namespace tessaly
