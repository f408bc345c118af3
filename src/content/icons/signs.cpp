/*
 * Draws plain button signs and notices on a sheet where y runs down and angles count clockwise
 * from the top. The four arrows are one shape turned in quarter steps, and two of the notices
 * share a helper for their stem and dot.
 */
#include "content/icons/icons.h"
#include "content/kit/palette.h"
#include "platform/widgets/sketch.h"

using namespace sketch;

namespace icons {
namespace {

constexpr Colour chalk = rgb(0xffffff);

Shape arrowhead(float angle) {
    return line({{24, 63}, {50, 35}, {76, 63}}, 20).turned(angle);
}

// Both parts are marks, so the caller has to lay down a solid first. The positions are y values: a
// dot at 28 above a stem from 47 to 72 reads as an i, while a dot at 74 below one from 36 to 57
// gives an exclamation mark.
void draw_exclamation(Sheet& s, Colour colour, float stem_from, float stem_to, float dot) {
    s.mark(line({{50, stem_from}, {50, stem_to}}, 11), colour);
    s.mark(circle({50, dot}, 6.5f), colour);
}

}  // namespace

const Icon check{[](Sheet& s) { s.solid(line({{18, 53}, {40, 75}, {82, 27}}, 20), rgb(0x7ee044)); }};

const Icon close{[](Sheet& s) {
    s.solid(line({{23, 23}, {77, 77}}, 22), chalk);
    s.join(line({{77, 23}, {23, 77}}, 22));
}};

const Icon up{[](Sheet& s) { s.solid(arrowhead(0), chalk); }};
const Icon right{[](Sheet& s) { s.solid(arrowhead(90), chalk); }};
const Icon down{[](Sheet& s) { s.solid(arrowhead(180), chalk); }};
const Icon left{[](Sheet& s) { s.solid(arrowhead(270), chalk); }};

const Icon minus{[](Sheet& s) { s.solid(line({{21, 50}, {79, 50}}, 22), chalk); }};

const Icon plus{[](Sheet& s) {
    // The upright added next takes its colour from this bar, so minus has to end on a solid.
    minus.draw(s);
    s.join(line({{50, 21}, {50, 79}}, 22));
}};

const Icon play{[](Sheet& s) { s.solid(polygon({{29, 20}, {79, 50}, {29, 80}}, 7), chalk); }};

const Icon pause{[](Sheet& s) {
    for (const float x : {21, 57}) s.solid(box({x, 16}, {x + 22, 84}, 6), chalk);
}};

const Icon fast_forward{[](Sheet& s) {
    for (const float x : {53, 15}) s.solid(polygon({{x, 26}, {x + 34, 50}, {x, 74}}, 5), chalk);
}};

const Icon automatic{[](Sheet& s) {
    for (const float angle : {20, 200}) {
        s.solid(arc(middle, 29, -85, 25, 13).turned(angle), chalk);
        // The head points right at the top of the circle, so a further 25 degrees brings it to the
        // arc's end: 45 for the first arrow and 225 for the second.
        s.join(polygon({{50, 7}, {69, 23}, {50, 37}}, 1.5f).turned(angle + 25));
    }
}};

const Icon upgrade{[](Sheet& s) {
    s.solid(polygon(mirrored({{50, 11}, {15, 50}, {36, 50}, {36, 87}}), 3), rgb(0x7ee044));
    s.shine(line({{47, 23}, {31, 42}}, 5), 0.7f);
}};

const Icon info{[](Sheet& s) {
    s.solid(circle(middle, 41), palette::blue);
    draw_exclamation(s, chalk, 47, 72, 28);
}};

const Icon question{[](Sheet& s) {
    s.solid(circle(middle, 41), palette::blue);
    s.mark(curve({{36, 38}, {39, 24}, {63, 24}, {66, 43}, {50, 48}, {50, 57}}, 10), chalk);
    s.mark(circle({50, 74}, 6.5f), chalk);
}};

const Icon warning{[](Sheet& s) {
    s.solid(polygon({{50, 17}, {86, 80}, {14, 80}}, 7), palette::yellow);
    draw_exclamation(s, palette::black, 36, 57, 74);
}};

}  // namespace icons
