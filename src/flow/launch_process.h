#pragma once

#include <any>

#include "framework/events/event.h"
#include "framework/process/process_manager.h"

namespace tessaly {

struct PlatformData;

// The first process: it starts the SDK, takes the host's launch data into the server settings, and hands over to
// MainProcess.
class LaunchProcess final : public ProcessBase {
public:
    void OnEnter(const std::any& context) override;

    // For a launch that logs in to an account platform first. The present one does not.
    static void OnLoginSuccess(const PlatformData* platformData);
    static void OnLoginFailed();

private:
    static void AndroidInitialize();
    static void LoginWeiXin();
    static void OnAndroidInitialized();
};

namespace EventDefine {

// The host's data is there, and the launch goes on.
inline constexpr BusEvent<> WeiXinLoginCompleted{0};

}  // namespace EventDefine

}  // namespace tessaly
