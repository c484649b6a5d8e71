#pragma once

#include "platform/engine/geometry.h"

namespace tessaly::engine {

// `Move` also comes while nothing is pressed. `Cancel` ends a press that must not count as a tap.
enum class PointerPhase { Down, Move, Up, Cancel, Wheel };

// The left mouse button or the first finger, in pixels of the screen.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Move;
    Vec2 position{};
    float wheel = 0;  // Notches; positive is away from the player.
};

// The keys that edit a text. Characters, typed or pasted, arrive as text.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Tab, Escape };

}  // namespace tessaly::engine
