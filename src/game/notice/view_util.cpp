/*
 * Lets pop-ups open one after another by keeping the actions that open them in one shared queue.
 * Queuing an action, or a window being hidden once Init has run, restarts a single timer. When it
 * fires, RunNext runs at most the front action, and none while a pop-up is open.
 */
#include "game/notice/view_util.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "framework/core/app.h"
#include "framework/core/app_static.h"
#include "framework/timers/time_manager.h"
#include "game/util/services.h"
#include "platform/base/delegate.h"
#include "ui/base_fgui_window.h"
#include "ui/fgui_manager.h"
#include "ui/ui_manager.h"
#include "ui/ui_window.h"

namespace tessaly::ViewUtil {
namespace {

constexpr float kCheckDelaySeconds = 0.2F;

struct PopUpQueue {
    std::deque<Delegate<void()>> windowQueueAction;
    int timer = 0;
};

PopUpQueue& Queue() {
    return AppStatic<PopUpQueue>::Get();
}

void RunNext() {
    auto& [actions, timer] = Queue();
    // Cleared before the action runs, since the action may queue another and so start a new timer,
    // whose handle a later reset would lose.
    timer = 0;
    // No new timer is needed behind an open pop-up: its hiding starts one.
    if (actions.empty() || isHaveWindowShow()) return;
    // The frame that loads a window's package can outlast the whole delay.
    if (const auto* ui = App::GetSystem<FGUIManager>(); ui && ui->IsShowPending()) return CheckShowWindowQueue();
    // Taken off first, so that one that throws does not block the queue.
    const Delegate<void()> action = std::move(actions.front());
    actions.pop_front();
    if (action) action();
}

}  // namespace

void Init() {
    Events().Subscribe(EventDefine::Ui_Hidewindow, &CheckShowWindowQueue);
}

void ShowWindowByQueue(Delegate<void()> action, bool canMoreOne) {
    auto& actions = Queue().windowQueueAction;
    if (canMoreOne || std::ranges::find(actions, action) == actions.end()) actions.push_back(std::move(action));
    CheckShowWindowQueue();
}

void CheckShowWindowQueue() {
    // Each call pushes the look back: calls at 0 s and 0.1 s lead to one look at about 0.3 s.
    TimeManager::Stop(Queue().timer);
    Queue().timer = TimeManager::Start(kCheckDelaySeconds, &RunNext);
}

bool isHaveWindowShow() {
    return Ui().IsOpenByPredicate([](IUIWindow& window) {
        return window.IsOpen() && !dynamic_cast<BaseFGUIScene*>(&window) && !dynamic_cast<PassingWindow*>(&window);
    });
}

void CloseAllPopWindow() {
    Queue().windowQueueAction.clear();
    Ui().CloseAll();
}

}  // namespace tessaly::ViewUtil
