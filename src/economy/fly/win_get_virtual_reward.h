#pragma once

#include <functional>

#include "ui/bindings/fui_winGetRewardOld.h"
#include "ui/window.h"

namespace tessaly {

// Describes a reward for a window of its own. No window takes it at present.
struct ShowGetRewardData {
    int AddMoney = 0;
    int AddWXCoin = 0;
    std::function<void()> Callback;
    int WinGetRewardType = 0;
};

struct GetVirtualRewardData {
    int AddMoney = 0;                            // Yuan.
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
    void UpdateUI(int money);
};

}  // namespace tessaly
