/*
 * Builds the world that the toolkit tests run in. Show writes the layouts to the folder, compiles
 * them into the in-memory bundle, hands that bundle to the stage and creates "Main" from it. Tests
 * then send pointer events and read pixels back from the main screen.
 */
#include "toolkit/fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "layout/compiler.h"
#include "layout/sources.h"
#include "platform/base/file.h"
#include "platform/engine/geometry.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/layout/description.h"
#include "support/temp_dir.h"

namespace tessaly::toolkit {

void WriteLayouts(const TempDir& folder, const std::string& components) {
    WriteFile(folder / "theme.json", R"({
        "colors": {"blue": "#0000FF"},
        "styles": {"body": {"size": 20, "color": "blue"}, "title": {"style": "body", "size": 40}},
        "transitions": {"slide": {"x": [[0, -100], [1, 0]]}}})");
    WriteFile(folder / "Demo/package.json", R"({"id": "demo0001"})");
    WriteFile(folder / "Demo/red.svg", R"(<svg width="40" height="20" data-scale="1"/>)");
    // Callers pass the members of the object without its outer braces.
    WriteFile(folder / "Demo/demo.json", "{" + components + "}");
}

std::optional<std::string> MemoryBundle::Read(std::string_view name) const {
    const auto found = files.find(name);
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

void ToolkitTest::Compile(const std::string& components) {
    WriteLayouts(folder, components);
    const layout_tools::Sources sources(folder.Path());
    // One plain red square serves as both the atlas and the single picture, so whatever region is
    // drawn from it comes out red.
    ASSERT_TRUE(engine::Image(64, 64, kRed).SavePng(folder / "red.png"));
    const std::string png = ReadFile(folder / "red.png");
    bundle->files = {
        {std::string(layout::kDescriptionEntry), layout::Write(layout_tools::Compiler(sources).Package("Demo"))},
        {std::string(layout::kAtlasEntry), png},
        {layout::PictureEntry("red"), png},
    };
}

Component& ToolkitTest::Show(const std::string& components) {
    Compile(components);
    stage.Packages().Add(*bundle, bundle);
    return stage.Root().AddChild(stage.Packages().Create("Demo", "Main"));
}

void ToolkitTest::Drag(Vec2 from, Vec2 to) {
    static constexpr int kSteps = 4;
    engine::MainScreen().SendPointer({engine::PointerPhase::Down, from});
    for (int step = 1; step <= kSteps; ++step) {
        // A drag from 0 to 100 passes 25, 50, 75 and 100, one frame apart. The cast keeps the
        // division from being done in whole numbers.
        engine::MainScreen().SendPointer(
            {engine::PointerPhase::Move, Lerp(from, to, static_cast<float>(step) / kSteps)});
        engine.Step();
    }
    // The pointer rests here, so the release does not come straight after a move.
    engine.StepSeconds(1);
    engine::MainScreen().SendPointer({engine::PointerPhase::Up, to});
}

engine::Pixel ToolkitTest::PixelAt(int x, int y) {
    return engine::MainScreen().Capture().At(x, y);
}

}  // namespace tessaly::toolkit
