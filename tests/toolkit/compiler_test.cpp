/*
 * Feeds small JSON layouts to the layout compiler and checks its error messages, the C++ bindings
 * it leads to, the writing of unchanged files and the packing of pictures into an atlas. The error
 * tests share one path: a package is written into a TempDir, ErrorIn compiles it, and the
 * exception's text comes back as a string. Tables of cases then look for a fragment in that
 * string, so the wording of the messages is part of what is tested.
 */
#include "layout/compiler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "layout/atlas_plan.h"
#include "layout/bindings.h"
#include "layout/sources.h"
#include "platform/base/file.h"
#include "platform/toolkit/layout/description.h"
#include "support/temp_dir.h"
#include "toolkit/fixture.h"

namespace tessaly::toolkit {
namespace {

using layout_tools::Compiler;
using layout_tools::Sources;

// What compiling the package Demo of the folder's layouts says is wrong.
std::string ErrorIn(const TempDir& folder) {
    // Reading the sources sits inside the try too, so a mistake found there is reported like one
    // found while compiling. Other exception types pass through and fail the test.
    try {
        const Sources sources(folder.Path());
        std::ignore = Compiler(sources).Package("Demo");
    } catch (const layout::Error& error) {
        return error.what();
    }
    return "no error";
}

std::string ErrorOf(const std::string& components) {
    const TempDir folder;
    WriteLayouts(folder, components);
    return ErrorIn(folder);
}

// Of a component with the one child `child`, under the theme `theme`.
std::string ErrorUnderTheme(const std::string& theme, const std::string& child) {
    const TempDir folder;
    WriteLayouts(folder, R"("Main": {"size": [100, 100], "children": [)" + child + "]}");
    // Must come after WriteLayouts, which writes a theme.json of its own that this one replaces.
    WriteFile(folder / "theme.json", theme);
    return ErrorIn(folder);
}

// The controller c1 has the pages 0 and 1, so a condition on page 2 is out of range. The last case
// leaves its object open, so the file is no valid JSON.
TEST(LayoutCompiler, AMistakeNamesItsFileAndWhatIsWrong) {
    const struct {
        std::string children, message;
    } cases[] = {
        {R"({"name": "gem", "image": "ruby"})", R"(Main: gem: image: no picture "ruby")"},
        {R"({"use": "Nothing"})", R"(no component "Nothing")"},
        {R"({"image": "Other/red"})", R"(no picture "Other/red")"},
        {R"({"list": "Row"})", R"(no component "Row")"},
        {R"({"image": "red", "pages": {"c1": {"1": {"image": "ruby"}}}})", R"(no picture "ruby")"},
        {R"({"use": "Main"})", "contains itself"},
        {R"({"image": "red", "colour": "blue"})", "colour: unknown key"},
        {R"({"image": "red", "bold": true})", "bold: not a property of this kind"},
        {R"({"text": "", "color": "mauve"})", R"(no "mauve" among the theme's colors)"},
        {R"({"text": "", "pos": [0, 0]})", "no size of its own"},
        {R"({"text": "", "image": "red"})", "exactly one of"},
        {R"({"text": "", "when": {"c1": 2}})", "has no page 2"},
        {R"({"text": "", "when": {"c2": 0}})", R"(no controller "c2")"},
        {R"({"name": "a", "at": 1, "text": ""}, {"name": "b", "at": 1, "text": ""})", "b: position 1 is not free"},
        {R"({"name": "a", "text": "", "follow": "b"}, {"name": "b", "text": "", "hug": "a"})", "in a circle"},
        {R"({"text": )", "parse error"},
    };
    for (const auto& [children, message] : cases) {
        const std::string error =
            ErrorOf(R"("Main": {"size": [100, 100], "controllers": {"c1": 2}, "children": [)" + children + "]}");
        EXPECT_NE(error.find("Demo/demo.json: "), std::string::npos) << error;
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

// The limit itself is allowed: 22 passes and 21 does not. A style of 20 is refused even where the
// text sets 24 for itself, so overriding the size does not excuse the style. A style without a
// size passes.
TEST(LayoutCompiler, RefusesATextUnderTheThemesSmallestSize) {
    const struct {
        std::string styles, text;
        bool refused;
    } cases[] = {
        {"{}", R"({"text": "", "size": 22})", false},
        {"{}", R"({"text": "", "size": 21})", true},
        {R"({"small": {"size": 20}})", R"({"text": "", "style": "small"})", true},
        {R"({"small": {"size": 20}})", R"({"text": "", "style": "small", "size": 24})", true},
        {R"({"plain": {"color": "#000000"}})", R"({"text": "", "style": "plain"})", false},
    };
    for (const auto& [styles, text, refused] : cases) {
        const std::string error = ErrorUnderTheme(R"({"smallestText": 22, "styles": )" + styles + "}", text);
        EXPECT_EQ(error.find("under the theme's smallest text, 22") != std::string::npos, refused)
            << text << " with " << styles << ": " << error;
    }
}

// A size has to equal an entry of the scale, not merely lie within its range: 30 is refused
// between 28 and 64. In the last two cases the text's own size counts over the style's 64, so 22
// passes and 63 does not.
TEST(LayoutCompiler, SetsTextOnlyAtTheSizesOfTheThemesScale) {
    const struct {
        std::string styles, text;
        bool refused;
    } cases[] = {
        {"{}", R"({"text": "", "size": 28})", false},
        {"{}", R"({"text": "", "size": 30})", true},
        {R"({"odd": {"size": 26}})", R"({"text": "", "style": "plain"})", true},
        {R"({"big": {"size": 64}})", R"({"text": "", "style": "big", "size": 22})", false},
        {R"({"big": {"size": 64}})", R"({"text": "", "style": "big", "size": 63})", true},
    };
    for (const auto& [styles, text, refused] : cases) {
        const std::string error = ErrorUnderTheme(R"({"typeScale": [22, 28, 64], "styles": )" + styles + "}", text);
        EXPECT_EQ(error.find("is not on the theme's type scale") != std::string::npos, refused)
            << text << " with " << styles << ": " << error;
    }
}

// The shared button is 76 wide and belongs with its right edge 4 beyond the panel's and its top 22
// below the panel's: in the 620 wide Main, x = 620 + 4 - 76 = 548. The Dialog at (50, 190) shifts
// this to (598, 212). The Card's panel starts at (70, 14) and ends at x = 490, which gives (418,
// 36).
TEST(LayoutCompiler, TakesOnlyTheSharedCloseInThePanelsCorner) {
    const struct {
        std::string children;
        bool refused;
    } cases[] = {
        {R"({"name": "btn_close", "use": "BtnClose_Bule", "pos": [548, 22]})", false},
        {R"({"name": "btnClose", "use": "A_Common/BtnClose_Bule", "pos": [548, 22]})", false},
        {R"({"name": "btn_close", "use": "OtherClose", "pos": [548, 22]})", true},
        {R"({"name": "Close", "use": "OwnClose", "pos": [548, 22]})", true},
        {R"({"name": "close", "image": "red", "pos": [548, 22]})", true},
        {R"({"name": "btn_close", "use": "BtnClose_Bule", "pos": [446, 22]})", true},
        {R"({"name": "btn_close", "use": "BtnClose_Bule", "pos": [548, 8]})", true},
        {R"({"name": "btn_close", "use": "BtnClose_Bule"})", true},
        {R"({"name": "btn_close", "use": "OwnClose", "title": "收下", "pos": [0, 0]})", false},
        {R"({"use": "Dialog", "rect": [50, 190, 620, 500]}, {"name": "Close", "use": "BtnClose_Bule", "pos": [598, 212]})",
         false},
        {R"({"use": "Dialog", "rect": [50, 190, 620, 500]}, {"name": "Close", "use": "BtnClose_Bule", "pos": [548, 22]})",
         true},
        // A card narrower than its component names its panel.
        {R"({"use": "Card"}, {"name": "btn_close", "use": "BtnClose_Bule", "pos": [418, 36]})", false},
        {R"({"use": "Card"}, {"name": "btn_close", "use": "BtnClose_Bule", "pos": [548, 22]})", true},
    };
    for (const auto& [children, refused] : cases) {
        const TempDir folder;
        WriteLayouts(folder,
                     R"("OwnClose": {"kind": "button", "size": [76, 76], "children": [{"name": "title", "text": ""}]},
            "Card": {"size": [620, 500], "panel": [70, 14, 420, 476]},
            "Main": {"size": [620, 500], "children": [)" +
                         children + "]}");
        // Replaces the package.json from WriteLayouts, so that Demo depends on A_Common and can
        // use its components, even by their bare names.
        WriteFile(folder / "Demo/package.json", R"({"id": "demo0001", "dependencies": ["A_Common"]})");
        WriteFile(folder / "A_Common/package.json", R"({"id": "common01"})");
        WriteFile(folder / "A_Common/kit.json", R"({
            "BtnClose_Bule": {"kind": "button", "size": [76, 76]},
            "OtherClose": {"kind": "button", "size": [76, 76]},
            "Dialog": {"size": [620, 560]}})");
        const std::string error = ErrorIn(folder);
        EXPECT_EQ(error.find("a close button") != std::string::npos, refused) << children << ": " << error;
        // An accepted layout must compile completely; a different error would otherwise go
        // unnoticed.
        if (!refused) {
            EXPECT_EQ(error, "no error") << children;
        }
    }
}

// Tab turns its own class off with "bind": false, yet Row, which is like Tab, still gets one. A
// child that uses Tab is bound as the plain toolkit::Button.
TEST(LayoutCompiler, BindsOnlyWhatIsExported) {
    const TempDir folder;
    WriteLayouts(folder, R"(
        "Frame": {"size": [9, 9], "children": [{"name": "ground", "image": "red"}]},
        "Tab": {"size": [9, 9], "kind": "button", "bind": false, "controllers": {"on": 2}},
        "Row": {"like": "Tab"},
        "Main": {"size": [9, 9], "controllers": {"_look": 2, "state": 2}, "children": [
            {"name": "extra", "export": true, "use": "Tab"}, {"name": "row", "at": 3, "use": "Row"}]})");
    const Sources sources(folder.Path());
    Compiler compiler(sources);
    const auto files = layout_tools::GenerateBindings(compiler);

    EXPECT_FALSE(files.contains("fui_Frame.h"));
    EXPECT_FALSE(files.contains("fui_Tab.h"));
    EXPECT_NE(files.at("Demo.h").find("class fui_Row : public toolkit::Button"), std::string::npos);
    // state gets index 0 although _look is declared before it. row keeps the position 3 it asks
    // for, and extra, which asks for none, gets 4 although it is written first. The closing brace
    // shows that nothing is bound after these.
    EXPECT_NE(files.at("Demo.cpp")
                  .find("    state = BindController(0);\n"
                        "    row = BindChild<fui_Row>(3);\n"
                        "    extra = BindChild<toolkit::Button>(4);\n}"),
              std::string::npos);
}

TEST(LayoutCompiler, LeavesAnUnchangedFileAlone) {
    const TempDir folder;
    const std::filesystem::path file = folder / "Demo.h";
    layout_tools::WriteIfChanged(file, "one");
    // Sets the time back an hour, so that a rewrite shows even where the file system's clock is
    // coarse.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - std::chrono::hours(1));
    // Read back rather than computed, since the file system may round the time it stores.
    const auto written = std::filesystem::last_write_time(file);

    layout_tools::WriteIfChanged(file, "one");
    EXPECT_TRUE(std::filesystem::last_write_time(file) == written);
    layout_tools::WriteIfChanged(file, "two");
    EXPECT_TRUE(std::filesystem::last_write_time(file) > written);
}

TEST(AtlasPlan, KeepsEveryPictureAndItsMarginApart) {
    layout_tools::PackageSource package;
    // The sizes are mixed but the same in every run, with widths within 5 to 204 and heights
    // within 5 to 154. Picture 6, for example, is 27 x 23, from 222 % 200 + 5 and 318 % 150 + 5.
    for (int i = 0; i < 60; ++i)
        package.pictures[std::to_string(i)].picture.region = {0, 0, 5 + i * 37 % 200, 5 + i * 53 % 150};
    const auto plan = layout_tools::PlanAtlas(package);

    ASSERT_EQ(plan.pictures.size(), package.pictures.size());
    std::vector<bool> used(static_cast<std::size_t>(plan.width) * plan.height);
    for (const layout::Picture& picture : plan.pictures) {
        constexpr int kMargin = layout_tools::kAtlasMargin;
        const auto [left, top, width, height] = picture.region;
        // Checked before the loops, since it keeps the index into `used` within bounds.
        ASSERT_TRUE(left >= kMargin && top >= kMargin && left + width + kMargin <= plan.width &&
                    top + height + kMargin <= plan.height);
        // Marks the picture's pixels and the margin around them. A pixel met twice means that two
        // margins overlap, so neighbours have to stay two margins apart.
        for (int y = top - kMargin; y < top + height + kMargin; ++y) {
            for (int x = left - kMargin; x < left + width + kMargin; ++x) {
                ASSERT_FALSE(used[y * plan.width + x]);
                used[y * plan.width + x] = true;
            }
        }
    }

    package.pictures["huge"].picture.region = {0, 0, 5000, 10};
    EXPECT_THROW(std::ignore = layout_tools::PlanAtlas(package), layout::Error);
}

}  // namespace
}  // namespace tessaly::toolkit
