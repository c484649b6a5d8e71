#pragma once

namespace tessaly {

// What the player's state needs to know of the first level's guide.
class IGuidePort {
public:
    virtual ~IGuidePort() = default;

    [[nodiscard]] virtual bool IsGuiding() const = 0;
};

}  // namespace tessaly
