#pragma once

#include <functional>

#include "sdk/bridge/payment_sheet_port.h"
#include "ui/bindings/fui_HostPaySheet.h"
#include "ui/window.h"

namespace tessaly {

struct HostPaySheetData {
    Charge charge;
    std::function<void(bool confirmed)> answer;  // Hears once; a close in any other way than "确认" is a no.
};

// Off the phone, the host's confirmation of a charge, in the host's look and not the game's. It names the product,
// the price, the period and whether it renews, and says so when no money moves. Only its "确认" confirms. Whatever
// opened it, it waits before it takes a tap, as a window that opened by itself does.
class HostPaySheet final : public Window<fui_HostPaySheet, HostPaySheetData> {
private:
    [[nodiscard]] bool AlwaysGuarded() const override { return true; }
    void OnInitialize() override;
    void OnShow() override;
    void OnClose() override;
    void OnDataReplaced() override;
    void Describe();
    void Answer(bool confirmed);

    std::function<void(bool)> pending;
};

// Opens the sheet on the Top layer, above the offer that asked.
class HostPaySheets final : public IPaymentSheetPort {
public:
    void Confirm(const Charge& charge, std::function<void(bool confirmed)> answer) override;
};

}  // namespace tessaly
