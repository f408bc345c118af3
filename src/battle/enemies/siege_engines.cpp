/*
 * Gives the catapult, the ram or carrier, and the ballista their own behaviour on top of
 * SiegeEngine. Their move methods decide between rolling and halting, while shooting, reloading
 * and the ram's blow come from clip events that on_wire hooks up. The catapult and the ballista
 * put their ammunition back in revive, and a carrier's death sends its slimes out before the wreck
 * is reported.
 */
#include "battle/enemies/siege_engines.h"

#include "battle/allies/ally_unit.h"
#include "battle/defences/test_wall.h"
#include "battle/enemies/enemy_gate.h"
#include "battle/enemies/enemy_missiles.h"
#include "battle/enemies/slime.h"
#include "platform/animation/animator.h"

namespace {

constexpr float carrier_stop = 4;  // short of the wall
constexpr float released_speed = 2.5f;

}  // namespace

// The catapult

void AttackWall_gongsung::on_wire() {
    SiegeEngine::on_wire();
    animator->on("Fire", [this] { Fire(); });
    animator->on("Reload", [this] { Reload(); });
}

void AttackWall_gongsung::revive(const Unit& stats, Vec3 goal, TestWall& wall, Enemy_Gate& gate) {
    SiegeEngine::revive(stats, goal, wall, gate);
    // The last life may have ended with the rock away from its rest, so a new one starts by
    // fetching it back.
    Reload();
}

void AttackWall_gongsung::move() {
    wall_in_range() ? halt(Gait::attack) : roll();
}

void AttackWall_gongsung::Fire() {
    const Vec3 target = Wall + Vec3{random().range(-8.f, 4.f), random().range(0.f, 2.f), 0};
    realRock->fly(realRock->position(), target, unit.Damage);
}

void AttackWall_gongsung::Reload() {
    // The flight has to end before the rock is put back, or it would go on moving from its rest.
    realRock->Stop_rock();
    realRock->object().set_local_position(rock_rest).show();
}

void AttackWall_gongsung::on_trigger_enter(Object& other) {
    SiegeEngine::on_trigger_enter(other);
    const bool wrecker =
        other.tag == Battle_tag::Bolt || other.tag == Battle_tag::ohamma || other.tag == Battle_tag::Herose;
    // Such a touch ends the catapult at once, without passing through Damage_unit and whatever
    // health is left.
    if (wrecker && other.layer() != Battle_layer::magic_shot) DDeath();
}

// The ram and the carrier

void AttackWall_gongsung2::on_wire() {
    SiegeEngine::on_wire();
    animator->on("set_attack", [this] { set_attack(); });
    // These places are kept by index alongside gate_enemy, which must be filled before wiring.
    // They have to be noted now because a released slime changes its parent, and its local
    // position then no longer refers to the carrier.
    for (const Slime* slime : gate_enemy) ori_pos.push_back(slime->object().local_position());
}

void AttackWall_gongsung2::initUnit(const Unit& stats, TestWall& wall_go, Enemy_Gate& gate, const Unit& gate_unit) {
    gateUnit = gate_unit;
    SiegeEngine::initUnit(stats, wall_go, gate);
}

void AttackWall_gongsung2::move() {
    if (!wall_in_range()) return roll(Gate ? carrier_stop : 0);
    // Arriving takes the same way out as being wrecked, so the slimes are let out in die in both
    // cases.
    Gate ? DDeath() : halt(Gait::attack);
}

void AttackWall_gongsung2::set_attack() {
    Wall_go->Damage(unit.Damage, position());
}

void AttackWall_gongsung2::die() {
    // The slimes are counted in before wreck tells the gate of the carrier's end, so the gate does
    // not hear of it while they are still uncounted.
    if (Gate) slime_plater();
    wreck(Gate);
}

/// A slime that is still alive from the carrier's last life is skipped.
void AttackWall_gongsung2::slime_plater() {
    for (std::size_t i = 0; i < gate_enemy.size(); ++i) {
        Slime& slime = *gate_enemy[i];
        if (slime.shown()) continue;
        Unit stats = gateUnit;
        // Damage of 10 and health of 100 in the template become 10 to 15 and 120 to 130, drawn
        // anew for each slime.
        stats.Damage *= random().range(1.f, 1.5f);
        stats.HP *= random().range(1.2f, 1.3f);
        stats.move_Speed = released_speed;
        // As a child of the carrier the slime would vanish when the carrier is hidden. After its
        // first release it already belongs to the gate.
        if (slime.object().is_within(object())) slime.object().set_parent(EnemyGate->object());
        slime.object().set_position(object().to_world(ori_pos[i])).show();
        EnemyGate->count_in();
        // The final true keeps the slime where it was just put, instead of sending it to the place
        // where it was built.
        slime.initSlime(stats, EnemyGate->wall_point(slime.position()), *Wall_go, *EnemyGate, true);
    }
}

void AttackWall_gongsung2::enemy_false() {
    // Released slimes are no longer the carrier's children, so hiding the carrier would not hide
    // them.
    hide_all(gate_enemy);
}

void Ram_ppole::on_trigger_enter(Object& other) {
    if (other.layer() == Battle_layer::wall) other.need<TestWall>().Damage(Dmage, position());
}

// The ballista

void Anemy_Balista::on_wire() {
    SiegeEngine::on_wire();
    animator->on("Fire", [this] { Fire(); });
    animator->on("Reload", [this] { Reload(); });
}

void Anemy_Balista::revive(const Unit& stats, Vec3 goal, TestWall& wall, Enemy_Gate& gate) {
    SiegeEngine::revive(stats, goal, wall, gate);
    hide_all(realBolt);
    Reload();
}

void Anemy_Balista::move() {
    if (in_play(sel_target)) return halt(Gait::attack);
    // A lost target costs one step: the speed that halt zeroed is restored here, and the search
    // for another ally starts with the next call.
    if (sel_target) {
        sel_target = nullptr;
        unit.move_Speed = origin_speed;
        Reload();
        return set_gait(Gait::run);
    }
    turn_to(0);
    distance(position(), Wall) > unit.Damage_Range ? roll() : halt(Gait::stand);
    sel_target = any_ally_near(scene(), position(), unit.Damage_Range);
}

void Anemy_Balista::Fire() {
    // The clip may reach this event after the target has gone, and then the loaded bolt stays
    // where it is.
    if (!in_play(sel_target)) return;
    notBolt->hide();
    flyBolt* bolt = first_hidden(realBolt);
    if (!bolt) return;
    turn_to(yaw_towards(position(), sel_target->position()) - 180);
    bolt->fly(notBolt->position(), *sel_target, unit.Damage);
}

void Anemy_Balista::Reload() {
    notBolt->show();
}
