/*
 * Draws coins, shells, bones and other finds, and maps slot numbers to seven of them. The shell
 * and the bone are helpers that take colours or an angle, so several icons share one outline.
 * Symmetric outlines are given as their left half and mirrored about x 50. Things that stick out
 * from behind, such as spikes and handles, are drawn before the body that hides their inner ends.
 */
#include "content/icons/icons.h"
#include "content/kit/palette.h"
#include "platform/widgets/sketch.h"

using namespace sketch;

namespace icons {
namespace {

void draw_shell(Sheet& s, Colour dome, Colour rim) {
    s.solid(blob(mirrored({{36, 22}, {12, 36}, {10, 74}, {10, 74}})), dome);
    s.shine(polygon({{40, 38}, {60, 38}, {67, 52}, {60, 66}, {40, 66}, {33, 52}}), 0.25f);
    // The seams cover the left half and are flipped for the right. The first is half of the
    // hexagon shone on above: its corner at x 33 becomes 67, and its open ends at x 50 meet.
    for (const Shape& seam : {line({{50, 38}, {40, 38}, {33, 52}, {40, 66}, {50, 66}}, 3.5f),
                              line({{40, 38}, {31, 24}}, 3.5f), line({{33, 52}, {10, 52}}, 3.5f)}) {
        s.shade(seam, 0.55f);
        s.shade(seam.flipped(), 0.55f);
    }
    s.solid(box({6, 67}, {94, 82}, 7.5f), rim);
    for (const float x : {24, 41, 59, 76}) s.shade(line({{x, 66}, {x, 83}}, 2.5f), 0.3f);
}

void draw_bone(Sheet& s, Colour colour, float angle) {
    // These are joins, so they must follow the shaft's solid. They are turned by the same angle as
    // the shaft, or the knobs would come away from it.
    const auto add_end = [&](float y) {
        for (const float x : {41, 59}) s.join(circle({x, y}, 11.5f).turned(angle));
    };
    s.solid(line({{50, 18}, {50, 82}}, 17).turned(angle), colour);
    add_end(15);
    add_end(85);
    s.shade(line({{57, 30}, {57, 70}}, 6).turned(angle), 0.15f);
}

}  // namespace

const Icon gold{[](Sheet& s) {
    s.solid(circle(middle, 42), palette::gold);
    s.mark(circle(middle, 32), palette::gold_dark);
    // Sitting 2 lower than the dark disc, this leaves 5 of it showing at the top but 1 at the
    // bottom, so the face looks sunk into the rim.
    s.mark(circle({50, 52}, 29), rgb(0xf7b52c));
    const Shape emblem = polygon(mirrored({{50, 35}, {42, 50}, {33, 41}, {36, 64}}), 2);
    s.mark(emblem.moved({0, 3}), palette::gold_dark);
    s.mark(emblem, rgb(0xfff0a0));
    s.shine(arc(middle, 37, -75, -15, 4.5f), 0.8f);
}};

const Icon gem{[](Sheet& s) {
    s.solid(polygon(mirrored({{29, 17}, {9, 41}, {50, 89}}), 1.5f), rgb(0x2fc4f2));
    s.shine(polygon({{29, 15}, {50, 15}, {33, 41}, {7, 41}}), 0.4f);
    s.shine(polygon({{50, 15}, {67, 41}, {33, 41}}), 0.65f);
    s.shine(polygon({{33, 41}, {67, 41}, {50, 91}}), 0.2f);
    s.mark(polygon({{67, 41}, {94, 41}, {50, 93}}), rgb(0x1a7fd6));
    // The namespace has to be spelt out, because the icon called star hides the shape function of
    // that name in here.
    s.shine(sketch::star({28, 30}, 11, 3, 4), 1);
}};

const Icon coupon{[](Sheet& s) {
    s.solid(polygon(mirrored({{11, 28}, {11, 41}, {17, 44}, {19, 50}, {17, 56}, {11, 59}, {11, 72}}), 2),
            rgb(0xf7628c));
    for (const float y : {31, 43, 55, 67}) s.shine(line({{68, y}, {68, y + 3}}, 3.5f), 0.85f);
    s.mark(sketch::star({43, 51}, 15, 7, 5, 1), palette::holy);
    s.turn(-18);
}};

const Icon star{[](Sheet& s) {
    // Placed 4 below the middle because a five-pointed star reaches less far down: 40 up to y 14,
    // but 40 × cos 36° = 32 down to y 86, which centres it on the sheet.
    constexpr Vec2 heart_of_star{50, 54};
    s.solid(sketch::star(heart_of_star, 40, 20, 5, 4.5f), rgb(0xffcb2e));
    // Shades one half of each ray, from the tip to the next valley 36 degrees on. The radii 50 and
    // 30 overshoot the star's 40 and 20, so the tint runs right up to the edge.
    for (int tip = 0; tip < 360; tip += 72)
        s.mark(polygon({heart_of_star, on_circle(heart_of_star, 50, tip), on_circle(heart_of_star, 30, tip + 36)}),
               rgb(0xf08c14).with_alpha(0.4f));
    s.shine(line({{47, 26}, {43, 37}}, 4.5f), 0.75f);
}};

const Icon heart{[](Sheet& s) {
    s.solid(blob(mirrored({{50, 30}, {38, 11}, {8, 16}, {6, 52}, {50, 89}})), palette::ruby);
    s.shine(curve({{19, 40}, {20, 27}, {32, 25}}, 7), 0.7f);
}};

const Icon trophy{[](Sheet& s) {
    for (const float x : {24, 76}) s.solid(arc({x, 33}, 13, 0, 360, 6), palette::gold_dark);
    s.solid(box({43, 55}, {57, 80}), palette::gold_dark);
    s.solid(blob(mirrored({{24, 10}, {24, 10}, {24, 46}, {42, 64}})), palette::gold);
    s.shine(line({{34, 19}, {35, 38}}, 5), 0.7f);
    s.mark(sketch::star({53, 33}, 12, 5.5f), palette::gold_dark);
    s.solid(box({27, 76}, {73, 92}, 4), palette::wood);
    s.mark(box({39, 81}, {61, 87}, 2), palette::gold);
}};

const Icon crown{[](Sheet& s) {
    s.solid(polygon(mirrored({{50, 22}, {34, 52}, {13, 32}, {21, 76}}), 2), palette::gold);
    for (const Vec2& tip : {Vec2(13, 30), Vec2(50, 19), Vec2(87, 30)}) s.solid(circle(tip, 6.5f), palette::gold);
    s.solid(box({17, 72}, {83, 86}, 4), palette::gold_dark);
    s.solid(sketch::star({50, 57}, 8, 6, 2, 1), palette::ruby);
}};

const Icon gift{[](Sheet& s) {
    const Shape loop = blob({{50, 33}, {50, 33}, {38, 5}, {16, 14}, {26, 33}});
    s.solid(loop, palette::gold);
    s.join(loop.flipped());
    s.solid(box({18, 45}, {82, 91}, 5), palette::red);
    s.mark(box({42, 40}, {58, 95}), palette::gold);
    s.shade(box({0, 45}, {100, 58}));
    s.solid(box({11, 32}, {89, 50}, 4), palette::red);
    s.mark(box({41, 25}, {59, 55}), palette::gold);
}};

const Icon chest{[](Sheet& s) {
    // Called once for the lid and again for the body, since the body is a new solid that covers
    // the lower part of the first bands.
    const auto add_bands = [&] {
        for (const float x : {20, 70}) s.mark(box({x, 0}, {x + 10, 100}), palette::gold);
    };
    s.solid(box({9, 16}, {91, 70}, 18), palette::wood);
    s.shade(line({{0, 33}, {100, 33}}, 2.5f));
    add_bands();
    s.solid(box({9, 49}, {91, 86}, 4), palette::wood.shaded(0.85f));
    s.shade(line({{0, 68}, {100, 68}}, 2.5f));
    add_bands();
    s.solid(box({40, 40}, {60, 65}, 5), palette::gold);
    s.ink(line({{50, 49}, {50, 56}}, 6));
}};

const Icon flask{[](Sheet& s) {
    s.solid(circle({50, 63}, 29), palette::ice_light);
    s.join(box({40, 20}, {60, 50}));
    s.mark(box({0, 56}, {100, 100}), palette::amethyst);
    s.shine(circle({59, 70}, 5));
    s.shine(circle({46, 79}, 3.5f));
    s.shine(arc({50, 63}, 21, -110, -50, 5), 0.8f);
    s.solid(box({42, 7}, {58, 20}, 3), palette::wood);
    s.solid(box({35, 18}, {65, 27}, 4), palette::ice_light);
}};

const Icon turtle_shell{[](Sheet& s) { draw_shell(s, palette::green, palette::sandstone); }};

const Icon big_turtle_shell{[](Sheet& s) {
    // Turning about a point inside the shell fans the spikes out. Their bases, 28 from that point,
    // disappear under the dome drawn next.
    for (const float angle : {-52, 0, 52})
        s.solid(polygon({{41, 34}, {50, 8}, {59, 34}}, 1).turned(angle, {50, 62}), palette::bone);
    draw_shell(s, palette::slate, palette::fire);
}};

const Icon crab_shell{[](Sheet& s) {
    for (const float angle : {-80, -55, 55, 80})
        s.solid(polygon({{42, 34}, {50, 14}, {58, 34}}, 1).turned(angle, {50, 57}), palette::cream);
    s.solid(blob(mirrored({{38, 20}, {12, 34}, {14, 62}, {36, 86}})), rgb(0xf0603c));
    s.shade(curve({{26, 62}, {50, 76}, {74, 62}}, 4), 0.3f);
    for (const Vec2& spot : {Vec2(34, 44), Vec2(50, 36), Vec2(66, 44), Vec2(50, 54)}) s.shine(circle(spot, 5.5f));
}};

const Icon lich_bone{[](Sheet& s) {
    draw_bone(s, palette::dark_light, -45);
    draw_bone(s, palette::dark_light, 45);
    s.solid(sketch::star(middle, 11, 9, 2, 1), palette::dark);
}};

const Icon shin_bone{[](Sheet& s) { draw_bone(s, palette::bone, 45); }};

const Icon head_bone{[](Sheet& s) {
    const Shape horn = blob({{34, 32}, {20, 26}, {15, 7}, {15, 7}, {4, 34}, {28, 50}});
    s.solid(horn, palette::bone_dark);
    s.join(horn.flipped());
    s.solid(blob(mirrored({{40, 18}, {20, 30}, {20, 58}, {35, 68}, {35, 92}})), palette::bone);
    for (const Shape& hole : {polygon({{30, 44}, {43, 52}, {33, 56}}, 2.5f), line({{44, 76}, {45, 81}}, 4.5f)}) {
        s.ink(hole);
        s.ink(hole.flipped());
    }
}};

const Icon& material(int slot) {
    // The order gives the slot numbers, 0 to 6, so moving an entry changes what callers get. The
    // array holds pointers to the icons, and at() throws std::out_of_range for any other slot, a
    // negative one included, as it turns into a huge index.
    static const std::array by_slot{&turtle_shell,     &coupon,    &lich_bone, &crab_shell,
                                    &big_turtle_shell, &shin_bone, &head_bone};
    return *by_slot.at(slot);
}

}  // namespace icons
