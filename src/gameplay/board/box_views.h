#pragma once

#include <array>

#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/map_setting.h"
#include "platform/engine/geometry.h"

namespace tessaly {

class UISpineContainer;
class fui_GameScene;
class fui_GemBagComp;

// One gem box on the screen: a box of the target zone, or the extra one that the clear prop fills.
class BoxView {
public:
    explicit BoxView(fui_GemBagComp& boxView);

    [[nodiscard]] fui_GemBagComp& Comp() const { return *view; }

    // Locked, hidden when spent, or open with the tiles that have landed. It ends a running completion.
    void UpdateJewelryBox(const JewelryBox& box);
    // The same, with the flash of a tile that has just come in.
    void OnJewelryBoxAddGem(const JewelryBox& box);

    // Closes the box, once the flash of its last tile is over.
    void OnJewelryBoxCompleted();
    // To be called every frame. True once for each completion, when it has ended.
    [[nodiscard]] bool AdvanceCompletion();

    // Where the box's `index`th tile lands, on the screen.
    [[nodiscard]] engine::Vec2 GetTargetPos(int index) const;

private:
    enum class Completion { None, AfterInsert, Playing };

    fui_GemBagComp* view;
    UISpineContainer* animation;
    UISpineContainer* insert;
    Completion completion = Completion::None;
};

using BoxViews = std::array<BoxView, kBoxCount>;

// The target zone's four boxes, by position.
[[nodiscard]] BoxViews BindBoxViews(fui_GameScene& scene);

}  // namespace tessaly
