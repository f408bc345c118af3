/*
 * Builds four ships and the frame of a hull under construction. Hull and mast are drawn at unit
 * size and scaled up, so a ship is put together from its length, its mast heights and its colours.
 * `deck_height` is the shared measure: masts, guns, cabins and fishing gear are raised by it, and
 * must be given the same length as the hull. `afloat` then gives the joined shape its motion, and
 * `ship_of_class` picks a ship by number.
 */
#include "content/town/ships.h"

#include "content/kit/kit.h"

namespace kit {

// A fixed share of the length, because the hull is scaled evenly: 0.72 for a length of 6.
float deck_height(float length) {
    return length * 0.12f;
}

Shape ship_hull(float length, Colour planks, Colour stripe) {
    const float deck = deck_height(1);
    // A bowl with a rim, drawn out along z, its bow pinched and both ends raised.
    const Shape bowl = lathe(10,
                             {{0.3f, -0.06f, planks.shaded(0.8f)},
                              {0.43f, 0.04f, planks},
                              {0.485f, deck - 0.02f, stripe},
                              {0.5f, deck + 0.025f, palette::wood_light},
                              {0.455f, deck + 0.025f, planks},
                              {0.445f, deck, palette::wood_light}},
                             planks)
                           .yawed(18);
    // The circle is squeezed to 0.5 of its width at the stern (z -0.5), 0.42 amidships and 0.34 at
    // the bow.
    const Shape hull = bowl.warped([&](Vec3 point) {
        // Only points above the deck line are lifted, by 0.055 at either end. The innermost ring
        // lies exactly at `deck`, so the strict comparison leaves the deck flat.
        const float sheer = point.y > deck ? point.z * point.z * 0.22f : 0;
        return Vec3{point.x * (0.42f - 0.16f * point.z), point.y + sheer, point.z};
    });
    // The bowsprit is added after the warp and so stays straight. It reaches z 0.66 where the rim
    // ends at 0.5, so a ship is longer overall than `length`.
    return (hull + spike({0, deck + 0.05f, 0.44f}, {0, deck + 0.14f, 0.66f}, 0.018f, palette::wood_dark))
        .scaled(length);
}

Shape rigged_mast(float height, Colour sail, Colour emblem) {
    Shape cloth;
    // Rows 0 to 3 climb from y 0.3 to 0.84, the height of the yard. The two middle rows stand out
    // to z 0.12 and the outer two to 0.03, which makes the sail belly forwards.
    const auto corner = [](int row, float side) {
        return Vec3{side * (0.33f - 0.02f * row), 0.3f + 0.18f * row, row % 3 ? 0.12f : 0.03f};
    };
    for (int row = 0; row < 3; ++row)
        cloth +=
            sheet({corner(row, -1), corner(row, 1), corner(row + 1, 1), corner(row + 1, -1)}, row == 1 ? emblem : sail);
    const Shape pennant = sheet({{0, 1, 0}, {0, 0.91f, 0}, {0, 0.95f, -0.26f}}, emblem).swaying_from({0, 0.95f, 0});
    const Shape yard = beam({-0.31f, 0.84f, 0.02f}, {0.31f, 0.84f, 0.02f}, 0.025f, palette::wood_dark);
    // The yards are braced round, so that the sails show from the side too.
    return (prism(5, 0.03f, 0.016f, 1, palette::wood_dark) + (cloth + yard).yawed(32) + pennant).scaled(height);
}

// All the tracks move "root", so hull, masts and gear sway as one piece. The amounts take no
// account of size: a large ship tilts as far as a small one.
ModelBuilder afloat(const Shape& ship) {
    return ModelBuilder(ship).clip({.name = "Idle",
                                    .length = 5,
                                    .tracks = {swing("root", {0, 0, 3.5f}), swing("root", {1.5f, 0, 0}, 2),
                                               drift("root", {0, 0.04f, 0}, 2, 0.25f)}});
}

}  // namespace kit

namespace models {
using namespace kit;
namespace {

Shape broadside(float length, int guns) {
    // A barrel is 0.42 long whatever the ship. On the flagship it starts at x 0.9 and ends at
    // 1.32, just outside a rim about 1.26 from the middle.
    const Shape gun = limb({}, {0.42f, 0.04f, 0}, 0.11f, 0.085f, palette::iron_dark);
    return gun.row(guns, {0, 0, length * 0.13f}).at(length * 0.15f, deck_height(length) + 0.2f, 0).mirrored();
}

Shape stern_castle(float length, Colour roof) {
    const Vec3 size = Vec3{0.27f, 0.13f, 0.2f} * length;
    // Each box is 0.03 wider than the cabin and runs right through it, so one box lights a window
    // on both sides.
    const Shape windows = box({size.x + 0.03f, size.y * 0.3f, size.z * 0.18f}, palette::lamplight)
                              .glowing()
                              .row(2, {0, 0, size.z * 0.4f});
    return (block(size, palette::wood) + windows.at(0, size.y * 0.62f, 0) +
            block({size.x * 1.12f, 0.1f, size.z * 1.12f}, roof).at(0, size.y, 0) +
            gem(0.1f, 0.3f, palette::lamplight).glowing().at(0, size.y + 0.25f, -size.z / 2))
        .at(0, deck_height(length), -length * 0.3f);
}

Shape mast_at(float length, float along, float height, Colour emblem) {
    return rigged_mast(height, palette::white, emblem).at(0, deck_height(length), along * length);
}

const Model fishing_boat{
    "town/fishing_boat", [] {
        constexpr float length = 2.6f;
        const Shape rig = prism(5, 0.05f, 0.03f, 2, palette::wood_dark) +
                          sheet({{0, 1.95f, 0}, {0, 0.45f, 0}, {0.25f, 0.5f, -1.2f}}, palette::canvas) +
                          sheet({{0, 1.8f, 0.03f}, {0, 0.5f, 0.05f}, {0, 0.45f, 1.05f}}, palette::orange);
        // The net hangs from 0.1 above the deck to 0.4 below it; with the deck at about 0.31, its
        // foot dips just under the waterline.
        const Shape gear =
            block({0.4f, 0.22f, 0.35f}, palette::wood).topped(palette::steel).at(0, 0, -0.75f) +
            sheet({{0.5f, 0.1f, -0.5f}, {0.5f, 0.1f, 0.2f}, {0.8f, -0.4f, 0.3f}, {0.8f, -0.4f, -0.6f}}, palette::rope);
        return afloat(ship_hull(length, palette::wood, palette::teal) +
                      (rig.at(0, 0, 0.2f) + gear).at(0, deck_height(length), 0));
    }};

const Model sloop{"town/sloop", [] {
                      constexpr float length = 3.6f;
                      // These are placed in absolute units to sit at the rim, which is about 0.52
                      // high and 0.76 out at this length, so a new length needs new offsets.
                      const Shape shields = gem(0.17f, 0.08f, palette::friend_blue, 6)
                                                .rolled(90)
                                                .row(3, {0, 0, 0.45f})
                                                .at(0.72f, 0.52f, -0.15f)
                                                .mirrored();
                      return afloat(ship_hull(length, palette::wood, palette::white) + shields +
                                    mast_at(length, 0.02f, 3, palette::friend_blue));
                  }};

const Model frigate{"town/frigate", [] {
                        constexpr float length = 4.6f;
                        return afloat(ship_hull(length, palette::wood_dark, palette::friend_blue) +
                                      broadside(length, 2) + stern_castle(length, palette::roof_blue) +
                                      mast_at(length, -0.06f, 3.6f, palette::friend_blue) +
                                      mast_at(length, 0.24f, 2.7f, palette::friend_light));
                    }};

// The mast at -0.28 stands inside the stern castle and comes out through its roof. Its sail begins
// near y 1.83, clear of the roof's top at 1.6.
const Model flagship{"town/flagship", [] {
                         constexpr float length = 6;
                         return afloat(ship_hull(length, palette::friend_dark, palette::gold) + broadside(length, 3) +
                                       stern_castle(length, palette::gold) +
                                       mast_at(length, 0.02f, 4.7f, palette::gold) +
                                       mast_at(length, 0.28f, 3.5f, palette::friend_blue) +
                                       mast_at(length, -0.28f, 3.7f, palette::friend_blue) +
                                       gem(0.25f, 0.7f, palette::gold).pitched(50).at(0, 1, 3));
                     }};

}  // namespace

// Takes 0 to 3, unchecked, and the order of the list must follow `Ship_class`. The array is
// temporary but holds pointers to the models above, so the reference outlives it.
const Model& ship_of_class(int ship_class) {
    return *std::array{&fishing_boat, &sloop, &frigate, &flagship}[ship_class];
}

const Model hull_rib{
    "town/hull_rib", [] {
        // One side is drawn from keel to rim and then mirrored across z. Its foot at y 0.28 meets
        // the keel timber of the slipways, whose top is at 0.26.
        const Shape rib = tube(4, {{{0, 0.28f, 0}, 0.06f}, {{0, 0.4f, 0.33f}, 0.06f}, {{0, 0.9f, 0.48f}, 0.05f}},
                               palette::wood_light);
        return (rib + box({0.34f, 0.3f, 0.04f}, palette::wood).pitched(18).at(0, 0.55f, 0.42f)).mirrored_z();
    }};

}  // namespace models
