/*
 * Builds the mine and the training ground, whose figures strike at rocks and dummies.
 * `add_striker` does the shared work: it ties a figure's animation events to its `TrainingShort`
 * and marks the target, and miners and trainees differ in what is set on top. The archer stands
 * apart, with a clip timed to a `Trainig_Bow`. Only the mine follows the game's state, so the
 * `GameManger` must be in the scene before it is built.
 */
#include "content/expansion/yards.h"

#include "content/allies/troops.h"
#include "content/effects/common.h"
#include "content/expansion/islands.h"
#include "content/expansion/sea.h"
#include "content/expansion/wilderness.h"
#include "content/kit/palette.h"
#include "core/game_manger.h"
#include "kingdom/expansion/training.h"
#include "kingdom/population/riders.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/model_view.h"
#include "scenes/expansion/expansion.h"
#include "ui/live_view.h"

namespace {

/// The dearer places find more gems. The last finds seldom, but mostly gems.
struct Seam {
    int Pick_num;
    bool inapp_pick = false;
};
// The number of rows sets the number of miners. `yard_spots::ore`, `models::ore_rock` and the
// bought flags are read with the same index, so they need an entry for each row.
constexpr Seam seams[]{{4}, {6}, {8}, {10}, {60, true}};

constexpr float east = 90;

TrainingShort& add_striker(Object& figure, Object& target, float range, const Effect& blow) {
    auto& striker = figure.add<TrainingShort>();
    striker.animator = figure.get<Animator>();
    // Handlers are registered by name, so the strings must match the events that reach the
    // animator. They hold the component by reference, which lives on the same figure.
    striker.animator->on("set_Attack", [&striker] { striker.set_Attack(); });
    striker.animator->on("set_Magic", [&striker] { striker.set_Magic(); });
    striker.animator->on("Fire_gun", [&striker] { striker.Fire_gun(); });
    striker.sel_target = &target.add_child("mark", axis_y * 0.6f);
    striker.Damage_range = range;
    striker.exp = add_burst(*striker.sel_target, blow);
    figure.face(target.position());
    return striker;
}

Object& add_miner(Object& mine, int place) {
    const Vec3 ore = yard_spots::ore[place];
    Object& figure = add_figure(mine, models::miner, {0, 0, ore.z - 0.5f});
    // Stays hidden until the watcher in `build_mine` finds the place bought.
    figure.hide();
    auto& miner = add_striker(figure, add_prop(mine, models::ore_rock(place), ore), 1.1f, effects::stone_chips);
    miner.Pick = true;
    miner.Pick_num = seams[place].Pick_num;
    miner.inapp_pick = seams[place].inapp_pick;
    return figure;
}

TrainingShort& add_trainee(Object& ground, const Model& model, Vec3 dummy, float run_up, float range) {
    // The figure starts on the -x side of its dummy: with the dummy at -2.6, a run-up of 2 puts it
    // at -4.6.
    Object& figure = add_figure(ground, model, dummy - axis_x * run_up);
    return add_striker(figure, add_prop(ground, models::training_dummy, dummy), range, effects::hit_sparks);
}

void add_rider(Object& ground, Vec3 dummy) {
    TrainingShort& trainee = add_trainee(ground, models::minimi(minimi_spear), dummy, 3, 1.4f);
    models::equip(trainee.object().need<ModelView>(), minimi_spear, 1);
    // The horse is a child of the trainee, so it goes wherever the trainee does, but it has an
    // animator of its own.
    Object& horse = add_figure(trainee.object(), models::mount());
    trainee.rider = &horse.add<Riders>();
    trainee.rider->animator = horse.get<Animator>();
}

/// It stands as far off as its slow shot flies.
void add_shooter(Object& ground, Minimi_kind troop, Vec3 dummy, const Effect& shot, float shot_size) {
    constexpr float range = 6.4f;
    TrainingShort& trainee = add_trainee(ground, models::armed_minimi(troop, 1), dummy, range, range + 0.1f);
    // This is 0.6 in front of the figure: for a dummy at x 3.8 the shooter stands at -2.6 and the
    // shot is placed at -2.
    trainee.Magic = &ground.add_hidden_child("shot", dummy + Vec3{0.6f - range, 0.6f, 0});
    trainee.Magic->add<EffectView>(shot).scaled(shot_size);
    trainee.splsh =
        &add_burst(*trainee.sel_target, troop == minimi_magic ? effects::fire_burst : effects::hit_sparks).scaled(0.6f);
}

void add_archer(Object& ground, Vec3 butt) {
    const Vec3 place = butt - axis_x * 5.4f;
    auto& animator = add_figure(ground, models::armed_minimi(minimi_archer, 1), place).set_yaw(east).need<Animator>();
    animator.ignore_other_events();
    animator.set("Attack", true);
    // Sets the speed at which one pass of the clip lasts one flight: a clip half as long as the
    // flight runs at 0.5.
    animator.speed = animator.model().data().clip("Attack")->length / Trainig_Bow::flight_time;
    auto& practice = ground.add_child("bow", place + Vec3{0.3f, 0.55f, 0}).add<Trainig_Bow>();
    practice.shooter = add_prop(ground, models::fleet_arrow).set_local_scale(0.6f);
    practice.Target = add_prop(ground, models::archery_butt, butt).add_child("mark", axis_y * 0.7f);
}

}  // namespace

void build_mine(Object& mine) {
    // Has to be the first thing added, as the watcher below is hung on child 0.
    add_prop(mine, models::mine_yard);
    std::array<Object*, std::size(seams)> MiniPickS{};
    for (int place = 0; place < int(MiniPickS.size()); ++place) MiniPickS[place] = &add_miner(mine, place);

    const auto& game = mine.scene().sole<GameManger>();
    watch(
        mine.child(0).need<ModelView>(), [&game] { return std::pair(game.pick_up, game.weapon_up[pickaxe_weapon]); },
        [MiniPickS](const auto& state) {
            // `MiniPickS` is copied into this callback, since the local array is gone once
            // `build_mine` returns.
            const auto& [bought, grade] = state;
            for (std::size_t place = 0; place < MiniPickS.size(); ++place) {
                MiniPickS[place]->need<ModelView>().attach("hand_r", models::weapon(pickaxe_weapon, grade));
                MiniPickS[place]->set_shown(bought[place] == 1);
            }
        });
}

void build_training_ground(Object& ground) {
    add_prop(ground, models::training_yard);
    add_archer(ground, {3.7f, 0, 2.3f});
    add_shooter(ground, minimi_magic, {3.8f, 0, 0.6f}, effects::fire_bolt, 0.6f);
    add_shooter(ground, minimi_gun, {2.4f, 0, -0.7f}, effects::fire_bolt, 0.25f);
    add_trainee(ground, models::armed_minimi(minimi_sword, 1), {-2.6f, 0, -2.3f}, 2, 0.9f);
    add_trainee(ground, models::armed_minimi(minimi_shield, 1), {-0.1f, 0, -2.5f}, 1.6f, 0.9f);
    add_rider(ground, {3.6f, 0, -2.4f});
}
