/*
 * Runs a miner's round between a rock and the store. `init_miner` starts the `Walk` routine, which
 * compares the walker with its goal, `sel_Mine`, in each frame and then walks, delivers or shows
 * the strike. The strikes themselves are counted outside that loop, by `count_strike`; the third
 * one calls `carry`, which flips `gem_val` and sets the next goal with it. The two must change
 * together, since `Walk` reads `gem_val` to know what to do on arrival.
 */
#include "offence/miners.h"

#include "content/offence/figures.h"
#include "offence/offence_manager.h"
#include "platform/animation/animator.h"
#include "platform/visuals/effect_view.h"

namespace {

constexpr int rock_spots = 4;
constexpr float spot_slack = 0.1f;
constexpr int strikes_a_gem = 3;
constexpr int least_gems = 6, most_gems = 10;

}  // namespace

void GemMiner::init_miner(const Unit& stats) {
    unit = stats;
    health.restore(unit.HP);
    // The upper bound is left out, so this is 0 to 3. It must be set before `carry(false)`, which
    // picks the goal from it.
    Random_gem_pos = random().range(0, rock_spots);
    carry(false);
    start(walk_, Walk());
}

void GemMiner::carry(bool gem) {
    gem_val = gem;
    pick_count = 0;
    cube_gem->set_shown(gem);
    if (gem)
        sel_Mine = house->position();
    else
        target_setting();
}

/// Only the x is that of its own spot; the z is drawn from all but the last.
void GemMiner::target_setting() {
    const auto slack = [this] { return random().range(-spot_slack, spot_slack); };
    const float z = Mine_pos.at(random().range(0, rock_spots - 1))->position().z;
    sel_Mine = {Mine_pos.at(Random_gem_pos)->position().x + slack(), position().y, z + slack()};
}

Routine GemMiner::Walk() {
    for (;; co_await next_frame()) {
        if (level_distance(position(), sel_Mine) >= reach()) {
            object().face(sel_Mine);
            // The goal takes the walker's own height, so the store's height doesn't lift or sink
            // the miner.
            object().move_towards(with_y(sel_Mine, position().y), unit.move_Speed * frame_time());
            show_walking(true);
        } else if (gem_val) {
            Gem_add();
        } else {
            show_walking(false);
        }
    }
}

void GemMiner::count_strike() {
    if (++pick_count < strikes_a_gem) return;
    carry(true);
    show_walking(true);
}

void GemMiner::Gem_add() {
    on_delivery();
    carry(false);
}

void GemMiner::unit_damage(float Damage) {
    if (!health.take(Damage)) return;
    play_over(*particle_Death, position());
    on_death();
    hide();
}

void Miner_walk::pick() {
    particle->play();
    offence->sound(OffenceClip::pickaxe);
    count_strike();
}

void Miner_walk::show_walking(bool walking) {
    anim->set("Run", walking);
    anim->set("Attack", !walking);
}

void Miner_walk::on_delivery() {
    // A negative price adds gems: a draw of 8 raises the purse by 8. The + 1 lets 10 be drawn.
    offence->Gems_chage(-random().range(least_gems, most_gems + 1));
}

void Miner_walk::on_death() {
    offence->Miner_sub();
}

void Slime_Miner::show_walking(bool walking) {
    anim->cross_fade(walking ? slime_clips::walk : slime_clips::strike);
}
