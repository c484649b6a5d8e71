#include "economy/cash/cash_record.h"

#include "game/util/services.h"

namespace tessaly {

CashRecords& LoadCashRecords() {
    return DataStore().LoadData<CashRecords>(LocalDataKey::CashRecord);
}

}  // namespace tessaly
