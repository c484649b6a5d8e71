#pragma once

#include <functional>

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

// Asks for the player's agreement and starts the cash-out. Its data runs when it closes, whatever the answer.
class WinCashTip final : public Window<fui_WinCashTip, std::function<void()>> {
private:
    void OnInitialize() override;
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
