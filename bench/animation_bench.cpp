/*
 * Measures whether two kinds of animation still allocate once they are warm: a pair of joined
 * tints run to the end, and one advance of a skeleton with a hundred particles. Both benchmarks do
 * their work once before they build the counter, so that first-time allocations stay out of it,
 * and then enter the total over all iterations as a figure.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "allocation_counter.h"
#include "platform/engine/color.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_template.h"
#include "platform/toolkit/element.h"
#include "platform/tween/tween.h"
#include "ui/tweens.h"

namespace tessaly {
namespace {

constexpr float kFrame = 1.0F / 60;

// What a tile does when it is uncovered, from the start of the tween to its end.
void WarmTween(benchmark::State& state) {
    tween::Runner runner;
    toolkit::Element face;
    toolkit::Element icon;
    // The runner is stepped until nothing is active, which takes about 12 updates of 1/60 for a
    // duration of 0.2.
    const auto light = [&] {
        runner.Start(TintTo(&face, engine::kWhite, 0.2F)).Join(TintTo(&icon, engine::kWhite, 0.2F));
        while (runner.ActiveCount() > 0) runner.Update(kFrame);
    };
    light();

    const AllocationCounter allocations;
    for (auto _ : state) light();
    allocations.ExpectNone("a warm tween");
}
BENCHMARK(WarmTween);

void SkeletonFrameOf100Particles(benchmark::State& state) {
    const auto source = std::make_shared<skeleton::SkeletonTemplate>();
    source->data = skeleton::ParseSkeleton(R"({"play": "burst",
        "slots": [{"name": "p", "repeat": 100, "turn": "0..360", "delay": "0~0.3"}],
        "animations": {"burst": {"keys": {"p.x": [[0, 0], [1, 90, "OutCubic"]], "p.alpha": [[0.5, 1], [1, 0]]}}}})");
    skeleton::Skeleton burst(source);
    burst.Advance(2);

    const AllocationCounter allocations;
    for (auto _ : state) benchmark::DoNotOptimize(burst.Advance(kFrame));
    allocations.ExpectNone("a frame of 100 particles");
}
BENCHMARK(SkeletonFrameOf100Particles);

}  // namespace
}  // namespace tessaly
