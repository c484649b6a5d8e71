/*
 * Checks the order and the timing in which the event bus calls its handlers. The handlers append a
 * short mark to heard, so one string shows who was called, in what order and with which values;
 * Take returns it and empties it for the next check. DispatchNow delivers within the call, while
 * Dispatch queues until the next Step. The handlers come in three shapes, with no argument, with
 * the arguments, or with sender and arguments.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/events/event.h"
#include "framework/events/event_manager.h"
#include "support/framework_fixture.h"

namespace tessaly {
namespace {

class Events : public FrameworkFixture {
public:
    void Plain() { heard += "0"; }
    void WithArgs(const std::any& args) { heard += "1" + Show(args); }
    void WithSender(const std::any& sender, const std::any& args) { heard += "2" + Show(sender) + Show(args); }

protected:
    static IEventManager& Bus() { return System<IEventManager>(); }
    // An empty value shows as '-'. Anything else must hold a char, or the cast throws.
    static std::string Show(const std::any& value) { return {value.has_value() ? std::any_cast<char>(value) : '-'}; }
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

TEST_F(Events, DeliversByShapeAndOnceOnlyHandlersLast) {
    Bus().Once(7, {this, &Events::WithSender});
    Bus().Once(7, {this, &Events::WithArgs});
    Bus().Once(7, [this] { heard += "|"; });
    Bus().Subscribe(7, {this, &Events::WithSender});
    Bus().Subscribe(7, {this, &Events::WithArgs});
    Bus().Subscribe(7, {this, &Events::Plain});

    // The lasting handlers answer first, by shape: 0, 1a, 2sa. The once-only ones follow in the
    // same order: |, 1a, 2sa. They were registered the other way round, so the order does not come
    // from registration.
    Bus().DispatchNow(7, 's', 'a');
    EXPECT_EQ(Take(), "01a2sa|1a2sa");

    // Nothing is heard before the step. By then the once-only handlers are gone, and a queued
    // event without a sender shows '-' in its place: 0, 1b, 2-b.
    Bus().Dispatch(7, 'b');
    Bus().Dispatch(8);
    EXPECT_EQ(Take(), "");
    Step();
    EXPECT_EQ(Take(), "01b2-b");
}

template <class Key, class... Args>
concept Queueable = requires(IEventManager& bus, Key key, Args... args) {
    bus.Dispatch(key, args...);
};

// A typed event is queued with its payload's type alone; a bare integer takes anything.
static_assert(Queueable<BusEvent<int>, int> && Queueable<BusEvent<>> && Queueable<int, char> && Queueable<int>);
static_assert(!Queueable<BusEvent<int>, char> && !Queueable<BusEvent<int>> && !Queueable<BusEvent<>, int>);

constexpr BusEvent<int> kCount{9};

TEST_F(Events, ATypedEventCarriesItsPayloadToItsHandlers) {
    // Of gives a pointer to the payload, and null when the value holds none, as the last check
    // shows.
    Bus().Subscribe(kCount, [this](const std::any& args) { heard += std::to_string(*kCount.Of(args)); });
    Bus().Dispatch(kCount, 4);
    Step();
    EXPECT_EQ(Take(), "4");
    EXPECT_EQ(kCount.Of(std::any()), nullptr);
}

TEST_F(Events, HoldsAHandlerOnceAndFindsItAgain) {
    constexpr BusEvent<> kTyped{300};
    Bus().Subscribe(kTyped, {this, &Events::Plain});
    Bus().Subscribe(300, [this] { heard += "x"; });
    // The typed key and the plain number 300 name the same event, so this is the same handler
    // again. It is held once and now stands behind the lambda, hence x0 and not 0x.
    Bus().Subscribe(300, {this, &Events::Plain});
    Bus().DispatchNow(300);
    EXPECT_EQ(Take(), "x0");

    Bus().Unsubscribe(300, {this, &Events::Plain});
    Bus().DispatchNow(300);
    EXPECT_EQ(Take(), "x");
}

TEST_F(Events, WhatAHandlerQueuesComesInTheSameUpdateBehindTheRest) {
    // The step starts with 1 and 2b in the queue. Handling 1 puts 2c behind 2b, and both are
    // delivered in that step.
    Bus().Subscribe(1, [] { Bus().Dispatch(2, 'c'); });
    Bus().Subscribe(2, {this, &Events::WithArgs});
    Bus().Dispatch(1);
    Bus().Dispatch(2, 'b');
    Step();
    EXPECT_EQ(Take(), "1b1c");
}

TEST_F(Events, AnEventThatQueuesItselfDoesNotFreezeTheFrame) {
    int count = 0;
    Bus().Subscribe(1, [&] {
        ++count;
        Bus().Dispatch(1);
    });
    Bus().Dispatch(1);
    Step();
    const int first = count;
    Step();
    // The event queues itself again each time, so a step has to stop at some point. The next step
    // carries on and handles equally many.
    EXPECT_EQ(count, 2 * first);
}

TEST_F(Events, AFailureEndsOnlyItsOwnChain) {
    // The throw skips WithArgs, which shares its shape, but not WithSender. The failed chain stays
    // registered, so the second event fails the same way and the error is counted twice, while
    // WithSender has had its one call.
    Bus().Once(7, [](const std::any&) { throw std::runtime_error("boom"); });
    Bus().Once(7, {this, &Events::WithArgs});
    Bus().Once(7, {this, &Events::WithSender});
    Bus().Dispatch(7);
    Bus().Dispatch(7);
    Step();

    EXPECT_EQ(Take(), "2--");
    EXPECT_EQ(log.Count("Event Invoke Error , Key = 7 ,Error Message boom , Trace : std::runtime_error"), 2);
}

TEST_F(Events, AHandlerMayClearTheBus) {
    Bus().Once(1, [] { Bus().Clear(); });
    Bus().Subscribe(2, {this, &Events::Plain});
    Bus().Dispatch(1);
    Bus().Dispatch(2);
    Step();
    // The handler of 2 went with Clear, so even a direct dispatch is silent. The bus itself goes
    // on working for new subscriptions.
    Bus().DispatchNow(2);
    EXPECT_EQ(Take(), "");

    Bus().Subscribe(2, {this, &Events::Plain});
    Bus().Dispatch(2);
    Step();
    EXPECT_EQ(Take(), "0");
}

}  // namespace
}  // namespace tessaly
