#pragma once

#include <functional>
#include <optional>

#include "protocol/money.h"

#include "ui/bindings/fui_WinCashTip.h"
#include "ui/bindings/fui_winCashCloseTip.h"
#include "ui/bindings/fui_winCashMainNotice.h"
#include "ui/bindings/fui_winDrawCashRule.h"
#include "ui/window.h"

// The dialogs of the rate page.
namespace tessaly {

// Asks whether to leave the rate page while a cash-out is open.
class WinCashCloseTips final : public Window<fui_winCashCloseTip> {
private:
    void OnInitialize() override;
};

struct CashTipData {
    std::optional<Money> Amount;     // What the cash-out pays, as the rate page shows it; nothing when unknown.
    std::function<void()> OnClosed;  // Runs when the dialog closes, whatever the answer.
};

// Asks for the player's agreement, naming the amount, and starts the cash-out. An amount that is unknown or zero is
// never confirmed: the button is off and says why.
class WinCashTip final : public Window<fui_WinCashTip, CashTipData> {
private:
    void OnInitialize() override;
    void OnShow() override;
    void OnClose() override;
};

// A fixed text, which either button of its frame closes.
template <class View>
class TextDialog : public Window<View> {
private:
    void OnInitialize() override {
        const auto& frame = *this->view->g_all->tipComp;
        frame.btn_iknow->OnClick().Add([this] { this->Close(); });
        frame.btn_close->OnClick().Add([this] { this->Close(); });
    }
};

class WinCashMainNotice final : public TextDialog<fui_winCashMainNotice> {};

class WinCashDrawRule final : public TextDialog<fui_winDrawCashRule> {
private:
    void OnClose() override;
};

}  // namespace tessaly
