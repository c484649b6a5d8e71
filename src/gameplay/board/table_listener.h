#pragma once

namespace tessaly {

// What happens on the table that concerns the level as a whole.
class ITableListener {
public:
    virtual ~ITableListener() = default;

    // A triple is to be reported to the server, which pays for it.
    virtual void OnCleared(int type) = 0;
    // A box has cleared whose triple was reported when it was filled.
    virtual void OnReportedClearDone() = 0;
    // The bar is full and nothing in it fits. Told once, until the player is helped or the board replaced.
    virtual void OnDead() = 0;
    // A board that was told dead can be played again.
    virtual void OnRelieved() = 0;
    virtual void OnLockedBoxClicked() = 0;
};

}  // namespace tessaly
