#pragma once

#include "gameplay/board/board_view.h"
#include "gameplay/board/box_views.h"
#include "gameplay/board/flights.h"
#include "gameplay/board/table_listener.h"
#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/moves.h"
#include "gameplay/rules/runtime_game_data.h"
#include "platform/base/lifetime.h"
#include "platform/toolkit/click.h"

namespace tessaly {

// The moment-to-moment play of one board on the level screen. It applies the rules at the pace of the animations: a tap
// starts a flight, a landing completes a box, and a box that has reopened draws tiles out of the bar.
class Table {
public:
    Table(fui_GameScene& scene, RuntimeGameData& played, ITableListener& told);

    // Lays the board out on a clear table, and begins to take taps.
    void Show();
    // Takes everything off the table. The board's data is not touched.
    void Clear();
    [[nodiscard]] bool Initialized() const { return initialized; }

    // Taps the lit tile of a cell. False when there is none, or the bar is full.
    bool MoveToSelectedArea(int cell);
    // Flies a tile that the rules have counted into the box as its `index`th.
    void SendToBox(const Tile& tile, JewelryBox& box, int index);
    // Shows a box with its new type, makes it ready and gives it its moved-out tiles.
    void OnJewelryBoxGenerate(JewelryBox& box);
    // Gives the ready boxes the moved-out tiles that wait for them.
    void CheckExtraBlock();
    void ReportClear(int type) { listener.OnCleared(type); }
    // Has a dead board told again, should it still be dead.
    void CheckDeadAgain() { toldDead = false; }

    void Update(float deltaTime);

    // Whether no tile is on its way to the bar and no box is about to be completed.
    [[nodiscard]] bool IsIdle() const { return board.AnimationCount() == 0 && !needCheckMatch; }

    [[nodiscard]] BoardView& Tiles() { return tiles; }
    [[nodiscard]] Flights& InFlight() { return flights; }
    // Ends when the table is cleared.
    [[nodiscard]] const Lifetime& BoardLifetime() const { return lifetime; }

private:
    void InitializeBoxState();
    void SetMoveData(const TileMove& move);
    void OnItemClick(toolkit::ClickEvent& click);
    void OnBoxClick(toolkit::ClickEvent& click);
    void OnParked(const Tile& tile, int slot);
    void OnLandedInBox(const Tile& tile, int posIndex);
    void TakeMovedOutTiles(JewelryBox& box);
    void UpdateCheckMatch();
    void CheckMatch();
    void UpdateSelectedItem();
    void UpdateDead();

    RuntimeGameData& board;
    ITableListener& listener;
    BoardView tiles;
    BoxViews boxes;
    Flights flights;
    bool initialized = false;
    bool needCheckMatch = false;
    bool toldDead = false;
    Lifetime lifetime;
};

}  // namespace tessaly
