/*
 * Holds the selected page of one controller, reads its name and page count from the owner's layout
 * description, and passes each accepted change to Builder.
 */
#include "platform/toolkit/controller.h"

#include <fmt/core.h>

#include <string>

#include "platform/base/log.h"
#include "platform/toolkit/builder.h"

namespace tessaly::toolkit {

// The component needs its description by now. The start page is only stored, not shown.
Controller::Controller(Component& component, int position)
    : owner(component), index(position), page(component.description->controllers[position].start) {}

const std::string& Controller::Name() const {
    return owner.description->controllers[index].name;
}

int Controller::PageCount() const {
    return owner.description->controllers[index].pages;
}

void Controller::SetSelectedIndex(int value) {
    if (value == page) return;
    if (value < 0 || value >= PageCount()) {
        return Log::Error(fmt::format("Controller {} of {} has no page {}", Name(), owner.description->name, value));
    }
    page = value;
    Builder::ShowPages(owner, index);
}

}  // namespace tessaly::toolkit
