#pragma once

#include "battle/battle_layers.h"
#include "core/kinds.h"
#include "core/unit.h"
#include "platform/scene/scene.h"

class EnemyUnit;

/// What enemies, bosses, towers and effects know of an allied unit on the field, be it a `CharAlly` or an `AllySlime`.
/// Its object lies on `Battle_layer::ally`.
class AllyUnit : public Component {
public:
    /// Takes the final amount: allies have no critical roll. An amount of 0 or less heals.
    virtual void Damage_unit(float Damage) = 0;

    Unit& getUnit() { return unit; }
    /// The enemy that it fought has died, and hands over the next of its group, or none.
    void turn_tar(Object* tar);
    void Camera_chang(int one) { camera_chaing = one; }
    float GetDamage() const { return unit.Damage; }
    void Death_particle() { particle_Death->hide(); }
    static float GetAngle(Vec3 vStart, Vec3 vEnd) { return yaw_towards(vStart, vEnd); }

    Unit unit;
    Object* sel_target = nullptr;          ///< an enemy, or a healer's patient
    Object* center = nullptr;              ///< the middle of the body, whose height enemy bolts aim at
    int Agro = 1;                          ///< how many enemies one engagement may draw onto it
    static constexpr int most_drawn = 15;  ///< the `Agro` of the strongest golem
    int enemys = 0;                        ///< how many are drawn onto it now
    int camera_chaing = side_view;
    Object* particle_Death = nullptr;  ///< outside the unit, which it outlasts

protected:
    /// The target, while it is an enemy on the field.
    EnemyUnit* foe() const;
    bool in_range(Vec3 point) const { return distance(position(), point) < unit.Damage_Range; }
    /// One frame's walk, without climbing.
    void step_towards(Vec3 point, float speed);
    /// Draws the target and its neighbours onto this unit, unless either side is already taken.
    void engage();
    /// An archer or a mage is drawn on as soon as it is picked, so that it stops shooting at the wall.
    void challenge_shooter();
    /// Leaves the field in a puff.
    void vanish();
};

Found<AllyUnit> allies_near(Scene& scene, Vec3 centre, float radius, LayerMask mask = masks::allies);
/// One of them at random, or null.
AllyUnit* any_ally_near(Scene& scene, Vec3 centre, float radius, LayerMask mask = masks::allies);
void hurt_allies_near(Scene& scene, Vec3 centre, float radius, float damage, LayerMask mask = masks::allies);
