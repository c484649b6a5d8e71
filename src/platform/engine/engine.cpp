/*
 * Holds the engine's services in one struct, runs the frame loop over them, and quits and destroys
 * them in order. The file-wide pointer `current` leads free functions such as Time and MainWorld
 * to the services; the constructor sets it and the destructor clears it last. Run steps once,
 * loops in RunFor and then quits, while tests and tools can call Step themselves. Step advances
 * the game but draws nothing; RunFor draws after a step when there is a window that is not
 * minimized. Quit does its work only once, and Shutdown and the destructor build on it.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "platform/base/delegate.h"
#include "platform/base/file.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/audio.h"
#include "platform/engine/audio_output.h"
#include "platform/engine/clock.h"
#include "platform/engine/data_folder.h"
#include "platform/engine/font.h"
#include "platform/engine/geometry.h"
#include "platform/engine/renderer.h"
#include "platform/engine/routine.h"
#include "platform/engine/scenes.h"
#include "platform/engine/screen.h"
#include "platform/engine/sdl.h"
#include "platform/engine/window.h"
#include "platform/engine/workers.h"
#include "platform/engine/world.h"

namespace tessaly::engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr Vec2 kDefaultSize{720, 1280};
constexpr int kDefaultFrameRate = 30;
// A paused game sleeps until an event comes. A signal may have to wait this long.
constexpr std::chrono::milliseconds kPausedInterval{250};
// When nothing has been drawn for a while, frames come at a lower rate until an event comes. Whatever starts to move
// then starts that much late.
constexpr float kSecondsBeforeRest = 0.5F;
constexpr std::chrono::milliseconds kRestingInterval{100};
// Forever, as far as a steady clock can say.
constexpr double kLongestRunSeconds = 1e9;

Engine::Services* current = nullptr;

Engine::Services& CurrentServices() {
    if (!current) throw std::logic_error("no engine exists");
    return *current;
}

// Null means off the screen: IsOffScreen, the choice of renderer, the sound and the clipboard all
// go by it.
std::unique_ptr<DesktopWindow> OpenWindow(const EngineOptions& options) {
    if (options.mode != DisplayMode::Window) return nullptr;
    return std::make_unique<DesktopWindow>(options.title, options.size, kDefaultSize);
}

Clock ClockFor(const EngineOptions& options) {
    // Clock holds an atomic and can be neither copied nor moved, so both branches must be
    // temporaries that build the result in place. Without a given start, a passing machine clock
    // supplies the present.
    return options.mode == DisplayMode::Window ? Clock() : Clock(options.startUnixMs.value_or(Clock().UnixTimeMs()));
}

std::uint64_t SeedFor(const EngineOptions& options) {
    if (options.seed || options.mode == DisplayMode::OffScreen) return options.seed.value_or(0);
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

// Each member may use those above it, also while it is being destroyed.
struct Engine::Services {
    // Members are built in the order of their declarations, not of this list. The renderer needs
    // the window, and the screen needs the renderer and the font, so moving a declaration can make
    // one use another that is not built yet.
    Services(Engine& owner, const EngineOptions& options)
        : engine(owner),
          assetDir(options.assetDir.empty() ? ExecutableFolder() + "/../share/tessaly" : options.assetDir),
          clock(ClockFor(options)),
          random(SeedFor(options)),
          dataFolder(options),
          window(OpenWindow(options)),
          renderer(window ? window->CreateRenderer() : CreateSoftwareRenderer(nullptr)),
          font(assetDir + "/fonts/default.ttc"),
          screen(*renderer, font),
          audio(window != nullptr),
          resources(std::make_shared<ResourceFolder>(assetDir + "/resources")) {
        screen.SetViewport(window ? window->Viewport() : Rect::At({}, options.size.value_or(kDefaultSize)));
    }

    Engine& engine;
    std::string assetDir;
    int targetFrameRate = kDefaultFrameRate;
    bool paused = false;
    bool quitRequested = false;
    // `quitRequested` only ends the loop. This one says that Quit has done its part, and from then
    // on SetPaused changes nothing.
    bool hasQuit = false;
    Clock clock;
    Random random;
    // Before anything else that a second copy on the same folder would open in vain.
    DataFolder dataFolder;
    std::unique_ptr<DesktopWindow> window;
    std::unique_ptr<Renderer> renderer;
    Font font;
    Screen screen;
    AudioOutput audio;
    Event<const AudioClip&> onClipStarted;
    RoutineScheduler routines;
    World world;
    SceneManager scenes;
    std::shared_ptr<ResourceFolder> resources;
    WorkerPool workers;
    std::string clipboard;  // Off the screen.
};

Engine::Engine(const EngineOptions& options) {
    if (current) throw std::logic_error("an engine exists already");
    services = std::make_unique<Services>(*this, options);
    // Set only once all services are built, so Exists is false while their constructors run.
    current = services.get();
}

Engine::~Engine() {
    // The objects go while all services still stand. After that the members are destroyed from the
    // last to the first, with `current` still set, so a destructor can reach the services declared
    // above its own.
    Shutdown();
    services.reset();
    current = nullptr;
}

Engine& Engine::Current() {
    return CurrentServices().engine;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Run() {
    Step();  // Components start in a frame, and only then hear of a pause or a quit that is waiting already.
    RunFor(std::numeric_limits<double>::infinity());
    Quit();
}

void Engine::RunFor(double seconds) {
    DesktopWindow* window = services->window.get();
    auto lastFrame = SteadyClock::now();
    auto nextFrame = lastFrame;
    // Infinity cannot be cast to a clock duration, hence the limit: 1e9 s is 1e18 ns, which fits
    // in 64 bits, whose signed limit is about 9.2e18.
    const auto end = lastFrame + std::chrono::duration_cast<SteadyClock::duration>(
                                     std::chrono::duration<double>(std::min(seconds, kLongestRunSeconds)));
    while (!QuitRequested() && SteadyClock::now() < end) {
        if (window) window->DeliverEvents(*this);
        const auto now = SteadyClock::now();
        // exchange stores the new time and returns the old one. Rounds during a pause move
        // `lastFrame` on as well, so the first frame afterwards is not as long as the whole pause.
        Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        if (window && !window->IsMinimized()) services->screen.DrawIfInvalid();

        if (window && IsPaused() && !QuitRequested()) {
            DesktopWindow::WaitForEvent(kPausedInterval);
        } else if (window && IsResting()) {
            DesktopWindow::WaitForEvent(kRestingInterval);
        }
        const auto interval = std::chrono::nanoseconds(std::chrono::seconds(1)) / TargetFrameRate();
        // A late frame starts the schedule anew instead of being made up for: if the next was due
        // at 133 ms and it is 180 ms already, it runs at once and the one after is due at about
        // 213 ms.
        nextFrame = std::max(nextFrame + interval, SteadyClock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Engine::Step(float seconds) {
    Services& s = *services;
    // Off the screen only Skip moves the real and wall clocks. It comes before the pause test so
    // that they run on during a pause.
    if (IsOffScreen()) s.clock.Skip(seconds);
    if (s.paused) return;

    // Must come before the fixed steps, which catch up with the game time that it adds. At 1/60 s
    // a frame, the first has no fixed step, as 0.0167 is below 0.02, and the second has one.
    s.clock.BeginFrame(seconds);
    s.workers.RunPostedJobs();
    s.world.StartNewComponents();
    while (s.clock.TakeFixedStep()) s.world.FixedStep();
    s.world.Frame();
    s.routines.Update();
    s.screen.Advance(s.clock.DeltaTime());
    s.world.LateFrame();
    s.world.EndFrame();
}

void Engine::StepFrames(int count) {
    for (int i = 0; i < count; ++i) Step();
}

void Engine::StepSeconds(double seconds) {
    // Rounds up to whole frames: 0.02 s is 1.2 frames and runs 2.
    StepFrames(static_cast<int>(std::ceil(seconds / kStepSeconds)));
}

bool Engine::SaveScreenshot(const std::string& path) {
    return services->screen.Capture().SavePng(path);
}

void Engine::SetPaused(bool paused) {
    // After Quit the pause cannot be lifted, and as Step returns early in a pause, no frame runs
    // again.
    if (services->hasQuit || paused == services->paused) return;
    // Set before the world is told, so a component that asks IsPaused in its hook gets the new
    // state.
    services->paused = paused;
    services->screen.CancelPress();
    services->audio.SetSuspended(paused);
    services->world.Pause(paused);
}

bool Engine::IsPaused() const {
    return services->paused;
}

bool Engine::IsResting() const {
    const Screen& screen = services->screen;
    return !screen.HasChanges() && screen.SecondsSinceDrawn() >= kSecondsBeforeRest;
}

void Engine::RequestQuit() {
    services->quitRequested = true;
}

bool Engine::QuitRequested() const {
    return services->quitRequested;
}

void Engine::Quit() {
    if (services->hasQuit) return;
    RequestQuit();
    // Must come before `hasQuit` is set, which would make SetPaused return at once.
    SetPaused(true);
    services->hasQuit = true;
    // This wait lets running jobs end before the components hear of the quit; the one below is for
    // jobs that their hooks start.
    services->workers.WaitUntilIdle();
    services->world.Quit();
    services->workers.WaitUntilIdle();
}

void Engine::Shutdown() {
    Quit();
    // Routines stop before the objects go, so none is left that belongs to a destroyed component.
    services->routines.StopAll();
    services->world.Clear();
}

int Engine::TargetFrameRate() const {
    return services->targetFrameRate;
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    // Zero or less falls back to 30, which also keeps RunFor from dividing by zero.
    services->targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

bool Engine::IsOffScreen() const {
    return !services->window;
}

const std::string& Engine::PersistentDataPath() const {
    return services->dataFolder.Path();
}

bool Engine::SetClipboardText(const std::string& text) {
    if (!services->window) {
        services->clipboard = text;
        return true;
    }
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string Engine::ClipboardText() const {
    if (!services->window) return services->clipboard;
    // SDL hands over a buffer that the caller has to free, and the deleter does so after the text
    // is copied into the result.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void ShowErrorBox(const std::string& title, const std::string& message) {
    // It needs no video subsystem, and fails quietly without a display.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

std::string Engine::StreamingAssetsPath() const {
    return services->assetDir + "/streaming";
}

Clock& Time() {
    return CurrentServices().clock;
}

Random& Rng() {
    return CurrentServices().random;
}

RoutineScheduler& Routines() {
    return CurrentServices().routines;
}

WorkerPool& Workers() {
    return CurrentServices().workers;
}

World& MainWorld() {
    return CurrentServices().world;
}

SceneManager& Scenes() {
    return CurrentServices().scenes;
}

Screen& MainScreen() {
    return CurrentServices().screen;
}

void Invalidate() {
    // Unlike the accessors, which throw, this and the next two do nothing without an engine, so
    // they can also be called before one is built or after it is gone.
    if (current) current->screen.Invalidate();
}

void InvalidateSoon() {
    if (current) current->screen.InvalidateSoon();
}

void InvalidateAt(double gameSeconds) {
    if (current) current->screen.InvalidateAt(gameSeconds);
}

Renderer& MainRenderer() {
    return *CurrentServices().renderer;
}

Font& DefaultFont() {
    return CurrentServices().font;
}

ResourceFolder& Resources() {
    return *CurrentServices().resources;
}

AudioOutput& MainAudioOutput() {
    return CurrentServices().audio;
}

Event<const AudioClip&>& OnClipStarted() {
    return CurrentServices().onClipStarted;
}

}  // namespace tessaly::engine
