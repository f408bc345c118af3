/*
 * Draws the icons of the elements, mostly as one bold silhouette with lighter or darker marks and
 * a gleam laid on it. Pieces that should read as one body are joined to the first solid instead of
 * being drawn as new ones. Marks may overshoot the silhouette, which trims them.
 */
#include "content/icons/icons.h"
#include "content/kit/palette.h"
#include "platform/widgets/sketch.h"

using namespace sketch;

namespace icons {

// Doubled points sharpen the tip, the side tongue and the notch between them; the rest of the
// flame stays round.
const Icon fire{[](Sheet& s) {
    s.solid(blob({{50, 6},
                  {50, 6},
                  {72, 28},
                  {88, 60},
                  {72, 93},
                  {28, 93},
                  {12, 64},
                  {24, 32},
                  {24, 32},
                  {34, 46},
                  {34, 46},
                  {46, 28}}),
            palette::fire);
    s.mark(blob({{52, 42}, {52, 42}, {72, 70}, {62, 88}, {38, 88}, {30, 70}}), palette::fire_light);
    s.shine(oval({50, 77}, {8, 9}), 0.7f);
}};

const Icon ice{[](Sheet& s) {
    s.solid(circle(middle, 13), palette::ice);
    // Six arms at steps of 60 degrees, drawn upright and turned about the middle. Joining them
    // keeps outlines from crossing where they meet.
    for (int angle = 0; angle < 360; angle += 60) {
        s.join(line({middle, {50, 11}}, 9).turned(angle));
        s.join(line({{41, 17}, {50, 25}, {59, 17}}, 6.5f).turned(angle));
    }
    s.mark(sketch::star(middle, 22, 6, 6), palette::ice_light);
}};

const Icon poison{[](Sheet& s) {
    s.solid(blob(mirrored({{50, 6}, {36, 30}, {13, 58}, {28, 93}})), palette::poison);
    // Circle and box share one colour, so they merge into a skull.
    s.mark(circle({50, 60}, 15), palette::poison_dark);
    s.mark(box({42, 66}, {58, 82}, 3), palette::poison_dark);
    for (const float x : {44, 56}) s.mark(circle({x, 61}, 4.2f), palette::poison_light);
    s.shine(line({{41, 33}, {32, 47}}, 5), 0.7f);
}};

const Icon lightning{[](Sheet& s) {
    s.solid(polygon({{40, 9}, {72, 9}, {57, 38}, {80, 38}, {36, 92}, {45, 56}, {22, 56}}, 1.5f), palette::lightning);
    s.shine(line({{45, 17}, {33, 48}}, 5), 0.8f);
}};

const Icon earth{[](Sheet& s) {
    s.solid(polygon({{36, 16}, {68, 19}, {90, 54}, {78, 84}, {24, 85}, {10, 54}}, 2), palette::earth);
    // The facets run past the stone's outline on purpose, and meet along the edge from (62, 46)
    // downwards.
    s.mark(polygon({{34, 12}, {70, 15}, {62, 46}, {32, 50}, {6, 54}}), palette::earth_light);
    s.mark(polygon({{62, 46}, {95, 54}, {80, 90}, {56, 90}}), palette::earth_dark.with_alpha(0.6f));
    s.shade(line({{32, 50}, {38, 64}, {31, 73}}, 3), 0.4f);
}};

const Icon dark{[](Sheet& s) {
    s.solid(circle(middle, 41), palette::dark);
    s.mark(circle(middle, 30), palette::dark_light);
    // Covers most of the lighter disc and leaves a crescent. The centre is about 11.4 off the
    // middle, so the crescent is about 15 wide at its thickest, at the lower left.
    s.mark(circle({59, 43}, 26), palette::dark_deep);
    s.shine(sketch::star({62, 42}, 13, 4, 4), 0.95f);
}};

const Icon heal{[](Sheet& s) {
    s.solid(box({35, 11}, {65, 89}, 7), palette::heal);
    s.join(box({11, 35}, {89, 65}, 7));
    s.mark(sketch::star(middle, 24, 7, 4), palette::heal_light);
}};

const Icon laser{[](Sheet& s) {
    s.solid(line({{15, 85}, {60, 40}}, 16), palette::laser);
    // The burst is joined to the beam, so the two share one outline.
    s.join(sketch::star({61, 39}, 31, 16, 8, 1));
    s.shine(line({{15, 85}, {60, 40}}, 6), 0.9f);
    s.shine(circle({61, 39}, 11), 0.95f);
}};

}  // namespace icons
