/*
 * Drives the whole game for a test: it makes the game on first use, steps it until windows or
 * elements are ready, and taps and reads them by name. Most helpers go through Driver, which
 * creates the game, or through Find, which throws when a window or element is missing. Requests to
 * the embedded server pass through Serve, which records them and may hand them to the test's
 * interceptor. That record and the interceptor belong to the fixture, so they survive a restart,
 * and a mutex guards them because the server calls from its own threads.
 */
#include "support/game_fixture.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/server.h"
#include "driver/catalog.h"
#include "driver/game_driver.h"
#include "platform/engine/audio.h"
#include "platform/engine/clock.h"
#include "platform/http/client.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/inspection.h"
#include "platform/toolkit/text_field.h"

namespace tessaly {
namespace {

// Far below the default patience, so that a tap on a covered element fails soon.
constexpr double kSecondsToBecomeReachable = 2;
constexpr std::int64_t kMsPerSecond = 1000;

// Far from midnight in every time zone, so that no test meets a daily reset by chance.
std::int64_t LocalNoonMs() {
    // tm_mon counts from 0 and tm_year from 1900. With tm_isdst at -1, mktime works out daylight
    // saving itself, and the hour stays 12 in local time.
    std::tm noon{.tm_hour = 12, .tm_mday = 14, .tm_mon = 4, .tm_year = 125, .tm_isdst = -1};
    return std::mktime(&noon) * kMsPerSecond;
}

std::runtime_error Failure(std::string message) {
    message += "; open windows:";
    for (const std::string& window : driver::OpenWindows()) message += " " + window;
    return std::runtime_error(message);
}

}  // namespace

GameFixture::GameFixture() {
    options.engine.dataDir = dataDir.Path();
    options.engine.startUnixMs = LocalNoonMs();
}

// The game goes first, so that errors logged while it quits are checked too.
void GameFixture::TearDown() {
    running.reset();
    for (const std::string& error : log.Errors()) {
        // An empty text is found at the start of any string, which is how AllowError without an
        // argument lets everything pass.
        const auto allows = [&](const std::string& text) { return error.find(text) != std::string::npos; };
        EXPECT_TRUE(std::ranges::any_of(allowedErrors, allows)) << "the game logged an error: " << error;
    }
}

// `running` is set before BeforeBoot is called, so an override can use Driver without making a
// second game.
driver::GameDriver& GameFixture::Driver() {
    if (running) return *running;
    running = std::make_unique<driver::GameDriver>(options);
    if (devserver::Server* server = running->Game().EmbeddedServer()) {
        // Each new game brings a new server, so the hook is installed again here after a restart.
        server->Intercept(std::bind_front(&GameFixture::Serve, this));
    }
    engine::OnClipStarted().Add([this](const engine::AudioClip& clip) { sounds.push_back(clip.Name()); });
    BeforeBoot();
    return *running;
}

void GameFixture::Restart(double secondsAway) {
    Driver().Skip(secondsAway);
    // The clock must be read while the engine is alive. The next game then starts at this time.
    options.engine.startUnixMs = engine::Time().UnixTimeMs();
    running.reset();
}

void GameFixture::WaitUntil(const std::function<bool()>& done, std::string_view what, double most) {
    if (!Driver().WaitUntil(done, most)) throw Failure(fmt::format("waited {} s in vain for {}", most, what));
}

void GameFixture::WaitForWindow(std::string_view window, double most) {
    WaitUntil([&] { return IsOpen(window); }, window, most);
}

void GameFixture::WaitUntilClosed(std::string_view window, double most) {
    WaitUntil([&] { return !IsOpen(window); }, fmt::format("{} to close", window), most);
}

void GameFixture::ShowSample(std::string_view window) {
    Step();  // The game may not have booted yet.
    driver::ShowSample(driver::FindInCatalog(window));
    Step();
    WaitForWindow(window);
}

void GameFixture::Tap(std::string_view window, std::string_view path) {
    WaitUntil([&] { return CanTap(window, path); }, fmt::format("{}'s {} to take taps", window, path),
              kSecondsToBecomeReachable);
    // CanTap only tells that a point exists, so the point itself is looked up here, after the
    // wait.
    Driver().Tap(*driver::ReachablePoint(Find(window, path)));
    Step();
}

// Find throws for a closed window, hence the check before it. A wrong path in an open window still
// throws, so a wait for it ends at once.
bool GameFixture::CanTap(std::string_view window, std::string_view path) {
    return IsOpen(window) && driver::ReachablePoint(Find(window, path));
}

toolkit::Element& GameFixture::FindAny(std::string_view window, std::string_view path) {
    toolkit::Component* top = driver::FindOpenWindow(window);
    if (top == nullptr) throw Failure(fmt::format("{} is not open", window));
    if (toolkit::Element* element = driver::FindElement(*top, path)) return *element;
    throw Failure(fmt::format("{} has no {}", window, path));
}

bool GameFixture::IsShown(std::string_view window, std::string_view path) {
    return Find(window, path).IsShown();
}

std::string GameFixture::Text(std::string_view window, std::string_view path) {
    if (const auto* component = dynamic_cast<toolkit::Component*>(&Find(window, path))) return component->Title();
    return Find<toolkit::TextField>(window, path).PlainText();
}

int GameFixture::Page(std::string_view window, std::string_view path) {
    // "Content.state" splits into the owner "Content" and the controller "state". Without a dot
    // the owner is the window itself, and npos + 1 wraps to 0, so the whole path is the
    // controller's name.
    const auto dot = path.rfind('.');
    auto& owner = Find<toolkit::Component>(window, dot == std::string_view::npos ? "" : path.substr(0, dot));
    if (const auto* controller = owner.GetController(path.substr(dot + 1))) return controller->SelectedIndex();
    throw Failure(fmt::format("{} has no controller {}", window, path));
}

std::string GameFixture::ShownTexts(std::string_view window) {
    std::string texts;
    toolkit::VisitShown(Find<toolkit::Component>(window), [&](const std::string&, const toolkit::Element& element) {
        // The line break keeps a search from matching across two neighbouring texts.
        if (const auto* field = dynamic_cast<const toolkit::TextField*>(&element)) texts += field->PlainText() + "\n";
    });
    return texts;
}

bool GameFixture::Shows(std::string_view window, std::string_view text) {
    return ShownTexts(window).find(text) != std::string::npos;
}

void GameFixture::Shot(std::string_view name) {
    if (const char* folder = std::getenv("TESSALY_SHOTS")) Driver().Shot(fmt::format("{}/{}.png", folder, name));
}

void GameFixture::Intercept(devserver::Interceptor value) {
    // Lets requests under way finish with the old interceptor. This must come before the lock:
    // Serve needs the same mutex, so waiting while holding it would never end.
    http::WaitUntilIdle();
    const std::scoped_lock lock(serverMutex);
    interceptor = std::move(value);
}

std::vector<std::string> GameFixture::Requests(std::string_view path) const {
    http::WaitUntilIdle();
    const std::scoped_lock lock(serverMutex);
    std::vector<std::string> bodies;
    for (const devserver::Call& call : calls) {
        if (call.path == path) bodies.push_back(call.body);
    }
    return bodies;
}

devserver::Reply GameFixture::Serve(const devserver::Call& call, const std::function<devserver::Reply()>& serve) {
    // Held while the interceptor runs, so calls are answered one at a time. An interceptor must
    // not call Intercept or Requests, which would wait for the very request it is answering.
    const std::scoped_lock lock(serverMutex);
    calls.push_back(call);
    return interceptor ? interceptor(call, serve) : serve();
}

}  // namespace tessaly
