#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/random.h"
#include "platform/engine/geometry.h"

namespace tessaly::engine {

enum class DisplayMode {
    OffScreen,  // No display, no sound, and a clock that moves only with `Step`: for tests and tools.
    Window,
};

struct EngineOptions {
    DisplayMode mode = DisplayMode::OffScreen;
    std::string title{};
    // In pixels. By default 720 x 1280, which a window shrinks to fit the desktop.
    std::optional<Vec2> size{};
    // The persistent data folder. By default a window uses "tessaly" under XDG_DATA_HOME, and an off-screen engine a
    // temporary folder that ends with it.
    std::string dataDir{};
    // Holds "resources", "streaming" and "fonts". By default ../share/tessaly beside the program.
    std::string assetDir{};
    // By default a window plays differently each time, and an off-screen engine alike.
    std::optional<std::uint64_t> seed{};
    // Where the off-screen wall clock starts; by default at the present.
    std::optional<std::int64_t> startUnixMs{};
};

// The frame loop and the services around it. One exists at a time, and any number may follow each other in a process.
// While it exists its services are reached through `Time()`, `Rng()`, `Routines()`, `Workers()`, `MainWorld()`,
// `MainScreen()`, `DefaultFont()` and `Resources()`, which throw std::logic_error when there is none.
//
// A frame runs: jobs posted to the main thread, `OnStart` of new components, the fixed steps, `OnFrame`, routines,
// the screen layers' `Advance`, `OnLateFrame`, and the destruction of objects.
class Engine {
public:
    static constexpr float kStepSeconds = 1.0F / 60;

    // Throws std::runtime_error, with a message for the player, when a window cannot be opened.
    explicit Engine(const EngineOptions& options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Quits if that has not happened, then shuts down.
    ~Engine();

    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static bool Exists();

    // Runs frames in real time until a quit is asked for, by the game, the window, SIGINT or SIGTERM; then quits.
    void Run();
    // The same loop, drawing, for that many seconds or until a quit is asked for; it returns without quitting. For
    // measuring the game as it runs.
    void RunFor(double seconds);
    // Runs one frame without drawing it; `MainScreen()` draws on request. During a pause only the clocks move.
    void Step(float seconds = kStepSeconds);
    void StepFrames(int count);
    void StepSeconds(double seconds);
    // Draws the screen into a PNG file.
    [[nodiscard]] bool SaveScreenshot(const std::string& path);

    // To the background and back. No frame runs and nothing is heard during a pause.
    void SetPaused(bool paused);
    [[nodiscard]] bool IsPaused() const;
    // Whether nothing has been drawn for a while, and nothing waits to be.
    [[nodiscard]] bool IsResting() const;
    // Asks for a quit after the current frame.
    void RequestQuit();
    [[nodiscard]] bool QuitRequested() const;
    // Pauses, tells the components that the game quits, and waits for background jobs. No frame runs afterwards.
    void Quit();
    // Quits, then stops all routines and destroys all scene objects. The services stay usable.
    void Shutdown();

    [[nodiscard]] int TargetFrameRate() const;
    void SetTargetFrameRate(int framesPerSecond);

    [[nodiscard]] bool IsOffScreen() const;
    // Neither ends in a slash. The data folder exists.
    [[nodiscard]] const std::string& PersistentDataPath() const;
    [[nodiscard]] std::string StreamingAssetsPath() const;

    // The desktop's clipboard, and off the screen one of this engine's own. False when the desktop refused the text.
    bool SetClipboardText(const std::string& text);
    [[nodiscard]] std::string ClipboardText() const;

    struct Services;

private:
    std::unique_ptr<Services> services;
};

// Tells the player of a failure in a box of the desktop's own, for when the game has no window to tell it in. Does
// nothing where there is no desktop to show it on.
void ShowErrorBox(const std::string& title, const std::string& message);

// The current engine's source of all randomness. Main thread only.
[[nodiscard]] Random& Rng();

}  // namespace tessaly::engine
