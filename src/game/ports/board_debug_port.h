#pragma once

namespace tessaly {

// What the debug panel does to the board in play. Gameplay implements it.
class IBoardDebugPort {
public:
    virtual ~IBoardDebugPort() = default;

    // Settles the level as won. Only with the host's debug flag.
    virtual void QuickPass() = 0;
    // A move-out that costs no prop, when the board allows one.
    virtual void TryMoveOut() = 0;
    // Opens the next locked gem box without a video.
    virtual void Unlock() = 0;
    // The distinct tile types on the board; 0 without the host's debug flag.
    [[nodiscard]] virtual int GetBlockTypeNum() = 0;
};

}  // namespace tessaly
