/*
 * Keeps the boxes and the pool of undealt triples in step, and picks the type each box collects
 * next. A deal advances a rotation, steers it away from types the other boxes hold, turns the
 * index into a type and takes one triple of it from the pool. The rotation runs over the shown
 * types that still have triples, or over the whole pool when that list is empty or no shorter. The
 * pool must exist before the rotation is asked for anything.
 */
#include "gameplay/rules/jewelry_box_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "gameplay/rules/map_setting.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace tessaly {
namespace {

constexpr int kBoxesOpenAtStart = 2;

// The types of the unlocked boxes other than the one being dealt, in position order. A spent box counts as a type.
class HeldTypes {
public:
    HeldTypes(const JewelryBoxData::Boxes& boxes, const JewelryBox& except) {
        for (const JewelryBox& box : boxes) {
            // Compares addresses, so `except` must be an element of `boxes` itself. A copy would
            // be counted among the others.
            if (&box != &except && !box.Locked) types[size++] = box.Type;
        }
    }

    [[nodiscard]] bool Holds(int type) const { return Count(type) > 0; }

    // At most three boxes are counted, so no more than one type can repeat.
    [[nodiscard]] std::optional<int> Repeated() const {
        for (int i = 0; i < size; ++i) {
            if (Count(types[i]) > 1) return types[i];
        }
        return std::nullopt;
    }

private:
    [[nodiscard]] long Count(int type) const { return std::count(types.begin(), types.begin() + size, type); }

    std::array<int, kBoxCount> types{};
    int size = 0;
};

// The nearest index in the given direction that `isFree` accepts. A downward search that fails starts again upwards
// from the first entry, and an upward search ends on the last entry, free or not.
template <class IsFree>
int SearchFree(int index, int size, bool upwards, IsFree isFree) {
    if (!upwards) {
        for (; index >= 0; --index) {
            if (isFree(index)) return index;
        }
        // Entries already rejected are tried again on the way up, which costs little and keeps one
        // loop for both cases.
        index = 0;
    }
    while (index < size - 1 && !isFree(index)) ++index;
    return index;
}

// Turns back at the ends: with size 4, upwards from 3 gives 2 and downwards from 0 gives 1. A size
// of 1 has no valid neighbour, so the caller must rule it out.
int StepAside(int index, int size, bool upwards) {
    if (upwards) return index + 1 < size ? index + 1 : index - 1;
    return index > 0 ? index - 1 : index + 1;
}

}  // namespace

JewelryBoxData::JewelryBoxData() {
    for (int pos = 0; pos < kBoxCount; ++pos) boxes[pos].PosIndex = pos;
    shownType.reserve(MapSetting::itemTypeLength);
    randomType.reserve(MapSetting::itemTypeLength);
}

// The groups are set before the shown types are added, because AddShowType looks up what is
// undealt to rebuild randomType.
JewelryBoxData::JewelryBoxData(const Boxes& savedBoxes, std::optional<std::vector<GemGroupData>> groups,
                               const std::vector<int>& shown, int cursor)
    : JewelryBoxData() {
    boxes = savedBoxes;
    gemGroupData = std::move(groups);
    preIndex = cursor;
    for (const int type : shown) AddShowType(type);
}

int JewelryBoxData::Undealt(int type) const {
    if (!gemGroupData) return 0;
    const auto group = std::ranges::find(*gemGroupData, type, &GemGroupData::Type);
    return group == gemGroupData->end() ? 0 : group->GroupCount;
}

AddClearCountContext JewelryBoxData::AddClearCountByType(int type) {
    JewelryBox* box = FindBoxByPredicateAndFilter(
        [type](const JewelryBox& candidate) {
            // Room is 0 for a locked, spent or full box, so a fourth tile of a type goes to
            // another box or to none.
            return candidate.Ready && candidate.Type == type && candidate.Room() > 0;
        },
        [](const JewelryBox& kept, const JewelryBox& later) { return kept.Count - later.Count; });
    if (!box) return {};
    ++box->Count;
    return {box->Completed() ? AddClearState::Filled : AddClearState::Taken, box};
}

bool JewelryBoxData::CanClear(int type) const {
    return std::ranges::any_of(boxes, [type](const JewelryBox& box) { return box.Type == type && box.Room() > 0; });
}

// Also true right after Reset, when there is no pool and the boxes have no type.
bool JewelryBoxData::Completed() const {
    return !HasGemGroup() && std::ranges::all_of(boxes, [](const JewelryBox& box) { return box.Type == kNoType; });
}

void JewelryBoxData::InitShownType() {
    shownType.clear();
    randomType.clear();
}

void JewelryBoxData::AddShowType(int type) {
    if (std::ranges::find(shownType, type) != shownType.end()) return;
    shownType.push_back(type);
    // A type can run out of triples before it is first seen.
    if (!gemGroupData || Undealt(type) > 0) randomType.push_back(type);
}

void JewelryBoxData::UpdateGemGroupData(std::vector<GemGroupData> groupData, Random& random) {
    gemGroupData = std::move(groupData);
    // Types shown before the pool was known were all let in. One without triples has to go before
    // the deal, or the rotation could pick it and leave a box spent.
    std::erase_if(randomType, [this](int type) { return Undealt(type) == 0; });
    UpdateGemGroupData(random);
}

void JewelryBoxData::UpdateGemGroupData(Random& random) {
    if (!gemGroupData) return;
    for (int pos = 0; pos < kBoxCount; ++pos) {
        JewelryBox& box = boxes[pos];
        // Read before the next line overwrites the position. Reset leaves -1 here, and of such
        // boxes only the first two open.
        const bool opens = box.PosIndex == -1 && pos < kBoxesOpenAtStart;
        box.PosIndex = pos;
        // A spent box has a Count of 0, so it is not dealt again.
        if (!opens && !box.Completed()) continue;
        box.Locked = false;
        GenerateBoxData(box, random);
        box.Ready = true;
    }
}

void JewelryBoxData::GenerateBoxData(JewelryBox& box, Random& random) {
    // RandomGemGroup reads the pool without checking it, so an empty or absent one must be caught
    // here.
    GenerateBoxData(box, HasGemGroup() ? RotationType(RandomGemGroup(box, random)) : kNoType);
}

void JewelryBoxData::GenerateBoxData(JewelryBox& box, int type) {
    box.Type = TakeTriples(type, 1) ? type : kNoType;
    box.Count = 0;
    box.AnimationCount = 0;
    box.Ready = false;
    box.Reported = false;
}

JewelryBox* JewelryBoxData::UnlockNewBox(Random& random) {
    JewelryBox* box = FindBoxByPredicate([](const JewelryBox& candidate) { return candidate.Locked; });
    if (!box) return nullptr;
    // Unlocked before the deal, so that opening the last locked box already lets RandomGemGroup
    // search for a type no other box holds.
    box->Locked = false;
    GenerateBoxData(*box, random);
    return box;
}

void JewelryBoxData::ClearGemGroupByType(int type) {
    TakeTriples(type, 1);
}

void JewelryBoxData::MinusGem(int type, int groupCount) {
    if (!TakeTriples(type, groupCount)) Log::Error(fmt::format("无效的钻石类型 : {}", type));
}

// Suppose the list is {4, 7, 2, 9}, the rotation stands at index 0 and the other boxes hold 4, 4
// and 7. With no box locked the search passes 4 and 7 and answers index 2. If a box is locked and
// the others hold 4 and 4, an upward step answers index 1.
int JewelryBoxData::RandomGemGroup(const JewelryBox& cur, Random& random) {
    const HeldTypes held(boxes, cur);
    const std::optional<int> repeated = held.Repeated();
    const int size = RotationSize();

    // Wraps to 0 at the end, and also when the list has shrunk below the cursor. The steered index
    // is not stored, so the rotation goes on from here.
    preIndex = preIndex < size - 1 ? preIndex + 1 : 0;
    int index = preIndex;
    const bool upwards = random.Range(0, 2) == 1;
    if (!repeated) return index;

    if (std::ranges::none_of(boxes, &JewelryBox::Locked)) {
        index = SearchFree(index, size, upwards, [&](int i) { return !held.Holds(RotationType(i)); });
    }
    // Catches a search that ended on the last entry without finding a free one, and is the only
    // steering while a box is locked.
    if (size > 1 && RotationType(index) == *repeated) index = StepAside(index, size, upwards);
    return index;
}

// Leaves the shown types alone; InitShownType clears those.
void JewelryBoxData::Reset() {
    gemGroupData.reset();
    preIndex = -1;
    for (JewelryBox& box : boxes) box.Reset();
}

// Drops a type from both lists once its triples run out, so an entry in the pool has something to
// deal. A count above what is left also just drops the type.
bool JewelryBoxData::TakeTriples(int type, int count) {
    if (!gemGroupData) return false;
    const auto group = std::ranges::find(*gemGroupData, type, &GemGroupData::Type);
    if (group == gemGroupData->end()) return false;
    group->GroupCount -= count;
    if (group->GroupCount <= 0) {
        gemGroupData->erase(group);
        std::erase(randomType, type);
    }
    return true;
}

// With 5 types in the pool and 2 of them shown, the rotation covers those 2. Size and type lookups
// both ask this, so an index holds only until either list changes.
bool JewelryBoxData::RotatesOverShownTypes() const {
    return !randomType.empty() && randomType.size() < gemGroupData->size();
}

int JewelryBoxData::RotationSize() const {
    return static_cast<int>(RotatesOverShownTypes() ? randomType.size() : gemGroupData->size());
}

int JewelryBoxData::RotationType(int index) const {
    return RotatesOverShownTypes() ? randomType.at(index) : gemGroupData->at(index).Type;
}

}  // namespace tessaly
