#pragma once

#include "platform/base/json.h"

namespace tessaly::driver {

// Adds the board in play to an answer: its tiles, bar, boxes, undealt triples and moved-out tiles, and under "hint"
// the cell that the bot would tap. Throws std::runtime_error while there is no board.
void DescribeBoard(Json& answer);

}  // namespace tessaly::driver
