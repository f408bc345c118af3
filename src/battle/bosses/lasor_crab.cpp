/*
 * Runs a beam from a routine that, in each frame, either chooses a target or fires at the one it
 * has. Firing aims first, and aiming stores `tar_pos`, the point that the periodic blast and the
 * wall damage then use. Once its time on a target is up it drops it, and the next frame chooses
 * again. `init_Laser` stops the routine and clears the target, the beam and the effects; enabling
 * the component starts the routine again.
 */
#include "battle/bosses/lasor_crab.h"

#include <algorithm>

#include "battle/allies/char_ally.h"
#include "battle/bosses/bat_attack.h"
#include "battle/defences/test_wall.h"
#include "platform/scene/pool.h"
#include "platform/scene/scene.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/line_view.h"
#include "ui/frame.h"

namespace {

constexpr float reach = 30;
constexpr float beamExtendSpeed = 8;
constexpr float aim_height = 0.5f, near_side = 0.7f;  // shares of the target's scale
constexpr float blast_period = 4, wall_period = 0.1f, target_period = 15;

/// Golems come first, then heroes.
int priority(const AllyUnit* ally) {
    // Anyone who is not a `CharAlly`, or whose `Giant` is unset, scores 0 even if `Golem` is set.
    // A giant golem scores 2 and any other giant 1.
    const auto* soldier = dynamic_cast<const CharAlly*>(ally);
    return !soldier || !soldier->Giant ? 0 : soldier->Golem ? 2 : 1;
}

}  // namespace

void Lasor_Crab::init_Laser() {
    target = nullptr;
    firing_.stop();
    stretch_beam(0);
    bhp->clear();
    Explosion->hide();
    hide_all(sel_exp);
}

void Lasor_Crab::on_trigger_enter(Object& /*other*/) {
    bhp->play();
}

Routine Lasor_Crab::TowerRoutine() {
    for (;; co_await next_frame()) target ? fire() : choose_target();
}

void Lasor_Crab::choose_target() {
    bhp->stop();
    stretch_beam(0);
    Sound->week_sound(Sound_clip::beam_lock);
    const auto allies = allies_near(scene(), position(), reach);
    if (allies.empty()) {
        target = &testwall->object();
        return;
    }
    // The first of equals wins, so of two golems the earlier in the list is taken. If the best
    // score is 0 nobody stands out, and the target is drawn at random from all in reach.
    const AllyUnit* foremost = *std::ranges::max_element(allies, {}, priority);
    target = &(priority(foremost) > 0 ? foremost : random().pick(allies))->object();
}

void Lasor_Crab::fire() {
    Target_reset += frame_time();
    aim();
    Exp_Time += frame_time();
    if (Exp_Time > blast_period) blast();
    if (on_wall()) Dmage_wall += frame_time();
    // The clock goes back to zero instead of keeping the surplus, so a long frame still deals one
    // hit. At 0.03 seconds a frame, the fourth frame hits, at 0.12.
    if (Dmage_wall > wall_period) {
        Dmage_wall = 0;
        testwall->Damage(Damage, tar_pos);
    }
    if (Target_reset <= target_period) return;
    target = nullptr;
    Target_reset = 0;
}

void Lasor_Crab::aim() {
    // The wall's hit point is drawn anew on each call, so without this check the beam would jitter
    // while the game is paused.
    if (frame_time() == 0) return;
    const Vec3 size = target->local_scale();
    // An ally of scale 2 is hit 1 above his position and 1.4 towards low z.
    tar_pos = target->position() + (on_wall() ? Vec3{random().range(-5.f, 5.f), random().range(1.f, 3.f), 2}
                                              : Vec3{0, size.y * aim_height, -size.z * near_side});
    // The new length is worked out from the last one, so the beam stretches over several frames,
    // beginning at the 0 that `choose_target` sets.
    stretch_beam(blend(beam_length_, distance(position(), tar_pos), beamExtendSpeed * frame_time()));
    object().look_at(tar_pos);
    bhp->object().set_position(tar_pos);
    bhp->play();
}

void Lasor_Crab::stretch_beam(float length) {
    beam_length_ = length;
    beam->between({}, axis_z * length);
}

void Lasor_Crab::blast() {
    Exp_Time = 0;
    Explosion->set_position(tar_pos).restart();
    Sound->week_sound(Sound_clip::shield_blast);
    // Neighbours are sought around the hit point, not around the laser.
    const auto allies = allies_near(scene(), tar_pos, reach);
    if (auto* ally = target->get<AllyUnit>(); in_play(ally)) ally->Damage_unit(Damage);
    if (allies.empty()) return;
    for (bat_attack* bat : sel_exp) {
        // A bat that is still out keeps its flight; only hidden ones are sent, each with its own
        // prey and damage roll.
        if (bat->shown()) continue;
        AllyUnit& prey = *random().pick(allies);
        bat->show();
        bat->Crab_fly(tar_pos, prey, Damage * random().range(0.5f, 1.f));
    }
}

bool Lasor_Crab::on_wall() const {
    return target == &testwall->object();
}
