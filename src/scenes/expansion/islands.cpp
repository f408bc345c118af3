/*
 * Makes the three islands and all their guards in advance, hidden, and enters them in the lists of
 * `New_island`. There are two guards each of fire, ice and stone, and four bunkers. The guards'
 * animators call back into their components for the attack and the roll.
 */
#include "content/expansion/islands.h"

#include "content/effects/common.h"
#include "content/world/layout.h"
#include "kingdom/expansion/island_guards.h"
#include "kingdom/expansion/new_island.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/model_view.h"
#include "platform/visuals/trail_view.h"
#include "scenes/expansion/expansion.h"
#include "scenes/town/town.h"

namespace {

constexpr float towards_the_field = 90;

/// A guard's place on an island, with the rock that carries it while there is no island.
Vec3 add_post(Object& parent, Island_slot island, float dx, float dz) {
    // The rock is sunk by 0.04 below the post. Its yaw comes from the post's z, so rocks differ
    // from each other yet look the same in every run.
    const Vec3 post = layout::player_islands[island] + Vec3{dx, 0, dz};
    add_prop(parent, models::guard_rock, post - axis_y * 0.04f).set_yaw(post.z * 70);
    return post;
}

animEvent& add_elemental(Object& parent, const Model& model, animEvent::Element element, Vec3 post) {
    auto& elemental = add_hidden_figure(parent, "elemental", model, post).set_yaw(towards_the_field).add<animEvent>();
    elemental.What_Elemantal = element;
    return elemental;
}

// Serves both fire and ice; any slot other than `island_fire` gives an ice elemental. `side` is -1
// or 1 and mirrors the post across the island's middle.
animEvent& add_thrower(Object& parent, Island_slot island, float side) {
    const bool fiery = island == island_fire;
    const Vec3 post = add_post(parent, island, 1.2f, side * 1.4f);
    auto& elemental = add_elemental(parent, fiery ? models::fire_elemental : models::ice_elemental,
                                    fiery ? animEvent::fire : animEvent::ice, post);
    Animator& animator = elemental.object().need<Animator>();
    animator.on("El_Attack2", [&elemental] { elemental.El_Attack2(); });
    // The speeds come to 0.96 and 1.04.
    animator.speed = 1 + 0.04f * side;  // so that the two do not throw as one
    // The shot is a child of the parent and not of the elemental, so it can move and be shown
    // independently of its thrower.
    elemental.Explos = &parent.add_hidden_child("shot", post + Vec3{0.6f, 1.2f, 0});
    elemental.Explos->add<EffectView>(fiery ? effects::fire_bolt : effects::ice_bolt).scaled(1.5f);
    elemental.Explos->add<TrailView>(fiery ? effects::fire : effects::ice);
    return elemental;
}

animEvent& add_roller(Object& parent, float side) {
    const Vec3 post = add_post(parent, island_stone, 1.7f, side * 0.85f);
    auto& elemental = add_elemental(parent, models::stone_elemental, animEvent::stone, post);
    elemental.object().need<Animator>().on("Roll_start", [&elemental] { elemental.Roll_start(); });
    elemental.object().add<TrailView>(effects::dust_trail);
    // The two ends of the roll, also under the parent: as children of the elemental they would
    // move along with it. The far ends are at 14.5 and 20.5 on the field's second coordinate.
    elemental.Earth_cube = {&parent.add_child("roll point", post),
                            &parent.add_child("roll point", layout::on_field(9, 17.5f + side * 3))};
    return elemental;
}

Elemantal& add_bunker(Object& parent, float dx, float dz) {
    // Only the base is hidden. The gun is shown but hangs from the base, so showing the base
    // brings up both.
    Object& base = add_hidden_prop(parent, models::bunker, add_post(parent, island_stone, dx, dz));
    auto& bunker = base.add<Elemantal>();
    bunker.rotation_object = add_prop(base, models::bunker_gun).set_yaw(180);
    // A child of the gun, so that the blast stays at the muzzle as the gun turns.
    bunker.Explos =
        bunker.rotation_object->add_hidden_child("blast", models::bunker_muzzle).set_local_rotation(euler(0, -90, 0));
    bunker.Explos->add<EffectView>(effects::muzzle_flash).scaled(2.2f);
    return bunker;
}

}  // namespace

void build_islands(New_island& islands) {
    Object& root = islands.object();
    // Listed in the order of `Island_slot`, which is also the index into `Island` and
    // `player_islands`.
    const std::array looks{&models::fire_island, &models::ice_island, &models::stone_island};
    for (int island = 0; island < island_count; ++island)
        islands.Island[island] = &add_hidden_prop(root, *looks[island], layout::player_islands[island]);
    islands.Island[island_fire]->add_child("smoke", {-1.2f, 2.6f, 0}).add<EffectView>(effects::smoke).scaled(1.5f);

    // The guards hang from the root, not from their islands, so they can be shown while the island
    // is still hidden.
    for (const float side : {-1.f, 1.f}) {
        islands.Fire_ele.push_back(&add_thrower(root, island_fire, side));
        islands.Ice_ele.push_back(&add_thrower(root, island_ice, side));
        islands.Earth_ele.push_back(&add_roller(root, side));
        // `Cannon` gets two bunkers for each side, so its order by z is -2.1, -1.1, 2.1, 1.1.
        islands.Cannon.push_back(&add_bunker(root, 0.4f, side * 2.1f));
        islands.Cannon.push_back(&add_bunker(root, -0.8f, side * 1.1f));
    }
}
