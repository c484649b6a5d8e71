#pragma once

#include <string>

#include "framework/config/config_table.h"
#include "platform/base/record.h"

namespace tessaly {

// A goal of each tab of the task window. The server knows a row by its position in the table, not by its id.
struct TaskConfig : ILocalConfig {
    int Id = 0;
    int PassType = 0;  // The row's medal, on both tabs.
    int PassTarget = 0;
    int PassDiamond = 0;
    int ClearTarget = 0;
    int ClearDiamond = 0;

    void Fields(RecordIo& io) {
        io("Id", Id)("PassType", PassType)("PassTarget", PassTarget)("PassDiamond", PassDiamond);
        io("ClearTarget", ClearTarget)("ClearDiamond", ClearDiamond);
    }
};

// These two tables are loaded with the others, and no screen reads them at present.
struct CashTask : ILocalConfig {
    int id = 0;
    std::string des;
    int condition = 0;
    int order = 0;
    int addPrgress = 0;

    void Fields(RecordIo& io) {
        io("id", id)("des", des)("condition", condition)("order", order)("addPrgress", addPrgress);
    }
};

struct CashAchievementTask : ILocalConfig {
    int id = 0;
    std::string des;
    int baseCondition = 0;
    int addCondition = 0;
    int order = 0;

    void Fields(RecordIo& io) {
        io("id", id)("des", des)("baseCondition", baseCondition)("addCondition", addCondition)("order", order);
    }
};

}  // namespace tessaly
