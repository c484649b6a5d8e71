#pragma once

#include <string>

#include "framework/core/singleton.h"
#include "framework/events/event.h"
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

    // For a failure to reach the server: shows the message unless one has been shown since a reply was last read, so
    // that an outage is told once, however often it is retried and whoever tells it first.
    void ShowOutage(std::string msg);
    // For a later failure of a request that its caller keeps asking and has told once: no other message tells it.
    void KeepOutageTold() { outageTold = true; }
    // The server has answered: the next failure begins a new outage.
    void OnReplyRead() { outageTold = false; }

private:
    bool outageTold = false;
};

namespace EventDefine {

// A toast to show.
inline constexpr BusEvent<ShowNoticeData> NoticeShow{1301};
// A cash-out that the server has paid, for the banner.
inline constexpr BusEvent<ShowNoticeTipCashData> NoticeShowTipCash{1302};

}  // namespace EventDefine

}  // namespace tessaly
