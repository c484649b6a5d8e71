/*
 * Keeps the lists of cash-out records within their size, finds pending ones and checks amounts as
 * they are read. The records live in the data store, and callers change them in place through
 * references and pointers.
 */
#include "economy/cash/cash_record.h"

#include <fmt/core.h>

#include <algorithm>
#include <exception>
#include <string_view>
#include <vector>

#include "game/util/services.h"
#include "platform/base/record.h"
#include "protocol/money.h"

namespace tessaly {

void AddCashRecord(std::vector<CashLogVO>& list, const CashLogVO& record) {
    // A loop, since unpaid records may have taken the list past its limit: 22 records with five
    // paid lose three, and the new one makes 20.
    while (list.size() >= kMostCashRecords) {
        const auto paid =
            std::ranges::find_if(list, [](const CashLogVO& each) { return !each.isFalse && !each.pending; });
        if (paid == list.end()) break;
        list.erase(paid);
    }
    list.push_back(record);
}

// The pointer leads into the list's vector, so adding or erasing records there can invalidate it.
CashLogVO* FindPendingCashRecord(CashRecords& records, CashRecordType type, std::string_view requestId) {
    const auto list = records.find(type);
    // An empty id must not match, as older records all carry one.
    if (list == records.end() || requestId.empty()) return nullptr;
    const auto record = std::ranges::find_if(
        list->second, [requestId](const CashLogVO& each) { return each.pending && each.requestId == requestId; });
    return record == list->second.end() ? nullptr : &*record;
}

void CashLogVO::ReadAmount(const RawJson& amount) {
    std::string_view why = "it is below zero";
    try {
        money = FromJsonText<Money>(amount.text);
        if (money >= Money()) return;
    } catch (const std::exception&) {  // No number of yuan, or one past the limit.
        why = "it is no amount";
    }
    // A negative amount has already been stored by now, so it is reset.
    money = Money();
    refused = true;
    TolerantReading::NoteRefusal(fmt::format("a cash-out record's amount is refused, as {}: {}", why, amount.text));
}

CashRecords& LoadCashRecords() {
    CashRecords& records = DataStore().LoadData(kCashRecords);
    for (auto& [type, list] : records) std::erase_if(list, &CashLogVO::refused);
    return records;
}

bool SaveCashRecords() {
    return DataStore().SaveLocalDataNow();
}

}  // namespace tessaly
