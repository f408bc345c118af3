/*
 * Fills the pools of walkers for the offence battle: miners, one pool of soldiers for each troop
 * type, and two pools of slimes. They are all made hidden and in full number here, so that the
 * battle can bring them out without building any. Each gets a model, animator and collider from
 * add_walker, then its game component, health bar, effects and animation callbacks. Shots, death
 * bursts and splats go into a shared "Shots and effects" object, where they stay visible after
 * their walker is hidden.
 */
#include "battle/enemies/slime_splatter.h"
#include "content/allies/troops.h"
#include "content/defences/effects.h"
#include "content/defences/garrison.h"
#include "content/effects/common.h"
#include "content/enemies/enemy_effects.h"
#include "content/enemies/enemy_models.h"
#include "content/kit/shape.h"
#include "content/offence/figures.h"
#include "kingdom/population/riders.h"
#include "offence/enemy_manager.h"
#include "offence/miners.h"
#include "offence/offence_ally.h"
#include "offence/offence_bollet.h"
#include "offence/offence_manager.h"
#include "offence/offence_slime.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/ground_mark.h"
#include "platform/visuals/health_bar.h"
#include "platform/visuals/model_view.h"
#include "platform/visuals/trail_view.h"
#include "scenes/offence/fittings.h"
#include "scenes/offence/offence_scene.h"

namespace {

constexpr float soldier_size = 0.9f, miner_size = 0.72f, slime_size = 0.9f;
constexpr int weapon_grade = 2;
constexpr SphereCollider body{0.55f, {0, 0.5f, 0}};

/// A hidden member of a pool, standing on the ground.
Object& add_walker(Object& pool, const Model& model, float size, int layer, Colour dye = {}) {
    Object& walker = pool.add_hidden_child("walker", lane::at(0, 0)).set_local_scale(size).set_layer(layer);
    walker.add<ModelView>(model, dye);
    walker.add<Animator>(model);
    walker.add<Collider>(body);
    return walker;
}

/// Fighters close in until they touch and never step aside. Each is drawn a little back from its place, and a little to
/// one side, so that they neither stand inside their foes nor all in one spot.
Vec3 elbow_room(const Object& pool) {
    // The walker is already in the pool when this is called, so the first one gets seed 1, the
    // next 2, and so on. Noise values of 0.5 and 0.5 would give an x of 0.225 and a z of -0.32.
    const int seed = pool.child_count();
    return {0.45f * kit::noise(seed, 1), 0, -0.42f + 0.2f * kit::noise(seed, 2)};
}

void add_horse(Offence_Ally& rider, Vec3 offset) {
    // The horse takes the rider's own offset, so that both are drawn in the same spot, and has an
    // animator of its own, which Riders is given to drive.
    Object& mount = rider.object().add_child("horse", offset);
    mount.add<ModelView>(models::mount());
    rider.horse = &mount.add<Riders>();
    rider.horse->animator = mount.add<Animator>(models::mount());
}

void add_magic(Offence_Ally& mage, Object& loose) {
    mage.Magic = &add_lobbed_shot<Offence_Magic>(loose);
    mage.Magic->object().add<EffectView>(effects::fire_orb).scaled(0.5f);
    mage.Magic->object().add<TrailView>(effects::fire, 0.35f);
    // The blast lies among the loose effects and not under the orb or the mage, so it can go on
    // after either has gone.
    mage.Magic->Explosion = add_burst(loose, effects::fire_burst, 0.8f);
}

void add_gun(Offence_Ally& gunner, Object& loose) {
    Object& bullet = loose.add_hidden_child("bullet");
    bullet.add<TrailView>(palette::lightning_light, 0.1f, 0.08f);
    gunner.bollet = &bullet.add<Offence_bollet>();
    gunner.bollet->Lightning_off = add_burst(loose, effects::lightning_strike, 0.5f).add<offence_lighting_bullet>();
    // The flash hangs from the weapon point, so that it moves with the gunner. Weapone_pos must
    // therefore be set before arm is called.
    gunner.SPlash = &gunner.Weapone_pos->add_child("flash");
    gunner.SPlash->add<EffectView>(effects::muzzle_flash).scaled(0.7f);
    gunner.SPlash->hide();
}

// Gives a soldier the shots and effects of its kind. It reads Kind_what and Weapone_pos, so both
// have to be in place; kinds for which Short_or_Long() is false get sparks at the weapon, played
// on demand.
void arm(Offence_Ally& ally, Object& loose) {
    if (ally.Kind_what == Offence_Ally::mage) add_magic(ally, loose);
    if (ally.Kind_what == Offence_Ally::gunner) add_gun(ally, loose);
    if (ally.Kind_what == Offence_Ally::archer) {
        ally.Arrow = &add_lobbed_shot<Offence_arrow>(loose);
        look_like_arrow(ally.Arrow->object(), models::wall_arrow);
    }
    if (!ally.Short_or_Long())
        ally.short_particle = &ally.Weapone_pos->add<EffectView>(effects::hit_sparks).scaled(0.7f).on_demand();
}

void add_ally(Object& pool, int type, Object& loose) {
    Object& soldier = add_walker(pool, models::minimi(type), soldier_size, Battle_layer::ally);
    // Types count from 0 and Offence_Ally::Kind from 1 here, so type 0 becomes Kind(1). The models
    // and pools go on using the plain type.
    auto& ally = soldier.add<Offence_Ally>(Offence_Ally::Kind(type + 1));
    auto& figure = soldier.need<ModelView>();
    // Comes first among the fittings, because the horse, the health bar and the weapon point all
    // take their places from this offset.
    figure.offset = elbow_room(pool);
    models::equip(figure, type, weapon_grade);

    const bool mounted = ally.Kind_what == Offence_Ally::rider;
    if (mounted) add_horse(ally, figure.offset);
    fit_health(ally.health, figure, mounted ? 1.9f : 1.35f, HealthBar::ally);
    ally.particle_Death = add_burst(loose, effects::death_puff, 1, palette::friend_light);
    ally.Weapone_pos = soldier.add_child("weapon", figure.offset + Vec3{0.1f, 0.5f, 0.7f});
    arm(ally, loose);

    ally.animator = soldier.need<Animator>();
    ally.animator->set("Attack_speed", models::lane_attack_speed);
    // Attack clips announce their blow under different names, so all three lead to the same
    // set_Attack, which then serves every troop type.
    for (const char* blow : {"set_Attack", "set_Magic", "Fire_gun"})
        ally.animator->on(blow, [&ally] { ally.set_Attack(); });
}

void add_slime(Object& pool, const Model& model, Slime_colour colour, Object& loose) {
    Object& jelly = add_walker(pool, model, slime_size, Battle_layer::enemy, slime_dye(colour));
    auto& slime = jelly.add<Offence_Slime>();
    auto& figure = jelly.need<ModelView>();
    figure.offset = elbow_room(pool);
    fit_health(slime.health, figure, 1.25f, HealthBar::foe);
    // The same colour dyes the body, this burst and the splat on the ground, so that what a slime
    // leaves behind matches it.
    slime.particle_Death = add_burst(loose, effects::slime_burst, 1, slime_dye(colour));

    Object& splash = loose.add_hidden_child("splash", {0, lane::shadow_posy, 0});
    splash.add<GroundMark>(MarkShape::splat, slime_dye(colour), 1.3f);
    slime.Decal = splash.add<slime_Splatter>(colour);

    slime.animations = jelly.need<Animator>();
    slime.animations->on("Offence_Attack", [&slime] { slime.Offence_Attack(); });
}

Miner_walk& add_miner(Object& pool, Object& loose) {
    Object& worker = add_walker(pool, models::gem_miner, miner_size, Battle_layer::ally);
    auto& miner = worker.add<Miner_walk>();
    // Half the room a fighter gets: noise values of 0.5 give an x of 0.1125 and a z of -0.16. It
    // is set before the bar and the carried gem, which are both placed by it.
    worker.need<ModelView>().offset = elbow_room(pool) * 0.5f;
    fit_health(miner.health, worker.need<ModelView>(), 1.4f, HealthBar::ally);
    miner.particle_Death = add_burst(loose, effects::death_puff, 0.8f, palette::friend_light);
    miner.particle =
        worker.add_child("chips", {0, 0.35f, 0.6f}).add<EffectView>(effects::ice_burst).scaled(0.45f).on_demand();
    // Held over the miner's head, at the x and z of the drawn figure, and hidden until there is a
    // gem to carry.
    miner.cube_gem = worker.add_hidden_child("gem", with_y(worker.need<ModelView>().offset, 1.15f));
    miner.cube_gem->add<ModelView>(models::mined_gem).scaled(1.2f);
    miner.anim = worker.need<Animator>();
    miner.anim->on("pick", [&miner] { miner.pick(); });
    return miner;
}

Object& add_miners(Scene& scene, Object& loose) {
    Object& mine = scene.add("Mine");
    std::vector<Object*> rocks;
    for (const Vec3& spot : lane::rock_spots) rocks.push_back(&mine.add_child("rock", spot));
    Object& store = mine.add_child("store", lane::gem_store);

    Object& pool = mine.add_child("miners");
    // The count of children ends the loop, so add_miner must add exactly one to the pool. Its
    // death burst goes to the loose effects and does not count.
    while (pool.child_count() < Offence_Manager::MAX_Miner) {
        Miner_walk& miner = add_miner(pool, loose);
        // Miners start at the store, and all of them get the same rocks to work at and the same
        // store to return to.
        miner.object().set_position(lane::gem_store);
        miner.Mine_pos = rocks;
        miner.house = store;
    }
    return pool;
}

}  // namespace

void build_offence_walkers(Offence_Manager& offence, Enemy_Manager& opponent) {
    Scene& scene = offence.scene();
    Object& loose = scene.add("Shots and effects");
    offence.Mine_worker = add_miners(scene, loose);

    for (int type = 0; type < Offence_unit_kind::types; ++type) {
        // The pools all have the same name, so it is the index in unit_what that tells the troop
        // types apart.
        Object& pool = scene.add("Units");
        while (pool.child_count() < Offence_Manager::MAX_unit_pop) add_ally(pool, type, loose);
        offence.unit_what[type] = pool;
    }

    opponent.red1_Slime = scene.add("Slimes");
    opponent.red2_Slime = scene.add("Rare slimes");
    // Both pools get the same number of slimes and the same red dye, and differ in the model. The
    // limit is asked of the opponent, so its answer must already be right when the scene is built.
    for (int count = 0; count < opponent.Max_Counr(); ++count) {
        add_slime(*opponent.red1_Slime, models::island_slime, Slime_colour::red, loose);
        add_slime(*opponent.red2_Slime, models::rare_island_slime, Slime_colour::red, loose);
    }
}
