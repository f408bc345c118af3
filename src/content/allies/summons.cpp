/*
 * Builds the allies that are called up, in two ways. The healer and both undead are one call each
 * to `fighter`, which takes how the figure looks and then how it strikes. The slime has no such
 * body: its jelly, eyes and cap are put together by hand, and its three clips move the one bone
 * "root". Each model pairs a name with the function that builds it, so a change of looks or timing
 * stays inside that function.
 */
#include "content/allies/summons.h"

#include "content/kit/figure.h"
#include "content/kit/gear.h"
#include "content/world/layout.h"

namespace models {
using namespace kit;

const Model healer{
    "allies/summons/healer", [] {
        // The crossbar is 0.066 deep and the upright 0.07, so their front faces do not share a
        // plane, where they would flicker.
        const Shape cross = box({0.07f, 0.26f, 0.07f}, palette::heal) + box({0.24f, 0.07f, 0.066f}, palette::heal);
        const Shape crozier =
            cylinder(4, 0.025f, 0.86f, palette::gold).at(0, -0.26f, 0) +
            (hoop(6, 0.17f, 0.035f, palette::gold).pitched(90) + cross.glowing()).yawed(40).at(0, 0.74f, 0);
        ModelBuilder model = fighter({.hair = Hair::pigtails,
                                      .hair_colour = palette::hair_blond,
                                      .hat = Hat::mitre,
                                      .hat_colour = palette::white,
                                      .clothes = palette::white,
                                      .trim = palette::emerald,
                                      .robe = true,
                                      .cape = palette::friend_blue,
                                      .right_hand = crozier},
                                     {.stance = Stance::cast, .event = "set_Magic", .period = 1.6f});
        // The same 0.74 above the grip as the ring and cross of the crozier, so the spell leaves
        // from the cross. Move both together.
        return model.part("muzzle", "hand_r", model.pivot("hand_r") + Vec3{0, 0.74f, 0});
    }};

// The dead that fight for the castle wear its blue, which tells them from the lich's.
const Model undead_pet{"allies/summons/undead", [] {
                           return fighter({.build = Physique::bony,
                                           .skin = palette::ghost,
                                           .look = Look::skull,
                                           .eyes = palette::arcane,
                                           .hat = Hat::kerchief,
                                           .hat_colour = palette::friend_blue,
                                           .boots = palette::friend_dark,
                                           .right_hand = sword(1)},
                                          {.period = 1});
                       }};

const Model great_undead_pet{"allies/summons/great_undead", [] {
                                 return fighter({.height = layout::middle_enemy_height,
                                                 .build = Physique::brute,
                                                 .skin = palette::ghost,
                                                 .look = Look::skull,
                                                 .eyes = palette::arcane,
                                                 .hat = Hat::horned_helmet,
                                                 .hat_colour = palette::friend_dark,
                                                 .trim = palette::dark_light,
                                                 .sleeves = palette::ghost,
                                                 .armour = palette::friend_dark,
                                                 .cape = palette::friend_blue,
                                                 .right_hand = axe(3, palette::dark_light)},
                                                {.stance = Stance::smash, .period = 1.4f});
                             }};

namespace {

Shape friendly_jelly() {
    const Shape drop = lathe(8, {{0.3f, 0}, {0.4f, 0.12f}, {0.37f, 0.3f}, {0.24f, 0.47f}, {0, 0.56f}}, palette::ghost);
    // One eye only. It is turned outwards about its own centre, then moved into place, and
    // `mirrored` adds the other.
    const Shape eye = ball(0.1f, palette::white, 6) + gem(0.06f, 0.13f, palette::black).at(0, 0, 0.07f);
    // At y 0.42 the body's radius is about 0.28, between 0.37 at y 0.3 and 0.24 at y 0.47, so a
    // rim of 0.3 goes round it. A narrower one would sink into the jelly.
    const Shape cap = lathe(7, {{0.3f, 0.42f, palette::gold}, {0.26f, 0.5f, palette::friend_blue}, {0, 0.86f}}, {}) +
                      ball(0.06f, palette::gold, 6).at(0, 0.86f, 0);
    return drop.graded(palette::friend_light, palette::ice_light).glowing(0.25f) +
           eye.yawed(22).at(0.14f, 0.28f, 0.28f).mirrored() + cap.leaning(0, -0.15f);
}

}  // namespace

const Model slime_pet{
    "allies/summons/slime", [] {
        // Wind-up turn, hit turn, wind-up move, hit move: it rocks back 12 degrees and 0.12, then
        // tips 30 the other way while it leaps 0.22 up and 0.4 forward.
        const Blow pounce{{-12, 0, 0}, {30, 0, 0}, {0, 0, -0.12f}, {0, 0.22f, 0.4f}};
        // Eyes and pounce are both laid out towards +z. `face_backwards` turns the finished slime
        // to -z, so keep new parts and moves facing +z too.
        return ModelBuilder(friendly_jelly())
            .clip({.name = "Org_Slime_Idle", .length = 1.3f, .tracks = {squash("root", 0.08f)}})
            .clip({.name = "Org_Slime_Walk", .length = 0.5f, .tracks = {hop("root", 0.26f), squash("root", 0.18f)}})
            .clip({.name = "Org_Slime_Damage", .events = {{0.5f, "set_Attack"}}, .tracks = {strike("root", pounce)}})
            .face_backwards();
    }};

}  // namespace models
