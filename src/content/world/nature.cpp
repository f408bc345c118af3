/*
 * Builds plants, rocks and landforms by joining simple solids, posing them about the origin and
 * returning them by value. Variation comes from `noise` of the seed, where a different second
 * number gives an independent draw for height, colour or heading. In the trees, leaves get their
 * sway before the trunk is added, so the trunk stays still, and the turn comes last, so that all
 * parts turn as one. Compound plants and clusters give their members seed, seed + 1 and so on, to
 * make them differ.
 */
#include "content/world/nature.h"

#include "content/kit/solids.h"

namespace kit {
namespace {

constexpr float leaf_sway = 0.35f;

// In degrees: noise of -1..1 covers the full turn. The number 91 keeps the heading apart from the
// other draws on the same seed.
float any_yaw(int seed) {
    return 180 * noise(seed, 91);
}

// Both end faces are left out, so whatever sits on the trunk must cover its top. The oak's trunk
// ends at 1.7, while its main crown reaches down to about 2.35 - 1.1 = 1.25.
Shape trunk(float radius, float height, Colour colour = palette::bark) {
    return prism(5, radius, radius * 0.6f, height, colour).without_faces(axis_y).without_faces(-axis_y);
}

/// A lump of leaves, lit from above.
Shape foliage(Vec3 radii, Colour leaves, int seed) {
    return blob(radii, leaves, 0, 0.14f, seed).graded(leaves.shaded(0.8f), leaves.mixed(palette::leaf_light, 0.3f));
}

/// A point in a disc, for spreading the members of a clump.
Vec3 spread(int index, int seed, float radius) {
    // Doubling the seed gives x and z their own draws and keeps neighbouring seeds apart: seed 3
    // uses 6 and 7, seed 4 uses 8 and 9.
    return Vec3{noise(index, seed * 2), 0, noise(index, seed * 2 + 1)} * radius;
}

}  // namespace

Shape oak(int seed, Colour leaves) {
    const Shape crown = foliage({1.25f, 1.1f, 1.25f}, leaves, seed).at(0, 2.35f, 0) +
                        foliage({0.85f, 0.7f, 0.85f}, leaves.shaded(0.94f), seed + 1).at(0.8f, 1.7f, 0.2f) +
                        foliage({0.75f, 0.65f, 0.75f}, leaves.shaded(1.05f), seed + 2).at(-0.7f, 1.85f, -0.35f);
    // The lean tilts trunk and crown together, and comes before the turn so that oaks lean in
    // different directions.
    return (trunk(0.3f, 1.7f) + crown.swaying(leaf_sway)).leaning(0.2f * noise(seed), 0).yawed(any_yaw(seed));
}

Shape pine(int seed, bool snowy) {
    const Colour needles = palette::pine.mixed(palette::leaf_dark, 0.5f + 0.5f * noise(seed, 3));
    Shape boughs;
    for (int tier = 0; tier < 3; ++tier) {
        const Colour tip = snowy ? palette::snow : needles.mixed(palette::leaf, 0.25f + 0.15f * tier);
        // Tiers overlap to leave no gap: the lowest spans 0.65 to 2.3, the next starts at 1.53 and
        // the last at 2.41, ending at 3.86. The 25 degree steps keep the corners of the six-sided
        // cones from lining up.
        boughs += cone(6, 1.15f - 0.28f * tier, 1.65f - 0.1f * tier, needles)
                      .graded(needles.shaded(0.88f), tip)
                      .yawed(25.f * tier)
                      .at(0, 0.65f + 0.88f * tier, 0);
    }
    return (trunk(0.22f, 0.8f) + boughs.jittered(0.07f, seed).swaying(leaf_sway)).yawed(any_yaw(seed));
}

Shape poplar(int seed, Colour leaves) {
    const Shape crown = foliage({0.75f, 1.55f, 0.75f}, leaves, seed).at(0, 2.4f, 0);
    return (trunk(0.17f, 1.3f, palette::cream) + crown.swaying(leaf_sway)).yawed(any_yaw(seed));
}

Shape fruit_tree(int seed, Colour fruit) {
    // The rings lie close to the crown's surface, so the fruit shows through the leaves. It joins
    // the crown before the sway is set and so moves with it.
    const Shape crop = gem(0.13f, 0.24f, fruit).ring(5, 0.92f).at(0, 1.65f, 0) +
                       gem(0.13f, 0.24f, fruit).ring(3, 0.7f).yawed(30).at(0, 2.25f, 0);
    const Shape crown = foliage({1.05f, 0.9f, 1.05f}, palette::leaf, seed).at(0, 1.75f, 0) + crop;
    return (trunk(0.2f, 1.2f) + crown.swaying(leaf_sway)).yawed(any_yaw(seed));
}

Shape palm(int seed) {
    const Vec3 top{0.7f, 3, 0};
    const Shape frond =
        sheet({{0, 0, 0}, {0.35f, 0.25f, 0.8f}, {0, -0.45f, 1.7f}, {-0.35f, 0.25f, 0.8f}}, palette::leaf);
    const Shape stem = tube(5, {{{}, 0.2f}, {{0.15f, 1.5f, 0}, 0.15f}, {top, 0.11f}}, palette::wood);
    // `top` ends the stem, carries the fronds and is the point they sway from; these must agree,
    // or the fronds would part from the stem.
    return (stem + frond.ring(6).mottled(0.1f, seed).at(top).swaying_from(top, 0.7f)).yawed(any_yaw(seed));
}

Shape dead_tree(int seed) {
    const Colour wood = palette::basalt.mixed(palette::bark, 0.3f);
    // Both branches start on the trunk's centre line or close to it, which hides their open ends,
    // and a last radius of 0 closes each tip.
    const Shape tree =
        tube(4, {{{}, 0.3f}, {{0.15f, 1.1f, 0}, 0.19f}, {{-0.1f, 2, 0.1f}, 0.12f}, {{0.25f, 3, 0}, 0}}, wood) +
        tube(3, {{{0.1f, 1.1f, 0}, 0.14f}, {{0.85f, 1.6f, 0.1f}, 0.09f}, {{1, 2.4f, 0}, 0}}, wood) +
        tube(3, {{{0, 1.6f, 0}, 0.11f}, {{-0.7f, 1.9f, -0.2f}, 0.07f}, {{-1, 2.6f, 0}, 0}}, wood);
    return tree.yawed(any_yaw(seed));
}

Shape far_tree(int seed, Colour leaves) {
    // Brightness varies by up to 15% and height from 2.6 to 4.6, enough to break up a row of equal
    // cones.
    const Colour colour = leaves.shaded(1 + 0.15f * noise(seed, 5));
    return cone(5, 1.2f, 3.6f + noise(seed), colour).without_faces(-axis_y).yawed(any_yaw(seed));
}

Shape stump(int seed) {
    return prism(6, 0.36f, 0.26f, 0.35f, palette::bark).topped(palette::wood_light, 0.9f).yawed(any_yaw(seed));
}

Shape bush(int seed, Colour leaves) {
    // Both lumps reach below the ground, the larger to about 0.28 - 0.45 = -0.17, so that no gap
    // shows under the bush.
    const Shape lumps = foliage({0.55f, 0.45f, 0.55f}, leaves, seed).at(0, 0.28f, 0) +
                        foliage({0.38f, 0.32f, 0.38f}, leaves.shaded(1.08f), seed + 1).at(0.5f, 0.18f, 0.1f);
    return lumps.swaying(0.15f).yawed(any_yaw(seed));
}

Shape flowering_bush(int seed, Colour blossom) {
    const Shape bloom = gem(0.09f, 0.1f, blossom, 3);
    return bush(seed, palette::leaf_dark) + bloom.ring(4, 0.43f).at(0, 0.5f, 0) + bloom.at(0.05f, 0.72f, 0);
}

Shape grass_tuft(int seed, Colour colour) {
    Shape tuft;
    for (int index = 0; index < 3; ++index) {
        const float height = 0.24f + 0.08f * noise(index, seed);
        tuft += sheet({{-0.05f, 0, 0.03f}, {0.05f, 0, 0.03f}, {0, height, 0.14f}}, colour).yawed(120.f * index);
    }
    return tuft.graded(colour, colour.mixed(palette::grass_light, 0.8f)).swaying(0.4f).yawed(any_yaw(seed));
}

Shape flower(int seed, Colour petals) {
    const float height = 0.2f + 0.06f * noise(seed, 7);
    const Shape stem = sheet({{-0.02f, 0, 0}, {0.02f, 0, 0}, {0, height, 0}}, palette::leaf_dark);
    // Yellow petals get an orange heart, which would otherwise vanish into them.
    const Colour heart = petals == palette::yellow ? palette::orange : palette::yellow;
    const Shape head = disc(5, 0.095f, petals) + disc(3, 0.045f, heart).at(0, 0.01f, 0);
    // The head is tilted before it is raised, so it turns about its own centre and stays on the
    // stem's tip.
    return (stem + head.pitched(15).at(0, height, 0)).swaying(0.3f).yawed(any_yaw(seed));
}

Shape flower_patch(int seed, Colour petals, int count, float radius) {
    Shape patch = grass_tuft(seed);
    for (int index = 0; index < count; ++index) patch += flower(seed + index, petals).at(spread(index, seed, radius));
    return patch;
}

Shape toadstool(int seed) {
    const Shape one = trunk(0.07f, 0.18f, palette::cream) + cone(6, 0.19f, 0.13f, palette::red).at(0, 0.16f, 0);
    // The smaller one is scaled before it is moved, so its offset is not shrunk as well.
    return (one + one.scaled(0.6f).at(0.22f, 0, 0.1f)).yawed(any_yaw(seed));
}

Shape reeds(int seed) {
    Shape clump = grass_tuft(seed, palette::leaf_dark).scaled(1.6f, 2.6f, 1.6f);
    for (int index = 0; index < 3; ++index) {
        const Shape cattail =
            cone(3, 0.025f, 0.8f, palette::moss) + gem(0.05f, 0.26f, palette::brown, 3).at(0, 0.72f, 0);
        clump += cattail.swaying(0.5f).at(spread(index, seed, 0.2f));
    }
    return clump;
}

Shape boulder(int seed, float radius, Colour colour) {
    // Half the height is 0.6 to 0.9 of the radius and the centre is raised by 0.3, so the lowest
    // 0.3 to 0.6 of a radius lies buried.
    const Vec3 radii = radius * Vec3{1.1f, 0.75f + 0.15f * noise(seed, 2), 0.9f};
    return blob(radii, colour, 0, 0.2f, seed)
        .graded(colour.shaded(0.8f), colour.shaded(1.12f))
        .at(0, radius * 0.3f, 0)
        .yawed(any_yaw(seed));
}

Shape rock_cluster(int seed, float radius, Colour colour) {
    return (boulder(seed, radius, colour) + boulder(seed + 1, radius * 0.55f, colour).at(radius, 0, radius * 0.4f) +
            boulder(seed + 2, radius * 0.3f, colour).at(-radius * 0.7f, 0, radius * 0.9f))
        .yawed(any_yaw(seed));
}

Shape crag(int seed, float radius, float height, Colour colour, Colour top) {
    // The ledge falls at 0.35 to 0.65 of the height. The next ring is 0.3 below the top, so
    // heights above about 0.86 keep the rings in rising order for any seed.
    const float ledge = height * (0.5f + 0.15f * noise(seed, 4));
    return lathe(6,
                 {{radius * 1.15f, 0, colour.shaded(0.86f)},
                  {radius * 0.95f, ledge, colour},
                  {radius * 0.85f, height - 0.3f, top.shaded(0.85f)},
                  {radius * 0.72f, height, top}},
                 colour)
        .without_faces(-axis_y)
        .jittered(std::min(radius * 0.13f, 0.25f), seed)
        .yawed(any_yaw(seed));
}

Shape hill(int seed, float radius, float height, Colour colour) {
    // The profile is drawn at radius 1 and height 1 and jittered before scaling, so the roughness
    // grows with the hill. Its foot dips below the origin: at height 5 it reaches about -0.3.
    return lathe(11,
                 {{1.08f, -0.06f, palette::sand},
                  {0.95f, 0.05f, palette::rock},
                  {0.87f, 0.28f, colour},
                  {0.66f, 0.62f, colour.shaded(1.05f)},
                  {0.35f, 0.9f},
                  {0, 1}},
                 colour)
        .without_faces(-axis_y)
        .jittered(0.055f, seed)
        .scaled(radius, height, radius)
        .mottled(0.04f, seed)
        .yawed(any_yaw(seed));
}

Shape mountain(int seed, float radius, float height, Colour colour, Colour cap) {
    const Colour foot = colour.mixed(palette::pine, 0.6f);
    return lathe(9, {{1, -0.1f, foot}, {0.7f, 0.22f, colour}, {0.46f, 0.5f}, {0.24f, 0.74f}, {0, 1}}, colour)
        .without_faces(-axis_y)
        .jittered(0.085f, seed)
        .painted([&](Vec3 centre, Vec3 normal, Colour old) { return centre.y + 0.12f * normal.x > 0.66f ? cap : old; })
        .scaled(radius, height, radius)
        .yawed(any_yaw(seed));
}

Shape ground_patch(int seed, Vec2 radii, Colour colour) {
    constexpr int corners = 11;
    const auto rim = [&](int corner) {
        const float angle = 2 * pi * corner / corners;
        // The remainder gives the last corner the noise of the first, which closes the rim.
        // Corners lie at 0.72 to 1 of the radii.
        return Vec3{std::sin(angle) * radii.x, 0, std::cos(angle) * radii.y} *
               (0.86f + 0.14f * noise(corner % corners, seed));
    };
    Shape patch;
    // Corners run from +z towards +x, the winding that makes the faces look up.
    for (int corner = 0; corner < corners; ++corner) patch.add_triangle({}, rim(corner), rim(corner + 1), colour);
    return patch;
}

}  // namespace kit
