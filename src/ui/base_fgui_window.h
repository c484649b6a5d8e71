#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "framework/core/app.h"
#include "framework/data/data_key.h"
#include "framework/data/data_manager.h"
#include "framework/data/rx_data.h"
#include "framework/events/event.h"
#include "framework/events/event_manager.h"
#include "platform/base/lifetime.h"
#include "platform/toolkit/component.h"
#include "ui/tap_guard.h"
#include "ui/ui_window.h"

namespace tessaly {

// Makes a window of one component of a UI package: it holds it full-screen, dims and blocks what lies below, and runs
// the hooks. Most windows derive from it through Window<> in "ui/window.h".
//
//     first show:  OnInitialize
//     every show:  OnEnable, AddEvent, OnShow       the data is set by then
//     every close: OnDisable, RemoveEvent, OnClose  and only then is the data cleared
//
// What a hook throws reaches whoever showed or closed the window. A lock does not outlast a close.
//
// A window with the mask takes no touch while the transitions of its opening play. One that the player opened with a
// tap takes touches from then on. One that opened by itself (at a clear, a reply, a timer) waits longer, behind a
// TapGuard: a finger that is still playing never chooses in it. A tap that was meant for what lay there before it, or
// a press that began then, so never reaches one of its buttons.
class BaseFGUIWindow : public IUIWindow {
public:
    // How a showing came about. A window counts as opened by the player only when it is asked for while the handlers
    // of a click run, of a click that is no play move (see toolkit::Element::SetPlayMove).
    enum class Opening { ByItself, ByPlayer };

    // What Ui().Show<T> takes: this window takes none. Window<> names another type.
    using Data = std::monostate;

    ~BaseFGUIWindow() override;

    // The top component, and its package.
    [[nodiscard]] virtual std::string_view UIName() const = 0;
    [[nodiscard]] virtual std::string_view PackageName() const = 0;

    [[nodiscard]] UILayer Layer() const final { return layer; }
    void SetLayer(UILayer value) final { layer = value; }
    [[nodiscard]] std::any UntypedData() const override { return {}; }
    void SetUntypedData(std::any value) final;
    [[nodiscard]] bool IsOpen() const final { return Active(); }
    [[nodiscard]] bool Active() const { return container && container->Visible(); }

    // Throws std::invalid_argument unless the object is a toolkit component.
    void Initialize(UIObject object) final;
    void SetActive(bool active) final;
    // Releases the components without running the hooks of a close. Every operation does nothing afterwards.
    void Destroy() final;
    void Destroy(float time) final;
    [[nodiscard]] bool IsDestroyed() const final { return !container; }
    void Show() final;
    void Close() final;
    void SetAlpha(float alpha) final;
    void Lock(bool isLock) final;
    void SetSiblingIndex(int siblingIndex) final;
    // Moves the top component out of its container. A parent that is no toolkit component is ignored.
    void SetParent(UIParent parent, bool stayWorldPos) final;

    // The full-screen holder of the top component; null before Initialize and after Destroy.
    [[nodiscard]] toolkit::Component* GetContainer() const { return container.Get(); }
    // Puts the container into a layer's component, unless it is there already.
    void MoveInto(toolkit::Component& layerComponent);
    // How the next Show comes about. Its manager sets it; each Show takes it, and leaves ByItself behind.
    void SetOpening(Opening value) { nextOpening = value; }
    // Whether it is open and waits until it takes touches.
    [[nodiscard]] bool IsSettling() const;

    // The top component as its binding class, or null when there is none. Throws InvalidCast for another class.
    template <class T = toolkit::Component>
    [[nodiscard]] T* Component() const {
        T* typed = dynamic_cast<T*>(uiComponent.Get());
        if (uiComponent && !typed) throw toolkit::InvalidCast(std::string(UIName()) + " is not of its binding class");
        return typed;
    }

protected:
    [[nodiscard]] virtual bool FullScreen() const { return true; }
    virtual void BindView() {}
    virtual void OnInitialize() = 0;
    // These two queue UI_OpenWindow and Ui_Hidewindow, so an override calls them.
    virtual void OnShow();
    virtual void OnClose();
    // The window was shown again while it was open, and its data is the new one.
    virtual void OnDataReplaced() {}
    virtual void AddEvent() {}
    virtual void RemoveEvent() {}

    // Without the mask a window neither dims nor blocks those below it. It can be set until OnInitialize returns.
    [[nodiscard]] bool ShowMask() const { return showMask; }
    void SetShowMask(bool value) { showMask = value; }
    // A window that confirms what the player chose, as a charge does, waits as if it had opened by itself however it
    // was opened.
    [[nodiscard]] virtual bool AlwaysGuarded() const { return false; }

    // Where Window<> keeps the data of a showing as its own type. This one takes only none, or a std::monostate, and
    // throws std::invalid_argument for anything else.
    virtual void TakeData(std::any value);
    virtual void DropData() {}

    // Ends with this showing: the owner for its tweens.
    [[nodiscard]] const Lifetime& Showing() const { return showing; }

    // Wraps a reply's or a timer's callback, so that it does nothing once this showing has ended.
    template <class F>
    [[nodiscard]] auto WhileOpen(F callback) const {
        return showing.Guard(std::move(callback));
    }

    // The same for a callback that should run after a close too, as long as the window exists.
    template <class F>
    [[nodiscard]] auto WhileAlive(F callback) const {
        return life.Guard(std::move(callback));
    }

    // Subscribes to the event bus until this showing ends. For AddEvent; RemoveEvent then has nothing to undo.
    void Listen(EventKey key, EventDelegate handler);
    void Listen(EventKey key, EventDelegate1 handler);
    void Listen(EventKey key, EventDelegate2 handler);

    // The same for the server's replies to a path.
    template <class Reply>
    void Observe(DataKey<Reply> key, typename RxData<Reply>::Observer observer) {
        auto* store = App::GetSystem<IDataManager>();
        store->Subscribe(key, observer);
        AtClose([store, key, observer] { store->Unsubscribe(key, observer); });
    }

    // Runs `undo` when this showing ends, just before RemoveEvent.
    void AtClose(std::function<void()> undo) { undos.push_back(std::move(undo)); }

private:
    template <class Handler>
    void SubscribeUntilClose(EventKey key, const Handler& handler);
    void CreateMask();
    void Settle(Opening opening);
    void CloseInternal();
    void EndShowing();
    void ReleaseComponents();

    UILayer layer = UILayer::Bottom;
    bool showMask = true;
    Opening nextOpening = Opening::ByItself;
    toolkit::Ref<TapGuard> guard;
    toolkit::Ref<toolkit::Component> uiComponent;
    toolkit::Ref<toolkit::Component> container;
    std::unique_ptr<toolkit::Component> unplaced;  // The container, until a layer owns it.
    std::vector<std::function<void()>> undos;
    Lifetime showing;
    Lifetime life;
};

// Marks a window as a scene: it lies on the Bottom layer, in place of the scene shown before it.
class BaseFGUIScene : public BaseFGUIWindow {};

namespace EventDefine {

// A window has been shown.
inline constexpr BusEvent<IUIWindow*> UI_OpenWindow{850};
// A window has been closed.
inline constexpr BusEvent<IUIWindow*> Ui_Hidewindow{851};

}  // namespace EventDefine

}  // namespace tessaly
