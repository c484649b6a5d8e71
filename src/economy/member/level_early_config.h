#pragma once

#include <vector>

#include "framework/config/config_table.h"
#include "platform/base/record.h"
#include "protocol/money.h"

namespace tessaly {

// The offers of one of the first levels. The row of level L is at index L - 1.
struct LevelEarlyConfig : ILocalConfig {
    int Id = 0;
    Money AnswerReward;
    // The first entry of each is what the early red packet pays: after a video, and without one.
    std::vector<Money> RedVideoRed;
    std::vector<Money> RedNoVideoRed;
    // The clears of one play at which that packet, and the subscription offer, come up.
    std::vector<int> ShowVideoRedClearCount;
    int ShowInflateClearCount = 0;

    // Null for a level without a row.
    [[nodiscard]] static const LevelEarlyConfig* OfLevel(int level);

    void Fields(RecordIo& io) {
        io("Id", Id)("AnswerReward", AnswerReward)("RedVideoRed", RedVideoRed)("RedNoVideoRed", RedNoVideoRed);
        io("ShowVideoRedClearCount", ShowVideoRedClearCount)("ShowInflateClearCount", ShowInflateClearCount);
    }
};

}  // namespace tessaly
