/*
 * Holds the behaviour of the special kinds, chosen by the flags of the enemy. Stumps hand their
 * stats on to children, the gold monster stands until its time is up, minions seek out allies, and
 * flyers attack from above. Minions and drakes reuse the ordinary fight and march steps and differ
 * in how they come by a target.
 */
#include "battle/allies/ally_unit.h"
#include "battle/bosses/bat_attack.h"
#include "battle/defences/test_wall.h"
#include "battle/enemies/char_enemy.h"
#include "battle/enemies/enemy_gate.h"
#include "platform/visuals/health_bar.h"

namespace {

constexpr float gold_wave_duration = 50;
constexpr float hunting_radius = 30;
constexpr float breath_radius = 4;
constexpr float flyer_poison_rate = 5;

}  // namespace

// The stump

/// Only the health is restored between children, so each is weaker and quicker than the one before.
void CharEnemy::split() {
    Unit heir = unit;
    for (CharEnemy* child : stump_s) {
        // The parent's own health is spent by now, so the child starts from the original amount.
        heir.HP = origin_hp;
        EnemyGate->count_in();
        child->object().set_position(position() + axis_x * float(random().range(-1, 1)));
        child->show();
        child->initUnit(Unit::stump_Unit(heir), Wall, *Wall_go, *EnemyGate);
        // initUnit has just recorded the child's present height as its ground, which is wrong if
        // the parent died in mid-air. With the parent at height 3 over ground 0, the child records
        // 3, is given 0 here, and land() puts it there.
        child->origin_y = origin_y;
        child->land();
    }
}

void CharEnemy::Enemy_down() {
    hide_all(stump_s);
    hide();
}

void CharEnemy::gate_coru() {
    Wall.x = position().x;
    live([this] { Not_stump(); });
}

// The gold monster

Routine CharEnemy::Gold_start() {
    // The bar fills evenly, reaching half after 25 seconds. Once it is full, the round is ended
    // from here.
    for (float share = 0; share <= 1; share += frame_time() / gold_wave_duration) {
        Gage_bar->fill = share;
        co_await next_frame();
    }
    EnemyGate->giveup_yes(true);
    EnemyGate->Gold_End();
    hide();
}

// The minion

void CharEnemy::Rich_init(float HPs, float Damages, std::uint8_t scale, Vec3 wall, TestWall& wall_go, Enemy_Gate& tr) {
    // Landing comes first, because the next line keeps the current height and revive then records
    // it as ground level.
    if (fly) land();
    object().set_position({random().range(6.f, 18.f), position().y, random().range(9.f, 18.f)});
    revive({HPs, Damages, minion_speed_, unit.Damage_Range, unit.Weapons_type, scale}, wall, wall_go, tr);
    live([this] { Rich_buha(); });
}

void CharEnemy::Rich_buha() {
    if (!carried_along()) {
        if (in_play(sel_target))
            fight(with_y(sel_target->position(), position().y));
        else if (!look_for_prey())
            march();
    }
    tick_poison();
}

bool CharEnemy::look_for_prey() {
    AllyUnit* prey = any_ally_near(scene(), position(), hunting_radius);
    // An unsuccessful search leaves sel_target as it was. Prey found now is fought from the next
    // frame on.
    if (prey) sel_target = prey;
    return prey;
}

// The flyers

void CharEnemy::fly_run() {
    if (drake && in_play(sel_target)) {
        // fight() turns the drake only while it walks, so this keeps it facing prey already in
        // reach. The target's true height is passed on, unlike for walkers.
        face(sel_target->position());
        fight(sel_target->position());
    } else if (!drake || !look_for_prey()) {
        march();
    }
    tick_poison(flyer_poison_rate);
}

void CharEnemy::attack_from_the_air() {
    if (drake) {
        Breath_Particle->restart();
        if (im_attackWall)
            Wall_go->Damage(unit.Damage, position());
        else
            hurt_allies_near(scene(), position(), breath_radius, unit.Damage);
    } else if (!Breath_Particle->shown()) {
        // There is one swarm, so an attack made while it is still out does nothing.
        Breath_Particle->show();
        Breath_Particle->need<bat_attack>().fly(position(), point_on_wall(), unit.Damage, *Wall_go);
    }
}

void CharEnemy::breath_end() {
    Breath_Particle->hide();
}
