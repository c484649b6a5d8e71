#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/map_setting.h"

namespace tessaly {

class RecordIo;

struct Tile {
    int Type = kNoType;
    int Layer = -1;
    // Degrees by which the icon is turned.
    float Rotation = 0;
    // Tells the tiles of one board apart, so that a view can follow its tile. Counted from 0; not saved.
    int Id = -1;
};

// One cell of the grid: its tiles, the bottom one first.
struct RuntimeBlockData {
    std::vector<Tile> ItemList;
};

// A tile in a slot of the holding bar.
struct SelectedItemData {
    Tile Item;
    // Still on its way to the slot. It cannot leave for a box before it has arrived.
    bool PlayingAnimation = false;
};

// The cells whose top tile is lit. A flat table, so that lighting a cell allocates nothing.
class LitCells {
public:
    [[nodiscard]] bool Contains(int cell) const { return lit[cell]; }
    [[nodiscard]] int Count() const { return count; }

    void Set(int cell, bool isLit) {
        count += int{isLit} - int{lit[cell]};
        lit[cell] = isLit;
    }

private:
    std::array<bool, kCellCount> lit{};
    int count = 0;
};

// A report that the server was sent, or is about to be, and has not answered: a clear, with the type that its box was
// dealt next, a prop spent, or a revive bought and spent. It is saved with the board before it is sent, so that a start
// after a kill sends it again with the same id, and the server, which applies one id once, answers it as it did the
// first time. A revive is saved with the board that it has already revived.
struct UnansweredReport {
    enum class Kind { Clear = 0, Prop = 1, Revive = 2 };
    Kind kind = Kind::Clear;
    int value = 0;  // The type of a clear, the index of a prop; for a revive 1 when a video bought it, 0 for diamonds.
    std::string requestId;
    // A revive's spend, which follows its purchase. Empty for the others.
    std::string spendId;

    bool operator==(const UnansweredReport&) const = default;
};

// A number for each tile type.
using TypeCounts = std::array<int, MapSetting::itemTypeLength>;

// The board in play, as plain data. The rules change it at once and whole: a tile in flight has already arrived here,
// so the record can be saved between any two frames.
struct RuntimeGameData {
    // Indexed by cell. An empty cell has no tiles.
    std::vector<RuntimeBlockData> blockArray = std::vector<RuntimeBlockData>(kCellCount);
    // Slots never close up.
    std::array<std::optional<SelectedItemData>, MapSetting::selectedAreaLength> selectedArea;
    // The level that the board was built for.
    int CurLevel = 0;
    tessaly::JewelryBoxData JewelryBoxData;
    LitCells VisibleDic;
    // Tiles that were moved out of the bar and wait for a box of their type.
    TypeCounts ExtraBlock{};
    // Oldest first. A reset of the board leaves them.
    std::vector<UnansweredReport> Unanswered;

    // Empties the grid and the bar. The cells keep their memory for the next board.
    void ClearBlock();
    // Discards the board. `CurLevel` stays.
    void Reset();

    // Bar tiles that are still on their way.
    [[nodiscard]] int AnimationCount() const;
    [[nodiscard]] int GetSelectedCount() const;
    [[nodiscard]] bool IsBarFull() const { return GetSelectedCount() == MapSetting::selectedAreaLength; }
    // The lowest free slot, or -1.
    [[nodiscard]] int GetInsertIndex() const;
    // How many tiles of each type lie on the grid, buried ones included.
    [[nodiscard]] TypeCounts CountTilesOnGrid() const;

    // False for a new record and after a reset.
    [[nodiscard]] bool IsBuilt() const { return JewelryBoxData.Groups().has_value(); }
    // Nothing is left to play, which also holds for a board that was never built.
    [[nodiscard]] bool Passed() const { return VisibleDic.Count() == 0 && JewelryBoxData.Completed(); }

    // The stored form. A save that breaks the limits or cannot be finished is logged and read as an empty record.
    void Fields(RecordIo& io);
};

}  // namespace tessaly
