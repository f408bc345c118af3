/*
 * Furnishes the yard behind the castle wall: trodden earth and stones first, then rocks at the
 * wall's ends, then the camp's tents, stores and flags at fixed places. Positions are field
 * coordinates, with the yard at negative z. The walk along x 12 is shared knowledge: paving, tufts
 * and flags are all arranged around it.
 */
#include "content/kit/buildings.h"
#include "content/kit/gear.h"
#include "content/kit/props.h"
#include "content/world/furniture.h"
#include "content/world/nature.h"
#include "content/world/scenery.h"
#include "content/world/terrain.h"

using namespace kit;
using namespace layout;

namespace {

void add_paving(Scenery& scenery) {
    constexpr Colour earth = palette::dirt.mixed(palette::sand, 0.4f);
    const std::array apron{on_field(3, -3.2f), on_field(21, -3.2f)};
    const std::array to_the_keep{on_field(12, -10), on_field(9, -11.4f), on_field(5.6f, -11.5f)};
    scenery.spread(trodden_path(apron, 3.6f, earth.mixed(palette::grass, 0.45f)).at(0, 0.003f, 0));
    scenery.spread(trodden_path(apron, 2.9f, earth).at(0, 0.009f, 0) +
                   trodden_path(to_the_keep, 1.8f, earth).at(0, 0.009f, 0));
    // Odd seeds pave the strip along the wall and even ones the walk at x 12. Stones start at
    // 0.016, above the earth at 0.009, and rise by 0.0001 a seed so that overlapping ones do not
    // flicker.
    for (int seed = 0; seed < 110; ++seed) {
        const Vec3 place = seed % 2 ? on_field(12 + 8.5f * noise(seed, 1), -3.4f + noise(seed, 2))
                                    : on_field(12 + 0.7f * noise(seed, 1), -8.5f + 4 * noise(seed, 2));
        const Colour stone = palette::stone_light.mixed(earth, 0.3f + 0.25f * noise(seed, 3));
        scenery.put(disc(5, 0.26f + 0.08f * noise(seed, 4), stone).yawed(seed * 47.f),
                    place + axis_y * (0.016f + seed * 1e-4f));
    }
    for (int seed = 0; seed < 60; ++seed) {
        const Vec3 place = on_field(13 + 9.5f * noise(seed, 5), -7 + 1.6f * noise(seed, 6));
        // Plants that fall within 1.6 of the walk's middle are dropped, not moved, so fewer than
        // 60 may grow.
        if (std::abs(place.x - 12) > 1.6f)
            scenery.put(seed % 4 ? grass_tuft(seed) : flower_patch(seed, palette::white, 3), place);
    }
}

/// Rocks close the gaps at the wall's two ends. Those to the east stay low, for the side camera's sake.
void add_flanks(Scenery& scenery) {
    for (int seed = 0; seed < 9; ++seed) {
        const Vec3 east = on_field(25 + 1.5f * seed, wall.z - 0.6f + 0.7f * noise(seed));
        // Sinking the rocks hides their lower rims where the ground is uneven.
        scenery.put(crag(seed, 1.15f, 1.7f + 0.4f * noise(seed, 1)) + bush(seed).at(0.5f, 0.2f, 1.4f),
                    east - axis_y * 0.2f);
        // The four western rocks shrink by 0.3 as they leave the wall. Their seeds start at 9 so
        // that they do not repeat the eastern shapes.
        if (seed < 4)
            scenery.put(crag(seed + 9, 1.1f, 2.6f - 0.3f * seed),
                        on_field(-0.8f - 1.5f * seed, wall.z - 0.8f) - axis_y * 0.4f);
    }
}

}  // namespace

void add_castle_yard(Scenery& scenery) {
    add_paving(scenery);
    add_flanks(scenery);
    scenery.put(tent(palette::friend_blue).yawed(70), on_field(8, -8.2f));
    scenery.put(tent(palette::friend_light).scaled(0.85f).yawed(80), on_field(3.6f, -6.3f));
    scenery.put(tent(palette::friend_blue).scaled(0.85f).yawed(40), on_field(15.6f, -9.4f));
    scenery.put(spear_rack().yawed(90), on_field(9.9f, -6));
    scenery.put(camp_fire() + cut_log(1, 0.14f).at(-0.95f, 0.13f, 0), on_field(16.4f, -6.6f));
    scenery.put(supplies().yawed(80), on_field(19.6f, -5.9f));
    scenery.put(supplies().yawed(200), on_field(6, -5.7f));
    // A row is centred on its place, so the flags stand 1.45 to either side of the walk, in two
    // pairs.
    for (const float z : {-7.5f, -12.5f})
        scenery.put(flag(2.4f, palette::friend_blue).yawed(-90).row(2, {2.9f, 0, 0}), on_field(12, z));
}
