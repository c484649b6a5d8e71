#pragma once

#include <cstdint>
#include <string>

#include "framework/events/event.h"
#include "ui/bindings/fui_loadingscene.h"
#include "ui/window.h"

namespace tessaly {

// The first screen. It links to the agreements, and it waits a limited time for the host's splash ad; when that wait
// is over it raises TAVO_LAUNCH_SPLASHAD_OVER, once.
class LoadingScene final : public SceneWindow<fui_loadingscene> {
private:
    void OnInitialize() override;
    void AddEvent() override;
    void OnShow() override;

    void StartSplashWait();
    void WaitFor(std::int64_t seconds);
    void OnUmsConfig();
    void OnSplashShowBack(const std::string& step);
    void NoSplashBack();
    void StopTimer();
    void LaunchAdOver();

    void PlaySpine();
    void OnSelectClick();
    static void OnProtocolClick();
    static void OnConcealClick();
    void OnLoginClick();

    int maxDelayTime = 10;  // Seconds.
    int countDownTimer = 0;
    bool awaitsConfig = false;
    bool launchSplashOver = false;
    std::int64_t showTimeStramp = 0;  // Unix seconds.
};

namespace EventDefine {

// The launch's splash is over.
inline constexpr BusEvent<> TAVO_LAUNCH_SPLASHAD_OVER{807};

}  // namespace EventDefine

}  // namespace tessaly
