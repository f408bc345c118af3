/*
 * Draws a bar, a dial and a scrolling list that should each show only in part. Single pixels on
 * both sides of their edges are then read back. The screen is a tenth of the canvas size, so ten
 * canvas units make one pixel.
 */
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/scroll_view.h"
#include "platform/window/screenshot.h"

namespace {

template <class T = Image>
T& add_white(Widget& parent, Vec2 corner, Vec2 size) {
    T& image = parent.add<T>("image", {size, Anchor::top_left, corner});
    image.skin = {.top = Colour{}};
    return image;
}

}  // namespace

TEST(CanvasPainter, FillsAndListsShowOnlyTheirPart) {
    Scene scene;
    scene.input.screen = Canvas::least_size / 10.f;
    auto& canvas = scene.add("canvas").add<Canvas>();
    add_white(canvas, {0, 0}, {800, 100}).set_fill(0.5f);

    Image& dial = add_white(canvas, {0, 200}, {400, 400});
    dial.fill_mode = Image::radial;
    dial.set_fill(0.75f);

    auto& list = add_white<ScrollView>(canvas, {1000, 100}, {400, 200});
    list.skin = {};
    list.flow.kind = Flow::column;
    add_white(list, {}, {400, 800});
    scene.step();

    const PixelBuffer picture = Screenshots().take(scene);
    // The bar ends at 800 * 0.5 / 10 = pixel 40, the dial leaves out the upper left quarter around
    // its centre (20, 40), and the list cuts its content at row 30.
    const struct {
        int x, y;
        bool white;
    } cases[] = {{38, 5, true},  {42, 5, false},  {30, 30, true},  {30, 50, true},
                 {10, 50, true}, {10, 30, false}, {120, 28, true}, {120, 32, false}};
    for (const auto& [x, y, white] : cases) EXPECT_EQ(picture.at(x, y).g, white ? 255 : 0) << x << ", " << y;
}
