/*
 * Walks the shown part of an element tree and reports each element with its path; the search for
 * overflowing texts is a visitor on that walk. A hidden child is skipped together with all that is
 * inside it.
 */
#include "platform/toolkit/inspection.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/text_field.h"

namespace tessaly::toolkit {

void VisitShown(const Component& top, const std::function<void(const std::string& path, Element& element)>& visit) {
    for (Element* child : top.ChildrenAsDrawn()) {
        if (!child->IsShown()) continue;
        const std::string name = child->Name().empty() ? "#" + std::to_string(top.IndexOf(child)) : child->Name();
        visit(name, *child);
        if (const auto* inner = dynamic_cast<const Component*>(child)) {
            // Each level puts its own name in front of the paths from below, so a nameless child
            // at position 2 of "menu" arrives as "menu.#2".
            const std::string prefix = name + ".";
            VisitShown(*inner, [&](const std::string& path, Element& element) { visit(prefix + path, element); });
        }
    }
}

std::vector<std::string> OverflowingTexts(const Component& top) {
    std::vector<std::string> found;
    VisitShown(top, [&](const std::string& path, const Element& element) {
        const auto* field = dynamic_cast<const TextField*>(&element);
        if (field != nullptr && field->Overflows()) found.push_back(path + ": " + field->PlainText());
    });
    return found;
}

}  // namespace tessaly::toolkit
