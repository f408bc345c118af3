#pragma once

#include "battle/enemies/siege_engine.h"

class AttackWall_rock;
class flyBolt;
class Slime;

/// The catapult: it stops in range of the wall and lobs its one rock over and over.
class AttackWall_gongsung : public SiegeEngine {
public:
    static constexpr Vec3 rock_rest{0, 1.5f, 6};

    AttackWall_gongsung() : SiegeEngine(Kind::catapult) {}

    // Clip events.
    void Fire();
    void Reload();

    Required<AttackWall_rock> realRock;

private:
    void on_wire() override;
    void on_trigger_enter(Object& other) override;
    void revive(const Unit& stats, Vec3 goal, TestWall& wall, Enemy_Gate& gate) override;
    void move() override;
};

/// The battering ram or, with `Gate` set, the carrier that lets out its slimes at the wall or where it is wrecked.
class AttackWall_gongsung2 : public SiegeEngine {
public:
    AttackWall_gongsung2() : SiegeEngine(Kind::ram) {}

    /// `gate_unit` is the template of a carrier's slimes.
    void initUnit(const Unit& stats, TestWall& wall_go, Enemy_Gate& gate, const Unit& gate_unit);
    /// The ram's clip event.
    void set_attack();
    void enemy_false();

    bool Gate = false;
    std::vector<Slime*> gate_enemy;  ///< built as hidden children, where they are to come out

private:
    void on_wire() override;
    void move() override;
    void die() override;
    void slime_plater();

    std::vector<Vec3> ori_pos;
    Unit gateUnit;
};

/// A ram's head, which hurts the wall when it runs into it.
class Ram_ppole : public Component {
public:
    explicit Ram_ppole(float damage) : Dmage(damage) {}

    float Dmage;

private:
    void on_trigger_enter(Object& other) override;
};

/// The ballista: it shoots at allies in its range, and never at the wall.
class Anemy_Balista : public SiegeEngine {
public:
    Anemy_Balista() : SiegeEngine(Kind::ballista) {}

    // Clip events.
    void Fire();
    void Reload();

    std::vector<flyBolt*> realBolt;
    Required<Object> notBolt;  ///< the one that lies loaded, and where the others start

private:
    void on_wire() override;
    void revive(const Unit& stats, Vec3 goal, TestWall& wall, Enemy_Gate& gate) override;
    void move() override;
};
