/*
 * Draws the icons of buildings, tools and people, from back to front on a sheet of 0 to 100. What
 * should look tucked in, such as a chimney or the foot of a mast, is drawn before the part that
 * covers it. Bands and doors are marks that overshoot and are trimmed by the solid beneath, so
 * they have to follow it at once. Tools are drawn upright and turned as the last step.
 */
#include "content/icons/icons.h"
#include "content/kit/palette.h"
#include "platform/widgets/sketch.h"

using namespace sketch;

namespace icons {
namespace {

/// A wall from `from` to `to` whose top is cut into merlons.
Shape battlement(Vec2 from, Vec2 to, int merlons) {
    constexpr float depth = 9;
    // Merlons and the gaps between them are equally wide, and there is one gap fewer: three
    // merlons from x 22 to 78 make five strips of 11.2. At least one merlon is required.
    const float step = (to.x - from.x) / (2 * merlons - 1);
    // Starts with the lower right and lower left corners, so that the loop can go on along the top
    // from left to right and the polygon closes down the right side.
    Points corners{to, {from.x, to.y}};
    for (int i = 0; i < 2 * merlons - 1; ++i) {
        // Even strips are merlons, odd ones gaps 9 lower. The last index is even, so both ends
        // stand high.
        const float y = from.y + (i % 2) * depth;
        corners.insert(corners.end(), {{from.x + i * step, y}, {from.x + (i + 1) * step, y}});
    }
    return polygon(corners, 1);
}

}  // namespace

const Icon castle{[](Sheet& s) {
    s.solid(box({36, 32}, {64, 60}), palette::stone);
    s.solid(polygon({{50, 8}, {68, 34}, {32, 34}}, 1.5f), palette::roof_blue);
    s.solid(box({24, 52}, {76, 89}), palette::stone_light);
    s.mark(line({{50, 73}, {50, 95}}, 22), palette::wood_dark);
    // Starting at 9 and 69 with a width of 22, the towers lie evenly about x 50. They come last,
    // to overlap the wall's ends.
    for (const float x : {9, 69}) {
        s.solid(battlement({x, 36}, {x + 22, 88}, 2), palette::stone_light);
        s.ink(line({{x + 11, 58}, {x + 11, 65}}, 6));
    }
}};

const Icon tower{[](Sheet& s) {
    s.solid(polygon(mirrored({{32, 34}, {26, 90}}), 1), palette::stone);
    s.shade(box({60, 0}, {100, 100}), 0.13f);
    s.mark(line({{50, 78}, {50, 95}}, 17), palette::wood_dark);
    s.ink(line({{50, 49}, {50, 56}}, 7));
    // Added after the shade, so the crown stays evenly lit; the blue band is then cut to it.
    s.solid(battlement({22, 10}, {78, 35}, 3), palette::stone_light);
    s.mark(box({0, 29}, {100, 40}), palette::roof_blue);
}};

const Icon house{[](Sheet& s) {
    s.solid(box({66, 14}, {78, 40}, 1), palette::brick);
    s.solid(box({20, 45}, {80, 89}, 2), palette::plaster);
    s.mark(line({{38, 72}, {38, 95}}, 17), palette::wood_dark);
    s.mark(box({56, 63}, {72, 78}, 2), palette::roof_blue);
    s.solid(polygon({{50, 13}, {90, 52}, {10, 52}}, 3), palette::roof_red);
    s.shade(polygon({{50, 5}, {100, 58}, {62, 58}}), 0.15f);
}};

const Icon hammer{[](Sheet& s) {
    s.solid(line({{50, 12}, {50, 94}}, 12), palette::wood_light);
    // Wraps the handle's end and must come before the head, since marks colour what is already
    // drawn.
    s.mark(box({0, 74}, {100, 104}), palette::leather);
    s.solid(box({20, 15}, {80, 47}, 6), palette::steel);
    s.shade(box({0, 38}, {100, 50}));
    for (const float x : {28, 66}) s.mark(box({x, 0}, {x + 6, 50}), palette::gold);
    s.turn(40);
}};

const Icon pickaxe{[](Sheet& s) {
    s.solid(line({{50, 14}, {50, 96}}, 10), palette::wood_light);
    s.solid(blob(mirrored({{50, 12}, {26, 13}, {6, 42}, {6, 42}, {30, 29}, {50, 29}})), palette::steel);
    s.solid(box({42, 10}, {58, 32}, 3), palette::iron);
    s.turn(40);
}};

const Icon shop{[](Sheet& s) {
    s.solid(box({17, 36}, {83, 88}, 2), palette::wood_light);
    s.mark(box({26, 40}, {74, 68}), palette::wood_dark);
    s.mark(circle({42, 63}, 6), palette::gold);
    s.mark(circle({57, 63}, 6), palette::lime);
    s.solid(box({12, 68}, {88, 76}, 3), palette::wood);
    s.solid(polygon(mirrored({{20, 13}, {8, 39}})), palette::red);
    // The scallops are as far apart as they are wide, 16.8, so they just touch. They run from x 8
    // to 92, the lower corners of the awning.
    for (int i = 0; i < 5; ++i) s.join(circle({16.4f + 16.8f * i, 39}, 8.4f));
    // The awning has five stripes, 12 wide at the top and 16.8 at the bottom. This is the second,
    // from 24.8 to 41.6 below, reaching down over its scallop; the flipped copy is the fourth.
    const Shape stripe = polygon({{32, 10}, {44, 10}, {41.6f, 39}, {41.6f, 50}, {24.8f, 50}, {24.8f, 39}});
    s.mark(stripe, palette::white);
    s.mark(stripe.flipped(), palette::white);
}};

const Icon ship{[](Sheet& s) {
    s.solid(line({{48, 9}, {48, 70}}, 5), palette::wood_dark);
    s.solid(blob({{26, 17}, {26, 17}, {70, 17}, {70, 17}, {82, 36}, {72, 56}, {72, 56}, {26, 56}, {26, 56}, {34, 36}}),
            palette::white);
    s.mark(box({0, 30}, {100, 43}), palette::friend_blue);
    // The hull follows the sail and mast, and hides the mast's foot.
    s.solid(blob(mirrored({{30, 66}, {7, 60}, {7, 60}, {20, 90}, {36, 90}})), palette::wood);
    for (const float x : {34, 50, 66}) s.ink(circle({x, 77}, 3.5f));
}};

const Icon citizen{[](Sheet& s) {
    s.solid(blob(mirrored({{40, 58}, {16, 66}, {14, 91}, {14, 91}})), palette::friend_blue);
    s.solid(circle({50, 37}, 27), palette::skin);
    // The hair reaches far beyond the head and is trimmed to it, so its lower edge is what shapes
    // the fringe.
    s.mark(blob({{10, 48}, {16, 0}, {84, 0}, {90, 48}, {62, 22}, {62, 22}, {40, 32}}), palette::hair_brown);
    for (const float x : {40, 60}) s.ink(oval({x, 42}, {3, 4}));
    s.ink(arc({50, 47}, 7, 130, 230, 2.8f));
}};

const Icon scroll{[](Sheet& s) {
    s.solid(box({21, 16}, {79, 84}), palette::cream);
    // The line at y 63 stops at x 54 instead of 68, like the end of a paragraph.
    for (const float y : {37, 50, 63}) s.mark(line({{32, y}, {y > 60 ? 54 : 68, y}}, 4.5f), palette::brown);
    for (const float y : {17, 83}) s.solid(line({{20, y}, {80, y}}, 15), palette::sandstone);
}};

}  // namespace icons
