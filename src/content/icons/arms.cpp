/*
 * Draws the icons of weapons, armour and creatures as layers on a sheet whose picture area runs
 * from 0 to 100 with y downwards. Later layers cover earlier ones, so the order of calls is the
 * order of depth. Marks and shades are often larger than the part they colour and count on being
 * cut to what was drawn before, so they must directly follow it. Symmetric outlines list one half
 * and mirror it about x 50. A point given twice in a blob makes a sharp corner.
 */
#include "content/icons/icons.h"
#include "content/kit/palette.h"
#include "platform/widgets/sketch.h"

using namespace sketch;

namespace icons {
namespace {

// Upright, the tip at y -3 would leave the sheet; at 45 degrees it lands near (87, 13), so this is
// meant for slanted swords. Every piece takes the angle, even the shade, which would otherwise
// miss its half of the blade. The guard comes after blade and grip to hide where they meet.
void draw_sword(Sheet& s, float angle) {
    s.solid(polygon(mirrored({{50, -3}, {41, 10}, {42, 68}}), 0.5f).turned(angle), palette::silver);
    s.shade(box({50, -8}, {64, 70}).turned(angle), 0.2f);
    s.solid(line({{50, 72}, {50, 90}}, 9).turned(angle), palette::leather);
    s.solid(line({{33, 70}, {67, 70}}, 9).turned(angle), palette::gold);
    s.solid(circle({50, 94}, 6.5f).turned(angle), palette::gold);
}

// The doubled point at (14, 17) gives the shield its sharp upper corners; the others stay round.
Shape shield_outline() {
    return blob(mirrored({{50, 8}, {34, 17}, {14, 17}, {14, 17}, {13, 66}, {50, 93}}));
}

// The field is the same outline at 0.78 of the rim's size, so the border keeps its proportion at
// any scale. The shade comes last to darken the right half of both, and needs no scaling because
// its edge is the middle line.
void draw_shield(Sheet& s, Colour rim, Colour field, float scale = 1) {
    s.solid(shield_outline().scaled(scale), rim);
    s.mark(shield_outline().scaled(scale * 0.78f), field);
    s.shade(box({50, 0}, {100, 100}), 0.13f);
}

}  // namespace

const Icon sword{[](Sheet& s) { draw_sword(s, 45); }};

// The second sword is the one on top.
const Icon arena{[](Sheet& s) {
    draw_sword(s, -45);
    draw_sword(s, 45);
}};

const Icon shield{[](Sheet& s) {
    draw_shield(s, palette::silver, palette::friend_blue);
    s.solid(circle({50, 47}, 9), palette::gold);
}};

const Icon alliance{[](Sheet& s) {
    // Higher feathers reach further out: y 24, 38 and 52 put the tips at x 11, 14.5 and 18.
    // Joining the flipped copy makes left and right one layer.
    for (const float y : {24, 38, 52}) {
        const Shape feather = line({{34, y + 16}, {y / 4 + 5, y}}, 12);
        s.solid(feather, palette::white);
        s.join(feather.flipped());
    }
    // Drawn after the wings, to cover the feathers' inner ends at x 34.
    draw_shield(s, palette::gold, palette::friend_blue, 0.84f);
    s.mark(sketch::star({50, 48}, 16, 7, 5, 1), palette::white);
}};

// The bow is drawn upright and turned as a whole at the end, so the turn must stay last. The
// arrow's point at y -2 fits on the sheet only through that turn.
const Icon bow{[](Sheet& s) {
    s.solid(line({{10, 56}, {50, 72}, {90, 56}}, 2), palette::cream);
    s.solid(curve({{7, 56}, {16, 52}, {30, 26}, {70, 26}, {84, 52}, {93, 56}}, 9), palette::wood);
    s.solid(line({{50, 14}, {50, 88}}, 4.5f), palette::wood_light);
    s.solid(polygon(mirrored({{50, 74}, {42, 82}, {42, 96}, {50, 89}})), palette::red);
    s.solid(polygon({{50, -2}, {60, 17}, {40, 17}}, 1), palette::silver);
    s.turn(45);
}};

const Icon axe{[](Sheet& s) {
    s.solid(line({{50, 10}, {50, 94}}, 9), palette::wood);
    s.solid(blob({{62, 23},
                  {62, 23},
                  {42, 24},
                  {27, 10},
                  {27, 10},
                  {12, 34},
                  {27, 60},
                  {27, 60},
                  {42, 43},
                  {62, 43},
                  {62, 43}}),
            palette::steel);
    // This follows the cutting edge, through the same two corners as the blade.
    s.shine(curve({{27, 10}, {14, 34}, {27, 60}}, 13), 0.75f);
    s.turn(35);
}};

const Icon spear{[](Sheet& s) {
    s.solid(line({{50, 30}, {50, 102}}, 8), palette::wood);
    s.solid(polygon(mirrored({{50, -6}, {37, 24}, {47, 38}}), 1), palette::silver);
    // Shaded before the red binding is drawn, so that the binding keeps an even colour.
    s.shade(box({50, -10}, {70, 40}));
    s.solid(line({{43, 41}, {57, 41}}, 8), palette::red);
    s.turn(45);
}};

// The plume goes first so that the helmet covers its root. The gold band spans the whole sheet and
// is cut to the helmet; the two ink lines meet in a T for the visor.
const Icon helmet{[](Sheet& s) {
    s.solid(blob({{44, 30}, {40, 5}, {72, 4}, {88, 30}, {88, 30}, {64, 20}, {58, 32}}), palette::red);
    s.solid(blob(mirrored({{38, 21}, {18, 34}, {18, 84}, {18, 84}, {50, 93}})), palette::steel);
    s.shade(box({50, 0}, {100, 100}), 0.14f);
    s.mark(box({0, 44}, {100, 51}), palette::gold);
    s.ink(line({{30, 59}, {70, 59}}, 9));
    s.ink(line({{50, 60}, {50, 80}}, 9));
    s.shine(curve({{27, 39}, {31, 32}, {39, 29}}, 4.5f), 0.8f);
}};

const Icon skull{[](Sheet& s) {
    s.solid(oval({50, 43}, {38, 34}), palette::bone);
    // Joined rather than drawn as a new solid, so no outline parts jaw and cranium.
    s.join(box({30, 60}, {70, 91}, 8));
    for (const float x : {34, 66}) s.ink(oval({x, 48}, {10, 11}));
    s.ink(polygon({{50, 61}, {54, 69}, {46, 69}}, 1.5f));
    for (const float x : {43, 57}) s.ink(line({{x, 80}, {x, 92}}, 3.5f));
    s.shine(arc({50, 45}, 28, -55, -20, 5), 0.8f);
}};

const Icon flag{[](Sheet& s) {
    s.solid(blob({{24, 20},
                  {24, 20},
                  {44, 10},
                  {66, 26},
                  {90, 17},
                  {90, 17},
                  {79, 40},
                  {79, 40},
                  {90, 58},
                  {90, 58},
                  {66, 67},
                  {44, 51},
                  {24, 61},
                  {24, 61}}),
            palette::friend_blue);
    s.mark(sketch::star({51, 38}, 12, 5.5f, 5, 0.5f), palette::gold);
    // The pole runs from x 17 to 25 and so hides the edge of the cloth at 24.
    s.solid(line({{21, 16}, {21, 89}}, 8), palette::wood);
    s.solid(circle({21, 13}, 7), palette::gold);
}};

const Icon slime{[](Sheet& s) {
    s.solid(blob(mirrored({{50, 8}, {40, 24}, {14, 38}, {3, 86}, {40, 88}})), palette::red);
    for (const float x : {37, 63}) {
        s.ink(oval({x, 57}, {5.5f, 8}));
        s.shine(circle({x - 1.5f, 54}, 2.2f), 1);
    }
    // Angles count from the top, so 120 to 240 is an arc about the lowest point: a smile.
    s.ink(arc({50, 66}, 7, 120, 240, 3.5f));
    s.shine(curve({{21, 54}, {25, 42}, {35, 35}}, 6), 0.6f);
}};

// Horn and crest come before the head, which hides their roots. The doubled point at (66, 62) is
// the corner of the open mouth.
const Icon dragon{[](Sheet& s) {
    s.solid(polygon({{46, 32}, {12, 9}, {30, 42}}, 1.5f), palette::horn);
    s.solid(polygon({{30, 40}, {8, 44}, {20, 56}, {7, 68}, {19, 74}, {10, 88}, {34, 86}}, 1), palette::gold);
    s.solid(blob({{22, 91},
                  {22, 91},
                  {20, 40},
                  {50, 20},
                  {66, 38},
                  {94, 38},
                  {94, 62},
                  {66, 62},
                  {66, 62},
                  {84, 72},
                  {78, 80},
                  {52, 72},
                  {56, 91},
                  {56, 91}}),
            palette::red);
    s.mark(polygon({{46, 42}, {61, 47}, {50, 52}}, 2.5f), palette::yellow);
    s.ink(line({{53, 44}, {53, 51}}, 3.5f));
    s.ink(circle({83, 47}, 2.8f));
    s.ink(line({{50, 62}, {68, 62}}, 3));
}};

}  // namespace icons
