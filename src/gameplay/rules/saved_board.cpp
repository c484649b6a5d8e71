// The stored form of RuntimeGameData.

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/rules/covering.h"
#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/runtime_game_data.h"
#include "gameplay/rules/soundness.h"
#include "platform/base/log.h"
#include "platform/base/record.h"

namespace tessaly {
namespace {

// Adds the stored form to a tile without new data, so it can be cut back to a plain Tile on
// loading. The Id is left out, and Restore numbers the tiles anew.
struct SavedTile : Tile {
    void Fields(RecordIo& io) { io("Type", Type)("Layer", Layer)("Rotation", Rotation); }
};

// Row and column are written for the reader of the save. Loading goes by the position of the cell
// in the array and does not consult them.
struct SavedCell {
    int row = -1;
    int column = -1;
    std::vector<SavedTile> tiles;

    void Fields(RecordIo& io) { io("Row", row)("Column", column)("ItemList", tiles); }
};

struct SavedPoint {
    float x = 0;
    float y = 0;

    void Fields(RecordIo& io) { io("x", x)("y", y); }
};

// A flight is not resumed, so a slot is stored as if its tile had landed.
struct SavedSlot {
    SavedTile item;
    SavedPoint position;
    int index = -1;
    float time = 0;
    bool moving = false;

    void Fields(RecordIo& io) {
        // Start and target share one point, as they coincide for a landed tile. Restore takes
        // nothing but the item from a slot.
        io("Item", item)("TargetXY", position)("StartXY", position)("Rotation", item.Rotation);
        io("Index", index)("CurTime", time)("PlayingAnimation", moving);
    }
};

struct SavedBox : JewelryBox {
    void Fields(RecordIo& io) {
        io("PosIndex", PosIndex)("Type", Type)("Count", Count)("Ready", Ready)("Locked", Locked)("Reported", Reported);
    }
};

struct SavedGroup : GemGroupData {
    void Fields(RecordIo& io) { io("Type", Type)("GroupCount", GroupCount); }
};

struct SavedBoxes {
    std::array<SavedBox, kBoxCount> boxes;
    // Absent for a board that was never built, which differs from a list that is present but
    // empty.
    std::optional<std::vector<SavedGroup>> groups;
    int cursor = -1;
    std::vector<int> shown;

    void Fields(RecordIo& io) { io("boxes", boxes)("gemGroupData", groups)("preIndex", cursor)("shownType", shown); }
};

struct SavedReport : UnansweredReport {
    void Fields(RecordIo& io) {
        io("Kind", kind)("Value", value)("RequestId", requestId);
        // The key is written for a revive alone, but asked for on every read, since the kind of
        // report is not known to need it until its fields are in.
        if (!spendId.empty() || io.Reading()) io("SpendId", spendId);
    }
};

struct SavedBoard {
    std::vector<std::optional<SavedCell>> cells;
    std::vector<std::optional<SavedSlot>> slots;
    int level = 0;
    SavedBoxes boxes;
    std::map<int, int> lit;
    std::map<int, int> movedOut;
    std::vector<SavedReport> unanswered;

    void Fields(RecordIo& io) {
        io("blockArray", cells)("selectedArea", slots)("CurLevel", level)("JewelryBoxData", boxes);
        io("VisibleDic", lit)("ExtraBlock", movedOut);
        // Only a board that has some carries the key, so that the others are stored as they always were.
        if (!unanswered.empty() || io.Reading()) io("Unanswered", unanswered);
    }
};

// Copies the boxes in order of position and keeps the absence of groups as an absence, so that
// IsBuilt gives the same answer after a load.
SavedBoxes Store(const JewelryBoxData& data) {
    SavedBoxes saved{.cursor = data.Cursor(), .shown = data.ShownTypes()};
    for (int pos = 0; pos < kBoxCount; ++pos) saved.boxes[pos] = {data.GetBoxByPos(pos)};
    if (data.Groups()) {
        saved.groups.emplace();
        for (const GemGroupData& group : *data.Groups()) saved.groups->push_back({group});
    }
    return saved;
}

// Turns the board into its sparse stored form: empty cells and slots stay null, and types without
// moved-out tiles get no entry.
SavedBoard Store(const RuntimeGameData& board) {
    SavedBoard saved{.level = board.CurLevel, .boxes = Store(board.JewelryBoxData)};
    for (const UnansweredReport& report : board.Unanswered) saved.unanswered.push_back({report});
    saved.cells.resize(kCellCount);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const std::vector<Tile>& stack = board.blockArray[cell].ItemList;
        if (stack.empty()) continue;
        saved.cells[cell] = SavedCell{RowOf(cell), ColumnOf(cell)};
        for (const Tile& tile : stack) saved.cells[cell]->tiles.push_back({tile});
        // The value is the index of the top tile, so a lit stack of 4 is stored as 3.
        if (board.VisibleDic.Contains(cell)) saved.lit[cell] = static_cast<int>(stack.size()) - 1;
    }
    saved.slots.resize(MapSetting::selectedAreaLength);
    for (int slot = 0; slot < MapSetting::selectedAreaLength; ++slot) {
        if (const auto& parked = board.selectedArea[slot]) {
            // Slot 3 is stored at x = 105 × 3 = 315. The time and the moving flag keep their
            // resting defaults, even when the tile is still in flight.
            saved.slots[slot] = SavedSlot{{parked->Item}, {MapSetting::blockSize * static_cast<float>(slot), 0}, slot};
        }
    }
    for (int type = 0; type < MapSetting::itemTypeLength; ++type) {
        if (board.ExtraBlock[type] > 0) saved.movedOut[type] = board.ExtraBlock[type];
    }
    return saved;
}

// Copying cuts each saved box and group down to its plain base type. An absent list of groups
// stays absent.
JewelryBoxData Restore(const SavedBoxes& saved) {
    JewelryBoxData::Boxes boxes;
    std::ranges::copy(saved.boxes, boxes.begin());
    std::optional<std::vector<GemGroupData>> groups;
    if (saved.groups) groups.emplace(saved.groups->begin(), saved.groups->end());
    return {boxes, std::move(groups), saved.shown, saved.cursor};
}

// Fills an empty board. The lights follow from the tiles, so the saved ones are not trusted. Answers what is wrong.
std::optional<std::string> Restore(const SavedBoard& saved, RuntimeGameData& board) {
    // Reports are taken in before the grid is looked at, so a save without cells still brings back
    // those that await an answer.
    for (const SavedReport& report : saved.unanswered) {
        using Kind = UnansweredReport::Kind;
        const bool revive = report.kind == Kind::Revive;
        const bool known = report.kind == Kind::Clear || report.kind == Kind::Prop || revive;
        // The last test compares two flags: a revive must have a spend id and the other kinds must
        // not. A revive with an empty one gives true == true and is refused, as is a clear with a
        // filled one, by false == false.
        if (!known || report.requestId.empty() || report.spendId.empty() == revive) {
            return "an unanswered report is unsound";
        }
        board.Unanswered.push_back(report);
    }
    if (saved.cells.empty()) return std::nullopt;
    // Both sizes must be right before the loops below index the saved arrays and the board with
    // the same number.
    if (std::ssize(saved.cells) != kCellCount || saved.slots.size() != board.selectedArea.size()) {
        return "its grid or its bar has the wrong size";
    }
    int nextId = 0;
    // Ids run on from the grid to the bar: with 120 tiles on the grid, these get 0 to 119 and the
    // first parked tile gets 120. One counter for both keeps them distinct.
    const auto numbered = [&nextId](Tile tile) {
        tile.Id = nextId++;
        return tile;
    };
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!saved.cells[cell]) continue;
        // Before the lights are worked out, whose cost grows with the square of a stack.
        if (std::ssize(saved.cells[cell]->tiles) > kLayerCount) return "a cell holds more tiles than it has layers";
        for (const Tile& tile : saved.cells[cell]->tiles) board.blockArray[cell].ItemList.push_back(numbered(tile));
    }
    for (size_t slot = 0; slot < saved.slots.size(); ++slot) {
        if (saved.slots[slot]) board.selectedArea[slot] = SelectedItemData{numbered(saved.slots[slot]->item)};
    }
    for (const auto& [type, count] : saved.movedOut) {
        // The type is about to index a fixed table, so it is checked here and not left to
        // FindBoardFault. A negative count passes this point and is caught there.
        if (!IsTileType(type)) return "a moved-out tile has no valid type";
        board.ExtraBlock[type] = count;
    }
    board.CurLevel = saved.level;
    board.JewelryBoxData = Restore(saved.boxes);
    // Runs once all stacks are filled, because whether a tile is covered depends on neighbouring
    // cells too.
    LightBoard(board);
    return FindBoardFault(board);
}

}  // namespace

// Serves both directions. Writing fills a stored copy from the board and leaves the board alone.
// Reading fills the copy first, then rebuilds the board from it. Restore can fail halfway, so a
// refusal empties the record a second time and drops whatever had been put in by then, the
// unanswered reports included.
void RuntimeGameData::Fields(RecordIo& io) {
    SavedBoard saved = io.Reading() ? SavedBoard{} : Store(*this);
    saved.Fields(io);
    if (!io.Reading()) return;

    *this = {};
    if (const auto fault = Restore(saved, *this)) {
        Log::Error("The saved board is refused: " + *fault);
        TolerantReading::NoteRefusal("the saved board is refused: " + *fault);
        *this = {};
    }
}

}  // namespace tessaly
