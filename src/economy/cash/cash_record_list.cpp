/*
 * Flattens the separate payout lists into rows ordered newest first, names each row by the list it
 * came from and sums the rows that count as paid.
 */
#include "economy/cash/cash_record_list.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <string_view>
#include <vector>

#include "economy/cash/cash_record.h"
#include "protocol/money.h"

namespace tessaly {

std::string_view CashRecordRow::Kind() const {
    switch (list) {
        case CashRecordType::MainCash:
            return record.titleType == kExtraRewardTitle ? "活动提现" : "每轮提现";
        case CashRecordType::SignCash:
            return "签到提现";
        default:
            return "其他提现";
    }
}

std::vector<CashRecordRow> AllPayouts(const CashRecords& lists) {
    std::vector<CashRecordRow> rows;
    for (const auto& [list, records] : lists) {
        // Each list is oldest first, so that of two rows of one time the later one comes first.
        for (const CashLogVO& record : std::ranges::reverse_view(records)) rows.push_back({record, list});
    }
    // The sort has to be stable, or rows of equal time would lose the order in which the loop has
    // just put them.
    std::ranges::stable_sort(rows, std::ranges::greater{}, [](const CashRecordRow& row) { return row.record.time; });
    return rows;
}

Money PaidTotal(const std::vector<CashRecordRow>& rows) {
    Money total;
    // An unpaid row adds zero: paid 30, pending 20 and paid 5 give 35.
    for (const CashRecordRow& row : rows) total += row.CountsAsPaid() ? row.record.money : Money();
    return total;
}

}  // namespace tessaly
