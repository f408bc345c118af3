/*
 * Builds the floating islands, the elementals that fight for them, the bunkers and two bolt
 * effects. The islands and the guard rock share one ground shape whose top is flattened to y = 0,
 * so whatever is set down at height 0 rests on it. The fire and ice elementals differ only in the
 * body and fist they hand to one hovering rig, while the stone one has its own rolling rig. The
 * bunker's base and gun are drawn about a common origin, so they work as separate models or as a
 * plain sum.
 */
#include "content/expansion/islands.h"

#include "content/effects/common.h"
#include "content/kit/buildings.h"
#include "content/kit/kit.h"
#include "content/kit/props.h"
#include "content/world/layout.h"
#include "content/world/nature.h"

namespace models {
using namespace kit;
namespace {

// Drawn at roughly unit size and scaled last, so depth and raggedness grow with the radius: at
// 0.75 the tip hangs 1.1 * 0.75 = 0.825 below the top.
Shape floating_ground(float radius, Colour rock, Colour turf, int seed) {
    const Shape root =
        lathe(10, {{0, -1.1f}, {0.4f, -0.75f}, {0.8f, -0.38f}, {0.94f, -0.13f}, {1.02f, -0.1f, turf}, {0.97f, 0}},
              rock) +
        spike({0.55f, -0.3f, 0}, {0.62f, -0.9f, 0}, 0.2f, rock.shaded(0.8f)).ring(5);
    // Jitter comes first and flattening second; the other way round the top would end up uneven.
    // Points above -0.05 snap to 0, while the turf lip at -0.1 lies below that limit and keeps its
    // rough edge.
    const Shape ragged =
        root.jittered(0.04f, seed).warped([](Vec3 point) { return point.y > -0.05f ? with_y(point, 0) : point; });
    return ragged.mottled(0.06f, seed).scaled(radius);
}

// The dressing is added after the ground has been scaled, so its coordinates are final units. A
// change of the island radius moves the edge but not the dressing.
ModelData island(Colour rock, Colour turf, int seed, const Shape& dressing) {
    return ModelBuilder(floating_ground(layout::player_island_radius, rock, turf, seed) + dressing)
        .finish({.foot_shade = 0.1f});
}

Shape volcano() {
    // The profile turns inward at 2.1 and drops to 1.95, which sinks a crater into the summit.
    const Shape mount = lathe(8, {{1.45f, 0}, {0.9f, 1.1f}, {0.55f, 2.1f}, {0.4f, 2.1f, palette::lava}, {0.3f, 1.95f}},
                              palette::basalt.shaded(1.3f));
    // The stream's centre line runs just inside the slope, 0.85 against 0.9 at height 1.1, and its
    // radius of 0.15 lets it stand out from the rock.
    const Shape flow =
        tube(4, {{{0.45f, 2.1f, 0}, 0.12f}, {{0.85f, 1.1f, 0.12f}, 0.15f}, {{1.4f, 0.05f, -0.05f}, 0.2f}},
             palette::lava)
            .glowing();
    return mount.jittered(0.07f) + flow + flow.yawed(65) + flow.yawed(-70) + flame(1.1f).swaying().at(0, 2, 0);
}

Shape eyes(Colour colour, float radius) {
    // The outer corner is higher than the inner one, 0.13 against 0.04, which gives a scowl. The
    // radius pushes the pair forward to the body's surface; too small a value buries them.
    return decal({{0.05f, -0.06f}, {0.24f, -0.04f}, {0.27f, 0.13f}, {0.05f, 0.04f}}, colour)
        .mirrored()
        .at(0, 0, radius);
}

/// A hovering body with two loose fists, which hurls with both.
ModelData spirit(const Shape& body, const Shape& fist) {
    // Body and fist are drawn about their own middles, and each of these points serves as both
    // position and pivot, so the parts turn about themselves.
    constexpr Vec3 heart{0, 1.05f, 0}, hand{0.68f, 0.95f, 0.15f};
    const Blow hurl{.wind_up_move = {0.1f, 0.55f, -0.4f}, .hit_move = {-0.35f, 0.1f, 0.6f}};
    ModelBuilder model;
    // The hands hang from the body, so its lean during the blow carries them along, on top of
    // their own strike.
    model.part("body", "root", heart, body.at(heart)).pair("hand", "body", hand, fist.at(hand));
    return model
        .clip({.name = "Attack",
               .length = 2,
               .events = {{0.5f, "El_Attack2"}},
               .tracks = Tracks{bob("root", 0.15f, 2), strike("body", {{-14, 0, 0}, {16, 0, 0}})} +
                         both(strike("hand", hurl))})
        .finish({.foot_shade = 0});
}

Shape bunker_base() {
    return round_masonry(0.62f, 0.54f, 0.55f, palette::stone, 8) +
           hoop(8, 0.56f, 0.1f, palette::friend_blue).at(0, 0.56f, 0);
}

Shape bunker_top() {
    // The barrel ends at the header's bunker_muzzle, so moving that constant reshapes the gun as
    // well.
    return dome(0.5f, palette::steel).at(0, 0.6f, 0) + gem(0.09f, 0.25f, palette::gold).at(0, 1.15f, 0) +
           tube(6, {{{0, 0.78f, 0}, 0.16f}, {{-0.85f, 0.86f, 0}, 0.12f, palette::gold}, {bunker_muzzle, 0.16f}},
                palette::iron_dark);
}

}  // namespace

const Model fire_island{
    "islands/fire", [] {
        const Shape pool = ground_patch(2, {1.2f, 0.55f}, palette::lava).glowing().at(0.8f, 0.03f, 0);
        // Only the +z half of the rim is listed, and mirrored_z supplies the other.
        const Shape rim = crystals(0.8f, palette::fire, 1).at(-0.4f, 0, 2.3f) +
                          dead_tree(2).scaled(0.5f).at(-1.4f, 0, 1.8f) +
                          boulder(3, 0.3f, palette::basalt).at(2.2f, 0, 1);
        return island(palette::basalt, palette::rust, 1, volcano().at(-1.2f, 0, 0) + pool + rim.mirrored_z());
    }};

const Model ice_island{"islands/ice", [] {
                           const Shape rim = pine(1, true).scaled(0.55f).at(-1, 0, 2.1f) +
                                             crystals(0.7f, palette::ice_light, 4).at(0.1f, 0, 2.4f) +
                                             boulder(1, 0.3f, palette::snow).at(2.3f, 0, 0.9f);
                           // The big crystals and the patch lie on z = 0, so they stay outside the
                           // mirroring, which would double them in place.
                           return island(palette::ice_dark, palette::snow, 2,
                                         crystals(3, palette::ice, 3).at(-1.3f, 0, 0) +
                                             ground_patch(5, {1.1f, 0.7f}, palette::ice).at(0.8f, 0.03f, 0) +
                                             rim.mirrored_z());
                       }};

const Model stone_island{
    "islands/stone", [] {
        // The uprights reach z = 0.85 and the capstone 1.05, an overhang of 0.2 at each end. The
        // capstone's height must equal theirs, 1.9.
        const Shape dolmen = block({0.55f, 1.9f, 0.5f}, palette::stone, 0.08f).at(0, 0, 0.6f).mirrored_z() +
                             block({0.7f, 0.45f, 2.1f}, palette::stone, 0.08f).at(0, 1.9f, 0);
        // Jitter and moss are applied before the gem joins, so it stays regular and bare.
        return island(
            palette::earth_dark, palette::earth_light, 3,
            (dolmen.jittered(0.05f).topped(palette::moss) + gem(0.22f, 0.8f, palette::gold).glowing().at(0, 1.1f, 0))
                    .at(-2.1f, 0, 0) +
                ground_patch(1, {1.2f, 0.9f}, palette::moss).at(-0.8f, 0.03f, 0) +
                bush(1).scaled(0.7f).at(-2, 0, 1.5f).mirrored_z());
    }};

const Model guard_rock{"islands/guard_rock", [] { return floating_ground(0.75f, palette::rock, palette::grass, 5); }};

const Model fire_elemental{
    "islands/fire_elemental", [] {
        // Reaches 0.85 below its origin; with the rig's heart at 1.05 the tip hovers 0.2 above the
        // ground.
        const Shape blaze =
            lathe(7, {{0, -0.85f}, {0.2f, -0.45f}, {0.46f, 0}, {0.42f, 0.3f}, {0.2f, 0.65f}, {0, 1.05f}}, palette::fire)
                .graded(palette::fire_dark, palette::fire_light);
        const Shape tongues = spike({0, 0.2f, 0.25f}, {0, 0.85f, 0.5f}, 0.17f, palette::fire_light).ring(4).yawed(45);
        // The glow is applied before the eyes are added, which keeps them dark against the fire.
        return spirit((blaze + tongues.swaying()).glowing(0.7f) + eyes(palette::black, 0.45f).at(0, 0.1f, 0),
                      flame(0.6f).at(0, -0.2f, 0));
    }};

const Model ice_elemental{
    "islands/ice_elemental", [] {
        const Shape shard = lathe(6, {{0, -0.9f}, {0.48f, -0.05f}, {0.46f, 0.35f}, {0, 0.65f}}, palette::ice)
                                .graded(palette::water_deep, palette::ice);
        const Shape crown = spike({0, 0.35f, 0.2f}, {0, 0.95f, 0.42f}, 0.13f, palette::ice_light).ring(5);
        return spirit((shard + crown).glowing(0.3f) + eyes(palette::friend_dark, 0.43f).at(0, 0.1f, 0),
                      gem(0.2f, 0.6f, palette::ice_dark).glowing(0.3f));
    }};

const Model stone_elemental{
    "islands/stone_elemental", [] {
        constexpr Vec3 middle{0, 0.68f, 0};
        // The ring is tipped upright, so the studs run round like a tread as the boulder pitches.
        // The turn of 36 degrees, half the 72 between studs, leaves the front free for the eyes.
        const Shape studs =
            spike({0, 0, 0.5f}, {0, 0, 0.92f}, 0.22f, palette::earth_light).ring(5).yawed(36).rolled(90);
        // Scaling the eyes also moves them outward: 0.56 * 1.3 = 0.728, just clear of the 0.7
        // blob.
        const Shape boulder = blob(Vec3{0.7f}, palette::earth, 1, 0.07f).mottled(0.08f) + studs +
                              eyes(palette::fire_light, 0.56f).scaled(1.3f).glowing() +
                              blob(Vec3{0.26f}, palette::earth_dark).at(0.72f, 0, 0).mirrored();
        // Three whole turns end in the pose they began with, so a replay starts without a jump.
        // Equal keys at 0.7 and 1 make it rest in between.
        const Track tumble{"boulder", {{0}, {0.7f, {3 * 360, 0, 0}}, {1, {3 * 360, 0, 0}}}, true};
        ModelBuilder model;
        return model.part("boulder", "root", middle, boulder.at(middle))
            .clip(
                {.name = "Roll", .length = 3, .events = {{0, "Roll_start"}}, .tracks = {tumble, hop("root", 0.12f, 6)}})
            .finish({.foot_shade = 0})
            .build();
    }};

const Model bunker{"islands/bunker", bunker_base};
const Model bunker_gun{"islands/bunker_gun", bunker_top};
// Only the gun is turned, which brings its barrel from the x axis to the z axis.
const Model armed_bunker{"islands/armed_bunker", [] { return bunker_base() + bunker_top().yawed(90); }};

}  // namespace models

namespace effects {

const Effect fire_bolt{"islands/fire_bolt", orb_of(palette::fire)};
const Effect ice_bolt{"islands/ice_bolt", orb_of(palette::ice)};

}  // namespace effects
