#pragma once

#include "battle/enemies/foot_enemy.h"

class Arrow_shoot;
class flyMagic;
class Grandel_Island;
class HealthBar;

/// The walking enemy: fighters, giants, archers and mages. It marches at the wall, and turns aside only for an ally
/// that has engaged it. Its blows are events of its attack clip.
///
/// Flags make the special kinds, whose code is in char_enemy_kinds.cpp: stumps that split, the gold monster, the
/// bosses' minions and the sky islands' flyers.
class CharEnemy : public FootEnemy {
public:
    /// What a stump's bark keeps off.
    enum class Bark { laser, everything, fire };

    CharEnemy() : FootEnemy(Kind::walker) {}

    /// The caller places and shows it first.
    void initUnit(const Unit& stats, Vec3 wall, TestWall& wall_go, Enemy_Gate& tr);
    /// Puts a shown minion somewhere in mid-field. Its speed, range and weapon are those of its own `unit`.
    void Rich_init(float HPs, float Damages, std::uint8_t scale, Vec3 wall, TestWall& wall_go, Enemy_Gate& tr);

    void Damage_unit(float Damage, int damage_what) override;
    void take_shot(const MagicHit& hit) override;
    void take_beam(float damage) override;
    int select_target(int num, AllyUnit& who) override;
    void DDeath() override;

    // Clip events.
    void set_Attack();
    void bow_shoot();
    void set_Magic();
    void breath_end();

    /// Hides a stump with its children.
    void Enemy_down();
    /// Sets it walking at the wall from where it stands.
    void gate_coru();

    bool Giant = false;  ///< its blow hits every ally nearby
    Arrow_shoot* notreal_arrow = nullptr;
    Object* Bow_pos = nullptr;
    flyMagic* Magic_item = nullptr;

    bool stump = false;
    Bark color_stump = Bark::laser;
    std::vector<CharEnemy*> stump_s;

    bool Gold_enemy = false;
    HealthBar* Gage_bar = nullptr;

    bool Raid = false;  ///< a minion: it hunts allies by itself, and the gate does not count it

    bool gate = false;  ///< a flyer
    bool drake = false;
    Grandel_Island* grand = nullptr;
    Object* Breath_Particle = nullptr;  ///< a drake's breath, or another flyer's swarm of bats

private:
    void on_wire() override;
    void revive(const Unit& stats, Vec3 goal, TestWall& wall, Enemy_Gate& tr) override;
    void die() override;
    float throw_share() const override { return by_size(1.f, 0.6f, 0.3f); }
    void take_off(const Parabola& arc) override;
    void land() override;

    void Not_stump();
    void fight(Vec3 target);
    void march();
    void face(Vec3 point) { turn_to(yaw_towards(position(), point)); }
    Vec3 point_on_wall();
    bool resists(Bark bark) const { return stump && color_stump == bark; }
    void take_dark_shot(const MagicHit& hit);

    void split();
    Routine Gold_start();
    void Rich_buha();
    void fly_run();
    bool look_for_prey();
    void attack_from_the_air();

    float origin_y = 0;
    float minion_speed_ = 0;
};
