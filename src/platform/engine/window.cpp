#include "platform/engine/window.h"

#include <fmt/core.h>
#include <stdlib.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/geometry.h"
#include "platform/engine/input.h"
#include "platform/engine/renderer.h"
#include "platform/engine/screen.h"
#include "platform/engine/sdl.h"

namespace tessaly::engine {
namespace {

// Height over width of the phones that layouts are made for.
constexpr float kSquattest = 16.0F / 9;
constexpr float kTallest = 21.0F / 9;
constexpr int kLeastWidth = 180;
constexpr int kLeastHeight = 320;
// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92F;

[[noreturn]] void Fail(std::string_view reason) {
    const std::string message = fmt::format("cannot open a window: {}", reason);
    SDL_Quit();
    throw std::runtime_error(message);
}

// Such a driver takes a few hundred kilobytes at the top of the heap for each frame and gives them back after it. By
// default the heap hands those pages back to the system at once, and the system clears each one again when it is next
// taken; with a megabyte kept at the top, a frame costs almost no calls to the system for its memory. Fixing these
// fixes the size from which a block is mapped on its own, which is set to lie above what a frame takes: a picture's
// pixels are still mapped, and given back whole.
void KeepHeapTop() {
#ifdef __GLIBC__
    constexpr int kKeptAtTop = 1 << 20;
    constexpr int kGivenBackAbove = 2 << 20;
    constexpr int kMappedFrom = 256 << 10;
    mallopt(M_TOP_PAD, kKeptAtTop);
    mallopt(M_TRIM_THRESHOLD, kGivenBackAbove);
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

void StartVideo() {
    // Where OpenGL is computed by the processor, the driver wakes a thread of its own for each core at every frame,
    // however little the frame has changed. Waking them costs more than a few of them save on a part of the screen,
    // and four still draw a whole one in time. The driver reads this once, when the first window for OpenGL is made,
    // so it is set before the video starts; a setting of the player's own stays.
    constexpr const char* kSoftwareThreads = "4";
    setenv("LP_NUM_THREADS", kSoftwareThreads, 0);  // NOLINT(concurrency-mt-unsafe)
    KeepHeapTop();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail(fmt::format("no display was found ({})", SDL_GetError()));

    // Without a display SDL falls back on drivers that show nothing. Those count only when they were asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool wasRequested = requested && *requested != '\0';
    if (!wasRequested && (driver == "offscreen" || driver == "dummy")) Fail("no display was found");
}

Vec2 FitToDesktop(Vec2 size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const float scale = std::min({1.0F, static_cast<float>(desktop.h) * kShareOfDesktop / size.y,
                                  static_cast<float>(desktop.w) * kShareOfDesktop / size.x});
    const float width = std::floor(size.x * scale);
    return {width, std::ceil(width * size.y / size.x)};
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},
        {SDLK_ESCAPE, Key::Escape},
    };
    for (const auto& [known, key] : kKeys) {
        if (known == code) return key;
    }
    return std::nullopt;
}

void DeliverKey(const SDL_Keysym& pressed) {
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) != 0) {
        const Handle<char, SDL_free> clipboard(SDL_GetClipboardText());
        if (clipboard && *clipboard != '\0') MainScreen().SendText(clipboard.get());
    } else if (const auto key = KeyOf(pressed.sym)) {
        MainScreen().SendKey(*key);
    }
}

}  // namespace

DesktopWindow::DesktopWindow(const std::string& title, std::optional<Vec2> size, Vec2 preferred) {
    StartVideo();
    const Vec2 chosen = size ? *size : FitToDesktop(preferred);
    const auto open = [&](Uint32 flags) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(chosen.x), static_cast<int>(chosen.y),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags);
    };
    // A window that is not made for OpenGL is closed and opened again by the renderer.
    window = open(SDL_WINDOW_OPENGL);
    if (!window) window = open(0);
    if (!window) Fail(SDL_GetError());
    SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
    SDL_StopTextInput();
}

DesktopWindow::~DesktopWindow() {
    SDL_DestroyWindow(window);
    SDL_Quit();
}

std::unique_ptr<Renderer> DesktopWindow::CreateRenderer() const {
    auto renderer = CreateGpuRenderer(window);
    return renderer ? std::move(renderer) : CreateSoftwareRenderer(window);
}

Vec2 DesktopWindow::PixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Rect DesktopWindow::Viewport() const {
    const Vec2 whole = PixelSize();
    const float width = std::max(1.0F, std::min(whole.x, std::round(whole.y / kSquattest)));
    const float height = std::max(1.0F, std::min(whole.y, std::round(width * kTallest)));
    return {std::floor((whole.x - width) / 2), std::floor((whole.y - height) / 2), width, height};
}

Vec2 DesktopWindow::ToScreen(int x, int y) const {
    int points = 0;
    SDL_GetWindowSize(window, &points, nullptr);
    const float pixelsPerPoint = PixelSize().x / static_cast<float>(std::max(points, 1));
    return Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelsPerPoint - MainScreen().Viewport().Position();
}

void DesktopWindow::DeliverEvents(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Deliver(event, engine);
}

void DesktopWindow::WaitForEvent(std::chrono::milliseconds longest) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
}

// SDL reports the first finger as the left button.
void DesktopWindow::Deliver(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_QUIT:
            engine.RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            DeliverWindowEvent(event.window.event, engine);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // A press is the player's attention, whatever the desktop says of the focus.
            DeliverWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, engine);
            pointer = ToScreen(event.button.x, event.button.y);
            if (Rect::At({}, MainScreen().Size()).Contains(pointer)) {
                MainScreen().SendPointer({PointerPhase::Down, pointer});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            MainScreen().SendPointer({PointerPhase::Up, ToScreen(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            pointer = ToScreen(event.motion.x, event.motion.y);
            if (!engine.IsPaused()) MainScreen().SendPointer({PointerPhase::Move, pointer});
            break;
        case SDL_MOUSEWHEEL:
            if (!engine.IsPaused()) MainScreen().SendPointer({PointerPhase::Wheel, pointer, event.wheel.preciseY});
            break;
        case SDL_TEXTINPUT:
            MainScreen().SendText(event.text.text);
            break;
        case SDL_KEYDOWN:
            DeliverKey(event.key.keysym);
            break;
        default:
            break;
    }
}

void DesktopWindow::DeliverWindowEvent(int kind, Engine& engine) {
    switch (kind) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            MainScreen().SetViewport(Viewport());
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimized = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimized = false;
            Invalidate();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused = true;
            minimized = false;
            break;
        default:
            return;
    }
    engine.SetPaused(minimized || !focused);
}

}  // namespace tessaly::engine
