/*
 * Turns requests for notices into events on the bus, so callers never touch the notice window.
 * PreInit has to open that window first.
 */
#include "game/notice/notice_mgr.h"

#include <string>
#include <utility>

#include "game/notice/win_notice.h"
#include "game/util/services.h"
#include "protocol/money.h"
#include "ui/ui_manager.h"
#include "ui/ui_window.h"

namespace tessaly {

void NoticeMgr::PreInit() {
    Ui().Show<WinNotice>({}, IUIManager::kOnTop, UILayer::Dynamic);
}

void NoticeMgr::Show(std::string msg, float time, int size) {
    Events().Dispatch(EventDefine::NoticeShow, ShowNoticeData{std::move(msg), time, size});
}

void NoticeMgr::ShowTipCash(Money money, bool isAlipay) {
    Events().Dispatch(EventDefine::NoticeShowTipCash, ShowNoticeTipCashData{money, isAlipay});
}

void NoticeMgr::ShowOutage(std::string msg) {
    // Sets the flag and tests its old value in one step: the first call shows, and further ones
    // return until OnReplyRead clears it.
    if (std::exchange(outageTold, true)) return;
    Show(std::move(msg));
}

void NoticeMgr::showCashOutCDTips() {
    Show("两次点击提现的时间间隔要大于10秒哦！请勿频繁点击");
}

}  // namespace tessaly
