/*
 * Shows a RuntimeGameData board as tile views: Create takes a view from the pool and files it
 * under the tile's Id, and Place moves it into its layer at its cell. The board is only read here,
 * so its data must be up to date before Place or RelightAround is called. Show ends with a fit to
 * the free area, and Advance runs the fades and fits again when that area changes size.
 */
#include "gameplay/board/board_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "gameplay/board/block_item.h"
#include "gameplay/rules/board_builder.h"
#include "gameplay/rules/covering.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/engine/geometry.h"
#include "platform/toolkit/click.h"
#include "platform/toolkit/stage.h"
#include "ui/bindings/fui_GameScene.h"
#include "ui/bindings/fui_ItemIcon.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

using engine::Vec2;

constexpr float kTallScreenRatio = 1.9F;
constexpr float kShortScreenScale = 0.6F;
constexpr float kTallScreenScale = 0.9F;
// On the screen, whatever the board's scale. The extent includes a tile's shadow.
constexpr float kLargestTileScale = 1.15F;
constexpr Vec2 kTileExtent{96, 100};

Vec2 PositionOf(int cell) {
    return {MapSetting::sizeX * static_cast<float>(ColumnOf(cell)),
            MapSetting::sizeY * static_cast<float>(RowOf(cell))};
}

}  // namespace

BoardView::BoardView(fui_GameScene& sceneView, const RuntimeGameData& shown,
                     toolkit::ClickHandlers::Detailed onTileClick)
    : scene(sceneView), board(shown), tileClicked(std::move(onTileClick)), boardArea(*sceneView.GetChild("boardArea")) {
    for (int type = 0; type < MapSetting::itemTypeLength; ++type) {
        itemArray[type] =
            toolkit::Stage::Current().Packages().FindPicture(fmt::format("ui://GameScene/UI_1_icon_{}", type));
    }
    const Vec2 screen = Ui().Resolution();
    // Height over width decides: 1920 by 1080 is 1.78 and gets 0.6, while 2400 by 1080 is 2.22 and
    // gets 0.9.
    scene.MainBox->SetScale(screen.y / screen.x < kTallScreenRatio ? kShortScreenScale : kTallScreenScale);
}

// Clear has to come before a second Show, because Create overwrites each item's pointer to its
// view.
void BoardView::Show() {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const std::vector<Tile>& stack = board.blockArray[cell].ItemList;
        for (int index = 0; index < std::ssize(stack); ++index) {
            Create(stack[index]);
            Place(cell, index);
        }
    }
    for (int slot = 0; slot < MapSetting::selectedAreaLength; ++slot) {
        if (!board.selectedArea[slot]) continue;
        Create(board.selectedArea[slot]->Item);
        BlockItem& item = ItemOf(board.selectedArea[slot]->Item);
        item.Touchable(false);
        item.SetColor(kLitColor);
        item.Get()->SetPosition(SlotPosition(slot));
        item.Get()->SetScale(kBarTileScale);
    }
    ZoomToFit();
}

void BoardView::Clear() {
    for (const BlockItem& item : items) {
        if (item.Get()) itemIconPool.Recycle(*item.Get());
    }
    items.clear();
}

void BoardView::Release(const Tile& tile) {
    BlockItem& item = ItemOf(tile);
    itemIconPool.Recycle(*item.Get());
    // The emptied entry stays in items, so the Ids of the other tiles still index it correctly,
    // and Clear passes over it.
    item.Reset();
}

void BoardView::Place(int cell, int stackIndex) {
    const std::vector<Tile>& stack = board.blockArray[cell].ItemList;
    const Tile& tile = stack[stackIndex];
    // Compared by address, so tile has to be a reference into the stack and not a copy.
    const bool top = &tile == &stack.back();
    const bool lit = top && board.VisibleDic.Contains(cell);

    BlockItem& item = ItemOf(tile);
    static_cast<toolkit::Component&>(scene.MainBox->GetChildAt(tile.Layer)).AddChild(*item.Get());
    item.Get()->SetPosition(PositionOf(cell));
    item.Get()->SetData(cell);
    item.SetRotation(tile.Rotation);
    item.SetColor(lit ? kLitColor : kCoveredColor);
    item.Touchable(lit);
    item.Visible(top || board.CurLevel == kGuideLevel);
}

void BoardView::RelightAround(int cell) {
    ForEachCellAround(cell, kCoverRange, [this](int near) {
        const std::vector<Tile>& stack = board.blockArray[near].ItemList;
        if (stack.empty()) return;
        BlockItem& item = ItemOf(stack.back());
        item.Visible(true);
        // A tile that is already touchable is left alone, so that its fade is not started again.
        if (!board.VisibleDic.Contains(near) || item.GetTouchable()) return;
        item.Touchable(true);
        item.LerpColor(kLitColor);
    });
}

void BoardView::Advance(float seconds) {
    for (BlockItem& item : items) item.Advance(seconds);
    if (boardArea.Size() != fittedArea) ZoomToFit();
}

// The view starts in the bar, which owns it until it is placed.
void BoardView::Create(const Tile& tile) {
    fui_ItemIcon& view = scene.SelectedBox->AddChild(itemIconPool.Get());
    view.image->SetPicture(itemArray[tile.Type]);
    view.OnClick().Add(tileClicked);
    view.SetPlayMove(true);
    // Ids index items, so an Id of 7 grows it to 8 entries; those without a tile keep a null view.
    if (tile.Id >= std::ssize(items)) items.resize(tile.Id + 1);
    ItemOf(tile).SetGraphics(&view);
}

void BoardView::ZoomToFit() {
    // Noted before the return for an empty board, or Advance would try the fit again on each call.
    fittedArea = boardArea.Size();
    // low starts at the last cell and high at the origin, the wrong way round, so a board without
    // tiles leaves high.x below low.x and is caught after the loop.
    Vec2 low = PositionOf(kCellCount - 1);
    Vec2 high;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (board.blockArray[cell].ItemList.empty()) continue;
        const Vec2 at = PositionOf(cell);
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    if (high.x < low.x) return;

    const Vec2 extent = high - low + kTileExtent;
    // The layers sit inside MainBox, so its scale is divided out: with 0.6 there, the cap of 1.15
    // becomes a zoom of about 1.92.
    const float zoom =
        std::min({fittedArea.x / extent.x, fittedArea.y / extent.y, kLargestTileScale}) / scene.MainBox->Scale().x;
    // Each layer gets the same pivot, scale and position, or the tiles of different layers would
    // no longer line up.
    for (int layer = 0; layer < kLayerCount; ++layer) {
        toolkit::Element& container = scene.MainBox->GetChildAt(layer);
        container.SetPivot({});
        container.SetScale(zoom);
        // Puts the midpoint of the outermost tile positions at the centre of MainBox: size 1000,
        // low 100, high 500 and zoom 1 give 200, which moves the midpoint from 300 to 500.
        container.SetPosition((scene.MainBox->Size() - (low + high) * zoom) / 2);
    }
}

}  // namespace tessaly
