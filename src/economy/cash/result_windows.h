#pragma once

#include <string_view>

#include "game/util/audio_define.h"
#include "platform/base/lifetime.h"
#include "protocol/money.h"
#include "ui/bindings/fui_winSuccessDrawCash.h"
#include "ui/bindings/fui_winSuccessDrawCashAlipay.h"
#include "ui/window.h"

namespace tessaly {

struct ShowSuccessDrawCashData {
    Money money;
    bool IsFalse = false;  // The server has not paid it.
};
using ShowSuccessDrawCashAlipayData = ShowSuccessDrawCashData;

// Tells how a cash-out ended. An unpaid one is shown as unpaid, in silence, and is reported as nothing. One of play
// money says that nothing went to the account, without a transfer or its sound. Shown without data it repeats the
// last result.
template <class View>
class CashResultWindow : public Window<View, ShowSuccessDrawCashData> {
protected:
    explicit CashResultWindow(std::string_view paidSound) : paidSound(paidSound) {}

private:
    void OnInitialize() override;
    void OnShow() override;
    void OnDataReplaced() override { Present(); }
    void Present();
    void PlayTransfer();

    std::string_view paidSound;
    bool isFalse = false;
    Lifetime transfer;
};

extern template class CashResultWindow<fui_winSuccessDrawCash>;
extern template class CashResultWindow<fui_winSuccessDrawCashAlipay>;

class WinSuccessDrawCash final : public CashResultWindow<fui_winSuccessDrawCash> {
public:
    WinSuccessDrawCash() : CashResultWindow(AudioDefine::WxCash) {}
};

class WinSuccessDrawCashAlipay final : public CashResultWindow<fui_winSuccessDrawCashAlipay> {
public:
    WinSuccessDrawCashAlipay() : CashResultWindow(AudioDefine::Alipay) {}
};

}  // namespace tessaly
