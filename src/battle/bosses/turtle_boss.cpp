/*
 * Runs a turtle's raid from its rise to its death. One routine steps each frame: it counts towards
 * the next attack, walks while none is due, and moves on to a harsher row of the phase table as
 * the health drops. An attack starts as a clip, and its damage comes when the clip's event calls
 * the method wired to it. The pair watch each other's Death flag, and the second to fall decides
 * whether the big one follows.
 */
#include "battle/bosses/turtle_boss.h"

#include "battle/allies/ally_unit.h"
#include "battle/defences/test_wall.h"
#include "battle/enemies/enemy_gate.h"
#include "battle/enemies/slime.h"
#include "content/bosses/bar_colours.h"
#include "platform/animation/animator.h"
#include "platform/scene/pool.h"
#include "platform/widgets/image.h"
#include "ui/frame.h"

namespace {

struct Temper {
    float attack_period;
    std::array<const char*, 2> attacks;  ///< with even odds
    Colour bar;
    float ends_below;  ///< share of the health
};

// Fase counts from 1, so row Fase - 1 is in force. The last row ends below 0, which a health share
// of 0 does not meet, so Fase stops there.
constexpr Temper phases[]{
    {5, {"Attack1", "Attack1"}, bar_colours::fresh, 0.7f},
    {3, {"Attack3", "Attack1"}, bar_colours::blue, 0.5f},
    {2, {"Attack2", "Attack3"}, bar_colours::black, 0},
};
constexpr int last_phase = 3;

constexpr float speed = 0.8f, turning_rate = 3, rage_delay = 20;
constexpr float blow_radius = 6, quake_radius = 10, eruption_radius = 3;
constexpr int big_turtle_percent_per_difficulty = 20;

}  // namespace

void TurtleBoss::on_wire() {
    // Kept because wandering moves the turtle, and each raid puts it back here.
    home_ = position();
    aim_s->on("Toutle_Attack1", [this] { Toutle_Attack1(); });
    aim_s->on("Toutle_Attack2", [this] { Toutle_Attack2(); });
    aim_s->on("Toutle_Attack3", [this] { Toutle_Attack3(); });
}

void TurtleBoss::big_Toutle(int difficulty, int round) {
    Em_gate->Big_totue = true;
    start_raid(difficulty, round);
}

void TurtleBoss::enter() {
    object().set_position(home_).set_yaw(180);
    aim_s->set("Die", false);
    aim_s->set("Run", false);
    aim_s->play("Rise");
    for (Slime* part : Fase2) part->show();
    Layer_on();
    if (!big()) Raid_reset();
    start(Toutle_Raid());
}

void TurtleBoss::clear_field() {
    Toutle_attack1->hide();
    hide_all(Toutle_attack2);
    hide_all(Toutle_attack3);
}

void TurtleBoss::End_toutle() {
    leave();
    Otehr_Toutle->leave();
}

/// The first of the pair to fall lies where it is. The second ends the raid, or calls the big one.
void TurtleBoss::Boss_Death() {
    // The big one has no partner, so it must turn off before Otehr_Toutle is read.
    if (big()) return Shell_crab::Boss_Death();
    stand_down();
    aim_s->set("Die", true);
    if (!Otehr_Toutle->Death) return;
    End_toutle();
    // At difficulty 2 the roll has to come out below 40.
    if (random().range(0, 100) < big_turtle_percent_per_difficulty * boss_difficulty)
        Big_Toutle->big_Toutle(boss_difficulty, Current_round);
    else
        Em_gate->RoundVictory();
}

// The phases

Routine TurtleBoss::Toutle_Raid() {
    for (;; co_await next_frame()) {
        const Temper& phase = phases[Fase - 1];
        Time_Attack += frame_time();
        if (Fase == last_phase) enrage_after(rage_delay);
        due_after(phase.attack_period) ? attack() : wander();
        // One step a frame: a fall from 0.8 to 0.4 of the health gives phase 2 now and phase 3 on
        // the next frame.
        if (health_share() < phase.ends_below) harden();
    }
}

void TurtleBoss::attack() {
    if (Fase == 1) Attack_time = false;
    // The first attack never touches the wall, so against a fallen army it would leave the raid without an end.
    const bool unopposed = Fase == 1 && allies_near(scene(), position(), reach).empty();
    aim_s->play(unopposed ? "Attack3" : random().pick(phases[Fase - 1].attacks));
}

void TurtleBoss::wander() {
    // Reads the flag and sets it at once. A call that finds it clear only picks a goal, and
    // walking begins on the next call. Attacks in phase 1 and harden clear it.
    const bool has_goal = std::exchange(Attack_time, true);
    if (big()) return;
    if (!has_goal) {
        Random_pos = {random().range(6.f, 18.f), position().y, random().range(9.f, 18.f)};
        return;
    }
    const bool arrived = object().move_towards(Random_pos, speed * frame_time());
    aim_s->set("Run", !arrived);
    // Standing on the goal leaves no direction to turn to.
    if (arrived) return;
    object().set_rotation(
        blend(object().rotation(), look_rotation(Random_pos - position()), turning_rate * frame_time()));
}

void TurtleBoss::harden() {
    ++Fase;
    HP_->colour = phases[Fase - 1].bar;
    Attack_time = false;
}

// The attacks

void TurtleBoss::Toutle_Attack1() {
    clear_field();
    Attack_time = true;
    Toutle_attack1->show();
    Sound->Sound(Sound_clip::wall_hit_2);
    hurt_allies_near(scene(), Toutle_attack1->position(), blow_radius, Damage);
}

void TurtleBoss::Toutle_Attack2() {
    clear_field();
    for (Object* effect : Toutle_attack3) effect->show();
    Sound->Sound(Sound_clip::meteor_blast);
    hurt_allies_near(scene(), position(), quake_radius, 2 * Damage);
    Wall->Small_DMG(2 * Damage);
}

void TurtleBoss::Toutle_Attack3() {
    clear_field();
    Sound->Sound(Sound_clip::wreck);
    for (Object* point : Toutle_attack2) {
        point->show();
        // An ally within 3 units of two points is hurt for both, and the wall takes a hit for each
        // point.
        hurt_allies_near(scene(), point->position(), eruption_radius, Damage);
        Wall->Small_DMG(Damage);
        if (Death) return;
    }
}
