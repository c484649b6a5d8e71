#pragma once

#include <functional>

#include "platform/engine/geometry.h"
#include "protocol/money.h"
#include "ui/bindings/fui_winGetRewardOld.h"
#include "ui/window.h"

namespace tessaly {

// Describes a reward for a window of its own. No window takes it at present.
struct ShowGetRewardData {
    Money AddMoney;
    int AddWXCoin = 0;
    std::function<void()> Callback;
    int WinGetRewardType = 0;
};

struct GetVirtualRewardData {
    Money AddMoney;
    std::function<void(engine::Vec2)> Callback;  // Gets the centre of the view when the window closes.
};

// A sample of a credit pop-up, for the debug panel. It credits nothing, and says that it is a test.
class WinGetVirtualReward final : public Window<fui_winGetRewardOld, GetVirtualRewardData> {
public:
    void AutoClose();

private:
    void OnInitialize() override;
    void OnShow() override;
    void OnClose() override;
    void UpdateUI(Money money);
};

}  // namespace tessaly
