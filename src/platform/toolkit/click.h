#pragma once

#include <utility>

#include "platform/base/delegate.h"
#include "platform/engine/geometry.h"

namespace tessaly::toolkit {

class Element;

// A click on its way up from the element that was hit to the root.
struct ClickEvent {
    Element& sender;  // the element whose handler is running
    engine::Vec2 globalPosition{};
    bool stopped = false;

    void StopPropagation() { stopped = true; }
};

// The click handlers of an element. A handler takes the event or nothing: `{this, &WinTip::Close}`, or a lambda. It
// may change, hide or destroy any element, its own too.
class ClickHandlers {
public:
    using Plain = Delegate<void()>;
    using Detailed = Delegate<void(ClickEvent&)>;

    // A handler that is already there is not added again.
    void Add(Plain handler) { plain.AddUnique(std::move(handler)); }
    void Add(Detailed handler) { detailed.AddUnique(std::move(handler)); }
    void Remove(const Plain& handler) { plain.Remove(handler); }
    void Remove(const Detailed& handler) { detailed.Remove(handler); }

    // In place of all others.
    void Set(Plain handler) {
        Clear();
        Add(std::move(handler));
    }
    void Set(Detailed handler) {
        Clear();
        Add(std::move(handler));
    }

    void Clear() { *this = {}; }
    [[nodiscard]] bool Empty() const { return plain.Empty() && detailed.Empty(); }

    void Raise(ClickEvent& event) const {
        const ClickHandlers snapshot = *this;
        snapshot.detailed.Raise(event);
        snapshot.plain.Raise();
    }

private:
    Event<> plain;
    Event<ClickEvent&> detailed;
};

}  // namespace tessaly::toolkit
