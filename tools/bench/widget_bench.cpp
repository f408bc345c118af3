#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "content/theme/theme.h"
#include "platform/visuals/camera.h"
#include "platform/widgets/floating_text.h"
#include "platform/window/screenshot.h"

using namespace theme;

namespace {

/// A window with a list of 100 rows. Returns the price in the last one.
Text& open_long_list(Scene& scene) {
    Window& window = add_window(windows(scene), "window", {.title = "Upgrades"});
    ScrollView& list = add_list(window.body(), "list");
    Text* price = nullptr;
    for (int i = 0; i < 100; ++i) {
        Image& row = add_list_row(list, "row");
        add_portrait(row, "portrait", icons::tower);
        add_heading(row, "name", "Tower " + std::to_string(i));
        add_stars(row, "stars").set(2);
        price = add_price_button(row, "buy", "Level up", icons::gold, [] {}).price;
        price->set("2,500");
    }
    window.show();
    for (int step = 0; step < 30; ++step) scene.step();
    return *price;
}

void step_with_an_open_window(benchmark::State& state) {
    Scene scene;
    Text& price = open_long_list(scene);
    const std::uint64_t before = allocations_so_far();
    for (auto _ : state) {
        price.set("2,500");
        scene.step();
    }
    state.counters["allocations"] = double(allocations_so_far() - before);
}

void draw_repeatedly(benchmark::State& state, const Scene& scene) {
    Screenshots screenshots;
    screenshots.take(scene);
    for (auto _ : state) screenshots.take(scene);
}

void draw_an_open_window(benchmark::State& state) {
    Scene scene;
    open_long_list(scene);
    draw_repeatedly(state, scene);
}

void draw_floating_texts(benchmark::State& state) {
    Scene scene;
    scene.add("camera", {0, 0, -20}).add<Camera>();
    for (int i = 0; i < state.range(0); ++i)
        scene.add("number", {i % 25 - 12, i / 25 - 10, 0}).add<FloatingText>().set(std::to_string(1000 + i));
    scene.step();
    draw_repeatedly(state, scene);
}

BENCHMARK(step_with_an_open_window)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(draw_an_open_window)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(draw_floating_texts)->Arg(0)->Arg(500)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
