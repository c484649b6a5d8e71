/*
 * Builds a tree of elements from a package's descriptions and applies their page rules again when
 * a controller turns. Build makes the component and its controllers, then AddChildren makes the
 * children, and a child that is itself a component comes back into Build. ShowPages then sets what
 * the current pages ask for, and the component's own properties follow. Each property goes through
 * Apply, which treats position and size apart from the rest.
 */
#include "platform/toolkit/builder.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string_view>

#include "platform/toolkit/element.h"
#include "platform/toolkit/elements.h"
#include "platform/toolkit/layout/description.h"
#include "platform/toolkit/package.h"

namespace tessaly::toolkit {
namespace {

using layout::Key;
using layout::Kind;

// Only a damaged package can have a component that contains itself; this keeps it from exhausting the stack.
class NestingGuard {
public:
    NestingGuard() {
        // Checked before the count goes up: a constructor that throws gets no destructor call, so
        // the depth stays balanced.
        if (depth >= kMaxDepth) throw layout::Error("components are nested too deeply");
        ++depth;
    }
    ~NestingGuard() { --depth; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    static constexpr int kMaxDepth = 32;
    static inline int depth = 0;
};

// Any other kind becomes a plain component, without an error.
std::unique_ptr<Component> MakeContainer(Kind kind) {
    if (kind == Kind::Button) return std::make_unique<Button>();
    if (kind == Kind::ProgressBar) return std::make_unique<ProgressBar>();
    if (kind == Kind::List) return std::make_unique<List>();
    return std::make_unique<Component>();
}

bool PlacesElement(const layout::Property& property) {
    // Depends on the order of Key: what belongs to placing must not come after Position. A
    // property with a target waits, because it is meant for an element inside this one, not for
    // the element itself.
    return property.key <= Key::Position && property.target.empty();
}

}  // namespace

std::unique_ptr<Component> Builder::Build(const PackageSet& packages, std::string_view address) {
    const NestingGuard nesting;
    const auto [description, factory] = packages.FindItem(address);
    // A factory, where there is one, decides the class; otherwise the kind in the description
    // does.
    auto component = factory != nullptr ? factory() : MakeContainer(description->kind);
    component->description = description;
    component->size = {description->width, description->height};
    // `laidOut` holds the place the description last asked for, and Apply measures changes against
    // it.
    component->laidOut = component->LocalBounds();

    // Controllers come before the pages are shown, because ShowPages reads the selected index of
    // each one that a rule names.
    for (int i = 0; i < std::ssize(description->controllers); ++i) component->controllers.emplace_back(*component, i);
    for (const auto& transition : description->transitions) component->transitions.emplace_back(*component, transition);
    AddChildren(packages, *component);
    ShowPages(*component, layout::kNone);
    for (const layout::Property& property : description->properties) Apply(*component, property);
    // Runs last, when the children, pages and properties are in place.
    component->ConstructFromXML();
    return component;
}

std::unique_ptr<Element> Builder::MakeChild(const PackageSet& packages, const layout::Child& child) {
    if (!child.component.empty()) return Build(packages, child.component);
    switch (child.kind) {
        case Kind::Empty:
            return std::make_unique<Element>();
        case Kind::Image:
            return std::make_unique<Image>();
        case Kind::Loader:
            return std::make_unique<Loader>();
        case Kind::Text:
            return std::make_unique<TextField>();
        case Kind::RichText:
            return std::make_unique<RichText>();
        case Kind::TextInput:
            return std::make_unique<TextInput>();
        case Kind::Graph:
            return std::make_unique<Graph>();
        case Kind::AnimationLoader:
            return std::make_unique<AnimationLoader>();
        case Kind::Group:
            return std::make_unique<Group>();
        default:
            return MakeContainer(child.kind);
    }
}

// Children are placed first, then tied to each other, and only then filled, so that what grows takes others along.
void Builder::AddChildren(const PackageSet& packages, Component& component) {
    const auto& described = component.description->children;
    for (const layout::Child& child : described) {
        Element& element = *component.children.emplace_back(MakeChild(packages, child));
        element.name = child.name;
        for (const layout::Property& property : child.properties) {
            if (PlacesElement(property)) Apply(element, property);
        }
        element.parent = &component;
        component.built.emplace_back(&element);
    }
    // Ties name siblings by position, and a child may name one that comes after it, so this waits
    // until all of them exist.
    for (const int position : component.description->drawOrder) {
        component.drawOrder.push_back(component.children[position].get());
        TieToSiblings(component, *component.children[position], described[position]);
    }
    for (const int position : component.description->drawOrder) {
        for (const layout::Property& property : described[position].properties) {
            if (!PlacesElement(property)) Apply(*component.children[position], property);
        }
    }
}

void Builder::TieToSiblings(Component& parent, Element& element, const layout::Child& child) {
    using Tie = Element::Tie;
    if (!child.selects.empty()) element.SetOpaque(true);
    if (child.group != layout::kNone) parent.GetChildAt(child.group).AddDependent(element, Tie::Member);
    if (child.hug != layout::kNone) parent.GetChildAt(child.hug).AddDependent(element, Tie::Hug);
    if (child.follow != layout::kNone) parent.GetChildAt(child.follow).AddDependent(element, Tie::Follow);
    if (auto* graph = dynamic_cast<Graph*>(&element); graph != nullptr && child.hole != layout::kNone) {
        graph->SetHole(&parent.GetChildAt(child.hole));
    }
}

// `turned` limits which children have their properties set again: those with a reset for that
// controller, or all of them when it is layout::kNone. Whether a child is on its page is worked
// out for each one either way.
void Builder::ShowPages(Component& component, int turned) {
    const auto isOn = [&](const layout::Pages& pages) {
        return pages.Has(component.controllers[pages.controller].SelectedIndex());
    };
    const auto& described = component.description->children;
    for (int position = 0; position < std::ssize(described); ++position) {
        const layout::Child& child = described[position];
        Element* element = component.BuiltChild(position);
        if (element == nullptr) continue;
        const auto apply = [&](const layout::PageRule& rule) {
            for (const layout::Property& property : rule.properties) Apply(*element, property);
        };
        const auto reset =
            std::ranges::find(child.resets, turned, [](const auto& rule) { return rule.pages.controller; });
        // The reset comes first and then the rules of all pages that are on, whichever controller
        // they belong to. Without it, values from the page just left would stay where no rule sets
        // them. Where two rules set the same property, the later one wins.
        if (reset != child.resets.end()) apply(*reset);
        if (reset != child.resets.end() || turned == layout::kNone) {
            for (const layout::PageRule& rule : child.rules) {
                if (isOn(rule.pages)) apply(rule);
            }
        }
        // A child that names no pages counts as on its page, since all_of is true for an empty
        // list.
        element->onPage = std::ranges::all_of(child.shownOn, isOn);
        element->RefreshShown();
    }
}

// A position or a size is applied as a change from the last one, which keeps what anchors have added to it.
void Builder::Apply(Element& element, const layout::Property& property) {
    Element* target = &element;
    if (!property.target.empty()) {
        const auto* component = dynamic_cast<const Component*>(&element);
        target = component != nullptr ? component->GetChild(property.target) : nullptr;
        // A target that cannot be found is passed over without an error.
        if (target == nullptr) return;
    }
    const Vec2 pair{property.numbers[0], property.numbers[1]};
    const Rect before = target->laidOut;
    if (property.key == Key::Position) {
        target->laidOut = Rect::At(pair, before.Size());
        // If the element was laid out at x = 10 and an anchor has moved it to 30, a new position
        // of 50 gives 30 - 10 + 50 = 70, which keeps the 20 that the anchor added.
        target->SetPosition(target->Position() - before.Position() + pair);
    } else if (property.key == Key::Size) {
        target->laidOut = Rect::At(before.Position(), pair);
        target->SetSize(target->Size() - before.Size() + pair);
    } else {
        ApplyProperty(*target, property);
    }
}

}  // namespace tessaly::toolkit
