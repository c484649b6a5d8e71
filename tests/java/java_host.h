#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/java/connection.h"
#include "platform/java/static_class.h"

namespace tessaly {

using Texts = std::vector<std::string>;

// The test host of host/, fresh, and connected to the game for as long as this lives. The first one starts the
// process's Java machine, with -Xcheck:jni; a warning of that machine fails the running test.
class JavaHost {
public:
    JavaHost();
    ~JavaHost();

    // Makes the host reply by itself. Until then it only takes calls.
    void Serve(const std::string& serverUrl, int channel) const { control.Call("serve", {serverUrl, channel}); }
    // What the method returns; null or false until it is set.
    void SetResult(std::string_view method, std::string_view text) const { control.Call("setResult", {method, text}); }
    // Makes the method throw.
    void Break(std::string_view method) const { control.Call("breakMethod", {method}); }

    // Sends name(parameter) from another thread. It arrives in the next frame.
    void Send(const std::string& name, const std::string& parameter) const;
    // The calls since the last time: "name('text', true, 1, 1.5f)".
    Texts TakeCalls() const;

    const java::StaticClass control{"com.tavo.hb.bridge.TestHost"};

private:
    java::Connection connection;
};

}  // namespace tessaly
