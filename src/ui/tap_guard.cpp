/*
 * Catches presses over a window until it may be tapped, and veils what is not ready yet. Waiting
 * is the decision that the rest hangs on: by it Hit takes a press or lets it fall through, Tick
 * refreshes the veil and ends the hint early, and WantsTicks asks for more ticks. Arm starts a
 * fresh wait and Disarm ends it; nothing is caught before the first Arm. A caught click comes back
 * to the handler set in the constructor, which places the hint.
 */
#include "ui/tap_guard.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/color.h"
#include "platform/engine/geometry.h"
#include "platform/engine/painter.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/click.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/graph.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/stage.h"
#include "platform/toolkit/text_field.h"

namespace tessaly {
namespace {

constexpr engine::Color kVeilColor = engine::kBlack.WithAlpha(0.5F);
constexpr float kVeilRadius = 16;
constexpr double kHintSeconds = 1.2;
constexpr engine::Vec2 kHintSize{300, 64};
constexpr float kHintAboveFinger = 110;
// Something that covers most of the screen is the window's ground, which no one taps by choice.
constexpr float kLargestTappableShare = 0.8F;

double Now() {
    return engine::Time().RealTime();
}

}  // namespace

TapGuard::TapGuard(const toolkit::Component& guarded) : window(&guarded) {
    SetName("tapGuard");
    MakeFullScreen();
    auto pill = std::make_unique<toolkit::Component>();
    pill->SetSize(kHintSize);
    auto back = std::make_unique<toolkit::Graph>();
    back->DrawRect(kHintSize, 0, engine::kTransparent, engine::kBlack.WithAlpha(0.75F));
    // Half the height rounds the ends fully: a pill 64 high gets a radius of 32.
    back->SetCornerRadius(kHintSize.y / 2);
    pill->AddChild(std::move(back));
    auto text = std::make_unique<toolkit::TextField>();
    text->SetSize(kHintSize);
    text->SetColor(engine::kWhite);
    text->SetText(kHint);
    pill->AddChild(std::move(text));
    pill->SetVisible(false);
    // The guard owns the pill from here on as its child; the member only points at it.
    hint = &AddChild(std::move(pill));
    OnClick().Add(toolkit::ClickHandlers::Detailed([this](toolkit::ClickEvent& event) {
        // While only the opening transitions hold the window, a tap is swallowed without a hint.
        if (untilRest) ShowHint(event.globalPosition);
        event.StopPropagation();
    }));
}

void TapGuard::Arm(bool waitForRest) {
    armed = true;
    untilRest = waitForRest;
    // A time left from an earlier opening would count as already shown, and the wait would end too
    // soon.
    shownSince.reset();
    SetOpaque(true);
    StartTicking();
    Invalidate();
}

void TapGuard::Disarm() {
    armed = false;
    SetOpaque(false);
    veiled.clear();
    hintUntil.reset();
    hint->SetVisible(false);
    Invalidate();
}

// The opening comes first, then the time shown, then the rest since the last press. If the window
// is first seen settled at 10.0, it waits until 11.0; a press at 10.8 stretches that to 11.4. The
// query is const but records that first look, so the count starts when someone asks, not when the
// window settles.
bool TapGuard::Waiting() const {
    const toolkit::Component* guarded = window.Get();
    if (!armed || guarded == nullptr) return false;
    if (guarded->TimeToSettle() > 0) return true;
    if (!untilRest) return false;
    const double now = Now();
    if (!shownSince) shownSince = now;
    if (now < *shownSince + kShownSeconds) return true;
    const std::optional<double> lastPress =
        toolkit::Stage::Exists() ? toolkit::Stage::Current().LastPressTime() : std::nullopt;
    return lastPress && now < *lastPress + kRestSeconds;
}

toolkit::Element* TapGuard::Hit(toolkit::Vec2 local) {
    if (!Waiting()) return nullptr;
    StartTicking();  // To veil what the press would have reached, for as long as the rest lasts.
    return LocalBounds().Contains(local) ? this : nullptr;
}

void TapGuard::Tick(float /*seconds*/) {
    if (hintUntil && (Now() >= *hintUntil || !Waiting())) {
        hintUntil.reset();
        hint->SetVisible(false);
    }
    // Without the rest there is no veil, so a window that is merely opening is not dimmed.
    std::vector<engine::Rect> rects = untilRest && Waiting() ? TappableRects() : std::vector<engine::Rect>{};
    if (rects != veiled) {
        veiled = std::move(rects);
        Invalidate();
    }
}

// The veil and the hint count as well as the wait: once Waiting turns false, one more tick must
// come to clear them from the screen.
bool TapGuard::WantsTicks() const {
    return armed && (Waiting() || !veiled.empty() || hintUntil.has_value());
}

void TapGuard::ShowHint(toolkit::Vec2 global) {
    const toolkit::Vec2 at = GlobalToLocal(global);
    // The inner max keeps the upper bound from falling below 0 on a guard narrower than the pill,
    // since std::clamp needs ordered bounds. A tap at x 100 gives 100 - 150 = -50, hence 0.
    const float x = std::clamp(at.x - kHintSize.x / 2, 0.0F, std::max(0.0F, Width() - kHintSize.x));
    // A tap at y 400 puts the top at 400 - 110 - 32 = 258.
    const float y = std::clamp(at.y - kHintAboveFinger - kHintSize.y / 2, 0.0F, std::max(0.0F, Height() - kHintSize.y));
    hint->SetPosition({x, y});
    hint->SetVisible(true);
    hintUntil = Now() + kHintSeconds;
    StartTicking();
}

void TapGuard::Draw(const toolkit::Canvas& canvas) const {
    // The veil goes first, so that the hint, a child, is drawn over it.
    for (const engine::Rect& rect : veiled) canvas.painter.FillRoundedRect(rect, kVeilRadius, kVeilColor);
    Component::Draw(canvas);
}

std::vector<engine::Rect> TapGuard::TappableRects() const {
    std::vector<engine::Rect> rects;
    if (const toolkit::Component* guarded = window.Get(); guarded != nullptr && guarded->IsShown()) {
        CollectTappable(*guarded, GlobalBounds(), rects);
    }
    return rects;
}

// What takes taps, outermost first: a button, the row of a list, or anything with a click handler of its own.
void TapGuard::CollectTappable(const toolkit::Element& element, engine::Rect screen,
                               std::vector<engine::Rect>& rects) const {
    // Leaves out the whole subtree, as nothing under a hidden or untouchable element is looked at.
    if (!element.IsShown() || !element.Touchable()) return;
    const engine::Rect bounds = element.GlobalBounds();
    const bool tappable = dynamic_cast<const toolkit::Button*>(&element) != nullptr || element.HasClickHandlers() ||
                          dynamic_cast<const toolkit::List*>(element.Parent()) != nullptr;
    // On a screen of 1000 by 1000, anything larger than 800000 in area is ground; its children are
    // still searched.
    const bool ground = bounds.width * bounds.height > kLargestTappableShare * screen.width * screen.height;
    if (tappable && !ground && !bounds.Intersection(screen).IsEmpty()) {
        const toolkit::Vec2 from = GlobalToLocal(bounds.Position());
        const toolkit::Vec2 to = GlobalToLocal({bounds.Right(), bounds.Bottom()});
        rects.push_back(engine::Rect::FromEdges(from.x, from.y, to.x, to.y));
        // Stopping at the outermost one keeps nested veils from darkening the same place twice.
        return;
    }
    const auto* component = dynamic_cast<const toolkit::Component*>(&element);
    if (component == nullptr) return;
    for (const toolkit::Element* child : component->ChildrenAsDrawn()) CollectTappable(*child, screen, rects);
}

}  // namespace tessaly
