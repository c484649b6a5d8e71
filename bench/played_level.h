#pragma once

#include <functional>
#include <optional>

#include "devserver/tariff.h"
#include "driver/game_driver.h"
#include "platform/engine/engine.h"
#include "platform/engine/geometry.h"
#include "support/temp_dir.h"

namespace tessaly {

inline constexpr int kLargestLevel = devserver::tariff::kLevelCount;
inline constexpr engine::Vec2 kScreenSize{720, 1280};

// The whole game under the driver, on a level's board with nothing over it.
class PlayedLevel {
public:
    // Without a data folder the player is a new one. Without a level the player carries on.
    explicit PlayedLevel(std::optional<int> level, engine::EngineOptions options = {});

    [[nodiscard]] driver::GameDriver& Driver() { return game; }
    [[nodiscard]] static int TilesLeft();

    // Closes whatever lies over the level screen.
    static void DismissPopUps();
    // The bot's next move, ready to be made: a tap, or help of which it has no end.
    [[nodiscard]] static std::function<void()> NextMove();

private:
    TempDir newPlayersFolder;
    driver::GameDriver game;
};

}  // namespace tessaly
