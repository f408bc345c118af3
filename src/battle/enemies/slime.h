#pragma once

#include "battle/enemies/foot_enemy.h"

class Lasor_Crab;
class Shell_crab;
class slime_Splatter;

/// The slime, and the ghost that hovers in its place. It loses exactly the damage that it is dealt, and its colour
/// gives it one resistance. Its model faces -z.
///
/// The class also serves as the hit zones of raid bosses, so that whatever can hurt a slime can hurt a boss, and as a
/// breathing drake; those roles are in slime_raid_roles.cpp.
class Slime : public FootEnemy {
public:
    /// The value of `notnot` that makes a slime mere scenery.
    static constexpr int scenery = 100;

    Slime() : FootEnemy(Kind::slime) {}

    /// The caller shows it first. Unless `gate` is set, it starts from the place where it was built.
    void initSlime(const Unit& stats, Vec3 wall, TestWall& wall_go, Enemy_Gate& tr, bool gate);
    Vec3 home() const { return origin_pos; }
    /// A catapult's throw. Nothing can aim at it until it lands.
    void fly_slime(Vec3 arre_point);

    void Damage_unit(float Damage, int damage_what) override;
    /// A slime shakes off every slow after two seconds.
    void Slow(float slow_rate, float damage, int time_s, int what) override;
    void take_shot(const MagicHit& hit) override;
    void take_beam(float damage) override;
    void DDeath() override;

    // Clip events.
    void set_Attack();
    void SilmeDeath();
    void Breath_On();
    void Breath_off();

    // As a boss part.
    void init_crap(float crap_HP, float Damage, float Damage_range, bool laser);
    void Crap_damage(float Damge);
    void init_Laser();

    // As a drake.
    void Bone_init(float HPs, float Damages, TestWall& wall_go, Enemy_Gate& tr);

    bool ghoast = false;
    int notnot = 0;
    slime_Splatter* Decal = nullptr;

    bool Raid = false;  ///< a boss part: it never dies, and passes its hits on to `Crap_Born`
    Shell_crab* Crap_Born = nullptr;
    Lasor_Crab* LCrab = nullptr;

    /// A drake's run: where it turns in, and where it ends.
    using Lane = std::array<Vec3, 2>;
    Lane left{}, Middle{}, Right{};
    Object* Breath = nullptr;

private:
    void on_wire() override;
    void die() override;
    float throw_share() const override { return by_size(1.f, 0.8f, 0.6f); }
    void take_off(const Parabola& arc) override;
    void land() override;

    void step();
    void fight();
    void march();
    void crawl_towards(Vec3 point);
    void face(Vec3 point) { turn_to(yaw_towards(position(), point) - 180); }
    void take_dark_shot(const MagicHit& hit);

    void Bones();

    Vec3 origin_pos{};
    bool looks_slowed_ = false;
    float Time_breath = 0;
    const Lane* what_breath = nullptr;  ///< the lane of the run in progress
    std::size_t balian = 0;             ///< the waypoint that it is flying to
};
