#pragma once

#include "framework/events/event.h"
#include "ui/bindings/fui_winSignIn.h"
#include "ui/bindings/fui_winSignRule.h"
#include "ui/window.h"

namespace tessaly {

// No opener passes it at present.
struct ShowSignInData {
    bool isHideInterstitial = false;
};

// The seven days of the sign-in. The day that is due is signed by a tap on it or on the button.
class WinSignIn final : public Window<fui_winSignIn> {
public:
    // Fetches the page and shows it.
    void UpdateData();

private:
    void OnInitialize() override;
    void AddEvent() override;
    void OnShow() override;

    void Refresh();
    void RenderDay(int index, toolkit::Component& row);
    void ShowTip();
    void OnClickSign();
    void Sign();

    bool signing = false;
};

class WinSignRule final : public Window<fui_winSignRule> {
private:
    void OnInitialize() override;
};

namespace EventDefine {

// Asks an open sign-in window to ask for its page again. Nothing raises it.
inline constexpr BusEvent<> UPDATE_SIGNIN{1300};

}  // namespace EventDefine

}  // namespace tessaly
