#pragma once

#include "platform/base/port.h"

namespace tessaly {

// The levels that the game has maps for. Gameplay implements it.
class ILevelTablePort {
public:
    virtual ~ILevelTablePort() = default;

    // Levels are numbered from 1 to this.
    [[nodiscard]] virtual int LevelCount() const = 0;
};

// Whether a level that the server names is one that the game can play. A reply naming any other is as bad as a
// garbled one. Without the table only the lower bound is known.
[[nodiscard]] inline bool IsPlayableLevel(int level) {
    const ILevelTablePort* table = Port<ILevelTablePort>::Find();
    return level >= 1 && (table == nullptr || level <= table->LevelCount());
}

}  // namespace tessaly
