#pragma once

#include <vector>

#include "economy/cash/cash_record.h"
#include "ui/bindings/fui_winCashMainRecord.h"
#include "ui/window.h"

namespace tessaly {

struct ShowCashMainRecordData {
    CashRecordType cashRecordType = CashRecordType::Default;
};

// Lists the records of one type, newest first, with the sum of the paid ones among them and the player's ad figures.
class WinCashMainRecord final : public Window<fui_winCashMainRecord, ShowCashMainRecordData> {
private:
    void OnInitialize() override;
    void OnShow() override;
    void RenderRow(int index, toolkit::Component& row);
    void OnClickBack();

    std::vector<CashLogVO> dataList;
};

}  // namespace tessaly
