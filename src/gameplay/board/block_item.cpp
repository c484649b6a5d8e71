/*
 * Drives the look of a tile through its icon view and keeps unused views for reuse. LerpColor only
 * records a fade, and Advance has to be called with the passing time to carry it out. A pooled
 * view is reset and detached on its way in, then shown again by Get.
 */
#include "gameplay/board/block_item.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/engine/color.h"
#include "platform/toolkit/element.h"
#include "ui/bindings/fui_ItemIcon.h"

namespace tessaly {
namespace {

constexpr float kFadeSeconds = 0.2F;

}  // namespace

void BlockItem::SetRotation(float degrees) {
    graphics->SetRotation(degrees);
}

void BlockItem::Visible(bool visible) {
    graphics->SetVisible(visible);
}

bool BlockItem::GetVisible() const {
    return graphics->Visible();
}

void BlockItem::Touchable(bool touchable) {
    graphics->SetTouchable(touchable);
    if (touchable) Visible(true);
}

bool BlockItem::GetTouchable() const {
    return graphics->Touchable();
}

void BlockItem::SetColor(engine::Color targetColor) {
    fadeLeft = 0;
    Tint(targetColor);
}

engine::Color BlockItem::GetColor() const {
    return graphics->image->GetColor();
}

void BlockItem::LerpColor(engine::Color targetColor) {
    fadeFrom = GetColor();
    fadeTo = targetColor;
    fadeLeft = kFadeSeconds;
}

void BlockItem::Advance(float seconds) {
    // fadeLeft is 0 for a reset item too, so its null view is not touched.
    if (fadeLeft == 0) return;
    fadeLeft = std::max(fadeLeft - seconds, 0.0F);
    // The weight of the old colour falls from 1 to 0: with 0.05 of 0.2 seconds left, a quarter of
    // it remains. The clamp makes the last step land on fadeTo.
    Tint(Lerp(fadeTo, fadeFrom, fadeLeft / kFadeSeconds));
}

void BlockItem::Tint(engine::Color color) {
    graphics->back->SetColor(color);
    graphics->image->SetColor(color);
}

// Defined here, where fui_ItemIcon is a complete type, as destroying the unique_ptrs needs.
FuiItemIconPool::FuiItemIconPool() = default;
FuiItemIconPool::~FuiItemIconPool() = default;

std::unique_ptr<fui_ItemIcon> FuiItemIconPool::Get() {
    if (objs.empty()) return fui_ItemIcon::CreateInstance();
    auto obj = std::move(objs.back());
    objs.pop_back();
    obj->SetVisible(true);
    return obj;
}

void FuiItemIconPool::Recycle(fui_ItemIcon& obj) {
    obj.SetVisible(false);
    obj.SetRotation(0);
    obj.SetScale(1);
    obj.back->SetAlpha(1);
    obj.SetData({});
    obj.SetTouchable(true);
    objs.push_back(toolkit::Detach(obj));
}

void FuiItemIconPool::Clear() {
    objs.clear();
}

}  // namespace tessaly
