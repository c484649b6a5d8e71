/*
 * Checks what a compiled layout turns into on the stage: positions and sizes, controller pages,
 * drawing, progress bars and loaders. Apart from the match mode test, which needs just the stage,
 * a test shows its own "Main" through the fixture, changes something, and reads back properties of
 * the elements or pixels of the screen. The pixel checks rely on the red picture and the black
 * ground to tell what was drawn on top.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/image.h"
#include "platform/engine/screen.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/graph.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/layout/description.h"
#include "platform/toolkit/progress_bar.h"
#include "platform/toolkit/stage.h"
#include "toolkit/fixture.h"

namespace tessaly::toolkit {
namespace {

using Layouts = ToolkitTest;

TEST_F(Layouts, PositionsFollowTheMembersAndDrawingFollowsTheFile) {
    Component& main = Show(R"("Main": {"size": [100, 100], "children": [
        {"name": "back", "at": 4, "image": "red"},
        {"name": "trim", "graph": "rect"},
        {"name": "front", "at": 0, "graph": "rect", "fill": "blue", "rect": [0, 0, 50, 50]}]})");

    // The highest position asked for is 4, so there are five children, although the file describes
    // three. trim asks for none and gets 1.
    EXPECT_EQ(main.ChildCount(), 5);
    EXPECT_EQ(main.GetChildAt(0).Name(), "front");
    EXPECT_EQ(main.GetChildAt(1).Name(), "trim");
    EXPECT_EQ(main.GetChildAt(4).Name(), "back");
    // front has index 0 but is written last, so it is drawn over back.
    EXPECT_EQ(PixelAt(25, 25), kBlue);
    EXPECT_EQ(PixelAt(75, 75), kRed);

    auto& mask = main.AddChild(std::make_unique<Graph>());
    mask.DrawRect({200, 200}, 0, engine::kBlack, {0, 0, 1, 1});
    EXPECT_EQ(PixelAt(75, 75), kBlue);
    // Index 0 puts the mask behind the rest, so it shows just outside the 100 x 100 Main, as at
    // (150, 150).
    main.SetChildIndex(mask, 0);
    EXPECT_EQ(PixelAt(75, 75), kRed);
    EXPECT_EQ(PixelAt(150, 150), kBlue);
}

TEST_F(Layouts, ShorthandsAreWrittenOut) {
    Component& main = Show(R"(
        "Plain": {"size": [200, 60], "children": [{"name": "title", "text": "", "style": "title"}]},
        "Small": {"like": "Plain", "change": {"title": {"size": 12}}},
        "Main": {"size": [600, 400], "children": [
            {"repeat": 3, "from": 1, "name": "day{i}", "at": 2, "use": "Plain", "title": "第{i}天", "pos": [10, 0],
             "step": [200, 70], "columns": 2},
            {"name": "small", "use": "Small", "pos": ["center", "center"], "pivotAsAnchor": true}]})");

    // The copies take the positions 2, 3 and 4. With two columns, day2 stands one step to the
    // right, at 10 + 200, and day3 starts the second row, 70 down.
    EXPECT_EQ(main.IndexOf(main.GetChild("day3")), 4);
    EXPECT_EQ(main.GetChild("day2")->Position(), (Vec2{210, 0}));
    EXPECT_EQ(main.GetChild("day3")->Position(), (Vec2{10, 70}));
    EXPECT_EQ(main.GetChild<Component>("day3")->Title(), "第3天");
    EXPECT_EQ(main.GetChild<TextField>("day1.title")->Format().size, 40);
    EXPECT_EQ(main.GetChild<TextField>("small.title")->Format().size, 12);
    // Small changes just the size; the blue comes from body, through title and Plain.
    EXPECT_EQ(main.GetChild("small.title")->GetColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(main.GetChild("small")->GlobalPosition(), (Vec2{300, 200}));
    // With the pivot as anchor, (300, 200) is the middle of the 200 x 60 element, so its corner
    // lies at (300 - 100, 200 - 30).
    EXPECT_EQ(main.GetChild("small")->GlobalBounds(), (Rect{200, 170, 200, 60}));
}

TEST_F(Layouts, AnchorsAndRelationsHoldOnATallerScreen) {
    Component& main = Show(R"("Main": {"size": [720, 1280], "controllers": {"c1": 2}, "children": [
        {"name": "ground", "image": "red"},
        {"name": "middle", "image": "red", "pos": [0, 600], "anchor": "middle", "pages": {"c1": {"1": {"pos": [5, 500]}}}},
        {"name": "bar", "group": true, "anchor": "bottom"},
        {"name": "member", "image": "red", "pos": [0, 1200], "in": "bar"},
        {"name": "anchored", "image": "red", "pos": [0, 1200], "in": "bar", "anchor": "bottom"},
        {"name": "follower", "image": "red", "pos": [0, 620], "follow": "middle"}]})");
    main.MakeFullScreen();
    stage.SetDesignResolution({720, 1560}, MatchMode::Height);

    // The root is now 1560 high, 280 more than designed. Elements anchored to the bottom move by
    // 280, from 1200 to 1480, and middle ones by half of that, which follower copies: 620 + 140.
    EXPECT_FLOAT_EQ(main.GetChild("ground")->Height(), 1560);
    EXPECT_FLOAT_EQ(main.GetChild("member")->Y(), 1480);
    // Its group and its own anchor both say bottom, but the shift counts once: 1480, not 1760.
    EXPECT_FLOAT_EQ(main.GetChild("anchored")->Y(), 1480);
    EXPECT_FLOAT_EQ(main.GetChild("follower")->Y(), 760);
    // A page gives its position in design terms, and the anchor's shift is added to it: 500 + 140,
    // and 600 + 140 on the way back.
    main.GetController("c1")->SetSelectedIndex(1);
    EXPECT_FLOAT_EQ(main.GetChild("middle")->Y(), 640);
    main.GetController("c1")->SetSelectedIndex(0);
    EXPECT_FLOAT_EQ(main.GetChild("middle")->Y(), 740);
}

TEST_F(Layouts, TheMatchModeDecidesTheSizeOfTheRoot) {
    // The screen's shape is 9:16. Width keeps the design's width, so 360 gives a height of 640;
    // Height keeps the height, so 320 gives a width of 180. WidthOrHeight picks whichever leaves
    // the root no smaller than the design: 360 x 640 holds 360 x 320, and 180 x 320 holds 90 x
    // 320.
    const struct {
        MatchMode mode;
        Vec2 design, root;
    } cases[] = {
        {MatchMode::Width, {360, 320}, {360, 640}},
        {MatchMode::Height, {360, 320}, {180, 320}},
        {MatchMode::WidthOrHeight, {360, 320}, {360, 640}},
        {MatchMode::WidthOrHeight, {90, 320}, {180, 320}},
    };
    for (const auto& [mode, design, root] : cases) {
        stage.SetDesignResolution(design, mode);
        EXPECT_EQ(stage.Root().Size(), root);
    }
}

TEST_F(Layouts, PagesShowChangeAndRestore) {
    Component& main = Show(R"(
        "Tab": {"size": [80, 40], "controllers": {"on": 2}, "children": [{"name": "title", "text": "领取"}]},
        "Main": {"size": [200, 200], "controllers": {"state": 3, "tone": {"pages": 2, "start": 1}}, "children": [
            {"name": "badge", "image": "red", "when": {"state": [1, 2], "tone": 1}},
            {"name": "tab", "use": "Tab", "pages": {
                "state": {"1,2": {"title": "已领取", "page": {"on": 1}}, "2": {"alpha": 0.2}},
                "tone": {"1": {"alpha": 0.5}}}}]})");
    Controller& state = *main.GetController("state");
    auto& tab = *main.GetChild<Component>("tab");
    Element& badge = *main.GetChild("badge");
    // Both controllers have to agree: tone starts on page 1, but state is still on 0.
    EXPECT_FALSE(badge.IsShown());

    state.SetSelectedIndex(2);
    EXPECT_TRUE(badge.IsShown());
    EXPECT_EQ(tab.Title(), "已领取");
    EXPECT_EQ(tab.GetController("on")->SelectedIndex(), 1);

    badge.SetVisible(false);
    state.SetSelectedIndex(1);
    EXPECT_FALSE(badge.IsShown()) << "a page must not show what code has hidden";

    state.SetSelectedIndex(0);
    EXPECT_EQ(tab.Title(), "领取");
    EXPECT_EQ(tab.GetController("on")->SelectedIndex(), 0);
    EXPECT_EQ(tab.Alpha(), 0.5F) << "the other controller's page still holds";

    state.SetSelectedIndex(3);
    // The pages run from 0 to 2; an index past them is logged and changes nothing.
    EXPECT_EQ(state.SelectedIndex(), 0);
    EXPECT_TRUE(log.Contains("has no page 3"));
}

TEST_F(Layouts, GroupsTintsGreyHolesAndClipsAreDrawn) {
    Component& main = Show(R"(
        "Box": {"size": [50, 50], "children": [{"image": "red", "rect": [0, 0, 100, 50]}]},
        "Main": {"size": [400, 400], "children": [
            {"name": "group", "group": true}, {"image": "red", "pos": [0, 0], "in": "group"},
            {"use": "Box", "pos": [0, 50], "clip": true, "color": "#808080"},
            {"use": "Box", "pos": [0, 100], "grey": true},
            {"name": "hole", "graph": "rect", "rect": [20, 220, 20, 20]},
            {"graph": "rect", "fill": "blue", "rect": [0, 200, 100, 100], "hole": "hole"},
            {"loader": "red", "rect": [200, 0, 100, 100]},
            {"loader": "red", "rect": [200, 200, 100, 100], "round": true}]})");
    // Box is 50 wide and its picture 100, so x = 75 is black where the box clips and drawn where
    // it does not. Red times #808080 is 128, and red in grey is 255 * 0.299 = 76. The 40 x 20
    // picture fits the first loader as 100 x 50, which leaves y = 10 empty. The round one is empty
    // at (205, 205), about 64 from its centre with a radius of 50.
    const struct {
        int x, y, red, green, blue;
    } cases[] = {
        {10, 10, 255, 0, 0},  {25, 75, 128, 0, 0},  {75, 75, 0, 0, 0},  {75, 125, 76, 76, 76}, {30, 230, 0, 0, 0},
        {60, 230, 0, 0, 255}, {250, 50, 255, 0, 0}, {250, 10, 0, 0, 0}, {250, 210, 255, 0, 0}, {205, 205, 0, 0, 0},
    };
    const engine::Image shot = engine::MainScreen().Capture();
    for (const auto& [x, y, red, green, blue] : cases) {
        const engine::Pixel pixel = shot.At(x, y);
        // The summed difference may reach 4, which leaves room for rounding.
        EXPECT_LE(std::abs(pixel.r - red) + std::abs(pixel.g - green) + std::abs(pixel.b - blue), 4) << x << ", " << y;
    }
    main.GetChild("group")->SetAlpha(0.5F);
    EXPECT_NEAR(PixelAt(10, 10).r, 128, 2);
    main.GetChild("group")->SetVisible(false);
    EXPECT_EQ(PixelAt(10, 10), kGround);
}

TEST_F(Layouts, AProgressBarStaysWithinItsTrack) {
    Component& main = Show(R"(
        "Bar": {"kind": "progress", "size": [110, 20], "format": "fraction", "children": [
            {"name": "bar", "image": "red", "rect": [5, 0, 100, 20]}, {"name": "title", "text": ""}]},
        "Main": {"size": [300, 20], "children": [{"name": "p", "use": "Bar", "rect": [0, 0, 210, 20]}]})");
    auto& bar = *main.GetChild<ProgressBar>("p");
    // The bar is 10 narrower than its component, so at 210 the full track is 200 and 3/12 gives
    // 50. Values outside the range are held to 0 or 200, and a maximum of 0 gives an empty bar,
    // while the title still shows the raw numbers.
    const struct {
        double value, max;
        float width;
        std::string title;
    } cases[] = {{3, 12, 50, "3/12"}, {15, 12, 200, "15/12"}, {-1, 12, 0, "-1/12"}, {1, 0, 0, "1/0"}};
    for (const auto& [value, max, width, title] : cases) {
        bar.SetMax(max);
        bar.SetValue(value);
        EXPECT_EQ(bar.GetChild("bar")->Width(), width) << title;
        EXPECT_EQ(bar.Title(), title);
    }
}

TEST_F(Layouts, ALoaderShowsOnlyTheLatestDownload) {
    auto& loader =
        *Show(R"("Main": {"size": [50, 50], "children": [{"name": "l", "loader": ""}]})").GetChild<Loader>("l");
    std::vector<Stage::Downloaded> pending;
    // Keeps the callbacks instead of answering, so that the test decides when and in which order
    // downloads end.
    stage.SetDownloader([&](const std::string&, Stage::Downloaded done) { pending.push_back(std::move(done)); });
    const std::string png = bundle->files.at(std::string(layout::kAtlasEntry));
    for (const char* url : {"https://a", "https://b"}) loader.SetUrl(url);

    // The first answer comes after the second address was set, so it is dropped.
    pending[0](png);
    EXPECT_EQ(loader.GetPicture(), nullptr);
    pending[1](png);
    EXPECT_EQ(PixelAt(25, 25), kRed);

    loader.SetUrl("https://c");
    // Data that is no picture leaves the former one in place.
    pending[2]("not a picture");
    EXPECT_EQ(PixelAt(25, 25), kRed);
    EXPECT_TRUE(log.Contains("could not be downloaded"));

    loader.SetUrl("https://d");
    loader.RemoveFromParent();
    // The loader is gone by now; the late answer must not touch it, and neither may the test.
    pending[3](png);
}

}  // namespace
}  // namespace tessaly::toolkit
