/*
 * Defines the models of the castle's garrison and its shots, each a name paired with a lambda that
 * builds it. Guns share barrel and with_recoil, and the winged beasts share beast_clips. A moving
 * model is split into named parts, and its clips find those parts by the same strings, so a part
 * and its tracks must be renamed together.
 */
#include "content/defences/garrison.h"

#include "content/defences/tower_shapes.h"
#include "content/kit/gear.h"
#include "content/kit/winged.h"

namespace models {
namespace {

using namespace kit;
using namespace palette;

/// Points along +z from its breech at the origin.
Shape barrel(float length, Colour metal) {
    // The profile runs up y, and the final pitch of 90 lays it along +z. Its last two points turn
    // back inside the muzzle to form a bore a tenth of the length deep.
    return lathe(8,
                 {{0.1f, -0.12f},
                  {0.23f, 0},
                  {0.21f, length * 0.4f, gold},
                  {0.24f, length * 0.42f},
                  {0.24f, length * 0.5f, metal},
                  {0.17f, length * 0.52f},
                  {0.16f, length * 0.85f, gold},
                  {0.22f, length * 0.88f},
                  {0.22f, length, black},
                  {0.13f, length},
                  {0.13f, length * 0.9f}},
                 metal)
        .pitched(90);
}

// The gun is a part of its own, so the kick of 0.25 backward and the tilt of 8 degrees leave the
// mount still. Its pivot is the origin, so callers must place the gun around that point.
ModelBuilder with_recoil(const Shape& mount, const Shape& gun) {
    ModelBuilder model(mount);
    return model.part("gun", "root", {}, gun)
        .clip({.name = "Idle"})
        .clip({.name = "Shoot",
               .length = 0.6f,
               .end = ClipEnd::leave,
               .tracks = {recoil("gun", {-8, 0, 0}, {0, 0, -0.25f}, 0.02f)}});
}

Shape boulder(float radius) {
    return blob(Vec3{radius}, rock, 0, 0.12f, 2).mottled(0.08f);
}

// Attack includes the hovering tracks, so the beast keeps flying while it claws and bites. The
// event at 0.5 has to stay inside the clip's length of 1.2.
std::vector<Clip> beast_clips() {
    return {{.name = "Hover", .length = 0.8f, .tracks = hovering()},
            {.name = "Fly", .length = 0.55f, .when = "fly", .tracks = flying()},
            {.name = "Attack",
             .length = 1.2f,
             .end = ClipEnd::leave,
             .when = "Attack",
             .finish = true,
             .events = {{0.5f, "Attack"}},
             .tracks = hovering(2) + clawing() + biting()}};
}

}  // namespace

const Model wall_cannon{"garrison/cannon", [] {
                            // A pitch of 90 takes +y to +z, so a negative pitch lifts the muzzle,
                            // here by 14 degrees. The tilt comes before the shift, so it turns the
                            // barrel about its breech.
                            return with_recoil(box({0.52f, 0.2f, 0.5f}, wood_dark, 0.04f).at(0, -0.2f, 0.15f),
                                               barrel(1, iron_dark).pitched(-14).at(0, -0.04f, -0.1f));
                        }};

const Model wall_turret{
    "garrison/turret", [] {
        const Shape gun = barrel(1.1f, bronze).scaled(0.75f);
        // The stand starts at -turret_height, so the origin lies up at the guns and their recoil
        // turns about the middle of the ball.
        return with_recoil(lathe(8, {{0.6f, -turret_height}, {0.5f, -0.5f}, {0.25f, -0.4f}, {0.25f, -0.2f}}, iron_dark),
                           ball(0.45f, friend_blue) + hoop(8, 0.45f, 0.08f, gold) +
                               gun.at(0.24f, -0.05f, 0.15f).mirrored() + gun.at(0, 0.27f, 0.1f));
    }};

const Model griffin{"garrison/griffin", [] {
                        return winged({.size = 0.75f,
                                       .breed = Breed::griffin,
                                       .head_size = 1.15f,
                                       .hide = thatch,
                                       .belly = white,
                                       .wings = white,
                                       .horns = gold,
                                       .eyes = friend_dark,
                                       .on_body = box({0.62f, 0.2f, 0.4f}, friend_blue, 0.05f).at(0, 0.26f, 0)})
                            .clips(beast_clips());
                    }};

const Model wall_drake{
    "garrison/drake", [] {
        // Takes the shared clips and adds one more. The two events mark the start and end of the
        // breath, so their order matters and both must lie within the clip.
        return winged({.size = 1.1f, .hide = friend_blue, .belly = cream, .wings = gold, .horns = white})
            .clips(beast_clips())
            .clip({.name = "Breath",
                   .length = 2,
                   .end = ClipEnd::leave,
                   .when = "Breath",
                   .finish = true,
                   .events = {{0.3f, "Breath"}, {0.85f, "Breath_End"}},
                   .tracks = hovering(3) + breathing()});
    }};

const Model catapult_stage{
    "garrison/catapult_stage", [] {
        // One leg and one brace, repeated by quarter turns, make the whole frame: the brace runs
        // from its own leg across to the next corner.
        const Shape trestle = beam({0.7f, 0, 0.7f}, {0.6f, stage_height - 0.1f, 0.6f}, 0.18f, wood_dark) +
                              beam({0.7f, 0.3f, 0.7f}, {-0.6f, stage_height - 0.3f, 0.62f}, 0.1f, wood);
        // Five planks 0.31 wide at a pitch of 0.34 leave gaps of 0.03 and span 1.67, nearly the
        // 1.7 of their length, so the deck is almost square.
        return trestle.ring(4) +
               block({0.31f, 0.12f, 1.7f}, wood_light, 0.02f).row(5, {0.34f, 0, 0}).at(0, stage_height - 0.12f, 0);
    }};

const Model spike_trap{
    "garrison/spike_trap", [] {
        ModelBuilder trap(block({1.6f, 0.1f, 1}, wood, 0.04f));
        trap.part("spikes", "root", {}, cone(4, 0.11f, 0.55f, silver).row(4, {0.38f, 0, 0}).row(2, {0, 0, 0.46f}));
        // Both tracks drive the same part: one holds the spikes 0.3 low and the other makes them
        // hop.
        return trap.clip(
            {.name = "Stab", .length = 0.9f, .tracks = {hold("spikes", {}, {0, -0.3f, 0}), hop("spikes", 0.35f)}});
    }};

const Model bolt_trap{
    "garrison/bolt_trap", [] {
        return block({0.5f, 0.36f, 0.7f}, wood, 0.06f) + box({0.56f, 0.42f, 0.12f}, gold, 0.03f).at(0, 0.2f, 0.25f) +
               tube(4, {{{0.2f, 0.36f, 0.25f}, 0.08f}, {{0.55f, 0.36f, 0.15f}, 0.07f}, {{0.8f, 0.36f, -0.1f}, 0.03f}},
                    friend_blue)
                   .mirrored();
    }};

const Model rock_crane{
    "garrison/rock_crane", [] {
        // The event, the swing of the jib and the hiding of the rock share this time, so the
        // carried rock goes as the shot is released.
        constexpr float release = 0.6f;
        const Vec3 mast{0, 1.1f, 0}, tip = crane_hook + axis_y * 0.5f;
        ModelBuilder crane(beam({}, mast, 0.18f, wood_dark));
        // Shapes are given in the model's coordinates, not relative to the pivot. The beam runs
        // past the mast by a quarter of its length to carry a counterweight.
        crane.part("jib", "root", mast,
                   beam(mast - (tip - mast) * 0.25f, tip, 0.15f, wood) +
                       box(Vec3{0.28f}, iron, 0.05f).at(mast - (tip - mast) * 0.25f) +
                       limb(tip, crane_hook, 0.02f, 0.02f, rope, 3));
        // The rock hangs under the jib in the hierarchy, so it swings along with it.
        crane.part("rock", "jib", crane_hook, boulder(0.36f).at(crane_hook));
        return crane.clip({.name = "Drop",
                           .length = 2.5f,
                           .events = {{release, "R_shoot"}},
                           .tracks = {recoil("jib", {-14, 0, 0}, {}, release), shown("rock", 0.05f, release)}});
    }};

const Model golem_menhir{
    "garrison/golem_menhir", [] {
        const Shape stone_spike = lathe(5, {{0.28f, 0}, {0.34f, 0.8f}, {0, 1.3f}}, white).jittered(0.04f);
        // The dye covers the stones alone; the gem is added afterwards and keeps its own colour.
        return (stone_spike + stone_spike.scaled(0.5f).pitched(25).ring(3, 0.3f)).dyed() +
               gem(0.13f, 0.4f, holy).glowing().at(0, 1.6f, 0);
    }};

const Model wall_arrow{"garrison/arrow", [] { return arrow(friend_light).scaled(1.3f); }};
const Model heavy_bolt{"garrison/bolt", [] { return ballista_bolt(silver); }};
const Model cannon_ball{"garrison/cannon_ball", [] { return ball(0.2f, charcoal); }};
const Model thrown_stone{"garrison/stone", [] { return boulder(0.25f); }};
// The gem is built upright, so it is laid along +z with the same turn as the barrels.
const Model ice_dart{"garrison/ice_dart", [] { return gem(0.16f, 0.8f, ice_light, 5).pitched(90).glowing(0.6f); }};

}  // namespace models
