/*
 * Shows the merged payouts in a virtual list, with the total of the paid rows and the player's ad
 * figures. OnShow rebuilds dataList, from the sample or the saved records, and cuts it to the
 * display limit. The total, the hints and the rows then all work from that cut list. Each row's
 * state label comes from StateOf, which picks one state out of the record's several flags.
 */
#include "economy/cash/win_cash_main_record.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstddef>

#include "economy/cash/cash_mediator.h"
#include "economy/cash/cash_record.h"
#include "economy/cash/cash_record_list.h"
#include "economy/reports.h"
#include "game/state/game_data.h"
#include "game/state/game_mgr.h"
#include "game/state/time_util.h"
#include "protocol/money.h"
#include "sdk/tavo.h"
#include "ui/bindings/fui_CashMainRecordItem.h"
#include "ui/window.h"

namespace tessaly {
namespace {

// The values serve as page indexes of the hasCashState controller, so their order must match the
// pages in the UI binding.
enum CashState { kUnpaid, kPaid, kTest, kAwaited, kUnconfirmed, kTaken, kPlayMoney };

// The flags can be set together, so the order of the tests decides: a record that is both test and
// isFalse reads as kTest, not as kUnpaid.
CashState StateOf(const CashLogVO& record) {
    // Made, by the server's own state; of play money, nobody paid it.
    if (record.taken) return record.play ? kPlayMoney : kTaken;
    // Only the mediator knows whether an answer is still expected, so two records with equal flags
    // can read differently, and one may change between two renderings.
    if (record.pending) return CashMediator::Instance().IsAwaited(record) ? kAwaited : kUnconfirmed;
    if (record.test) return kTest;
    if (record.isFalse) return kUnpaid;
    // Granted by a server of play money, which pays nobody.
    return record.play ? kPlayMoney : kPaid;
}

}  // namespace

void WinCashMainRecord::OnInitialize() {
    view->record->recordList->SetItemRenderer({this, &WinCashMainRecord::RenderRow});
    view->record->recordList->SetVirtual();
    view->record->btn_back->OnClick().Add({this, &WinCashMainRecord::OnClickBack});
}

void WinCashMainRecord::OnShow() {
    Window::OnShow();
    const auto& page = *view->record;
    const ShowCashMainRecordData& shown = Args();
    dataList = AllPayouts(shown.sample ? *shown.sample : LoadCashRecords());
    // 230 rows leave 30 older ones, and 200 or fewer leave none. The comparison comes first
    // because the sizes are unsigned and the subtraction would wrap around.
    const std::size_t older = dataList.size() > kMostShownCashRecords ? dataList.size() - kMostShownCashRecords : 0;
    // The rows are newest first, so shrinking from the end drops the oldest. The total below
    // therefore covers the listed rows alone.
    dataList.resize(dataList.size() - older);
    page.olderHint->SetText(fmt::format("另有{}条较早的记录未显示", older));
    page.olderHint->SetVisible(older > 0);
    page.recordList->SetItemCount(static_cast<int>(dataList.size()));
    // An empty list has no row 0 to scroll to.
    if (!dataList.empty()) page.recordList->ScrollToView(0);
    page.emptyHint->SetVisible(dataList.empty());
    // One listed row of play money is enough to show the notice, even when the present setting is
    // off.
    const bool play = Tavo::Settings().playMoney ||
                      std::ranges::any_of(dataList, [](const CashRecordRow& row) { return row.record.play; });
    page.playMoney->SetSelectedIndex(play ? 1 : 0);

    const GameRemoteData& player = Player();
    page.tfTotal->SetText(PaidTotal(dataList).YuanText());
    page.tfRoi->SetText(GameMgr::DotFormat(player.roi));
    page.tfRoi2->SetText(GameMgr::DotFormat(player.videoRevenue));
    page.tfRoi3->SetText(GameMgr::DotFormat(player.userNearestEcpm20));
    ReportTitle("提现记录弹窗");
}

void WinCashMainRecord::RenderRow(int index, toolkit::Component& shown) {
    auto* item = dynamic_cast<fui_CashMainRecordItem*>(&shown);
    if (item == nullptr) return;
    const CashRecordRow& row = dataList.at(index);
    const CashLogVO& record = row.record;
    const LocalDateTime when = TimeUtil::TickToDate(record.time);
    item->TextTitle->SetText(row.Kind());
    // No answer has named the amount of a pending cash-out, nor has the state that showed one taken.
    item->money->SetText(record.pending ? "--" : record.money.YuanText());
    item->timeYear->SetText(TimeUtil::GetYYMMDD(record.time, "-"));
    item->time->SetText(fmt::format("{:02}:{:02}:{:02}", when.Hour, when.Minute, when.Second));
    item->state->SetSelectedIndex(record.IsAlipay() ? 1 : 0);
    item->hasCashState->SetSelectedIndex(StateOf(record));
    item->play->SetSelectedIndex(record.play ? 1 : 0);
}

void WinCashMainRecord::OnClickBack() {
    Close();
    ReportButton("返回");
}

}  // namespace tessaly
