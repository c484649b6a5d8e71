#pragma once

#include "platform/engine/canvas_graphics.h"
#include "platform/engine/geometry.h"

namespace tessaly {

// A graphic that catches and blocks the touches over its rectangle without drawing a pixel.
class EmptyRayCast final : public engine::Graphic {
public:
    void Paint(engine::Painter& /*painter*/, const engine::Rect& /*area*/) const override {}
};

}  // namespace tessaly
