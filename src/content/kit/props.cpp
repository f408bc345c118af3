/*
 * Assembles small props from the basic solids and the operations of `Shape`. Many are modelled at
 * a height or radius of 1 and scaled as the last step, so the numbers in their profiles are shares
 * of the final size. Colours, glow and sway are set on the single parts before these are joined,
 * which confines each effect to its part. Irregularities come from `noise`, so the same arguments
 * give the same prop again.
 */
#include "content/kit/props.h"

#include "content/kit/spacing.h"

namespace kit {

Shape banner(float width, float height, Colour cloth, Colour emblem) {
    const float half = width / 2;
    const Outline outline = symmetric({{half, 0}, {half, -height * 0.8f}, {0, -height}});
    // The full outline in the emblem's colour shows around the smaller field as a border. The
    // steps of 0.012 in z keep the three layers from flickering through one another.
    const Shape field = decal(outline, cloth).scaled(0.84f, 0.95f, 1).at(0, 0, 0.012f);
    const Shape device = decal(star_outline(4, half * 0.62f, half * 0.24f), emblem).at(0, -height * 0.42f, 0.024f);
    const Shape rod = limb({-half * 1.2f, 0, 0}, {half * 1.2f, 0, 0}, 0.035f, 0.035f, palette::wood_dark, 4);
    // The rod is added outside the brackets and so does not sway. The cloth is mirrored first,
    // which makes both sides move alike.
    return rod + (decal(outline, emblem) + field + device).mirrored_z().swaying_from({}, 0.3f);
}

Shape flag(float height, Colour cloth) {
    // The cloth grows with the pole only within limits: a pole of 1 scales it by 0.5, one of 2 or
    // more by 1, and one below 0.8 by 0.4.
    const float size = std::clamp(height * 0.5f, 0.4f, 1.f);
    const Shape pennant = sheet({{0.5f, -0.06f, 0.08f}, {0, 0, 0}, {0, -0.56f, 0}, {0.5f, -0.56f, 0.08f}}, cloth) +
                          sheet({{0.85f, -0.32f, 0},
                                 {1.2f, -0.1f, -0.05f},
                                 {0.5f, -0.06f, 0.08f},
                                 {0.5f, -0.56f, 0.08f},
                                 {1.2f, -0.56f, -0.05f}},
                                cloth.shaded(0.92f));
    return prism(4, 0.04f, 0.028f, height, palette::wood_dark) +
           gem(0.055f, 0.14f, palette::gold).at(0, height + 0.03f, 0) +
           pennant.swaying_from({0, -0.28f, 0}).scaled(size).at(0, height - 0.05f, 0);
}

Shape awning(float width, float depth, Colour stripe, Colour ground) {
    // The count is odd, so both outer strips have the `stripe` colour. A width of 2 gives 3 * 2 +
    // 1 = 7 strips, and even the narrowest awning gets 3.
    const int count = std::max(1, int(width / 0.6f)) * 2 + 1;
    const float half = width / count / 2, drop = -depth * 0.35f;
    const Shape strip =
        sheet({{-half, 0, 0}, {half, 0, 0}, {half, drop, depth}, {-half, drop, depth}}, stripe) +
        decal(symmetric({{half, 0}, {half, -0.1f}, {0, -0.18f}}), stripe).two_sided().at(0, drop, depth);
    Shape shape;
    for (int index = 0; index < count; ++index) {
        // Strip centres lie two halves apart around x = 0. With 7 strips the first sits at -6
        // halves, which puts its outer edge exactly at -width / 2.
        shape += strip.coloured(index % 2 ? ground : stripe).at((2 * index + 1 - count) * half, 0, 0);
    }
    return shape;
}

Shape wheel(float radius, Colour wood, Colour tyre) {
    // The wheel is still lying flat around the y axis here. Faces that look away from the axle
    // have a normal along their own centre and pass 0.5; the inner faces come out negative and the
    // flat sides near zero.
    const Shape rim = hoop(10, 0.88f, 0.24f, wood).painted([&](Vec3 centre, Vec3 normal, Colour old) {
        return dot(normal, centre) > 0.5f ? tyre : old;
    });
    const Shape spoke = box({0.13f, 0.12f, 1.6f}, wood.shaded(1.12f));
    const Shape hub = cylinder(6, 0.22f, 0.38f, tyre).at(0, -0.19f, 0);
    // Each spoke runs right through the hub, so three of them make six arms. The roll comes after
    // the painting and lays the axle along x.
    return (rim + spoke + spoke.yawed(60) + spoke.yawed(120) + hub).rolled(90).scaled(radius);
}

Shape barrel(float height, Colour wood) {
    // The last ring lies lower than the one before and further in, which sinks the lid below the
    // rim.
    const std::vector<Ring> profile{{0.33f, 0},    {0.39f, 0.18f, palette::iron_dark}, {0.41f, 0.27f, wood},
                                    {0.43f, 0.5f}, {0.41f, 0.73f, palette::iron_dark}, {0.39f, 0.82f, wood},
                                    {0.33f, 1},    {0.27f, 0.96f, wood.shaded(1.15f)}};
    return lathe(8, profile, wood).without_faces(-axis_y).scaled(height);
}

Shape crate(float size, Colour wood) {
    const Colour batten = wood.shaded(0.76f);
    const Shape post = block({0.14f, 0.99f, 0.14f}, batten).at(0.44f, 0, 0.44f);
    // The ends of the rails are inside the corner posts, from 0.37 to 0.51, so their end faces
    // would never be seen. One post and one side are enough, as `ring(4)` repeats them around the
    // crate.
    const Shape rails =
        box({0.86f, 0.14f, 0.1f}, batten).row(2, {0, 0.86f, 0}).without_faces(axis_x).without_faces(-axis_x);
    const Shape brace = decal(1.1f, 0.13f, batten).rolled(45).at(0, 0, 0.03f);
    return (block({0.92f, 0.96f, 0.92f}, wood) + (post + (rails + brace).at(0, 0.5f, 0.45f)).ring(4))
        .without_faces(-axis_y)
        .scaled(size);
}

Shape sack(float height, Colour cloth) {
    const std::vector<Ring> profile{
        {0.32f, 0}, {0.45f, 0.25f}, {0.38f, 0.6f}, {0.14f, 0.78f, palette::leather_dark}, {0.13f, 0.84f, cloth},
        {0.24f, 1}};
    return lathe(6, profile, cloth).jittered(0.025f).scaled(height);
}

Shape bucket(float height, Colour contents) {
    const std::vector<Ring> profile{{0.4f, 0}, {0.52f, 0.75f, palette::iron}, {0.55f, 1}, {0.45f, 0.9f, contents}};
    return lathe(6, profile, palette::wood).scaled(height);
}

// Models half the log upright, then lays it along z and mirrors it. `topped` and `without_faces`
// must come before the pitch, while the cut end still looks up; the dropped face would lie hidden
// in the middle.
Shape cut_log(float length, float radius) {
    return cylinder(6, radius, length / 2, palette::bark)
        .topped(palette::wood_light)
        .without_faces(-axis_y)
        .pitched(90)
        .mirrored_z();
}

Shape fence(Vec3 from, Vec3 to, Colour wood, float height) {
    const int spans = count_of(distance(from, to), height * 2);
    const auto post_at = [&](int index) { return blend(from, to, float(index) / spans); };
    Shape shape;
    for (int index = 0; index <= spans; ++index) {
        const Shape post = lathe(4, {{0.075f, 0}, {0.075f, height - 0.06f}, {0, height}}, wood.shaded(0.85f));
        shape += post.turned({4 * noise(index), yaw_towards(from, to), 4 * noise(index, 1)}).at(post_at(index));
        if (index == spans) break;
        for (const float level : {0.34f, 0.7f}) {
            // The height depends on the post alone, so two rails that meet at a post end at the
            // same point.
            const auto peg = [&](int post) {
                return post_at(post) + axis_y * height * (level + 0.04f * noise(post, 2));
            };
            shape += beam(peg(index), peg(index + 1), 0.06f, wood);
        }
    }
    return shape;
}

Shape palisade(Vec3 from, Vec3 to, float height, Colour wood) {
    constexpr float radius = 0.16f;
    // Stakes stand about 0.27 apart but are 0.32 thick, so in a long row they overlap and leave no
    // gaps. A length of 3 gives 11 gaps and 12 stakes.
    const int gaps = std::max(1, int(distance(from, to) / (radius * 1.7f)));
    // The two rails run at half height, one radius to either side of the row. `from` and `to` must
    // differ in x or z, or the cross product has no direction.
    Shape shape = beam(from + axis_y * height * 0.5f, to + axis_y * height * 0.5f, 0.1f, palette::wood_dark)
                      .row(2, normalised(cross(to - from, axis_y)) * radius * 2.f);
    for (int index = 0; index <= gaps; ++index) {
        const float top = height * (1 + 0.1f * noise(index));
        const Shape stake = lathe(5, {{radius, 0}, {radius, top - 0.3f, palette::wood_light}, {0, top}},
                                  wood.shaded(1 + 0.1f * noise(index, 1)));
        shape += stake.without_faces(-axis_y)
                     .turned({3 * noise(index, 2), index * 50.f, 0})
                     .at(blend(from, to, float(index) / gaps));
    }
    return shape;
}

Shape ladder(float height, Colour wood) {
    constexpr float rung_gap = 0.26f;
    // A height of 1 gives 3 rungs, at 0.24, 0.5 and 0.76. Below 0.26 there are none.
    return block({0.06f, height, 0.07f}, wood.shaded(0.85f)).at(0.19f, 0, 0).mirrored() +
           box({0.38f, 0.045f, 0.045f}, wood).row(int(height / rung_gap), {0, rung_gap, 0}).at(0, height / 2, 0);
}

Shape flame(float height, Colour edge, Colour core) {
    const Shape tongue =
        lathe(5, {{0.12f, 0}, {0.3f, 0.26f}, {0.15f, 0.62f}, {0, 1}}, edge).jittered(0.04f).graded(core, edge);
    // Tongue and licks are graded before they are joined, so each runs through the whole gradient
    // over its own height.
    const Shape lick = gem(0.14f, 0.6f, edge, 3).graded(core, edge).pitched(20).ring(3, 0.2f).at(0, 0.34f, 0);
    return (tongue + lick).scaled(height).glowing().swaying(0.5f);
}

Shape torch(float height) {
    // The flame keeps its size and stands on top of the pole, so a torch reaches 0.34 above
    // `height`.
    return prism(4, 0.035f, 0.045f, height, palette::wood_dark) +
           prism(5, 0.05f, 0.11f, 0.12f, palette::iron_dark).at(0, height - 0.08f, 0) + flame(0.34f).at(0, height, 0);
}

Shape lantern(float height, Colour light) {
    return (cylinder(4, 0.36f, 0.08f, palette::iron_dark) +
            prism(4, 0.28f, 0.38f, 0.56f, light).glowing().at(0, 0.08f, 0) +
            cone(4, 0.52f, 0.36f, palette::iron_dark).at(0, 0.64f, 0))
        .scaled(height);
}

Shape crystals(float height, Colour colour, int seed) {
    constexpr int small_ones = 3;
    const Shape shard = lathe(5, {{0.12f, 0}, {0.19f, 0.7f}, {0, 1}}, colour)
                            .without_faces(-axis_y)
                            .graded(colour.shaded(0.8f), colour.mixed(palette::white, 0.5f));
    Shape cluster = shard.pitched(5 * noise(seed));
    for (int index = 0; index < small_ones; ++index) {
        // The yaw offset depends on the seed alone, which turns the three small shards together
        // and keeps them 120 degrees apart. Their sizes vary between 0.43 and 0.67 of the large
        // one.
        cluster += shard.scaled(0.55f + 0.12f * noise(index, seed))
                       .pitched(32)
                       .at(0, 0, 0.1f)
                       .yawed(120.f * index + 40 * noise(seed, 1));
    }
    return cluster.scaled(height).glowing(0.45f);
}

}  // namespace kit
