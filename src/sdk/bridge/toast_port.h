#pragma once

#include <string>

namespace tessaly {

// Where the off-device bridge shows what a phone's host would toast. With nothing plugged in it is only logged.
class IToastPort {
public:
    virtual ~IToastPort() = default;

    virtual void Show(const std::string& text) = 0;
};

}  // namespace tessaly
