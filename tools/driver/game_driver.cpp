/*
 * Runs the game one frame at a time and turns scripted touches into pointer input. Frames are run
 * by Step, which lets requests and background jobs finish before each one; Wait and WaitUntil turn
 * seconds into frames and leave the rest to it. Presses and releases meet in Touch. The free
 * functions look at the current window manager and stage, so a script can go from a window's name
 * to an element, then to a point in UI units that Tap accepts.
 */
#include "driver/game_driver.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "framework/core/app.h"
#include "platform/base/text.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/geometry.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/engine/workers.h"
#include "platform/http/client.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/stage.h"
#include "ui/base_fgui_manager.h"

namespace tessaly::driver {
namespace {

using engine::Vec2;

void FinishBackgroundWork() {
    http::WaitUntilIdle();
    engine::Workers().WaitUntilIdle();
}

// To the nearest frame, but at least one for any time at all.
int FramesIn(double seconds) {
    // At 1/60 s a frame, 0.1 s gives 6 frames, 0.001 s rounds to 0 and is raised to 1, and zero or
    // negative time gives none.
    return seconds > 0 ? std::max(1, static_cast<int>(std::lround(seconds / engine::Engine::kStepSeconds))) : 0;
}

std::vector<BaseFGUIManager::OpenWindow> ManagersOpenWindows() {
    const auto* manager = App::GetSystem<BaseFGUIManager>();
    // Without a manager the list is empty, so looking for a window then finds nothing instead of
    // failing.
    return manager != nullptr ? manager->OpenWindows() : std::vector<BaseFGUIManager::OpenWindow>();
}

toolkit::Element* FindChild(const toolkit::Component& parent, std::string_view name) {
    if (name.starts_with('#')) {
        const auto position = ParseInteger(name.substr(1)).value_or(-1);
        // Text that is no number becomes -1 and fails the range test, which comes before the cast
        // so that a huge number cannot be narrowed into a valid position.
        return position >= 0 && position < parent.ChildCount() ? &parent.GetChildAt(static_cast<int>(position))
                                                               : nullptr;
    }
    const auto* list = dynamic_cast<const toolkit::List*>(&parent);
    if (list != nullptr && name.starts_with('[') && name.ends_with(']')) {
        return list->RowOf(static_cast<int>(ParseInteger(name.substr(1, name.size() - 2)).value_or(-1)));
    }
    return parent.GetChild(name);
}

bool Reaches(Vec2 point, const toolkit::Element& element) {
    toolkit::Stage& stage = toolkit::Stage::Current();
    toolkit::Element* hit = stage.Root().LocalBounds().Contains(point) ? stage.HitTest(point) : nullptr;
    // A hit on an enclosing element counts only if that one handles clicks: a label on a button is
    // reached through the button, but not through a plain panel.
    return hit != nullptr && (hit->IsWithin(element) || (element.IsWithin(*hit) && !hit->OnClick().Empty()));
}

}  // namespace

GameDriver::GameDriver(const AppOptions& options) : game(options) {}

void GameDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        FinishBackgroundWork();
        // The request to quit is looked at on both sides of the frame: one that is already there
        // prevents the frame, and one made during it drops the frames that are left.
        if (!game.Engine().QuitRequested()) game.Engine().Step();
        if (game.Engine().QuitRequested()) return game.Engine().Quit();
    }
}

void GameDriver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

bool GameDriver::WaitUntil(const std::function<bool()>& done, double mostSeconds) {
    // The condition is asked before the first frame and again after the last, so 6 frames allow 7
    // checks and a time of zero allows one.
    for (int left = FramesIn(mostSeconds); !done(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

void GameDriver::Skip(double seconds) {
    FinishBackgroundWork();
    engine::Time().Skip(seconds);
}

void GameDriver::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void GameDriver::Press(Vec2 point) {
    Touch(engine::PointerPhase::Down, point);
}

void GameDriver::Release(Vec2 point) {
    Touch(engine::PointerPhase::Up, point);
}

void GameDriver::Touch(engine::PointerPhase phase, Vec2 point) {
    if (game.Engine().IsPaused()) throw std::runtime_error("the game is in the background");
    const toolkit::Stage& stage = toolkit::Stage::Current();
    // The screen takes pixels: at 2 pixels per unit, the point (100, 50) is sent as (200, 100).
    engine::MainScreen().SendPointer({phase, point * stage.PixelsPerUnit()});
}

void GameDriver::Shot(const std::string& file) {
    if (!game.Engine().SaveScreenshot(file)) throw std::runtime_error("cannot write " + file);
}

void GameDriver::Pause() {
    // Pausing comes before the wait, so that work started by the pause is finished too when this
    // returns.
    game.Engine().SetPaused(true);
    FinishBackgroundWork();
}

void GameDriver::Resume() {
    game.Engine().SetPaused(false);
}

std::vector<std::string> OpenWindows() {
    std::vector<std::string> names;
    for (const auto& open : ManagersOpenWindows()) names.emplace_back(open.name);
    return names;
}

toolkit::Component* FindOpenWindow(std::string_view window) {
    for (const auto& [name, top] : ManagersOpenWindows()) {
        if (name == window) return top;
    }
    return nullptr;
}

toolkit::Element* FindElement(toolkit::Component& top, std::string_view path) {
    toolkit::Element* element = &top;
    if (path.empty()) return element;
    for (const std::string_view name : Split(path, '.')) {
        // Once a name is missing, the cast of null stays null, and so the remaining names change
        // nothing.
        const auto* parent = dynamic_cast<toolkit::Component*>(element);
        element = parent != nullptr ? FindChild(*parent, name) : nullptr;
    }
    return element;
}

std::optional<Vec2> ReachablePoint(const toolkit::Element& element) {
    static constexpr float kShares[] = {0.5F, 0.25F, 0.75F, 0.05F, 0.95F};
    if (!element.IsShown()) return std::nullopt;
    for (const float down : kShares) {
        for (const float across : kShares) {
            // The centre is tried first, then the rest of the middle row: for a size of 200 by 100
            // that is (100, 50), then (50, 50). An element covered in its middle can still be
            // reached nearer its edges.
            const Vec2 point = element.LocalToGlobal(element.Size() * Vec2{across, down});
            if (Reaches(point, element)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace tessaly::driver
