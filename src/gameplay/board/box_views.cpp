/*
 * Draws a gem box with two animations, one for the box and one for the flash of an arriving tile,
 * and steps it through its closing. The picture follows the tiles that have landed, not those the
 * rules have already counted in. OnJewelryBoxCompleted arms the closing, AdvanceCompletion moves
 * it on frame by frame, and UpdateJewelryBox cancels it.
 */
#include "gameplay/board/box_views.h"

#include <array>
#include <string>
#include <string_view>

#include "gameplay/board/effects.h"
#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/map_setting.h"
#include "platform/engine/geometry.h"
#include "ui/animation_defines.h"
#include "ui/bindings/fui_GameScene.h"
#include "ui/ui_spine_container.h"  // IWYU pragma: keep (its animations are driven through the views)

namespace tessaly {
namespace {

// By the number of tiles in the box. The flashes share the names of the first and second.
constexpr std::array<std::string_view, kTriple + 1> kOpenAnimations{"open0", "open1", "open2", "open3"};

// With Count 3 and AnimationCount 2, two tiles are still in the air, so the box shows one and
// plays open1.
int LandedTiles(const JewelryBox& box) {
    return box.Count - box.AnimationCount;
}

}  // namespace

BoxView::BoxView(fui_GemBagComp& boxView)
    : view(&boxView),
      animation(&CreateGameEffect(*boxView.effect, SpineAnimationDefine::FX_BOX)),
      insert(&CreateGameEffect(*boxView.insertEffect, SpineAnimationDefine::FX_INSERT)) {
    insert->PlaySpine("idle");
}

void BoxView::UpdateJewelryBox(const JewelryBox& box) {
    completion = Completion::None;
    view->SetVisible(box.Locked || box.IsOpen());
    view->c1->SetSelectedIndex(box.Locked ? 1 : 0);
    if (!box.IsOpen()) return;
    animation->SetSkin(std::to_string(box.Type + 1));
    animation->PlaySpine(kOpenAnimations.at(LandedTiles(box)), true);
}

void BoxView::OnJewelryBoxAddGem(const JewelryBox& box) {
    UpdateJewelryBox(box);
    const int landed = LandedTiles(box);
    // Landings that leave one or two tiles flash; at none or three the insert animation is left as
    // it is.
    if (landed > 0 && landed < kTriple) insert->PlaySpine(kOpenAnimations[landed]);
}

void BoxView::OnJewelryBoxCompleted() {
    completion = Completion::AfterInsert;
}

bool BoxView::AdvanceCompletion() {
    // A call makes at most one step, so the end of "full" is looked for from the next call on.
    if (completion == Completion::AfterInsert && insert->IsComplete()) {
        animation->PlaySpine("full");
        completion = Completion::Playing;
    } else if (completion == Completion::Playing && animation->IsComplete()) {
        completion = Completion::None;
        return true;
    }
    return false;
}

engine::Vec2 BoxView::GetTargetPos(int index) const {
    return std::array{view->flagPos0, view->flagPos1, view->flagPos2}.at(index)->GlobalPosition();
}

// The order here must match PosIndex, by which the table picks a view.
BoxViews BindBoxViews(fui_GameScene& scene) {
    const fui_GameTargetZone& zone = *scene.TargetZone;
    return {BoxView(*zone.target0), BoxView(*zone.target1), BoxView(*zone.target2), BoxView(*zone.target3)};
}

}  // namespace tessaly
