/*
 * Times stepping and drawing a crowd of animated figures, alone or within the built world. A
 * Parade fills a scene with the figures and a camera, and time_frames draws it into an offscreen
 * target, first untimed and then once per benchmark iteration. The renderer's cost is reported as
 * counters, and the run without scenery also fails if it takes too many draw calls.
 */
#include <benchmark/benchmark.h>

#include <deque>

#include "content/kit/figure.h"
#include "content/world/layout.h"
#include "platform/animation/animator.h"
#include "platform/render/renderer.h"
#include "platform/visuals/camera.h"
#include "platform/visuals/model_view.h"
#include "platform/window/surface.h"
#include "scenes/world.h"

namespace {

constexpr int kinds = 10;
// At one call a figure, 600 figures would need 600, so the limit holds only if figures are drawn
// together; it leaves 4 calls for each of the ten models.
constexpr int most_calls_for_a_crowd = 40;

/// Running figures of ten models, in ranks on the battlefield, seen by the side camera.
class Parade {
public:
    explicit Parade(int figures) {
        for (int kind = 0; kind < kinds; ++kind) {
            models_.emplace_back("bench/figure", [kind] { return kit::fighter({.hat = kit::Hat(kind)}, {}); });
        }
        for (int index = 0; index < figures; ++index) {
            // Ranks of 20: figure 45 stands in column 5 of rank 2, at x = 3 + 5 * 0.8 = 7 and z =
            // 2 * 0.7 = 1.4.
            Object& figure = scene.add("figure", {3 + index % 20 * 0.8f, 1.1f, index / 20 * 0.7f});
            figure.add<ModelView>(models_[index % kinds]);
            auto& animator = figure.add<Animator>(models_[index % kinds]);
            animator.ignore_other_events();
            animator.set("Run", true);
        }
        scene.add("camera", layout::side_camera.position)
            .set_rotation(euler(layout::side_camera.angles))
            .add<Camera>(65.f);
    }

private:
    // A deque keeps its elements in place as it grows. Declared before `scene`, it is destroyed
    // after it, so the models outlive the figures made with them.
    std::deque<Model> models_;

public:
    Scene scene;
};

/// Times a step and a drawn frame at 1280x720, once the scenery's shadows have settled.
RenderCost time_frames(benchmark::State& state, Scene& scene, int samples) {
    const Surface surface(Surface::Kind::offscreen, {16, 16});
    const RenderTarget target({1280, 720}, 1);
    RenderQuality quality = RenderQuality::for_this_driver();
    quality.samples = samples;
    Renderer renderer(quality);
    const auto frame = [&] {
        scene.step();
        renderer.draw(scene, target.framebuffer(), target.size());
        // Waits until the driver has finished the frame; otherwise the time could cover little
        // more than handing over the commands.
        glFinish();
    };
    for (int warming = 0; warming < 25; ++warming) frame();
    for (auto _ : state) frame();
    state.counters["calls"] = renderer.cost().calls;
    state.counters["triangles"] = renderer.cost().triangles;
    return renderer.cost();
}

void draw_600_figures(benchmark::State& state) {
    Parade parade(600);
    if (time_frames(state, parade.scene, 1).calls > most_calls_for_a_crowd) state.SkipWithError("too many draw calls");
}

void draw_world_with_figures(benchmark::State& state) {
    Parade parade(int(state.range(0)));
    build_world(parade.scene);
    time_frames(state, parade.scene, int(state.range(1)));
}

BENCHMARK(draw_600_figures)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(draw_world_with_figures)
    ->ArgNames({"figures", "samples"})
    ->ArgsProduct({{100, 600}, {1, 4}})
    ->Iterations(30)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
