#pragma once

#include "battle/defences/arc_flight.h"
#include "offence/combat.h"

/// A shot that flies a timed arc to where its target is expected, and hurts that target alone, if it is there. It
/// belongs to one shooter and is hidden while idle.
class LobbedShot : public Component {
public:
    Required<Object> Shadow;

    /// Does nothing for a target that is gone or of the wrong kind.
    void fly(Vec3 from, Object* target, float damage, Object* ME);

    float flight_time() const { return time; }

protected:
    /// The flight times for the distances beyond 4, 2 and 0.5, and for less.
    using Bands = std::array<float, 4>;
    /// Exactly on a border, the last shot's time holds.
    float banded_time(float distance, const Bands& bands) const;

    Object* Target = nullptr;
    Object* Me = nullptr;
    float Damage = 0;
    float time = 0;

private:
    virtual float time_for(float distance) const = 0;
    // As they stand, these three are for the player's shots.
    virtual std::optional<Vec3> aim() const;
    virtual LayerMask layerMask() const { return masks::slime_side_at_range; }
    virtual void hit() { hurt_foe(*Target, Damage, Me); }

    Routine flight();
    void land();

    Arc_flight arc_{1};
    RoutineHandle flight_;
};

/// An archer's arrow.
class Offence_arrow : public LobbedShot {
    float time_for(float distance) const override { return banded_time(distance, {1.2f, 0.6f, 0.4f, 0.1f}); }
};

/// A mage's bolt, which bursts when it hits.
class Offence_Magic : public LobbedShot {
public:
    Required<Object> Explosion;

private:
    float time_for(float distance) const override;
    void hit() override;
    void exp();
};

/// The arrow of a slimes' tower. It flies only at fighting units, so a shot at a miner is wasted.
class Tower_Arrow : public LobbedShot {
    float time_for(float distance) const override { return banded_time(distance, {0.8f, 0.5f, 0.3f, 0.1f}); }
    std::optional<Vec3> aim() const override;
    LayerMask layerMask() const override { return masks::allies; }
    void hit() override { Target->need<unit_Damage>().unit_damage(Damage); }
};
