/*
 * Shows a list of 100 by 40 buttons in a 220 by 200 view and checks where rows land, how far they
 * scroll and when they are rendered. The renderer that ShowList installs writes to the fixture:
 * one field counts renderings, the other takes the index of the row clicked. Tests measure
 * rendering work by the first and find out which row lies at a point by tapping it and reading the
 * second.
 */
#include "platform/toolkit/list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/toolkit/element.h"
#include "toolkit/fixture.h"

namespace tessaly::toolkit {
namespace {

class Lists : public ToolkitTest {
protected:
    List& ShowList(const std::string& properties) {
        auto& list = *Show(R"(
            "Row": {"kind": "button", "size": [100, 40], "children": [{"name": "title", "text": ""}]},
            "Main": {"size": [720, 1280], "children": [
                {"name": "list", "list": "Row", "rect": [0, 0, 220, 200], "gap": [20, 10])" +
                           properties + "}]}")
                          .GetChild<List>("list");
        list.SetItemRenderer([this](int index, Component& row) {
            ++rendered;
            row.SetTitle(std::to_string(index));
            row.OnClick().Set([this, index] { clicked = index; });
        });
        return list;
    }

    // Clears the last click first, so -1 means that the tap reached no row.
    int ItemAt(Vec2 point) {
        clicked = -1;
        stage.Tap(point);
        return clicked;
    }

    int rendered = 0;
    int clicked = -1;
};

TEST_F(Lists, RowsAreLinedUpAndScrollAlongTheFlow) {
    // A row takes 40 + 10 in a column or 100 + 20 in a line. In the column, row 5 starts at 250,
    // and 290 of content in a view of 200 leaves 90 to scroll. The grid fits two columns into 220,
    // so its three lines need no scrolling.
    const struct {
        std::string properties;
        Vec2 last;
        float range;
    } cases[] = {
        {"", {0, 250}, 90},
        {R"(, "flow": "row")", {600, 0}, 480},
        {R"(, "flow": "grid")", {120, 100}, 0},
    };
    for (const auto& [properties, last, range] : cases) {
        for (const bool isVirtual : {false, true}) {
            List& list = ShowList(properties);
            if (isVirtual) list.SetVirtual();
            list.SetItemCount(6);
            list.ScrollToView(5);
            EXPECT_EQ(list.RowOf(5)->Position(), last) << properties;
            EXPECT_EQ(list.GetScrollPane()->Offset(), range) << properties;
        }
    }
}

TEST_F(Lists, ADragScrollsAndIsNoClick) {
    List& list = ShowList("");
    list.SetItemCount(20);
    Drag({50, 160}, {50, 60});
    EXPECT_EQ(clicked, -1);
    EXPECT_EQ(ItemAt({50, 20}), 2);
    // With the list scrolled by 100 this point would fall on row 6, which spans 300 to 340.
    EXPECT_EQ(ItemAt({50, 220}), -1) << "rows beyond the edge are cut off";

    engine::MainScreen().SendPointer({engine::PointerPhase::Wheel, {50, 20}, -100});
    engine.StepSeconds(3);
    EXPECT_EQ(list.GetScrollPane()->Percent(), 1);
    list.SetItemCount(2);
    EXPECT_EQ(ItemAt({50, 20}), 0) << "a list that gets shorter scrolls back";
}

TEST_F(Lists, AVirtualListRendersOnlyWhatComesIntoView) {
    List& list = ShowList("");
    list.SetVirtual();
    list.SetItemCount(1000);
    // Four rows fill the height of 200 and one more is kept; moving on by one pitch of 50 then
    // renders a single row.
    EXPECT_EQ(list.ChildCount(), 5);
    EXPECT_EQ(std::exchange(rendered, 0), 5);

    list.GetScrollPane()->SetOffset(50);
    EXPECT_EQ(std::exchange(rendered, 0), 1);
    list.ScrollToView(999);
    EXPECT_EQ(ItemAt({50, 190}), 999);

    rendered = 0;
    list.RefreshVirtualList();
    EXPECT_EQ(rendered, 5);
    list.SetItemCount(3);
    EXPECT_EQ(ItemAt({50, 120}), 2);
    list.SetItemCount(0);
    EXPECT_EQ(list.ChildCount(), 0);
}

}  // namespace
}  // namespace tessaly::toolkit
