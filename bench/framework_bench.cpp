/*
 * Counts the allocations of two calls into the framework once they are warm: looking up a system,
 * and dispatching an event together with its delivery. Each benchmark builds its own Kernel, which
 * sets up the systems in the global App and resets it on leaving, so two must not live at once.
 */
#include <benchmark/benchmark.h>

#include <any>
#include <stdexcept>

#include "allocation_counter.h"
#include "framework/core/app.h"
#include "framework/events/event.h"
#include "framework/events/event_manager.h"
#include "framework/pools/object_pool_manager.h"
#include "framework/process/process_manager.h"

namespace tessaly {
namespace {

// The systems that need no engine.
class Kernel {
public:
    Kernel() {
        App::CreateSystem<ObjectPoolManager>();
        App::CreateSystem<EventManager>();
        App::CreateSystem<ProcessManager>();
        App::Initialize();
    }

    ~Kernel() { App::Reset(); }
};

struct Listener {
    void Plain() { ++calls; }
    void WithArgs(const std::any& /*args*/) { ++calls; }
    void WithSender(const std::any& /*sender*/, const std::any& /*args*/) { ++calls; }

    benchmark::IterationCount calls = 0;
};

void GetSystem(benchmark::State& state) {
    const Kernel kernel;
    // This first lookup stays outside the count, so whatever it may set up is not charged to the
    // loop.
    benchmark::DoNotOptimize(App::GetSystem<IProcessManager>());

    const AllocationCounter allocations;
    for (auto _ : state) benchmark::DoNotOptimize(App::GetSystem<IProcessManager>());
    allocations.ExpectNone("GetSystem");
}
BENCHMARK(GetSystem);

void WarmDispatchAndDelivery(benchmark::State& state) {
    constexpr int kHandlers = 3;
    const Kernel kernel;
    Listener listener;
    IEventManager& bus = *App::GetSystem<IEventManager>();
    constexpr EventKey kKey = 300;
    bus.Subscribe(kKey, {&listener, &Listener::Plain});
    bus.Subscribe(kKey, {&listener, &Listener::WithArgs});
    bus.Subscribe(kKey, {&listener, &Listener::WithSender});
    const auto round = [&] {
        bus.Dispatch(kKey, &listener, 5);
        App::Update(0, 0);
    };
    round();
    // The warming round has called the handlers too, and its calls would upset the comparison at
    // the end.
    listener.calls = 0;

    const AllocationCounter allocations;
    for (auto _ : state) round();
    allocations.ExpectNone("a warm Dispatch with its delivery");
    // Each round must reach all three handlers, so 1000 iterations leave 3000 calls. Without this
    // check, a bus that delivered nothing could still show a good figure.
    if (listener.calls != kHandlers * state.iterations()) throw std::runtime_error("an event was not delivered");
}
BENCHMARK(WarmDispatchAndDelivery);

}  // namespace
}  // namespace tessaly
