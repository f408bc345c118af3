#pragma once

#include "battle/defences/defence_weapon.h"

class PassingEffect;

/// A magic tower's homing shot. It deals no damage itself: its target reads it on contact, by its tag. Where it bursts
/// it starts the awakening effects of its kind, and an awakened stone sheds shards on the way.
class Tower_magicFly : public DefenceWeapon {
public:
    Tower_magicFly() : DefenceWeapon(masks::all_enemies) {}

    void setDamage(float DMG, int what_wakeup) override;
    /// `index` is the `Tower_kind`.
    void fly(Vec3 start, EnemyUnit& target, float speed, int index);
    /// Starts a shard's flight, in place of any that it is making.
    void other_target(Vec3 start, EnemyUnit& target, float speed, float damage);

    static constexpr float slow_rate = 0.7f;
    EnemyUnit* Target = nullptr;
    float Damage = 1;
    bool gongsung_poison = false;  ///< its poison works on siege engines
    int wakeup_tower = 0;

    Required<PassingEffect> last_explosion;
    std::vector<Tower_magicFly*> shards;
    Object* Stone_proliferation = nullptr;   ///< the burning ground, the slowing burst or the poison cloud
    Object* Stone_proliferation2 = nullptr;  ///< the explosion or the frost burst

private:
    void on_trigger_enter(Object& other) override;

    void launch(Vec3 start, EnemyUnit& target, float speed);
    Routine flyMagic(float Speed);
    void shed_shards(int volley, float Speed);
    void burst();
    void awaken(bool target_lost);

    int what_index = tower_stone;
    float origin_damage = 1;
};
