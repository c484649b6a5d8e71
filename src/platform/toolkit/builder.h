#pragma once

#include <memory>
#include <string_view>

#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/layout/description.h"
#include "platform/toolkit/package.h"

namespace tessaly::toolkit {

// Makes elements what their descriptions say: when they are built, and when a controller turns a page.
class Builder {
public:
    // Throws when the component, or one inside it, is missing or cannot be bound.
    [[nodiscard]] static std::unique_ptr<Component> Build(const PackageSet& packages, std::string_view address);

    // After the controller at that position has turned; layout::kNone when the component is new.
    static void ShowPages(Component& component, int turned);

private:
    static std::unique_ptr<Element> MakeChild(const PackageSet& packages, const layout::Child& child);
    static void AddChildren(const PackageSet& packages, Component& component);
    static void TieToSiblings(Component& parent, Element& element, const layout::Child& child);
    static void Apply(Element& element, const layout::Property& property);
};

// Sets any property but the position and the size. One that the element lacks is ignored.
void ApplyProperty(Element& element, const layout::Property& property);

}  // namespace tessaly::toolkit
