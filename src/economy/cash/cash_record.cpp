#include "economy/cash/cash_record.h"

#include <algorithm>
#include <vector>

#include "game/util/services.h"

namespace tessaly {

void AddCashRecord(std::vector<CashLogVO>& list, const CashLogVO& record) {
    while (list.size() >= kMostCashRecords) {
        const auto paid = std::ranges::find(list, false, &CashLogVO::isFalse);
        if (paid == list.end()) break;
        list.erase(paid);
    }
    list.push_back(record);
}

CashRecords& LoadCashRecords() {
    return DataStore().LoadData(kCashRecords);
}

void SaveCashRecords() {
    DataStore().SaveLocalData();
}

}  // namespace tessaly
