#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/core/system.h"
#include "framework/events/event.h"
#include "platform/base/delegate.h"

namespace tessaly {

using EventDelegate = Delegate<void()>;
using EventDelegate1 = Delegate<void(const std::any& args)>;
using EventDelegate2 = Delegate<void(const std::any& sender, const std::any& args)>;

// The event bus:
//
//     App::GetSystem<IEventManager>()->Subscribe(EventDefine::NoticeShow, {this, &WinNotice::OnNotice});
//
// A delivery calls the handlers without arguments, then those with one, then those with two, and then the once-only
// ones in the same order. Each of these six chains runs as it stood when its turn came, so a handler must not destroy
// another subscriber of its own event. One that throws is logged and ends only its own chain.
class IEventManager : public ISystem {
public:
    // For the next delivery only. It cannot be unsubscribed, so its object must live until then.
    virtual void Once(EventKey key, EventDelegate2 action) = 0;
    virtual void Once(EventKey key, EventDelegate1 action) = 0;
    virtual void Once(EventKey key, EventDelegate action) = 0;

    // A handler is held once: subscribing it again moves it to the end.
    virtual void Subscribe(EventKey key, EventDelegate2 action) = 0;
    virtual void Subscribe(EventKey key, EventDelegate1 action) = 0;
    virtual void Subscribe(EventKey key, EventDelegate action) = 0;

    virtual void Unsubscribe(EventKey key, const EventDelegate2& action) = 0;
    virtual void Unsubscribe(EventKey key, const EventDelegate1& action) = 0;
    virtual void Unsubscribe(EventKey key, const EventDelegate& action) = 0;

    // Queues the event for the bus's next update. One queued by a handler is delivered in the same update.
    void Dispatch(EventKey key, std::any args = {}) { Dispatch(key, {}, std::move(args)); }
    virtual void Dispatch(EventKey key, std::any sender, std::any args) = 0;

    // Delivers before it returns.
    void DispatchNow(EventKey key, const std::any& args = {}) { DispatchNow(key, {}, args); }
    virtual void DispatchNow(EventKey key, const std::any& sender, const std::any& args) = 0;

    // A typed event travels with what its key declares, and with nothing else.
    template <class Payload, class Args>
    requires(!std::same_as<std::remove_cvref_t<Args>, Payload>) void Dispatch(BusEvent<Payload>, Args&&) = delete;
    template <class Payload>
    requires(!std::is_void_v<Payload>) void Dispatch(BusEvent<Payload>) = delete;
    template <class Payload, class Args>
    requires(!std::same_as<std::remove_cvref_t<Args>, Payload>) void DispatchNow(BusEvent<Payload>, Args&&) = delete;
    template <class Payload>
    requires(!std::is_void_v<Payload>) void DispatchNow(BusEvent<Payload>) = delete;

    // Drops all handlers and all queued events.
    virtual void Clear() = 0;
};

class BaseEventManager : public IEventManager {
public:
    BaseEventManager();
    ~BaseEventManager() override;

    using IEventManager::Dispatch;
    using IEventManager::DispatchNow;

    void Once(EventKey key, EventDelegate2 action) override;
    void Once(EventKey key, EventDelegate1 action) override;
    void Once(EventKey key, EventDelegate action) override;
    void Subscribe(EventKey key, EventDelegate2 action) override;
    void Subscribe(EventKey key, EventDelegate1 action) override;
    void Subscribe(EventKey key, EventDelegate action) override;
    void Unsubscribe(EventKey key, const EventDelegate2& action) override;
    void Unsubscribe(EventKey key, const EventDelegate1& action) override;
    void Unsubscribe(EventKey key, const EventDelegate& action) override;
    void Dispatch(EventKey key, std::any sender, std::any args) override;
    void DispatchNow(EventKey key, const std::any& sender, const std::any& args) override;
    void Clear() override;

    [[nodiscard]] int Priority() const override { return 5; }
    void Initialize() override;
    void Update(float deltaTime) override;
    void Terminate() override { Clear(); }

private:
    struct State;
    std::unique_ptr<State> state;
};

class EventManager final : public BaseEventManager {
public:
    [[nodiscard]] std::string_view Name() const override { return "EventManager"; }
};

}  // namespace tessaly
