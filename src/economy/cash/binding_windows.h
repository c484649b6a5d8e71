#pragma once

#include <functional>

#include "economy/cash/cash_record.h"
#include "ui/bindings/fui_WinLoginWXTips.h"
#include "ui/bindings/fui_winTipForBindWX.h"
#include "ui/window.h"

namespace tessaly {

struct WinLoginWXTipsData {
    DrawCashType Type = DrawCashType::WX;
    std::function<void()> callBack;  // The login. It has to close the prompt.
};

// Asks for the player's agreement before an account is bound. The tick is cleared at every showing.
class WinLoginWXTips final : public Window<fui_WinLoginWXTips, WinLoginWXTipsData> {
private:
    void OnInitialize() override;
    void OnShow() override;
    void OnDataReplaced() override { Present(); }
    void Present();
    void SetAgreed(bool agreed);
    void OnClickLogin();
};

struct ShowTipForBindWXData {
    DrawCashType Type = DrawCashType::WX;
    std::function<void()> callBack;  // Runs once the account is bound.
};

// Says that a binding failed, and offers another try. It stays open until one succeeds.
class WinTipForBindWX final : public Window<fui_winTipForBindWX, ShowTipForBindWXData> {
private:
    void OnInitialize() override;
    void OnShow() override;
    void OnClickBind();
};

}  // namespace tessaly
