/*
 * Builds roofs, boards, doors, windows and half-timbered walls out of boxes, decals and lathed
 * rings, and puts them together as a whole cottage. Parts are modelled about their own origin,
 * then moved, turned and mirrored into place; mirroring keeps the original and adds its
 * reflection. Small differences in colour and position come from noise on an index and a seed.
 */
#include "content/kit/buildings.h"
#include "content/kit/spacing.h"

namespace kit {
namespace {

constexpr float eaves = 0.24f;
constexpr float timber_width = 0.11f;

/// Overlapping rows of tiles that run down along +z from a ridge on the x axis.
Shape tiled_slope(float width, float length, Colour tiles, int seed) {
    const int rows = std::max(2, count_of(length, 0.42f)), columns = count_of(width, 0.62f);
    const Vec3 size{width / columns, 0.07f, length / rows * 1.15f};
    Shape slope = box({width - 0.04f, 0.08f, length}, palette::wood_dark).at(0, -0.04f, length / 2);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Gives the tiles of a slope different indices as long as a row has at most 37 of
            // them. The noise below uses seed to seed + 2, so the two slopes of a gable, seeded 0
            // and 4, do not overlap.
            const int index = row * 37 + column;
            const Shape tile = box(size, tiles.shaded(1.03f - 0.12f * row / rows + 0.06f * noise(index, seed)));
            const Vec3 place{(column + 0.5f) * size.x - width / 2, 0.045f + 0.008f * noise(index, seed + 1),
                             length * (row + 0.55f) / rows + 0.03f * noise(index, seed + 2)};
            // The hidden faces are taken off before the tile is tilted, while they still look
            // along the axes.
            slope += tile.without_faces(-axis_y).without_faces(-axis_z).pitched(-7).at(place);
        }
    }
    return slope;
}

/// Flared tiers that narrow to a point.
Shape spire(int sides, float radius, float height, Colour tiles) {
    const int tiers = std::clamp(count_of(height, 0.5f), 2, 5);
    // The cast keeps the division from being done in whole numbers. The power makes the spire
    // hollow: with 4 tiers the radius falls to 70%, 42%, 18% and 0.
    const auto radius_at = [&](int tier) { return radius * std::pow(1 - float(tier) / tiers, 1.25f); };
    std::vector<Ring> profile{{radius * 0.96f, -0.06f, tiles.shaded(0.7f)}};
    for (int tier = 0; tier < tiers; ++tier) {
        profile.push_back({radius_at(tier) + (tier ? 0.09f : 0), height * tier / tiers,
                           tiles.shaded((tier % 2 ? 1.04f : 0.9f) + 0.1f * tier / tiers)});
        const float top = height * (tier + 1) / tiers, next = radius_at(tier + 1);
        // A dark ring, 14% of a tier below its top, stands for the shadow of the next tier, which
        // starts 0.09 wider. The last tier has nothing above it and runs on to radius 0.
        if (tier + 1 < tiers)
            profile.push_back({blend(next, radius_at(tier), 0.14f), top - height / tiers * 0.14f, tiles.shaded(0.68f)});
        profile.push_back({next, top});
    }
    return lathe(sides, profile, tiles);
}

Shape finial(float height) {
    return gem(0.075f, 0.26f, palette::gold).at(0, height, 0);
}

/// The timbers of one wall, which looks along +z.
Shape framing(float width, float height, Colour timber) {
    const int bays = count_of(width, 0.9f);
    const float bay = width / bays;
    // Rows are centred, so the rails end flush with the wall's top and bottom and the posts stand
    // on the inner bay borders: 3 bays give 2 posts, half a bay either side of the middle.
    const Shape rail = box({width, timber_width, 0.07f}, timber).row(2, {0, height - timber_width, 0});
    const Shape post = box({timber_width * 0.8f, height, 0.05f}, timber).row(bays - 1, {bay, 0, 0});
    const Shape brace =
        beam({width / 2, height * 0.12f, 0}, {width / 2 - bay * 0.42f, height * 0.47f, 0}, 0.06f, timber);
    return (rail + post + brace.mirrored()).without_faces(-axis_z).at(0, height / 2, 0);
}

}  // namespace

Shape gable_roof(Vec3 size, Colour tiles, Colour gable) {
    // The length is measured along the slope. Walls 2.1 deep with a rise of 1.176 give a pitch of
    // atan(1.176 / 1.05) = 48 degrees and a length of 1.58, or 1.82 with the eaves.
    const float pitch = degrees(std::atan2(size.y, size.z / 2)), length = std::hypot(size.y, size.z / 2) + eaves;
    const float width = size.x + 2 * eaves;
    const auto slope = [&](int seed) {
        return tiled_slope(width, length, tiles, seed).pitched(pitch).at(0, size.y + 0.06f, 0);
    };
    const Shape king_post = block({size.x + 0.05f, size.y * 0.9f, timber_width * 0.8f}, palette::wood_dark);
    const Shape ridge = box({width + 0.1f, 0.15f, 0.15f}, tiles.shaded(0.78f)).pitched(45).at(0, size.y + 0.11f, 0);
    return wedge({size.z, size.y, size.x}, gable).yawed(90) + king_post + slope(0) + slope(4).yawed(180) + ridge;
}

Shape hip_roof(Vec3 size, Colour tiles) {
    const float width = size.x + 2 * eaves, depth = size.z + 2 * eaves;
    // A four-sided spire takes the distance to its corners, hence width / √2. It starts out square
    // and is then scaled to the depth; the finial is added afterwards, so it is not distorted.
    return spire(4, width / std::sqrt(2.f), size.y, tiles).scaled(1, 1, depth / width) + finial(size.y);
}

Shape cone_roof(float radius, float height, Colour tiles, int sides) {
    return spire(sides, radius + std::min(eaves, radius * 0.3f), height, tiles) + finial(height);
}

Shape planks(Vec3 size, Colour colour, int seed) {
    const int count = count_of(size.x, 0.28f);
    Shape shape;
    for (int index = 0; index < count; ++index) {
        const Shape board =
            block({size.x / count - 0.018f, size.y, size.z}, colour.shaded(1 + 0.08f * noise(index, seed)));
        shape += board.at(size.x * ((index + 0.5f) / count - 0.5f), 0, 0.03f * noise(index, seed + 1));
    }
    return shape;
}

Shape timber_frame(Vec3 size, Colour plaster, Colour timber) {
    const Shape corner = block({timber_width * 1.3f, size.y + 0.01f, timber_width * 1.3f}, timber);
    return block(size, plaster).without_faces(-axis_y) +
           corner.at(size.x / 2 - 0.02f, 0, size.z / 2 - 0.02f).mirrored().mirrored_z() +
           framing(size.x, size.y, timber).at(0, 0, size.z / 2).mirrored_z() +
           framing(size.z, size.y, timber).at(0, 0, size.x / 2).yawed(90).mirrored();
}

Shape door(float width, float height, Colour wood, Colour frame) {
    const Shape seams = decal(0.018f, height * 0.86f, wood.shaded(0.68f)).row(3, {width / 4, 0, 0});
    const Shape straps = box({width * 0.96f, 0.06f, 0.03f}, palette::iron_dark).row(2, {0, height * 0.42f, 0});
    const Shape handle = gem(0.045f, 0.09f, palette::gold).at(width * 0.3f, 0, 0.015f);
    return decal(arch_outline(width + 0.1f, height + 0.05f), wood).at(0, 0, 0.07f) +
           (seams + straps + handle).at(0, height * 0.43f, 0.08f) +
           archway(width, height, 0.16f, frame).at(0, 0, 0.05f);
}

Shape window(float width, float height, std::optional<Colour> shutters) {
    // Pane and bars lie in steps of about 0.01 in front of the frame, whose face is at z 0.05, so
    // that they share no plane with it and do not flicker.
    const Shape pane = decal(width, height, palette::lamplight).glowing(0.65f).at(0, 0, 0.062f);
    const Shape bars =
        (decal(0.035f, height, palette::wood_dark) + decal(width, 0.035f, palette::wood_dark)).at(0, 0, 0.072f);
    Shape shape = box({width + 0.11f, height + 0.11f, 0.1f}, palette::wood_dark).without_faces(-axis_z) + pane + bars +
                  box({width + 0.2f, 0.06f, 0.24f}, palette::wood_light).at(0, -height / 2 - 0.05f, 0);
    if (shutters)
        shape += box({width * 0.42f, height + 0.04f, 0.13f}, *shutters).at(width * 0.72f + 0.05f, 0, 0).mirrored();
    return shape.at(0, height / 2, 0);
}

Shape cottage(const Cottage& house) {
    constexpr float footing = 0.3f;
    const Vec3 size = house.size;
    const float rise = size.z * 0.56f, hand = noise(house.seed) < 0 ? -1 : 1;
    const Shape light = window(0.38f, 0.44f, house.shutters).at(0, size.y * 0.42f, 0);
    // The footing sticks out 0.05 beyond the walls, so the door is brought forward by 0.04. The
    // timber storey is shortened by the footing it stands on, which keeps the wall tops at size.y,
    // where the roof begins.
    Shape shape = masonry({size.x + 0.1f, footing, size.z + 0.1f}, palette::stone, house.seed) +
                  timber_frame({size.x, size.y - footing, size.z}, house.walls).at(0, footing, 0) +
                  gable_roof({size.x, rise, size.z}, house.roof, house.walls).at(0, size.y, 0) +
                  door(0.6f, std::min(1.08f, size.y - 0.3f)).at(-hand * size.x * 0.22f, 0, size.z / 2 + 0.04f) +
                  light.at(hand * size.x * 0.23f, 0, size.z / 2).mirrored_z() +
                  light.at(0, 0, size.x / 2).yawed(90).mirrored();
    if (house.chimney) shape += chimney(rise + 0.45f).at(hand * size.x * 0.28f, size.y, -size.z * 0.18f);
    return shape;
}

}  // namespace kit
