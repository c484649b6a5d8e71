#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/options.h"
#include "devserver/server.h"
#include "driver/game_driver.h"
#include "platform/toolkit/element.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace tessaly {

// The real game in this process, as a new player on a data folder of its own, at noon of a fixed day. It is made on
// first use and boots in its first frame, so a test may set `options`, and then prepare the server, before it waits:
//
//     Server().EditPlayer([](devserver::Player& player) { player.level = 3; });
//     WaitForWindow("GameScene");
//     Tap("GameScene", "ButtonHead");
//     WaitForWindow("WinSetting");
//     EXPECT_EQ(Text("WinSetting", "comContent.tfName"), "…");
//
// A window is named by its class, and an element by its path (driver::FindElement). Whatever cannot be found, reached
// or waited for throws, which ends the test. The test also fails if the game logs an error that was not allowed.
class GameFixture : public testing::Test {
protected:
    static constexpr double kPatience = 20;  // Seconds of game time.

    GameFixture();
    void TearDown() override;

    // Runs each time the game is made, before its first frame: the place to install a scripted host.
    virtual void BeforeBoot() {}

    [[nodiscard]] driver::GameDriver& Driver();
    // Quits, which saves. The next use starts the game again on the same data, so many seconds later.
    void Restart(double secondsAway = 0);

    void Step(int frames = 1) { Driver().Step(frames); }
    void Wait(double seconds) { Driver().Wait(seconds); }
    void WaitUntil(const std::function<bool()>& done, std::string_view what = "a condition", double most = kPatience);
    void WaitForWindow(std::string_view window, double most = kPatience);
    void WaitUntilClosed(std::string_view window, double most = kPatience);

    [[nodiscard]] static bool IsOpen(std::string_view window) { return driver::FindOpenWindow(window) != nullptr; }
    // Bottom first.
    [[nodiscard]] static std::vector<std::string> Windows() { return driver::OpenWindows(); }
    // Opens a window of the driver's catalog with its sample data.
    void ShowSample(std::string_view window);

    // Waits briefly until a tap can reach the element, taps it through the real hit test, and runs one frame.
    void Tap(std::string_view window, std::string_view path);
    [[nodiscard]] static bool CanTap(std::string_view window, std::string_view path);

    // An element of an open window, shown or not.
    template <class T = toolkit::Element>
    [[nodiscard]] static T& Find(std::string_view window, std::string_view path = {}) {
        if (auto* element = dynamic_cast<T*>(&FindAny(window, path))) return *element;
        throw std::runtime_error(std::string(path) + " is another kind of element");
    }
    [[nodiscard]] static bool IsShown(std::string_view window, std::string_view path);
    // Of a text, without its markup; of a component, its title.
    [[nodiscard]] static std::string Text(std::string_view window, std::string_view path);
    // The page of a controller: Page("WinTask", "Content.state").
    [[nodiscard]] static int Page(std::string_view window, std::string_view path);
    // Every text that the window shows, one to a line; and whether `text` is a part of that.
    [[nodiscard]] static std::string ShownTexts(std::string_view window);
    [[nodiscard]] static bool Shows(std::string_view window, std::string_view text);

    // Writes NAME.png into the folder that the environment variable TESSALY_SHOTS names. Nothing without it.
    void Shot(std::string_view name);

    // The embedded server. Use this fixture's Intercept in place of the server's own.
    [[nodiscard]] devserver::Server& Server() { return *Driver().Game().EmbeddedServer(); }
    // It runs on the server's threads, and outlasts a restart.
    void Intercept(devserver::Interceptor value);
    // The JSON bodies of the requests sent to that path so far.
    [[nodiscard]] std::vector<std::string> Requests(std::string_view path) const;

    // Lets logged errors pass that hold this text; without one, all of them.
    void AllowError(std::string text = {}) { allowedErrors.push_back(std::move(text)); }

    LogCapture log;
    TempDir dataDir;
    AppOptions options;               // Read when the game is made.
    std::vector<std::string> sounds;  // The names of the clips that have started.

private:
    [[nodiscard]] static toolkit::Element& FindAny(std::string_view window, std::string_view path);
    devserver::Reply Serve(const devserver::Call& call, const std::function<devserver::Reply()>& serve);

    std::vector<std::string> allowedErrors;
    mutable std::mutex serverMutex;
    std::vector<devserver::Call> calls;
    devserver::Interceptor interceptor;
    std::unique_ptr<driver::GameDriver> running;
};

}  // namespace tessaly
