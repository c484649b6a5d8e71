#pragma once

namespace tessaly {

// Stops the whole level screen from taking touches, or lets it take them again. Locks do not nest.
void LockLevelScreen(bool isLock);

}  // namespace tessaly
