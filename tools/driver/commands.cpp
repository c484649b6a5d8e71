/*
 * Runs a line-by-line protocol that lets another program steer the game: each non-blank line of
 * input is a command, and each gets one line of JSON back. Serve reads the lines and Answer splits
 * off the name, looks it up in kCommands, checks whether an argument is due and runs the handler.
 * Handlers act through the GameDriver and add their findings to the shared answer. They report
 * failure by throwing, which Answer turns into an answer with "ok" false.
 */
#include "driver/commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <istream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "driver/board_report.h"
#include "driver/catalog.h"
#include "driver/game_driver.h"
#include "framework/core/app.h"
#include "platform/base/json.h"
#include "platform/base/text.h"
#include "platform/engine/geometry.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/inspection.h"
#include "platform/toolkit/text_field.h"
#include "ui/bindings/catalogue.h"
#include "ui/fgui_manager.h"
#include "ui/ui_manager.h"

namespace tessaly::driver {
namespace {

constexpr double kLongestWait = 24 * 60 * 60;
// A hundred years of 366 days in seconds, 3,162,240,000, which is why these limits are kept as
// doubles.
constexpr double kLongestSkip = 100 * 366 * kLongestWait;
constexpr double kSecondsToOpen = 1;
// Up to this size a float still holds steps of a sixteenth, so the narrowing in PointOf costs a
// coordinate next to nothing.
constexpr double kFarthestTap = 1e6;

// A command's words after its name, and the answer that it adds its findings to.
struct Call {
    // Holds only references and a view into the line being answered, so a handler must not keep
    // any of it after it returns.
    GameDriver& driver;
    std::string_view argument;
    Json& answer;
};

// "tap 10 20" gives "tap" and "10 20", which PointOf splits again into "10" and "20". For a single
// word the search finds nothing, and the minimum brings the end back to the text's size; without
// it the second substr would throw.
std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view text) {
    text = Trim(text);
    const auto end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), Trim(text.substr(end))};
}

double NumberWithin(std::string_view text, double lowest, double highest) {
    const auto number = ParseNumber(text);
    // A NaN fails both comparisons, so it is refused along with numbers out of range.
    if (number && *number >= lowest && *number <= highest) return *number;
    throw std::runtime_error(fmt::format("expected a number from {} to {}, but got \"{}\"", lowest, highest, text));
}

engine::Vec2 PointOf(std::string_view argument) {
    const auto coordinate = [](std::string_view text) {
        return static_cast<float>(NumberWithin(text, -kFarthestTap, kFarthestTap));
    };
    const auto [x, y] = SplitFirstWord(argument);
    return {coordinate(x), coordinate(y)};
}

// Adds the key "controllers" only when the component has at least one, so a reader must allow for
// its absence.
void DescribeControllers(const toolkit::Component& component, Json& description) {
    for (const toolkit::Controller& controller : component.Controllers()) {
        description["controllers"][controller.Name()] = controller.SelectedIndex();
    }
}

Json Describe(const std::string& path, const toolkit::Element& element) {
    const engine::Rect rect = element.GlobalBounds();
    Json description = {{"path", path}};
    // In the order x, y, width, height, each rounded to the nearest whole number: 10.5 becomes 11.
    for (const float length : {rect.x, rect.y, rect.width, rect.height})
        description["rect"].push_back(std::lround(length));
    if (const auto* field = dynamic_cast<const toolkit::TextField*>(&element)) description["text"] = field->PlainText();
    if (const auto* component = dynamic_cast<const toolkit::Component*>(&element)) {
        DescribeControllers(*component, description);
    }
    return description;
}

void View(const Call& call) {
    const toolkit::Component* top = FindOpenWindow(call.argument);
    if (top == nullptr) throw std::runtime_error(fmt::format("no window {} is open", call.argument));
    DescribeControllers(*top, call.answer);
    Json& elements = call.answer["elements"] = Json::array();
    toolkit::VisitShown(*top, [&](const std::string& path, const toolkit::Element& element) {
        elements.push_back(Describe(path, element));
    });
}

void ListCatalog(const Call& call) {
    Json& windows = call.answer["windows"] = Json::array();
    for (const CatalogEntry& entry : Catalog()) windows.push_back(entry.type.name);
}

// A window that is open already is closed first, so that it takes up the sample data.
void Show(const Call& call) {
    // The lookup and the check for a paused game both come before the close, so a refused command
    // leaves an open window as it was.
    const CatalogEntry entry = FindInCatalog(call.argument);
    if (call.driver.Game().Engine().IsPaused()) throw std::runtime_error("the game is in the background");
    Ui().CloseWindow(entry.type.name, NavigationMode::Navigation);
    ShowSample(entry);
    // ShowSample only asks for the window, so frames have to run before it can be found.
    if (!call.driver.WaitUntil([&] { return FindOpenWindow(entry.type.name) != nullptr; }, kSecondsToOpen)) {
        throw std::runtime_error(fmt::format("{} did not open", entry.type.name));
    }
}

void Components(const Call& call) {
    auto* manager = App::GetSystem<FGUIManager>();
    Json& components = call.answer["components"] = Json::object();
    for (const BindingClass& bound : BindingClasses()) {
        MemberPositions positions;
        // The order matters: the package is added only if there is a manager, and the class is
        // inspected only once its package is in. A single failure throws, and the members gathered
        // so far are dropped with the answer.
        if (manager == nullptr || !manager->AddPackage(bound.package) || !bound.Inspect(positions)) {
            throw std::runtime_error(fmt::format("{} cannot be built", bound.name));
        }
        Json& members = components[std::string(bound.name)] = Json::object();
        for (const auto& [name, position] : positions) members[std::string(name)] = position;
    }
}

// Empty parameters mean that the command takes no argument; Answer holds callers to this, and also
// prints the text as the usage.
struct Command {
    std::string_view name;
    std::string_view parameters;
    void (*run)(const Call&);
};

constexpr Command kCommands[] = {
    {"wait", "SECONDS", [](const Call& call) { call.driver.Wait(NumberWithin(call.argument, 0, kLongestWait)); }},
    {"skip", "SECONDS", [](const Call& call) { call.driver.Skip(NumberWithin(call.argument, 0, kLongestSkip)); }},
    {"tap", "X Y", [](const Call& call) { call.driver.Tap(PointOf(call.argument)); }},
    {"press", "X Y", [](const Call& call) { call.driver.Press(PointOf(call.argument)); }},
    {"release", "X Y", [](const Call& call) { call.driver.Release(PointOf(call.argument)); }},
    {"windows", "", [](const Call& call) { call.answer["windows"] = OpenWindows(); }},
    {"view", "WINDOW", View},
    {"board", "", [](const Call& call) { DescribeBoard(call.answer); }},
    {"shot", "FILE", [](const Call& call) { call.driver.Shot(std::string(call.argument)); }},
    {"catalog", "", ListCatalog},
    {"show", "WINDOW", Show},
    {"close", "WINDOW",
     [](const Call& call) { Ui().CloseWindow(FindInCatalog(call.argument).type.name, NavigationMode::Navigation); }},
    {"components", "", Components},
    {"pause", "", [](const Call& call) { call.driver.Pause(); }},
    {"resume", "", [](const Call& call) { call.driver.Resume(); }},
    {"quit", "", [](const Call& call) { call.driver.Game().Engine().Quit(); }},
};

}  // namespace

// The try spans the whole body, so every std::exception from a handler ends up in the answer and
// the next line can still be served. The answer is built afresh in the handler below, so findings
// made before a failure are not sent.
std::string Answer(GameDriver& driver, std::string_view line) try {
    const auto [name, argument] = SplitFirstWord(line);
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
    // Catches both mistakes: "view" without a window and "pause" with a word after it. The Trim
    // removes the space that empty parameters would leave at the end of the usage.
    if (argument.empty() != command->parameters.empty()) {
        throw std::runtime_error(std::string(Trim(fmt::format("usage: {} {}", name, command->parameters))));
    }
    Json answer = {{"ok", true}};
    command->run({driver, argument, answer});
    // Asked after each command, not just "quit", since the game may ask to quit by itself while a
    // command runs its frames.
    if (driver.Game().Engine().QuitRequested()) answer["quit"] = true;
    return DumpJson(answer);
} catch (const std::exception& error) {
    return DumpJson({{"ok", false}, {"error", error.what()}});
}

// Steps the game once before the first command. Blank lines get no answer.
void Serve(GameDriver& driver, std::istream& input, std::ostream& output) {
    driver.Step();
    for (std::string line; std::getline(input, line);) {
        if (Trim(line).empty()) continue;
        // Flushed each time, since a caller on a pipe may wait for this answer before it sends the
        // next command.
        output << Answer(driver, line) << '\n' << std::flush;
        // The command has already asked the engine to quit by now. "quit now" does not match: it
        // gets a usage error and the loop goes on.
        if (Trim(line) == "quit") return;
    }
    // Reached when the input ends without a "quit", so that the game does not outlive its caller.
    driver.Game().Engine().Quit();
}

}  // namespace tessaly::driver
