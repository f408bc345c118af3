#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "content/theme/theme.h"
#include "platform/text/utf8.h"
#include "platform/visuals/camera.h"
#include "platform/widgets/floating_text.h"
#include "platform/widgets/font.h"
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

/// Opening the game's fonts, as at the launch.
void load_the_font(benchmark::State& state) {
    for (auto _ : state) Font font(Font::usual_files());
}

/// What a chat line of 30 syllables costs the first time that it is drawn at the chat's size, from fonts just opened:
/// each glyph's face, advance and coverage, which the atlas then keeps. Syllables of the main face (0), syllables that
/// the main face leaves empty (1), which are drawn from the second face, or an English line with its blanks (2), as
/// the first screens of an English game show, which needs the main face alone.
void first_draw_of_a_korean_line(benchmark::State& state) {
    const char* const lines[]{"성벽을지키는용감한기사들이오늘도마을을지켜냈습니다모두의수고",
                              "갂갃갅갆갋갌갍갎갏갘갞갟갡갢갣갥갦갧갨갩갪갫갮갲갳갴갵갶갷갺",
                              "Hold the east wall until dawn."};
    const std::u32string line = utf8::decode(lines[state.range(0)]);
    double texels = 0, glyphs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto font = std::make_unique<Font>(Font::usual_files());
        state.ResumeTiming();
        for (const char32_t character : line) {
            benchmark::DoNotOptimize(font->advance(character));
            const GlyphBitmap glyph = font->rasterise(character, 29, 0, 0);
            texels += glyph.width * glyph.height, ++glyphs;
        }
        state.PauseTiming();
        font.reset();
        state.ResumeTiming();
    }
    state.counters["texels_a_glyph"] = texels / glyphs;
}

BENCHMARK(load_the_font)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(first_draw_of_a_korean_line)->Arg(0)->Arg(1)->Arg(2)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(step_with_an_open_window)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(draw_an_open_window)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(draw_floating_texts)->Arg(0)->Arg(500)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
