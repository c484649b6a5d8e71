/*
 * Moves tile views from where they are to a bar slot or a box. Start hangs the view under its new
 * parent and records where it begins, UpdateAnimation advances the flights and calls their landing
 * delegates, and Pose derives the whole look from the time used. The views stay with BoardView and
 * are looked up by tile.
 */
#include "gameplay/board/flights.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "gameplay/board/block_item.h"
#include "gameplay/board/board_view.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/engine/geometry.h"
#include "ui/bindings/fui_GameScene.h"
#include "ui/bindings/fui_ItemIcon.h"

namespace tessaly {
namespace {

constexpr float kStartScale = 1.2F;
// Only the gem goes into a box: the tile under it fades over this last share of the flight.
constexpr float kFaceFadeShare = 0.4F;

// The upright angle that is nearest.
float Upright(float degrees) {
    // 200 degrees turns on to 360, -270 to -360, and 90 back to 0.
    if (degrees < -180) return -360;
    return degrees > 180 ? 360 : 0;
}

}  // namespace

Flights::Flights(fui_GameScene& sceneView, BoardView& tileViews) : scene(sceneView), tiles(tileViews) {
    trails.Preload(MapSetting::selectedAreaLength);
}

void Flights::ToSlot(const Tile& tile, int slot, Landed landed) {
    Start({tile, slot, std::move(landed), SlotPosition(slot), false}, *scene.SelectedBox);
}

void Flights::ToBox(const Tile& tile, engine::Vec2 globalTarget, int posIndex, Landed landed) {
    Start({tile, posIndex, std::move(landed), scene.GlobalToLocal(globalTarget), true}, scene);
}

void Flights::UpdateAnimation(float deltaTime) {
    for (Flight& flight : flights) {
        flight.usedTime = std::min(flight.usedTime + deltaTime, moveTime);
        Pose(flight);
        if (flight.usedTime < moveTime) continue;
        // The pose and the trail are dealt with before the delegate runs, because a landing in a
        // box releases the view. The flight itself stays in the list until the loop is over, so
        // the iteration remains valid.
        trails.Recycle(std::move(flight.trail));
        flight.landed(flight.tile, flight.place);
    }
    std::erase_if(flights, [](const Flight& flight) { return flight.usedTime >= moveTime; });
}

void Flights::Clear() {
    for (Flight& flight : flights) trails.Recycle(std::move(flight.trail));
    flights.clear();
}

void Flights::Start(Flight flight, toolkit::Component& over) {
    BlockItem& item = tiles.ItemOf(flight.tile);
    item.Touchable(false);
    item.Visible(true);
    item.SetColor(kLitColor);

    fui_ItemIcon& view = *item.Get();
    // Must come before the position is read: start and target have to be in the same parent's
    // coordinates.
    over.AddChildInPlace(view);
    flight.start = view.Position();
    flight.rotation = view.Rotation();
    flight.trail = trails.Get();
    flight.trail->SetTarget(*view.trail->effectContent);
    Pose(flight);
    flights.push_back(std::move(flight));
}

void Flights::Pose(const Flight& flight) {
    const float left = 1 - flight.usedTime / moveTime;
    // Fast at first, then slowing: after 0.25 s left is 0.5 and eased 0.75, so a tile bound for
    // the bar has scale 0.8625.
    const float eased = 1 - left * left;
    fui_ItemIcon& view = *tiles.ItemOf(flight.tile).Get();
    view.SetPosition(Lerp(flight.start, flight.target, eased));
    view.SetScale(std::lerp(kStartScale, flight.intoBox ? 1 : kBarTileScale, eased));
    view.SetRotation(std::lerp(flight.rotation, Upright(flight.rotation), eased));
    // The face stays opaque until 0.3 s; at 0.4 s left is 0.2 and its alpha 0.5.
    if (flight.intoBox) view.back->SetAlpha(std::min(left / kFaceFadeShare, 1.0F));
}

}  // namespace tessaly
