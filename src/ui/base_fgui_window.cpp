/*
 * Runs one window from its first binding to its release, with the visibility of its container as
 * the one record of whether it is open. Show turns that on, lets the window subscribe, announces
 * it and arms the guard. Close locks the window, lets an animation play if there is one, and
 * leaves the teardown to CloseInternal. Two lifetimes cut off late callbacks: one ends with each
 * showing, the other when the window is destroyed.
 */
#include "ui/base_fgui_window.h"
#include "framework/events/event.h"

#include <fmt/core.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include "framework/core/app.h"
#include "framework/events/event_manager.h"
#include "framework/timers/time_manager.h"
#include "platform/engine/color.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/graph.h"
#include "ui/tap_guard.h"
#include "ui/ui_manager.h"
#include "ui/ui_window.h"

namespace tessaly {
namespace {

// At 0.8 the mask leaves a fifth of the colour below it visible.
constexpr engine::Color kMaskColor = engine::kBlack.WithAlpha(0.8F);

void Announce(BusEvent<IUIWindow*> event, IUIWindow* window) {
    if (auto* events = App::GetSystem<IEventManager>()) events->Dispatch(event, window);
}

}  // namespace

// Runs no hook, because the derived part of the window is already gone here.
BaseFGUIWindow::~BaseFGUIWindow() {
    ReleaseComponents();
}

void BaseFGUIWindow::Initialize(UIObject object) {
    auto* element = std::get_if<std::unique_ptr<toolkit::Element>>(&object);
    uiComponent = element != nullptr ? dynamic_cast<toolkit::Component*>(element->get()) : nullptr;
    if (!uiComponent) throw std::invalid_argument(std::string(UIName()) + " is not a component");

    // Until MoveInto hands it to a layer, this pointer owns the container, so a window that is
    // never placed still frees it.
    unplaced = std::make_unique<toolkit::Component>();
    container = unplaced.get();
    container->MakeFullScreen();
    container->AddChild(std::move(*element));
    container->SetName(std::string(UIName()) + "Container");
    container->SetVisible(false);
    if (FullScreen()) uiComponent->MakeFullScreen();

    BindView();
    OnInitialize();
    // Only after OnInitialize, which may still switch the mask off.
    if (showMask) CreateMask();
    container->SetOpaque(showMask);
}

// The mask goes in at index 0, beneath the window's own children. The guard becomes a sibling of
// the top component, added after it, so that it lies above everything in the window.
void BaseFGUIWindow::CreateMask() {
    auto mask = std::make_unique<toolkit::Graph>();
    mask->SetName("blackMask");
    mask->DrawRect(Ui().Resolution(), 0, engine::kBlack, kMaskColor);
    mask->SetAnchor(toolkit::kAnchorFill);
    uiComponent->AddChildAt(std::move(mask), 0);
    guard = &container->AddChild(std::make_unique<TapGuard>(*uiComponent));
}

// The first call passes on ownership, and later ones only change the parent. A container that is
// already in this layer is left alone and keeps its position.
void BaseFGUIWindow::MoveInto(toolkit::Component& layerComponent) {
    if (unplaced) {
        layerComponent.AddChild(std::move(unplaced));
    } else if (container && container->Parent() != &layerComponent) {
        layerComponent.AddChild(*container);
    }
}

// The check comes first, so data that is refused never reaches OnDataReplaced. In a closed window
// the new data simply waits for the next Show.
void BaseFGUIWindow::SetUntypedData(std::any value) {
    TakeData(std::move(value));
    if (Active()) OnDataReplaced();
}

void BaseFGUIWindow::TakeData(std::any value) {
    // An empty value passes, while an int, for example, throws.
    if (value.has_value() && value.type() != typeid(Data)) {
        throw std::invalid_argument(fmt::format("{} takes no data, and was given a {}", UIName(), value.type().name()));
    }
}

void BaseFGUIWindow::SetActive(bool active) {
    if (!container || Active() == active) return;
    container->SetVisible(active);
    active ? OnEnable() : OnDisable();
}

void BaseFGUIWindow::Show() {
    // Taken before the early return, so that a Show of a window that is already open uses it up
    // too. Otherwise a leftover ByPlayer would shorten the wait of a later showing.
    const Opening opening = std::exchange(nextOpening, Opening::ByItself);
    if (!container || Active()) return;
    SetActive(true);
    AddEvent();
    OnShow();
    Settle(opening);
}

// After OnShow, which may have shown parts that have an opening of their own. A window that OnShow has closed again
// is not waited for, and neither is a scene.
void BaseFGUIWindow::Settle(Opening opening) {
    if (!guard || !Active() || dynamic_cast<BaseFGUIScene*>(this) != nullptr) return;
    // Passes true for the longer wait: ByItself gives true, and ByPlayer gives false unless
    // AlwaysGuarded() says otherwise.
    guard->Arm(opening == Opening::ByItself || AlwaysGuarded());
}

bool BaseFGUIWindow::IsSettling() const {
    return Active() && guard && guard->Waiting();
}

void BaseFGUIWindow::Close() {
    Lock(true);
    auto* animation = dynamic_cast<IUIAnimation*>(this);
    if (animation == nullptr || !Active()) return CloseInternal();
    // If Close is called twice, two animations may end. The first end closes the window and with
    // it the showing, so the second does nothing.
    animation->CloseAnimation(WhileOpen([this] { CloseInternal(); }));
}

void BaseFGUIWindow::CloseInternal() {
    // Also before the hooks, so that one that throws does not leave the window deaf.
    Lock(false);
    if (!Active()) return;
    SetActive(false);
    EndShowing();
    RemoveEvent();
    OnClose();
    DropData();
    // A hook may have locked the window again, and the next showing would then start without
    // touches.
    Lock(false);
}

// The showing ends before the undo steps run, so a guarded callback that one of them sets off does
// nothing. The list is emptied first, so a step that calls AtClose adds to a fresh list and not to
// the one being walked.
void BaseFGUIWindow::EndShowing() {
    if (guard) guard->Disarm();
    showing.Renew();
    for (const auto& undo : std::exchange(undos, {})) undo();
}

void BaseFGUIWindow::OnShow() {
    Announce(EventDefine::UI_OpenWindow, this);
}

void BaseFGUIWindow::OnClose() {
    Announce(EventDefine::Ui_Hidewindow, this);
}

void BaseFGUIWindow::Destroy() {
    if (!container) return;
    // The hook runs while the components still exist.
    OnDestroy();
    EndShowing();
    // The window may be deleted soon, and must leave no subscription behind.
    if (Active()) RemoveEvent();
    // Silences what WhileAlive wrapped, including a delayed Destroy that is still pending.
    life.Renew();
    ReleaseComponents();
}

void BaseFGUIWindow::Destroy(float time) {
    TimeManager::Start(time, WhileAlive([this] { Destroy(); }));
}

void BaseFGUIWindow::ReleaseComponents() {
    // Disposed on its own, since SetParent may have moved it out of the container.
    if (uiComponent) uiComponent->Dispose();
    if (container) container->Dispose();
    unplaced.reset();
}

void BaseFGUIWindow::SetAlpha(float alpha) {
    if (uiComponent) uiComponent->SetAlpha(alpha);
}

void BaseFGUIWindow::Lock(bool isLock) {
    if (uiComponent) uiComponent->SetTouchable(!isLock);
}

void BaseFGUIWindow::SetSiblingIndex(int siblingIndex) {
    toolkit::Component* parent = container ? container->Parent() : nullptr;
    // A negative index means on top: with five children, -1 asks for position 5.
    if (parent != nullptr) parent->SetChildIndex(*container, siblingIndex < 0 ? parent->ChildCount() : siblingIndex);
}

void BaseFGUIWindow::SetParent(UIParent parent, bool stayWorldPos) {
    toolkit::Component* const* holder = std::get_if<toolkit::Component*>(&parent);
    if (!uiComponent || holder == nullptr || *holder == nullptr) return;
    stayWorldPos ? (*holder)->AddChildInPlace(*uiComponent) : (*holder)->AddChild(*uiComponent);
}

// The undo step keeps copies of the key and the handler, and a plain pointer to the event manager,
// which must therefore outlive the showing.
template <class Handler>
void BaseFGUIWindow::SubscribeUntilClose(EventKey key, const Handler& handler) {
    auto* events = App::GetSystem<IEventManager>();
    if (events == nullptr) return;
    events->Subscribe(key, handler);
    AtClose([events, key, handler] { events->Unsubscribe(key, handler); });
}

void BaseFGUIWindow::Listen(EventKey key, EventDelegate handler) {
    SubscribeUntilClose(key, handler);
}

void BaseFGUIWindow::Listen(EventKey key, EventDelegate1 handler) {
    SubscribeUntilClose(key, handler);
}

void BaseFGUIWindow::Listen(EventKey key, EventDelegate2 handler) {
    SubscribeUntilClose(key, handler);
}

}  // namespace tessaly
