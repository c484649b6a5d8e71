#include "economy/cash/cash_record.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "game/util/services.h"

namespace tessaly {

void AddCashRecord(std::vector<CashLogVO>& list, const CashLogVO& record) {
    while (list.size() >= kMostCashRecords) {
        const auto paid =
            std::ranges::find_if(list, [](const CashLogVO& each) { return !each.isFalse && !each.pending; });
        if (paid == list.end()) break;
        list.erase(paid);
    }
    list.push_back(record);
}

CashLogVO* FindPendingCashRecord(CashRecords& records, CashRecordType type, std::string_view requestId) {
    const auto list = records.find(type);
    if (list == records.end() || requestId.empty()) return nullptr;
    const auto record = std::ranges::find_if(
        list->second, [requestId](const CashLogVO& each) { return each.pending && each.requestId == requestId; });
    return record == list->second.end() ? nullptr : &*record;
}

CashRecords& LoadCashRecords() {
    return DataStore().LoadData(kCashRecords);
}

bool SaveCashRecords() {
    return DataStore().SaveLocalDataNow();
}

}  // namespace tessaly
