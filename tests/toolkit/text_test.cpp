/*
 * Checks how text is split into lines and styled runs, and how fields fit the result into their
 * rectangles. The first tests call the layout function directly and compare its runs as one
 * string, with marks for run and line ends. The others go through shown components, where fields
 * shrink or grow and a neighbour follows their size.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/inspection.h"
#include "platform/toolkit/text_field.h"
#include "platform/toolkit/text_layout.h"
#include "toolkit/fixture.h"

namespace tessaly::toolkit {
namespace {

using Texts = ToolkitTest;

// The runs, with "|" between those of one line and "/" between lines.
std::string Runs(const TextLayout& layout) {
    std::string text;
    for (std::size_t i = 0; i < layout.runs.size(); ++i) {
        // A lower pen means a new line. Runs of different sizes on one line must share the same
        // pen height, or they would be shown as separate lines.
        if (i > 0) text += layout.runs[i].pen.y > layout.runs[i - 1].pen.y ? "/" : "|";
        text += layout.runs[i].text;
    }
    return text;
}

TEST_F(Texts, WrapByTheRulesOfChinese) {
    // At size 20 a width of 84 holds four Chinese characters. A comma may not begin a line and an
    // opening bracket may not end one, so a character or the bracket moves down; a number stays
    // whole unless it is wider than the line.
    const struct {
        std::string text, lines;
    } cases[] = {
        {"一二三四五六", "一二三四/五六"},
        {"一二三四，五", "一二三/四，五"},
        {"一二三《四》", "一二三/《四》"},
        {"一二三12.50元", "一二三/12.50元"},
        {"one two three", "one two/three"},
        {"888888888", "8888888/88"},
        {"一\r\n二", "一/二"},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Runs(LayOutText(text, {.size = 20, .fit = TextFit::Tall}, {84, 0})), lines);
    }
}

TEST_F(Texts, MarkupNestsAndLeavesOtherBracketsAlone) {
    const TextFormat format{.size = 20, .markup = true};
    // The colour is closed before the size that was opened after it, so each closing tag ends its
    // own kind and the text between keeps the size.
    const TextLayout layout = LayOutText("通[color=#FF0000]3[size=36]关[/color]了[/size]!", format, {500, 50});
    ASSERT_EQ(Runs(layout), "通|3|关|了|!");
    EXPECT_EQ(layout.runs[2].style, (CharacterStyle{.size = 36, .color = Color{1, 0, 0, 1}}));
    EXPECT_EQ(layout.runs[3].style, CharacterStyle{.size = 36});
    EXPECT_EQ(layout.runs[4].style, CharacterStyle{.size = 20});

    // Unknown tags, closings without an opening, bad values and unfinished brackets all stay as
    // plain text in a single run.
    for (const char* text : {"[1]", "[]", "[/b]", "[color=#zz]x", "[size=]", "a[b"}) {
        EXPECT_EQ(Runs(LayOutText(text, format, {500, 50})), text);
    }
    EXPECT_EQ(Runs(LayOutText("[b]x[/b]", {}, {500, 50})), "[b]x[/b]");
}

TEST_F(Texts, ShrinkToFitAndReportWhatCannot) {
    Component& main = Show(R"("Main": {"size": [400, 400], "children": [
        {"name": "t", "text": "", "size": 20, "align": "right", "rect": [0, 0, 100, 30]}]})");
    auto& field = *main.GetChild<TextField>("t");
    field.SetText("一二");
    // Two characters are 40 wide, so right alignment starts them at 100 - 40 = 60, and (30 - 20) /
    // 2 = 5 centres them in height.
    EXPECT_EQ(field.Layout().bounds, (Rect{60, 5, 40, 20}));
    field.SetText("一二三四五六七");
    // Seven characters at 14 take 98 of the 100; at 15 they would take 105. Ten would have to go
    // down to 10, which is smaller than the field will shrink.
    EXPECT_NEAR(field.Layout().runs[0].style.size, 14, 0.01);
    EXPECT_TRUE(OverflowingTexts(main).empty());
    field.SetText("一二三四五六七八九十");
    EXPECT_EQ(OverflowingTexts(main), std::vector<std::string>{"t: 一二三四五六七八九十"});
}

TEST_F(Texts, AGroundHugsAGrowingText) {
    Component& main = Show(R"("Main": {"size": [400, 400], "children": [
        {"name": "ground", "image": "red", "rect": [90, 90, 120, 60], "hug": "t"},
        {"name": "t", "text": "一二", "size": 20, "leading": 1.5, "fit": "grow", "rect": [100, 100, 100, 40]},
        {"name": "long", "text": "一二三", "size": 20, "leading": 1, "fit": "tall", "rect": [0, 0, 20, 5]}]})");
    EXPECT_EQ(main.GetChild("ground")->Bounds(), (Rect{120, 90, 60, 60}));
    main.GetChild<TextField>("t")->SetText("一二三四五六");
    // Five characters fill the width of 100, so the sixth opens a second line. That adds 1.5 * 20
    // = 30 to the height, and the ground grows about its centre, its top rising by 15.
    EXPECT_EQ(main.GetChild("ground")->Bounds(), (Rect{90, 75, 120, 90}));
    EXPECT_EQ(main.GetChild("long")->Height(), 60);
}

}  // namespace
}  // namespace tessaly::toolkit
