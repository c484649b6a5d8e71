#pragma once

#include <array>
#include <memory>
#include <vector>

#include "gameplay/board/block_item.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/engine/geometry.h"
#include "platform/toolkit/click.h"

namespace tessaly::toolkit {
class Element;
class Picture;
}  // namespace tessaly::toolkit

namespace tessaly {

class fui_GameScene;

inline constexpr float kBarTileScale = 0.75F;

// The centre of a slot in the holding bar's view.
[[nodiscard]] constexpr engine::Vec2 SlotPosition(int slot) {
    return {MapSetting::blockSize * static_cast<float>(slot), 0};
}

// The views of a board's tiles, from when they are laid out until they are released, wherever they are in between.
// A view on the grid carries its cell as its data.
class BoardView {
public:
    BoardView(fui_GameScene& sceneView, const RuntimeGameData& shown, toolkit::ClickHandlers::Detailed onTileClick);

    // Lays out a view for every tile of the grid and the bar, zoomed so that the grid's tiles fill the board's area.
    void Show();
    void Clear();

    [[nodiscard]] BlockItem& ItemOf(const Tile& tile) { return items.at(tile.Id); }
    void Release(const Tile& tile);

    // Puts the view of the tile at that place of a cell's stack where it belongs, lit, grey or hidden.
    void Place(int cell, int stackIndex);
    // Shows what the rules have uncovered and lit since a tile left the cell.
    void RelightAround(int cell);

    // Runs the colour fades, and fits the grid anew when the board's area has changed.
    void Advance(float seconds);

private:
    void Create(const Tile& tile);
    void ZoomToFit();

    fui_GameScene& scene;
    const RuntimeGameData& board;
    toolkit::ClickHandlers::Detailed tileClicked;
    std::array<std::shared_ptr<const toolkit::Picture>, MapSetting::itemTypeLength> itemArray;
    FuiItemIconPool itemIconPool;
    // By tile id.
    std::vector<BlockItem> items;
    const toolkit::Element& boardArea;
    engine::Vec2 fittedArea;
};

}  // namespace tessaly
