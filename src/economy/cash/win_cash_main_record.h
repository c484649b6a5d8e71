#pragma once

#include <optional>
#include <vector>

#include "economy/cash/cash_record.h"
#include "economy/cash/cash_record_list.h"
#include "ui/bindings/fui_winCashMainRecord.h"
#include "ui/window.h"

namespace tessaly {

struct ShowCashMainRecordData {
    // Records to show in place of the saved ones, for a picture of the window.
    std::optional<CashRecords> sample;
};

// The one list of the player's payouts, of every kind and newest first, with the sum of the paid ones among them.
// Below them and apart from them stand the operator's figures of the player's ads, which are no money of the player.
class WinCashMainRecord final : public Window<fui_winCashMainRecord, ShowCashMainRecordData> {
private:
    void OnInitialize() override;
    void OnShow() override;
    void RenderRow(int index, toolkit::Component& shown);
    void OnClickBack();

    std::vector<CashRecordRow> dataList;
};

}  // namespace tessaly
