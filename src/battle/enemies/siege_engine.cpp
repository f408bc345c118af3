/*
 * Holds what the siege engines have in common: coming into play, rolling, taking hits and being
 * wrecked. initUnit revives an engine and hands live a routine that runs the engine's own move and
 * then ticks its poison. Shots and beams end in Damage_unit, Slow or poison_start, and fire and
 * ice also splash onto the enemies around.
 */
#include "battle/enemies/siege_engine.h"

#include "battle/defences/test_wall.h"
#include "battle/enemies/enemy_gate.h"
#include "ui/frame.h"

namespace {

constexpr float reach = 2;  // of its call for aid, and of splashes around it
constexpr int kill_weight = 3;
constexpr int frost_duration = 3;

float splash_share(const EnemyUnit& neighbour) {
    return neighbour.by_size(0.5f, 0.3f, 0.1f);
}

}  // namespace

void SiegeEngine::initUnit(const Unit& stats, TestWall& wall_go, Enemy_Gate& gate) {
    show();
    revive(stats, wall_go.position(), wall_go, gate);
    turn_to(0);
    live([this] {
        move();
        tick_poison();
    });
}

void SiegeEngine::roll(float short_of_wall) {
    set_gait(Gait::run);
    object().move_towards(wall_line() + axis_z * short_of_wall, unit.move_Speed * frame_time());
}

void SiegeEngine::halt(Gait gait) {
    // The speed stays at zero until something sets it again, so an engine that is to roll on must
    // restore it first, as the ballista does from origin_speed.
    unit.move_Speed = 0;
    set_gait(gait);
}

int SiegeEngine::select_target(int num, AllyUnit& who) {
    return recruit(num, who, reach);
}

void SiegeEngine::Damage_unit(float Damage, int damage_what) {
    // The rolled amount is both booked and lost, unlike with a slime, which loses the plain
    // damage.
    const RolledHit hit = roll_hit(Damage, {0.8f, 1, 1, 1.4f});
    book(hit.amount, damage_what);
    lose_health(hit.amount, hit);
}

void SiegeEngine::take_shot(const MagicHit& hit) {
    // A hit of 9 deals between 7 and 9, since 7.2 is truncated.
    const float damage = random().range(std::trunc(0.8f * hit.Damage), hit.Damage);
    switch (hit.tag) {
        case Battle_tag::Fire: {
            // The list is drawn up before the engine takes its own damage, so nothing that this
            // damage sets off can change who is splashed.
            const auto neighbours = enemies_near(scene(), position(), reach, layerMask);
            Damage_unit(damage, Damage_source::fire_tower);
            return splash_fire(neighbours, damage);
        }
        case Battle_tag::ice:
            if (kind() == Kind::ballista)
                Slow(hit.slow_rate, damage, frost_duration, Damage_source::ice_tower);
            else
                Damage_unit(damage, Damage_source::ice_tower);
            return splash_frost(hit.slow_rate, damage);
        case Battle_tag::stone: return Damage_unit(damage, Damage_source::rock_tower);
        case Battle_tag::Poison:
            if (hit.gongsung_poison) return poison_start(hit.Damage, shot_poison_chain);
            return Damage_unit(damage, Damage_source::poison_tower);
        case Battle_tag::dark: return Damage_unit(damage, Damage_source::undead_tower);
    }
}

void SiegeEngine::splash_fire(std::span<EnemyUnit* const> neighbours, float damage) {
    for (EnemyUnit* neighbour : neighbours) {
        // A burn of 100 passes 50, 30 or 10 to an ordinary enemy, by its size, but the full 100 to
        // another engine, unless it was a catapult that was hit.
        if (!neighbour->is_siege())
            neighbour->Damage_unit(damage * splash_share(*neighbour), Damage_source::fire_tower);
        else if (neighbour != this && kind() != Kind::catapult)
            neighbour->Damage_unit(damage, Damage_source::fire_tower);
    }
}

void SiegeEngine::splash_frost(float slow_rate, float damage) {
    for (EnemyUnit* neighbour : enemies_near(scene(), position(), reach, layerMask)) {
        if (neighbour->is_siege()) continue;
        const float share =
            neighbour->kind() == Kind::slime ? neighbour->by_size(1.f, 0.1f, 0.1f) : splash_share(*neighbour);
        neighbour->Slow(slow_rate * neighbour->get_Speed(), damage * share, frost_duration, Damage_source::ice_tower);
    }
}

void SiegeEngine::take_beam(float damage) {
    Damage_unit(damage / 2, Damage_source::laser_tower);
}

void SiegeEngine::wreck(bool always_shown) {
    EnemyGate->frame->SoundDeath(Sound_clip::wreck);
    show_death_effect(1, always_shown);
    EnemyGate->DDeath(kill_weight, 0);
}

void SiegeEngine::leave_field() {
    // The holder goes too, and initUnit shows just the engine, so the holder must be shown again
    // before the next life.
    hide();
    object().parent()->hide();
}
