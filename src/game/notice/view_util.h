#pragma once

#include "platform/base/delegate.h"

namespace tessaly {

// A further base for a window that only passes over the screen, like a toast or a flying reward. Pop-ups do not wait
// for it.
class PassingWindow {
protected:
    ~PassingWindow() = default;
};

// The pop-up queue: actions that open a window, run one at a time while no other pop-up is open.
namespace ViewUtil {

// From now on, the closing of any window lets the next action run.
void Init();

// Without `canMoreOne` the action is dropped when an equal one is waiting. Only `{object, &Class::Member}` and plain
// functions compare equal; a capturing lambda never does.
void ShowWindowByQueue(Delegate<void()> action, bool canMoreOne);

// Has the queue looked at in 0.2 s. A burst of calls leads to one look.
void CheckShowWindowQueue();

// Whether a window is open that is neither a scene nor a PassingWindow.
[[nodiscard]] bool isHaveWindowShow();

// Empties the queue and closes every window, the scene too.
void CloseAllPopWindow();

}  // namespace ViewUtil
}  // namespace tessaly
