#pragma once

#include <string>

#include "framework/core/singleton.h"
#include "protocol/money.h"

namespace tessaly {

// Travels with NoticeShow.
struct ShowNoticeData {
    std::string Message;  // May hold markup.
    float Time = 0;       // Seconds from appearing to gone.
    int Size = 0;
};

// Travels with NoticeShowTipCash.
struct ShowNoticeTipCashData {
    tessaly::Money Money;
    bool IsAlipay = false;
};

// Raises toasts and the cash-out banner. Both appear with the next delivery of events, and are lost while the notice
// window is not open.
class NoticeMgr : public Singleton<NoticeMgr> {
public:
    // Opens the notice window, which then stays open.
    void PreInit();

    void Show(std::string msg, float time = 2.5F, int size = 28);
    // Says that a cash-out of `money` has been paid. Only for a payment that the server has reported.
    void ShowTipCash(Money money, bool isAlipay);
    void showCashOutCDTips();
};

}  // namespace tessaly
