#pragma once

#include "game/ports/board_debug_port.h"
#include "game/ports/guide_port.h"
#include "game/ports/level_table_port.h"

namespace tessaly {

// Gameplay's side of the ports through which the other floors reach it.
class GameplayPorts final : public IBoardDebugPort, public IGuidePort, public ILevelTablePort {
public:
    void QuickPass() override;
    void TryMoveOut() override;
    void Unlock() override;
    [[nodiscard]] int GetBlockTypeNum() override;

    [[nodiscard]] bool IsGuiding() const override;

    [[nodiscard]] int LevelCount() const override;
};

}  // namespace tessaly
