/*
 * Checks how a tile finds its box and how boxes are dealt new types from the undealt triples. The
 * positions come from BoxesOf, or from a reset followed by shown types and groups. Where a deal
 * depends on chance, it is repeated over twenty seeds and the set of outcomes is compared, so both
 * a missing and an unexpected type fail.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/map_setting.h"
#include "platform/base/random.h"
#include "rules/boards.h"
#include "support/log_capture.h"

namespace tessaly {
namespace {

// Every type that a coin flip can make the last open box take.
std::set<int> PossibleDeals(const JewelryBoxData& start, int pos) {
    std::set<int> types;
    for (int seed = 0; seed < 20; ++seed) {
        // Each seed needs its own copy, because a deal uses up a triple and would change the next
        // one.
        JewelryBoxData data = start;
        Random random(seed);
        data.GenerateBoxData(data.GetBoxByPos(pos), random);
        types.insert(data.GetBoxByPos(pos).Type);
    }
    return types;
}

// Of two boxes of type 4 holding 1 and 2, the second takes the tile and is filled at 3. On a tie
// the left one wins. A box already at 3 is passed over for an empty one, and a box that is not
// ready does not count even when no other fits.
TEST(BoxChoice, PrefersTheFullestReadyBoxThenTheLeftmost) {
    const struct {
        std::vector<OpenedBox> boxes;
        AddClearState state;
        int pos;
    } cases[] = {{{{4, 1}, {4, 2}}, AddClearState::Filled, 1},
                 {{{4, 1}, {4, 1}}, AddClearState::Taken, 0},
                 {{{4, 3}, {4, 0}}, AddClearState::Taken, 1},
                 {{{4, 0, false}, {5, 0}}, AddClearState::NoBox, -1}};
    for (const auto& [boxes, state, pos] : cases) {
        JewelryBoxData data = BoxesOf(boxes, {});
        const AddClearCountContext choice = data.AddClearCountByType(4);
        EXPECT_EQ(choice.State, state);
        EXPECT_EQ(choice.Box ? choice.Box->PosIndex : -1, pos);
    }
}

// One type can open both boxes if it has two triples. With a single triple of type 3 the second
// box stays without a type, though it is still ready and unlocked.
TEST(Deal, StartsABoardWithTwoBoxesOfTheTypesShownFirst) {
    const struct {
        std::vector<GemGroupData> groups;
        std::vector<int> shown;
        int first, second;
    } cases[] = {{{{1, 2}, {4, 2}, {6, 2}}, {6, 4}, 6, 4},
                 {{{1, 2}, {4, 2}}, {4, 1}, 1, 4},
                 {{{3, 2}}, {3}, 3, 3},
                 {{{3, 1}}, {3}, 3, kNoType}};
    for (const auto& [groups, shown, first, second] : cases) {
        JewelryBoxData data;
        data.Reset();
        for (const int type : shown) data.AddShowType(type);
        Random random;
        data.UpdateGemGroupData(groups, random);

        const auto& boxes = data.GetBoxes();
        EXPECT_EQ(std::pair(boxes[0].Type, boxes[1].Type), std::pair(first, second));
        EXPECT_TRUE(boxes[0].Ready && boxes[1].Ready && boxes[2].Locked && boxes[3].Locked);
    }
}

// The last box listed is the one dealt anew, and its old type 9 has no undealt triple. The cursor
// is 1 throughout. With 2 in two other boxes, the deal moves from 2 to a neighbour, 1 or 3; if 3
// is also in a box, it goes on to 4.
TEST(Deal, SteersAwayFromTypesThatOtherBoxesRepeat) {
    const std::map<int, int> five{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}};
    const struct {
        const char* what;
        std::vector<OpenedBox> boxes;
        std::map<int, int> undealt;
        std::set<int> deals;
    } cases[] = {{"two boxes may share a type", {{2}, {9}}, five, {2}},
                 {"a third steps aside", {{2}, {2}, {9}}, five, {1, 3}},
                 {"a fourth looks for a free type", {{2}, {2}, {3}, {9}}, five, {1, 4}},
                 {"three different types exclude nothing", {{1}, {2}, {3}, {9}}, five, {2}},
                 {"with no free type it avoids the repeated one", {{2}, {2}, {1}, {9}}, {{1, 2}, {2, 2}}, {1}}};
    for (const auto& [what, boxes, undealt, deals] : cases) {
        EXPECT_EQ(PossibleDeals(BoxesOf(boxes, undealt, {}, 1), static_cast<int>(boxes.size()) - 1), deals) << what;
    }
}

TEST(Deal, NeverGivesATypeThatRanOutBeforeItWasShown) {
    JewelryBoxData data = BoxesOf({{0}}, {{1, 1}, {2, 1}, {3, 1}});
    // The last triple of type 3 goes first and the type is shown afterwards, so being shown must
    // not bring it back.
    data.ClearGemGroupByType(3);
    data.AddShowType(3);
    EXPECT_EQ(PossibleDeals(data, 0), std::set{1});
}

// The only triple goes to box 0, which leaves nothing undealt but a box still to fill, so the
// boxes are not complete. A box unlocked now gets no type, and once box 0 is dealt again and finds
// nothing either, they are.
TEST(Deal, LeavesBoxesSpentOnceTheTriplesAreGone) {
    JewelryBoxData data = BoxesOf({{0, 3}}, {{5, 1}});
    Random random;
    data.GenerateBoxData(data.GetBoxByPos(0), random);
    EXPECT_FALSE(data.HasGemGroup());
    EXPECT_FALSE(data.Completed());

    EXPECT_EQ(data.UnlockNewBox(random)->Type, kNoType);
    data.GenerateBoxData(data.GetBoxByPos(0), random);
    EXPECT_TRUE(data.Completed());

    const LogCapture log;
    data.MinusGem(5, 1);
    EXPECT_TRUE(log.Contains("无效的钻石类型 : 5"));
}

}  // namespace
}  // namespace tessaly
