#pragma once

#include <memory>
#include <vector>

#include "platform/engine/color.h"

namespace tessaly {

class fui_ItemIcon;

inline constexpr engine::Color kLitColor = engine::kWhite;
inline constexpr engine::Color kCoveredColor{0.5F, 0.5F, 0.5F, 1};

// How one tile looks. It drives a tile view that the view's parent owns, and fades its colour without a tween, so that
// lighting a tile allocates nothing.
class BlockItem {
public:
    void SetGraphics(fui_ItemIcon* targetGraphics) { graphics = targetGraphics; }
    // Null for a tile that has left the table.
    [[nodiscard]] fui_ItemIcon* Get() const { return graphics; }

    void SetRotation(float degrees);
    void Visible(bool visible);
    [[nodiscard]] bool GetVisible() const;
    // A tile that is made touchable is also made visible.
    void Touchable(bool touchable);
    [[nodiscard]] bool GetTouchable() const;

    // Ends a running fade.
    void SetColor(engine::Color targetColor);
    [[nodiscard]] engine::Color GetColor() const;
    void LerpColor(engine::Color targetColor);
    void Advance(float seconds);

    void Reset() { *this = {}; }

private:
    void Tint(engine::Color color);

    fui_ItemIcon* graphics = nullptr;
    engine::Color fadeFrom;
    engine::Color fadeTo;
    float fadeLeft = 0;
};

// The tile views that are not on the table.
class FuiItemIconPool {
public:
    FuiItemIconPool();
    ~FuiItemIconPool();

    [[nodiscard]] std::unique_ptr<fui_ItemIcon> Get();
    // Takes the view from its parent.
    void Recycle(fui_ItemIcon& obj);
    void Clear();

private:
    std::vector<std::unique_ptr<fui_ItemIcon>> objs;
};

}  // namespace tessaly
