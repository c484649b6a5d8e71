/*
 * Delivers events by integer key to handlers of three shapes: without arguments, with args, and
 * with sender and args. Dispatch queues an event for Update, while DispatchNow runs the handlers
 * before it returns; Update itself delivers through DispatchNow. Lasting and one-time handlers
 * live in separate tables, and a one-time chain is dropped after a delivery that did not throw.
 */
#include "framework/events/event_manager.h"

#include <fmt/core.h>

#include <any>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/app.h"
#include "framework/core/failure.h"
#include "framework/core/log_util.h"
#include "framework/events/event.h"
#include "framework/pools/object_pool.h"
#include "framework/pools/object_pool_manager.h"
#include "platform/base/delegate.h"

namespace tessaly {
namespace {

// Far more than any frame raises. It keeps a handler that queues its own event from freezing the game.
constexpr std::size_t kMostEventsInOneUpdate = 10'000;

struct EventData final : IPoolObject {
    // Lets go of what Sender and Args own, so that an event waiting in the pool keeps no payload
    // alive.
    void Reset() override { *this = {}; }

    int Key = -1;
    std::any Sender;
    std::any Args;
};

enum class AfterDelivery { Keep, Remove };

// The handlers of one shape, by key.
template <class... Args>
class Chains {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(EventKey key, Handler handler) {
        // The test comes first because the index operator would make a chain even for an empty
        // handler. A handler added twice under one key is held once.
        if (handler) chains[key.value].AddUnique(std::move(handler));
    }

    void Remove(EventKey key, const Handler& handler) {
        if (const auto chain = chains.find(key.value); chain != chains.end()) chain->second.Remove(handler);
    }

    // A chain that fails is not removed.
    void Deliver(EventKey key, AfterDelivery after, Args... args) {
        const auto chain = chains.find(key.value);
        if (chain == chains.end()) return;
        try {
            chain->second.Raise(args...);
            // Erased by key and not by iterator: a handler may have added keys or called Clear,
            // which can leave the iterator invalid, while erasing a missing key does nothing.
            if (after == AfterDelivery::Remove) chains.erase(key.value);
        } catch (...) {
            // Caught for each chain, so a handler that throws does not keep the event from the
            // other shapes, from the one-time handlers or from later events.
            const Failure failure = Failure::Current();
            LogUtil::LogError(fmt::format("Event Invoke Error , Key = {} ,Error Message {} , Trace : {}", key.value,
                                          failure.message, failure.trace));
        }
    }

private:
    std::unordered_map<int, Event<Args...>> chains;
};

struct Handlers {
    // The shapes run in this fixed order, whichever handler subscribed first.
    void Deliver(EventKey key, AfterDelivery after, const std::any& sender, const std::any& args) {
        plain.Deliver(key, after);
        withArgs.Deliver(key, after, args);
        withSender.Deliver(key, after, sender, args);
    }

    Chains<> plain;
    Chains<const std::any&> withArgs;
    Chains<const std::any&, const std::any&> withSender;
};

}  // namespace

struct BaseEventManager::State {
    Handlers persistent;
    Handlers once;
    // A vector, as a deque allocates while it cycles. The first `delivered` entries have been taken out.
    std::vector<std::unique_ptr<EventData>> eventQueue;
    std::size_t delivered = 0;
    IObjectPoolManager* pools = nullptr;
};

BaseEventManager::BaseEventManager() : state(std::make_unique<State>()) {}

// Defined here because the unique_ptr needs the complete State to destroy it.
BaseEventManager::~BaseEventManager() = default;

void BaseEventManager::Initialize() {
    state->pools = App::GetSystem<IObjectPoolManager>();
    // The pool system is optional: without it, Dispatch allocates each event and Update frees it.
    if (state->pools) state->pools->CreateObjectPool<ObjectPool<EventData>>();
}

void BaseEventManager::Once(EventKey key, EventDelegate2 action) {
    state->once.withSender.Add(key, std::move(action));
}

void BaseEventManager::Once(EventKey key, EventDelegate1 action) {
    state->once.withArgs.Add(key, std::move(action));
}

void BaseEventManager::Once(EventKey key, EventDelegate action) {
    state->once.plain.Add(key, std::move(action));
}

void BaseEventManager::Subscribe(EventKey key, EventDelegate2 action) {
    state->persistent.withSender.Add(key, std::move(action));
}

void BaseEventManager::Subscribe(EventKey key, EventDelegate1 action) {
    state->persistent.withArgs.Add(key, std::move(action));
}

void BaseEventManager::Subscribe(EventKey key, EventDelegate action) {
    state->persistent.plain.Add(key, std::move(action));
}

// Looks among the lasting handlers only. One given to Once stays until its event has been
// delivered or Clear is called.
void BaseEventManager::Unsubscribe(EventKey key, const EventDelegate2& action) {
    state->persistent.withSender.Remove(key, action);
}

void BaseEventManager::Unsubscribe(EventKey key, const EventDelegate1& action) {
    state->persistent.withArgs.Remove(key, action);
}

void BaseEventManager::Unsubscribe(EventKey key, const EventDelegate& action) {
    state->persistent.plain.Remove(key, action);
}

void BaseEventManager::Dispatch(EventKey key, std::any sender, std::any args) {
    auto event = state->pools ? state->pools->Get<EventData>() : nullptr;
    if (!event) event = std::make_unique<EventData>();
    event->Key = key.value;
    event->Sender = std::move(sender);
    event->Args = std::move(args);
    // A handler that dispatches during Update has its event delivered in the same update, unless
    // the limit is reached first.
    state->eventQueue.push_back(std::move(event));
}

void BaseEventManager::DispatchNow(EventKey key, const std::any& sender, const std::any& args) {
    // Lasting handlers run before one-time ones. A direct call also overtakes whatever is still
    // queued under the same key.
    state->persistent.Deliver(key, AfterDelivery::Keep, sender, args);
    state->once.Deliver(key, AfterDelivery::Remove, sender, args);
}

void BaseEventManager::Update(float /*deltaTime*/) {
    auto& queue = state->eventQueue;
    // The size is read anew each round, as handlers add to the queue. One that always queues its
    // own event gets 10,000 deliveries, and the next event waits for the following frame.
    for (std::size_t count = 0; count < kMostEventsInOneUpdate && state->delivered < queue.size(); ++count) {
        // Moved out and counted before any handler runs: a handler may grow the vector, which
        // moves its elements, or call Clear, which empties it and sets the count back to 0. The
        // loop then ends by itself.
        auto event = std::move(queue[state->delivered++]);
        DispatchNow(event->Key, event->Sender, event->Args);
        if (state->pools) state->pools->Recycle<EventData>(std::move(event));
    }
    // Removes the emptied front in one go instead of shifting the vector for each event. With
    // 10,002 queued and 10,000 delivered, the last two move to the front and the count returns to
    // 0.
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(std::exchange(state->delivered, 0)));
}

// Drops the handlers of both tables and the undelivered events, but keeps the pool system, which
// only Initialize looks up.
void BaseEventManager::Clear() {
    // Taken out before they are destroyed, since what a handler owns may unsubscribe as it goes.
    const State dropped = std::exchange(*state, {.pools = state->pools});
}

}  // namespace tessaly
