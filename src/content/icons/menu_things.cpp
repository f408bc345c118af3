/*
 * Draws pictures as short lists of strokes and filled shapes on a sheet about 100 units wide, with
 * y running down. Later calls paint over earlier ones, so the lists run from back to front. A join
 * carries no colour of its own and extends the solid before it, so it has to follow that solid.
 * Marks are often larger than the body, as they count on being kept to its outline.
 */
#include "content/icons/icons.h"
#include "content/kit/palette.h"
#include "platform/widgets/sketch.h"

using namespace sketch;

namespace icons {

const Icon lock{[](Sheet& s) {
    s.solid(curve({{32, 50}, {32, 13}, {68, 13}, {68, 50}}, 11), palette::steel);
    s.solid(box({17, 43}, {83, 91}, 10), palette::gold);
    s.ink(circle({50, 62}, 7.5f));
    s.ink(line({{50, 64}, {50, 77}}, 7));
    s.shine(line({{26, 54}, {26, 66}}, 5), 0.7f);
}};

const Icon gear{[](Sheet& s) {
    s.solid(circle(middle, 31), palette::steel);
    // Each bar reaches 42 both ways from the middle, 11 past the disc, so the four turns 0, 45, 90
    // and 135 make eight teeth. Going on to 360 would draw them twice.
    for (int angle = 0; angle < 180; angle += 45) s.join(box({41.5f, 8}, {58.5f, 92}, 4).turned(angle));
    s.shine(arc(middle, 21, 0, 360, 5), 0.5f);
    s.ink(circle(middle, 13));
}};

const Icon camera{[](Sheet& s) {
    s.solid(box({8, 29}, {92, 84}, 10), palette::iron);
    s.join(polygon(mirrored({{39, 19}, {33, 32}}), 3));
    // This recolours the part of the body above y 42. The lens comes later, as a solid, because it
    // has to cover the band's lower edge.
    s.mark(box({0, 0}, {100, 42}), palette::silver);
    s.mark(circle({80, 51}, 4), palette::red);
    s.solid(circle({50, 56}, 20), palette::silver);
    s.mark(circle({50, 56}, 14), palette::friend_blue);
    s.shine(circle({45, 51}, 4.5f), 0.85f);
}};

const Icon mail{[](Sheet& s) {
    s.solid(box({8, 21}, {92, 80}, 7), palette::cream);
    s.shine(polygon({{8, 21}, {92, 21}, {50, 58}}), 0.6f);
    s.mark(line({{10, 24}, {50, 57}, {90, 24}}, 3.5f), palette::brown);
    s.solid(circle({50, 56}, 9), palette::red);
}};

const Icon chat{[](Sheet& s) {
    s.solid(box({8, 15}, {92, 72}, 20), palette::white);
    s.join(polygon({{27, 66}, {22, 88}, {50, 68}}, 2));
    for (const float x : {30, 50, 70}) s.mark(circle({x, 44}, 6.5f), palette::blue);
}};

const Icon video{[](Sheet& s) {
    s.solid(box({9, 17}, {91, 83}, 9), palette::violet);
    for (const float y : {15, 70}) {
        s.mark(box({0, y}, {100, y + 15}), palette::charcoal);
        // Four holes 10 wide with gaps of 8 run from x 18 to 82, which leaves 9 free at both ends
        // of the body.
        for (const float x : {18, 36, 54, 72}) s.mark(box({x, y + 4.5f}, {x + 10, y + 10.5f}, 1.5f), palette::white);
    }
    s.mark(polygon({{42, 39}, {62, 50}, {42, 61}}, 2.5f), palette::white);
}};

const Icon music{[](Sheet& s) {
    s.solid(polygon({{37, 22}, {82, 11}, {82, 25}, {37, 36}}, 2), palette::cyan);
    for (const Vec2& head : {Vec2(27, 77), Vec2(69, 67)}) {
        s.join(oval(head, {15.5f, 12}).turned(-20, head));
        // The stems end at y 25 and 15, inside the slanted beam, so no gap shows where they meet.
        s.join(line({head + Vec2(11, -3), head + Vec2(11, -52)}, 8));
    }
}};

const Icon speaker{[](Sheet& s) {
    s.solid(polygon({{11, 38}, {27, 38}, {48, 18}, {48, 82}, {27, 62}, {11, 62}}, 3), palette::silver);
    s.shade(box({0, 0}, {27, 100}));
    for (const float radius : {22, 40}) s.solid(arc({48, 50}, radius, 52, 128, 7.5f), palette::cyan);
}};

const Icon clock{[](Sheet& s) {
    s.solid(circle(middle, 42), palette::gold);
    s.solid(circle(middle, 31), palette::white);
    for (int angle = 0; angle < 360; angle += 90) s.mark(circle(on_circle(middle, 25, angle), 2.5f), palette::grey);
    // One bent stroke makes both hands: 19 long straight up and about 16 long towards four
    // o'clock.
    s.ink(line({{50, 31}, middle, {63, 59}}, 6.5f));
}};

const Icon calendar{[](Sheet& s) {
    s.solid(box({12, 17}, {88, 90}, 9), palette::white);
    s.mark(box({0, 0}, {100, 39}), palette::red);
    s.mark(line({{34, 63}, {46, 75}, {67, 52}}, 9), palette::green);
    for (const float x : {32, 68}) s.solid(line({{x, 11}, {x, 24}}, 8), palette::steel);
}};

/// The fingertip is at the top, a little left of the middle.
const Icon hand{[](Sheet& s) {
    s.solid(line({{42, 14}, {42, 55}}, 16), palette::white);
    s.join(box({34, 46}, {85, 83}, 14));
    s.join(line({{19, 53}, {42, 74}}, 15));
    for (const Vec2& knuckle : {Vec2(55, 43), Vec2(67, 46), Vec2(78, 51)})
        s.join(line({knuckle, knuckle + Vec2(0, 14)}, 14));
    // The creases sit where neighbouring fingers overlap: the strokes at x 55 and 67 are 14 wide
    // and share 60 to 62, hence 61.5.
    for (const Vec2& crease : {Vec2(49.5f, 39), Vec2(61.5f, 41), Vec2(73, 45)})
        s.shade(line({crease, crease + Vec2(0, 13)}, 2.5f), 0.45f);
    s.solid(box({38, 81}, {80, 93}, 4), palette::friend_blue);
}};

const Icon cloud{[](Sheet& s) {
    s.solid(line({{25, 62}, {76, 62}}, 34), palette::ice_light);
    s.join(circle({44, 43}, 23));
    s.join(circle({67, 48}, 16));
    s.mark(polygon(mirrored({{50, 40}, {36, 56}, {45, 56}, {45, 70}}), 1), palette::blue);
}};

const Icon search{[](Sheet& s) {
    s.solid(line({{60, 60}, {84, 84}}, 15), palette::wood);
    s.solid(circle({41, 41}, 32), palette::gold);
    s.solid(circle({41, 41}, 21), palette::glass);
    s.shine(arc({41, 41}, 13, -90, -10, 5), 0.9f);
}};

const Icon chart{[](Sheet& s) {
    s.solid(box({11, 54}, {33, 88}, 4), palette::blue);
    s.solid(box({39, 13}, {61, 88}, 4), palette::gold);
    s.solid(box({67, 36}, {89, 88}, 4), palette::red);
}};

}  // namespace icons
