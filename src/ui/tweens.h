#pragma once

#include "platform/engine/color.h"
#include "platform/engine/geometry.h"
#include "platform/toolkit/element.h"
#include "platform/tween/ease.h"
#include "platform/tween/step.h"
#include "platform/tween/tween.h"

// Tweens on the elements of the interface:
//
//     Tweens().Start(Showing(), MoveTo(coin, target, 0.5F, Ease::InQuart))
//         .Join(ScaleTo(coin, 1.3F, 0.5F))
//         .Append(FadeTo(coin, 0, 0.2F))
//         .OnComplete([this] { Close(); });
//
// Each step starts from the value that the element has when it begins. A tween ends silently with any of its elements.
namespace tessaly {

using tween::Ease;

// The window manager's runner, which advances once a frame. Throws std::logic_error without a window manager.
[[nodiscard]] tween::Runner& Tweens();

// Kills every tween that has a step on the element.
void KillTweensOf(const toolkit::Element* element);

[[nodiscard]] tween::Step MoveTo(toolkit::Element* element, engine::Vec2 position, float seconds,
                                 Ease ease = tween::kDefaultEase);
[[nodiscard]] tween::Step MoveYTo(toolkit::Element* element, float y, float seconds, Ease ease = tween::kDefaultEase);
[[nodiscard]] tween::Step ScaleTo(toolkit::Element* element, float scale, float seconds,
                                  Ease ease = tween::kDefaultEase);
[[nodiscard]] tween::Step RotateTo(toolkit::Element* element, float degrees, float seconds,
                                   Ease ease = tween::kDefaultEase);
[[nodiscard]] tween::Step FadeTo(toolkit::Element* element, float alpha, float seconds,
                                 Ease ease = tween::kDefaultEase);
[[nodiscard]] tween::Step TintTo(toolkit::Element* element, engine::Color color, float seconds,
                                 Ease ease = tween::kDefaultEase);

}  // namespace tessaly
