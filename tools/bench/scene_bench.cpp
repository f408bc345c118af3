/*
 * Times one scene step with 300 wandering units in the open and a varying number of hidden objects
 * that carry the same components. Comparing the runs shows what the hidden ones cost. Allocations
 * are counted over the timed loop alone.
 */
#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace {

/// Does what a battle unit does: walks, looks about, waits for a call, dies and comes back.
class Wanderer : public Component {
    void on_enable() override { start(wander()); }

    Routine wander() {
        const Vec3 goal{random().range(0.f, 20.f), 0, random().range(0.f, 28.f)};
        while (!object().move_towards(goal, 3 * frame_time())) {
            benchmark::DoNotOptimize(scene().physics.overlap(position(), 3, mask_of(0)).size());
            co_await next_frame();
        }
        hide();
        after(0.5f, [this] { show(); });
    }
};

void step_with_hidden_objects(benchmark::State& state) {
    constexpr int wanderers = 300;
    Scene scene;
    // The first 300 objects are shown and the rest hidden, so an argument of 10'000 makes 10'300
    // objects in all.
    for (int index = 0; index < wanderers + state.range(0); ++index) {
        Object& object = index < wanderers ? scene.add("wanderer") : scene.add_hidden("sleeper");
        object.add<Collider>(SphereCollider{});
        object.add<Wanderer>();
    }
    // These steps come before the allocation count is read, so what the scene allocates while it
    // fills up stays out of the result.
    for (int step = 0; step < 3000; ++step) scene.step();

    const std::uint64_t before = allocations_so_far();
    for (auto _ : state) scene.step();
    state.counters["allocations"] = double(allocations_so_far() - before);
}

BENCHMARK(step_with_hidden_objects)->Arg(0)->Arg(10'000)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
