#pragma once

#include "battle/defences/defence_weapon.h"

class Animator;

/// A griffin or a drake that the archers' awakening calls to the field. It hunts one enemy at a time, flyers first, and
/// its blows land on its clips' events. Its reach follows its scale.
class Waking_Archer : public DefenceWeapon {
public:
    explicit Waking_Archer(bool is_drake) : DefenceWeapon(masks::all_enemies), dragon(is_drake) {}

    /// Takes the archers' damage.
    void setup_Damage(float damage);
    void Attack();
    void Drake_Breath();

    const bool dragon;
    Object* Dragon_Breah = nullptr;
    EnemyUnit* Target = nullptr;
    float Dmamage = 0;

private:
    enum class Act { hover, fly, strike, breathe };

    void on_wire() override;
    void on_enable() override;
    void on_frame() override;

    void choose_target();
    void fight();
    void chase();
    void act(Act what);

    Animator* Anim = nullptr;
    Vec3 home_{};
};
