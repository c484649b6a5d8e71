#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/bindings/fui_WinTipForDifficulty.h"
#include "ui/bindings/fui_winLoadingTip.h"
#include "ui/bindings/fui_winTipCashAlipay.h"
#include "ui/window.h"

// Tip dialogs that are ready for use and that the game does not open at present.
namespace tessaly {

struct WinLoadingTipData {
    std::string tips;
    std::string isFrom;
};

// A tip in the loading screen's own package. It does not announce its opening.
class WinLoadingTip final : public Window<fui_winLoadingTip, WinLoadingTipData> {
private:
    void OnInitialize() override;
    void OnShow() override;
};

struct ShowTipCashAlipayData {
    std::string tips;
    std::function<void()> CashAction;
};

// Says why a cash-out has failed.
class WinTipCashAlipay final : public Window<fui_winTipCashAlipay, ShowTipCashAlipayData> {
public:
    // Runs CashAction and closes. The layout has no button for it.
    void OnClickCashAlipay();

private:
    void OnInitialize() override;
    void OnShow() override;
    void OnClose() override;
    void OnClickClose();
};

// Says how often props and revives may be used. Its data is the limit of each of the four props.
class WinTipForDifficulty final : public Window<fui_WinTipForDifficulty, std::vector<int>> {
private:
    void OnInitialize() override;
    void OnShow() override;
};

}  // namespace tessaly
