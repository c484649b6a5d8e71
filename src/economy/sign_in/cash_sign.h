#pragma once

#include <string>
#include <vector>

#include "framework/config/config_table.h"
#include "platform/base/record.h"
#include "protocol/money.h"

namespace tessaly {

// A day of the sign-in in the built-in table. The window never shows these amounts, only the server's.
struct CashSign : ILocalConfig {
    struct Reward_contentItem {
        Money num;
        int rate = 0;

        void Fields(RecordIo& io) { io("num", num)("rate", rate); }
    };

    int id = 0;
    std::vector<Reward_contentItem> reward_content;
    int reward_type = 0;
    std::string text;

    void Fields(RecordIo& io) {
        io("id", id)("reward_content", reward_content)("reward_type", reward_type)("text", text);
    }
};

}  // namespace tessaly
