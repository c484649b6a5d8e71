/*
 * Finds the window manager afresh on each call, so no stale reference is kept.
 */
#include "ui/ui_manager.h"

#include <stdexcept>

#include "framework/core/app.h"

namespace tessaly {

IUIManager& Ui() {
    if (auto* manager = App::GetSystem<IUIManager>()) return *manager;
    throw std::logic_error("no window manager is registered");
}

}  // namespace tessaly
