/*
 * Finds another program's window through Xlib, waits until it shows enough colours, and clicks or
 * unmaps it. Every operation looks the window up afresh over the one connection, so no window id
 * is kept between calls. X errors are ignored while a Desktop lives.
 */
#include "desktop.h"

#include <X11/X.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>

#include "platform/engine/geometry.h"
#include "process.h"

namespace tessaly {
namespace {

// Toolkits keep tiny windows for their own ends.
constexpr int kLeastSide = 100;

template <class Condition>
void WaitUntil(Condition holds, const char* failure) {
    // The condition is tested before the clock, so one that already holds never throws, and a slow
    // test can run past the 20 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(failure);
        Sleep(0.001);
    }
}

}  // namespace

struct Desktop::Connection {
    struct Shown {
        Window id = None;
        int width = 0;
        int height = 0;
    };

    // Looks at the root's direct children only. XQueryTree lists them from bottom to top and each
    // match replaces the one before, so the topmost wins; without a match the id stays None.
    [[nodiscard]] Shown FindWindow() const {
        Window root = DefaultRootWindow(display);
        Window parent = None;
        Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(display, root, &root, &parent, &children, &count);
        Shown found;
        for (const Window child : std::span(children, count)) {
            XWindowAttributes facts{};
            XGetWindowAttributes(display, child, &facts);
            if (facts.map_state == IsViewable && facts.width >= kLeastSide) found = {child, facts.width, facts.height};
        }
        XFree(children);
        return found;
    }

    [[nodiscard]] int CountColors() const {
        const auto [window, width, height] = FindWindow();
        XImage* line = window ? XGetImage(display, window, 0, height / 2, width, 1, AllPlanes, ZPixmap) : nullptr;
        if (line == nullptr) return 0;
        // Black is put in beforehand and taken off at the end, so it does not count whether or not
        // the line has it: black, red and white give 2.
        std::set<unsigned long> colors{0};
        for (int x = 0; x < width; ++x) colors.insert(XGetPixel(line, x, 0) & 0xFFFFFFU);
        XDestroyImage(line);
        return static_cast<int>(colors.size()) - 1;
    }

    Display* display = XOpenDisplay(nullptr);
    // A window may vanish between two questions about it.
    XErrorHandler previousHandler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
};

Desktop::Desktop() : connection(std::make_unique<Connection>()) {
    if (connection->display == nullptr) throw std::runtime_error("there is no X display: use scripts/bench");
}

Desktop::~Desktop() {
    XCloseDisplay(connection->display);
    // The handler goes back only after the connection has closed, so errors that arrive during the
    // closing are still ignored.
    XSetErrorHandler(connection->previousHandler);
}

void Desktop::WaitUntilEmpty() {
    WaitUntil([this] { return connection->FindWindow().id == None; }, "the display is in use: use scripts/bench");
}

void Desktop::WaitForColors(int count) {
    WaitUntil([&] { return connection->CountColors() >= count; }, "no window appeared");
}

void Desktop::Click(engine::Vec2 point) {
    const Window window = connection->FindWindow().id;
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    XWarpPointer(connection->display, None, window, 0, 0, 0, 0, x, y);
    for (const int type : {ButtonPress, ButtonRelease}) {
        XEvent event{.xbutton = {.type = type, .window = window, .x = x, .y = y, .button = Button1}};
        XSendEvent(connection->display, window, False, NoEventMask, &event);
    }
    // Makes the server process the queued pointer move and both events before the method returns.
    XSync(connection->display, False);
}

void Desktop::Minimize() {
    XUnmapWindow(connection->display, connection->FindWindow().id);
    XSync(connection->display, False);
}

}  // namespace tessaly
