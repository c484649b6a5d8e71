#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/component_singleton.h"
#include "platform/base/delegate.h"

namespace tessaly {

using NativeCallBack = Delegate<void(const std::string& param)>;

// What the log shows in place of a text that may hold a secret: "(12 bytes)".
[[nodiscard]] std::string LoggableSize(std::string_view text);

struct NativeCallData {
    std::string Name;
    bool Once = false;
    int CallIndex = 0;
    NativeCallBack Callback;
};

// Receives the host's messages, texts of the form name(parameter), and calls whatever is registered under the name.
// Parameters carry tokens and device identifiers, so the log shows only their size. Main thread only.
class NativeListener : public ComponentSingleton<NativeListener> {
public:
    static constexpr char TAG[] = "NativeListener";

    // Takes any bytes: what is no message is logged and dropped. One pair of single quotes around the parameter is
    // taken off. A callback's exception ends the delivery and reaches the caller.
    void OnNativeListener(std::string_view str);

    // The newest registration of a name is called first. One made during a delivery waits for the next message.
    void AddCallBack(const std::string& name, NativeCallBack callBack, bool once = false);
    // Replaces every registration of the name.
    void AddSingleCallBack(const std::string& name, NativeCallBack callBack);
    // Removes the registrations equal to `callBack`, or all of the name when it is empty.
    void RemoveCallBack(const std::string& name, const NativeCallBack& callBack = nullptr);

private:
    void OnInit() override { Owner().KeepAcrossScenes(); }
    void OnMessage(std::string_view method, std::string_view text) override;
    void triggerListener(std::string_view funcname, const std::string& param);

    int callIndex = 0;
    std::map<std::string, std::vector<NativeCallData>, std::less<>> callDatas;  // A list may empty, but never goes.
};

}  // namespace tessaly
