/*
 * Builds the furniture of streets, market and camps out of the kit's basic solids. Every function
 * returns a fresh shape around its own origin, except bunting, which hangs between the two points
 * it is given. Callers choose the place, turn and scale, and the stall also takes the ware it
 * should display.
 */
#include "content/world/furniture.h"

#include <array>

#include "content/kit/buildings.h"
#include "content/kit/gear.h"
#include "content/kit/kit.h"
#include "content/kit/props.h"
#include "content/world/nature.h"

namespace kit {

Shape bench() {
    // The planks are turned to run along x, and the two legs stand 0.35 to either side of the
    // middle.
    return planks({0.34f, 0.06f, 1}, palette::wood_light).yawed(90).at(0, 0.24f, 0) +
           block({0.1f, 0.24f, 0.3f}, palette::wood_dark).row(2, {0.7f, 0, 0});
}

Shape lamp_post() {
    return prism(5, 0.09f, 0.05f, 1.6f, palette::iron_dark) + lantern(0.38f).at(0, 1.6f, 0);
}

Shape bunting(Vec3 from, Vec3 to) {
    constexpr std::array colours{palette::friend_blue, palette::white, palette::gold};
    constexpr int flags = 9;
    // Gives a point on the sagging line. The dip is zero at both ends, so the line meets its
    // posts, and deepest at the middle: 1.6 * 0.5 * 0.5 = 0.4.
    const auto peg = [&](float share) { return blend(from, to, share) - axis_y * (1.6f * share * (1 - share)); };
    Shape line;
    for (int index = 0; index < flags; ++index) {
        // A flag's right peg is the next one's left, so the nine flags hang edge to edge and leave
        // no bare line.
        const Vec3 left = peg(float(index) / flags), right = peg(float(index + 1) / flags);
        line += sheet({left, right, blend(left, right, 0.5f) - axis_y * 0.38f}, colours[index % colours.size()])
                    .swaying_from(left, 0.5f);
    }
    return line;
}

Shape anvil() {
    return stump(1).scaled(0.9f) +
           extrude({{-0.16f, 0}, {0.16f, 0}, {0.1f, 0.1f}, {0.38f, 0.24f}, {-0.24f, 0.24f}, {-0.1f, 0.1f}}, 0.2f,
                   palette::iron)
               .at(0, 0.3f, 0);
}

/// The awning is high and short, so that whoever stands behind the counter can be seen from above.
Shape stall(Colour stripe, const Shape& ware) {
    // The back posts are 0.4 taller than the front ones, to follow the slope of the awning.
    const Shape posts = (beam({0.8f, 0, -1.2f}, {0.8f, 2.15f, -1.2f}, 0.08f, palette::wood_dark) +
                         beam({0.8f, 0, 0}, {0.8f, 1.75f, 0}, 0.08f, palette::wood_dark))
                            .mirrored();
    // Four across and two deep make eight copies of the ware. A ware should be modest in size: its
    // copies are only 0.36 and 0.22 apart.
    const Shape wares = ware.row(4, {0.36f, 0, 0}).row(2, {0, 0, 0.22f}).jittered(0.015f).at(0, 0.53f, 0.22f);
    return posts + block({1.6f, 0.38f, 0.5f}, palette::wood).at(0, 0, 0.22f) +
           block({1.72f, 0.08f, 0.62f}, stripe).at(0, 0.38f, 0.22f) + wares +
           awning(1.8f, 1.3f, stripe).at(0, 2.2f, -1.25f);
}

Shape pumpkin(int seed) {
    return (ball(0.22f, palette::orange, 6).scaled(1, 0.75f, 1).at(0, 0.14f, 0) +
            cone(3, 0.04f, 0.4f, palette::leaf_dark))
        .scaled(1 + 0.25f * noise(seed));
}

Shape tent(Colour stripe) {
    const Shape canvas = lathe(10, {{1.05f, 0}, {0.95f, 0.8f}, {1.08f, 0.8f}, {0, 1.75f}}, palette::white)
                             .painted([&](Vec3 centre, Vec3, Colour white) {
                                 // Ten bands of 36 degrees alternate around the tent; an even
                                 // count lets the stripes close up. Adding 360 keeps negative yaws
                                 // from rounding towards zero, which would make one band double,
                                 // and 18 centres a band on yaw 0. Yaw 0 gives 10 and stays white,
                                 // while yaw 40 gives 11 and is striped.
                                 return int((yaw_towards({}, centre) + 378) / 36) % 2 ? stripe : white;
                             });
    // The wall leans in by 0.1 over its height of 0.8, about 7 degrees, so the doorway is tilted
    // to lie along it.
    return canvas + decal({{-0.28f, 0}, {0.28f, 0}, {0, 0.78f}}, palette::friend_dark).pitched(-7).at(0, 0, 1.02f) +
           flag(0.7f, palette::gold).at(0, 1.7f, 0);
}

Shape spear_rack() {
    return beam({-0.6f, 0.6f, 0}, {0.6f, 0.6f, 0}, 0.07f, palette::wood_dark) +
           block({0.08f, 0.7f, 0.08f}, palette::wood_dark).row(2, {1.2f, 0, 0}) +
           spear(1).row(3, {0.3f, 0, 0}).at(0, 0.35f, 0.07f) + shield(1).pitched(-15).at(0.75f, 0.25f, 0.2f);
}

Shape camp_fire() {
    return boulder(1, 0.12f).ring(7, 0.38f) + cut_log(0.5f, 0.06f).pitched(-25).ring(3, 0.08f).at(0, 0.1f, 0) +
           flame(0.5f).at(0, 0.08f, 0).swaying();
}

Shape supplies() {
    // The smaller crate is raised by the larger one's size so that it rests on top.
    return crate(0.6f) + crate(0.45f).yawed(20).at(0, 0.6f, 0) + barrel().at(0.7f, 0, 0.1f) + sack().at(0.3f, 0, 0.6f) +
           barrel(0.5f).at(-0.6f, 0, -0.2f);
}

}  // namespace kit
