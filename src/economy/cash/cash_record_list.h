#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "economy/cash/cash_record.h"
#include "protocol/money.h"

namespace tessaly {

// The one list of payouts that the records window shows. Every kind of payout is kept in a list of its own, and the
// player sees them all together, each row naming its kind, so that no payout is missing from the list that a player
// reads as the whole.
struct CashRecordRow {
    CashLogVO record;
    CashRecordType list = CashRecordType::Default;

    // What the payout was for: "每轮提现", "签到提现", "活动提现", ….
    [[nodiscard]] std::string_view Kind() const;
    // Paid, and paid by a server that pays in money: what the window's total counts.
    [[nodiscard]] bool CountsAsPaid() const {
        return !record.pending && !record.isFalse && !record.test && !record.play;
    }
};

// The most rows that the records window lists. Older records stay in their lists, unpaid ones as long as the server
// may still report them paid; the window counts them.
inline constexpr std::size_t kMostShownCashRecords = 200;

// The records of every list, newest first.
[[nodiscard]] std::vector<CashRecordRow> AllPayouts(const CashRecords& lists);

// The sum of the rows that read paid, and of no other amount, so that a player can add them up.
[[nodiscard]] Money PaidTotal(const std::vector<CashRecordRow>& rows);

}  // namespace tessaly
