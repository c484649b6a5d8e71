#pragma once

#include <array>
#include <optional>
#include <vector>

#include "gameplay/rules/map_setting.h"
#include "platform/base/random.h"

namespace tessaly {

// One gem box. It collects three tiles of its type, clears, and is dealt another. A copy serves as a snapshot.
struct JewelryBox {
    // -1 until the box has been placed on a board.
    int PosIndex = -1;
    int Type = kNoType;
    // Tiles sent to the box, those still in flight included.
    int Count = 0;
    // Tiles still in flight.
    int AnimationCount = 0;
    // Accepts tiles. A deal clears it, and whoever dealt sets it once the new type is shown.
    bool Ready = false;
    bool Locked = true;
    // The server has been told of the triple that fills the box, so its completion reports nothing. A deal clears it.
    bool Reported = false;

    [[nodiscard]] bool Completed() const { return Count >= kTriple; }
    [[nodiscard]] bool IsOpen() const { return !Locked && Type != kNoType; }
    [[nodiscard]] int Room() const { return IsOpen() ? kTriple - Count : 0; }

    void Reset() { *this = {}; }
    void Clone(const JewelryBox& target) { *this = target; }
    [[nodiscard]] JewelryBox Clone() const { return *this; }

    bool operator==(const JewelryBox&) const = default;
};

// The triples of one type that no box has been dealt and no prop has consumed.
struct GemGroupData {
    int Type = kNoType;
    int GroupCount = 0;

    bool operator==(const GemGroupData&) const = default;
};

enum class AddClearState { Inconsistent = -2, NoBox = -1, Taken = 0, Filled = 1 };

struct AddClearCountContext {
    AddClearState State = AddClearState::NoBox;
    // The box that took the tile, or null.
    JewelryBox* Box = nullptr;
};

// The four gem boxes and the triples still to be dealt to them.
//
// A box is only ever given a type together with one of that type's triples, so the boxes always ask for exactly the
// tiles that are left.
class JewelryBoxData {
public:
    using Boxes = std::array<JewelryBox, kBoxCount>;

    JewelryBoxData();
    // Takes up a saved state. The boxes and the rotation are as saved; `shown` is in the order of first showing.
    JewelryBoxData(const Boxes& savedBoxes, std::optional<std::vector<GemGroupData>> groups,
                   const std::vector<int>& shown, int cursor);

    [[nodiscard]] Boxes& GetBoxes() { return boxes; }
    [[nodiscard]] const Boxes& GetBoxes() const { return boxes; }
    [[nodiscard]] JewelryBox& GetBoxByPos(int posIndex) { return boxes.at(posIndex); }
    [[nodiscard]] const JewelryBox& GetBoxByPos(int posIndex) const { return boxes.at(posIndex); }

    // Absent until a board is built, and after a reset.
    [[nodiscard]] const std::optional<std::vector<GemGroupData>>& Groups() const { return gemGroupData; }
    [[nodiscard]] const std::vector<int>& ShownTypes() const { return shownType; }
    [[nodiscard]] int Cursor() const { return preIndex; }
    [[nodiscard]] int Undealt(int type) const;

    // Counts the tile in at once, before its flight lands, so two quick taps cannot overfill a box. The fullest ready
    // box wins, then the leftmost.
    [[nodiscard]] AddClearCountContext AddClearCountByType(int type);
    // Whether an open box has room for the type, even one that is not ready yet.
    [[nodiscard]] bool CanClear(int type) const;
    [[nodiscard]] bool HasGemGroup() const { return gemGroupData && !gemGroupData->empty(); }
    // Nothing is left to deal and no box asks for anything.
    [[nodiscard]] bool Completed() const;

    // The deal prefers types that the player has seen lit.
    void InitShownType();
    void AddShowType(int type);

    // Starts a board: takes its triples, then opens and deals the first two boxes.
    void UpdateGemGroupData(std::vector<GemGroupData> groupData, Random& random);
    // Places boxes that have not been placed, and deals full ones anew.
    void UpdateGemGroupData(Random& random);

    // Deals the next type, or leaves the box spent when no triple is left. The box ends empty and not ready.
    void GenerateBoxData(JewelryBox& box, Random& random);
    // Deals a chosen type. A type without an undealt triple leaves the box spent.
    void GenerateBoxData(JewelryBox& box, int type);
    // Unlocks and deals the first locked box; null when there is none. The caller makes it ready.
    JewelryBox* UnlockNewBox(Random& random);
    static void UnlockBox(JewelryBox& box, bool locked) { box.Locked = locked; }

    // Consume triples on behalf of a prop. `MinusGem` logs a type that has none.
    void ClearGemGroupByType(int type);
    void MinusGem(int type, int groupCount);

    // Advances the rotation and answers the index, in the rotation list, of the next type for `cur`. It steers away
    // from types that the other boxes hold. There must be a triple left to deal.
    [[nodiscard]] int RandomGemGroup(const JewelryBox& cur, Random& random);

    template <class Predicate>
    [[nodiscard]] JewelryBox* FindBoxByPredicate(Predicate predicate) {
        return FindBoxByPredicateAndFilter(predicate, [](const JewelryBox&, const JewelryBox&) { return 0; });
    }

    // A later match replaces the one kept only when `filter(kept, later)` is negative.
    template <class Predicate, class Filter>
    [[nodiscard]] JewelryBox* FindBoxByPredicateAndFilter(Predicate predicate, Filter filter) {
        JewelryBox* kept = nullptr;
        for (JewelryBox& box : boxes) {
            if (predicate(box) && (!kept || filter(*kept, box) < 0)) kept = &box;
        }
        return kept;
    }

    void Reset();

private:
    bool TakeTriples(int type, int count);
    [[nodiscard]] bool RotatesOverShownTypes() const;
    [[nodiscard]] int RotationSize() const;
    [[nodiscard]] int RotationType(int index) const;

    Boxes boxes;
    std::optional<std::vector<GemGroupData>> gemGroupData;
    int preIndex = -1;
    std::vector<int> shownType;
    // The shown types that still have undealt triples.
    std::vector<int> randomType;
};

}  // namespace tessaly
