// Draws a component, or a contact sheet of a package, into a PNG file.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/elements.h"
#include "platform/toolkit/inspection.h"
#include "platform/toolkit/package.h"
#include "platform/toolkit/stage.h"
#include "preview/built_packages.h"
#include "preview/sheet.h"

namespace tessaly::preview {
namespace {

using namespace toolkit;

// Also the least height of a component that Run stretches over the whole screen.
constexpr float kDesignWidth = 720;

struct Options {
    std::string item;
    std::string output = "preview.png";
    // Run reads two numbers without a check, so the option must always deliver exactly two.
    std::vector<int> size{720, 1280};
    std::string ground = "#2E4548";
    double seconds = 1;
    bool pictures = false;
    std::vector<std::string> pages;
    std::vector<std::string> texts;
    std::vector<std::string> rows;
    std::vector<std::string> hidden;
};

// Splits at the first equals sign, so the value may hold more of them: "title=a=b" sets title to
// "a=b".
std::pair<std::string, std::string> Sides(const std::string& setting) {
    const std::size_t equals = setting.find('=');
    if (equals == std::string::npos) throw std::runtime_error("expected NAME=VALUE, not " + setting);
    return {setting.substr(0, equals), setting.substr(equals + 1)};
}

// A wrong path or kind ends the run with a message, so a mistyped setting does not pass unnoticed
// into the picture.
template <class T>
T& Child(Component& parent, const std::string& path) {
    if (auto* child = parent.GetChild<T>(path)) return *child;
    throw std::runtime_error("no child of the right kind at " + path);
}

// "panel.header.state=2" turns the controller state of the child panel.header to index 2. Without
// a dot, as in "state=2", the controller is the component's own.
void TurnPage(Component& component, const std::string& setting) {
    const auto [path, page] = Sides(setting);
    const std::size_t dot = path.rfind('.');
    Component& owner = dot == std::string::npos ? component : Child<Component>(component, path.substr(0, dot));
    // With no dot, npos + 1 wraps round to 0 and the whole path is the name.
    Controller* controller = owner.GetController(path.substr(dot + 1));
    if (controller == nullptr) throw std::runtime_error("no controller " + path);
    // The page is an index, not a name. A value that does not start with a number makes stoi
    // throw, which main reports.
    controller->SetSelectedIndex(std::stoi(page));
}

// Settings are applied by kind, in this order, however they are mixed on the command line. Within
// one kind a later setting follows an earlier one.
void Configure(Component& component, const Options& options) {
    for (const std::string& setting : options.pages) TurnPage(component, setting);
    for (const std::string& setting : options.texts) {
        const auto [path, text] = Sides(setting);
        Child<TextField>(component, path).SetText(text);
    }
    for (const std::string& setting : options.rows) {
        const auto [path, count] = Sides(setting);
        Child<List>(component, path).SetItemCount(std::stoi(count));
    }
    for (const std::string& path : options.hidden) Child<Element>(component, path).SetVisible(false);
}

// "Main/Panel" builds the component Panel of the package Main, and "Main" alone makes a sheet. It
// needs a current engine and stage, as the package is loaded into that stage.
std::unique_ptr<Component> MakeSubject(const Options& options) {
    const std::size_t slash = options.item.find('/');
    const Package& package = LoadBuiltPackage(options.item.substr(0, slash));
    // Pages, texts, rows and hidden children have no effect on a sheet, since Configure is not
    // reached.
    if (slash == std::string::npos) return options.pictures ? PictureSheet(package) : ComponentSheet(package);
    auto component = Stage::Current().Packages().Create(package.Name(), options.item.substr(slash + 1));
    if (!component) throw std::runtime_error(options.item + " cannot be built");
    Configure(*component, options);
    return component;
}

// A sheet decides the size of the screen, so it is made once, on a screen of any size, just to be measured.
Vec2 SheetSize(const Options& options) {
    // This engine and stage are gone when the function returns, before Run makes its own. The
    // sheet is a temporary and goes before them.
    const engine::Engine engine;
    const Stage stage;
    const Vec2 size = MakeSubject(options)->Size();
    // Rounded up so that a fraction of a pixel at the edge is not cut off: 700.2 becomes 701.
    return {std::ceil(size.x), std::ceil(size.y)};
}

// The size must be known before the engine is made, and the engine must exist before the stage. A
// sheet is therefore built twice, and its size takes the place of --size.
void Run(const Options& options) {
    const bool isSheet = options.item.find('/') == std::string::npos;
    const Vec2 size =
        isSheet ? SheetSize(options) : Vec2{static_cast<float>(options.size[0]), static_cast<float>(options.size[1])};
    engine::Engine engine({.size = size});
    // A colour that cannot be parsed falls back to black without an error.
    engine::MainScreen().SetBackground(Color::Parse(options.ground).value_or(engine::kBlack));
    Stage stage;
    if (isSheet) stage.SetDesignResolution(size, MatchMode::Width);

    Component& subject = stage.Root().AddChild(MakeSubject(options));
    // A component of 720 by 1280 fills the screen, while a bar of 720 by 200 keeps its size and is
    // centred.
    if (subject.Width() >= kDesignWidth && subject.Height() >= kDesignWidth) subject.MakeFullScreen();
    // On a stage of 720 by 1280, a subject of 200 by 100 goes to 260, 590. If its bounds begin at
    // -100, -50, that offset is taken away and it goes to 360, 640.
    subject.SetPosition((stage.Root().Size() - subject.Size()) / 2 - subject.Bounds().Position());
    // Time passes before the texts are checked and the picture is taken, so both show the state
    // after the transitions have played this long.
    engine.StepSeconds(options.seconds);

    // Texts that do not fit are only listed. They do not make the run fail.
    for (const std::string& text : OverflowingTexts(subject)) fmt::print("does not fit: {}\n", text);
    if (!engine.SaveScreenshot(options.output)) throw std::runtime_error("cannot write " + options.output);
}

}  // namespace
}  // namespace tessaly::preview

int main(int argc, char** argv) {
    tessaly::preview::Options options;
    CLI::App app("Draws a component, or every item of a package, into a PNG file.");
    app.add_option("item", options.item, "Package/Component, or a package alone for a contact sheet")->required();
    app.add_option("-o,--output", options.output, "The file to write")->capture_default_str();
    // The delimiter splits "720x1560" into the two numbers that Run expects.
    app.add_option("--size", options.size, "The screen in pixels, as 720x1560")->delimiter('x')->expected(2);
    app.add_option("--ground", options.ground, "The colour behind it")->capture_default_str();
    app.add_option("--seconds", options.seconds, "How long transitions play first")->capture_default_str();
    app.add_flag("--pictures", options.pictures, "A sheet of the pictures in place of the components");
    // An option that fills a vector would otherwise swallow the arguments after it, even the item.
    // Each use takes one value, and the option is repeated for more.
    app.add_option("--page", options.pages, "child.controller=PAGE")->allow_extra_args(false);
    app.add_option("--text", options.texts, "child.field=TEXT")->allow_extra_args(false);
    app.add_option("--rows", options.rows, "child.list=COUNT")->allow_extra_args(false);
    app.add_option("--hide", options.hidden, "child.grandchild")->allow_extra_args(false);
    CLI11_PARSE(app, argc, argv);
    try {
        tessaly::preview::Run(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tessaly-preview: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
