#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "driver/game_driver.h"

namespace tessaly::driver {

// Carries out one line of docs/driver.md and answers with one line of JSON. A failure is an answer too.
[[nodiscard]] std::string Answer(GameDriver& driver, std::string_view line);

// Boots the game, answers every line that is not blank until "quit" or the end of the input, and quits the game.
void Serve(GameDriver& driver, std::istream& input, std::ostream& output);

}  // namespace tessaly::driver
