#pragma once

#include "battle/allies/skill_motions.h"

class TestWall;

/// A meteor of the magic hero's shower, which throws the enemies where it lands; or one of the lich's, which falls
/// more slowly on the allies, or on the wall when there are none. `add_meteor` makes one.
class Mateo_shot : public Meteor {
public:
    /// `Me` is its start and rest point, and `fallback` the middle of where it falls when it finds no enemy.
    void shot_init(Vec3 Me, float Damage, Vec3 fallback, int shero_up);
    /// The lich's launch; `fallback` is the wall's position.
    void Enemy_init(Vec3 Me, float Damage, Vec3 fallback, TestWall& TT);
    void wait_mateo() override;

    Object* Mateo_warring = nullptr;  ///< marks where the lich's meteor will land; not its child

private:
    enum class Quarry { enemies, allies, wall };

    void on_disable() override;
    void land() override;
    void play(Sound_clip clip) override;

    void set_out(Vec3 from, float damage, Quarry quarry);
    Vec3 into_ground(Vec3 point) const;
    int throw_enemies();
    int crush_allies();

    Quarry quarry_ = Quarry::enemies;
    Vec3 Origin_tran{};
    float Damage = 0;
    int hero_up = 0;  ///< the most enemies that it hits
    TestWall* Mateo_wall = nullptr;
};

/// The magic hero's shower: three meteors for each of his grades.
class Mateo : public MeteorShower {
public:
    void Mateo_set(int evolution, float Damage, Vec3 centre);

    std::vector<Mateo_shot*> Mateos;

private:
    void launch(int index, Vec3 from) override;

    int Evol = 1;
    float damage = 0;
    Vec3 ME{};
};
