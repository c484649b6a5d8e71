// The windows of the cash-out and the membership, with their sample data.

#include <cstdint>
#include <utility>

#include "driver/catalog.h"
#include "economy/cash/binding_windows.h"
#include "economy/cash/cash_dialogs.h"
#include "economy/cash/cash_record.h"
#include "economy/cash/result_windows.h"
#include "economy/cash/win_cash_main.h"
#include "economy/cash/win_cash_main_record.h"
#include "economy/member/offer_windows.h"
#include "economy/member/win_level_turn_table.h"
#include "economy/member/win_quan_yi.h"
#include "game/state/game_mgr.h"
#include "game/state/time_util.h"
#include "protocol/money.h"
#include "sdk/tavo.h"

namespace tessaly::driver {
namespace {

// Shown in place of the saved ones, so that the player's own records stay true. They are of play money where the
// server's money is, as the game's own would be.
ShowCashMainRecordData SampleRecords() {
    // Read once, so that the ages of the records are exact to each other: two days, one day, a
    // quarter of a day and none.
    const std::int64_t now = GameMgr::Instance().NowTime();
    const bool play = Tavo::Settings().playMoney;
    CashRecords sample;
    // Listed from the oldest to the newest. Between them the records cover both ways of payment,
    // one with a title type of its own and one marked isFalse, so a single opening of the window
    // shows each of these cases.
    sample[CashRecordType::MainCash] = {
        {.time = now - 2 * TimeUtil::kDayMs, .money = Money::Hundredths(6), .type = DrawCashType::WX, .play = play},
        {.time = now - TimeUtil::kDayMs, .money = Money::Hundredths(30), .type = DrawCashType::Alipay, .play = play},
        {.time = now - TimeUtil::kDayMs / 4,
         .money = Money::Yuan(1),
         .type = DrawCashType::Alipay,
         .titleType = kExtraRewardTitle,
         .play = play},
        {.time = now, .money = Money::Yuan(2), .type = DrawCashType::Alipay, .isFalse = true, .play = play},
    };
    sample[CashRecordType::SignCash] = {
        {.time = now - TimeUtil::kDayMs / 2,
         .money = Money::Hundredths(30),
         .type = DrawCashType::Alipay,
         .play = play},
    };
    return ShowCashMainRecordData{std::move(sample)};
}

// Serves both success windows, which take the same type of data.
ShowSuccessDrawCashData SampleResult() {
    return ShowSuccessDrawCashData{.money = Money::Hundredths(36)};
}

// Fixed values, read from no game state; 1830 hundredths make 18.30.
WinQuanYiContext SampleOffer() {
    return WinQuanYiContext{.currentRedCoin = Money::Hundredths(1830), .vipRatio = 10, .noVipRatio = 2, .signType = 1};
}

}  // namespace

// The samples are stored here and not called, so building the table needs neither the clock nor
// the settings; SampleRecords reads them each time its window is shown. Entry takes a function
// that returns the window's own Data type, so a sample that doesn't convert to it fails to
// compile. Where no sample is given, Entry makes a default Data, which suits windows that need
// nothing filled in.
WindowTable CashWindows() {
    return {
        Entry<WinLoginWXTips>([] { return WinLoginWXTipsData{}; }),
        Entry<WinTipForBindWX>([] { return ShowTipForBindWXData{}; }),
        Entry<WinCashMainRecord>(SampleRecords),
        Entry<WinSuccessDrawCash>(SampleResult),
        Entry<WinSuccessDrawCashAlipay>(SampleResult),
        Entry<WinCashMain>([] { return WinCashMainData{}; }),
        Entry<WinCashCloseTips>(),
        Entry<WinCashTip>(),
        Entry<WinCashMainNotice>(),
        Entry<WinCashDrawRule>(),
        Entry<WinQuanYi>(SampleOffer),
        Entry<WinInflateRed>(),
        Entry<WinSign>(),
        Entry<WinVip>(),
        Entry<WinLevelTurnTable>(),
    };
}

}  // namespace tessaly::driver
