#pragma once

#include "battle/battle_layers.h"
#include "battle/defences/arc_flight.h"
#include "platform/scene/component.h"

class EffectView;
class GameManger;
class frame;

/// The one shot of a ship's weapon, hidden while idle. It flies an arc to where its target should be, and can hit
/// nothing else.
class ShipShot : public Component {
public:
    Required<Object> Shadow;
    Object* explostion_object = nullptr;  ///< A cannonball's. It stays behind on the water, so it is no child.

    void fly(Vec3 start, Object& target);
    /// Ends the flight with no hit.
    void stow();
    void exp_false() { explostion_object->hide(); }
    void setDamage(float damage) { Damage = damage; }

protected:
    enum class Kind { ball, arrow };

    ShipShot(Kind kind, Battle_layer::Layer foes, float hit_radius);
    /// That of the wall's archers.
    float fleet_damage() const;
    float share_of_round(float share) const;

private:
    virtual float launch_damage() const = 0;
    float flight_time(float distance) const;
    Routine flight();
    void land();

    Sole<GameManger> gamm;
    Kind kind_;
    LayerMask layerMask;
    float hit_radius_;
    Arc_flight arc_;
    RoutineHandle fly_Arrow;
    Object* Target = nullptr;
    float Damage = 0;
};

struct ally_ship_bollet : ShipShot {
    ally_ship_bollet() : ShipShot(Kind::ball, Battle_layer::enemy_ship, 2) {}
    float launch_damage() const override { return fleet_damage(); }
};

struct Enemy_cannon_bollet : ShipShot {
    Enemy_cannon_bollet() : ShipShot(Kind::ball, Battle_layer::ally_ship, 2) {}
    float launch_damage() const override { return share_of_round(0.03f); }
};

struct ship_arrow : ShipShot {
    ship_arrow() : ShipShot(Kind::arrow, Battle_layer::enemy_ship, 2) {}
    float launch_damage() const override { return fleet_damage(); }
};

struct kite_arrow : ShipShot {
    kite_arrow() : ShipShot(Kind::arrow, Battle_layer::ally_ship, 1) {}
    float launch_damage() const override { return share_of_round(0.04f); }
};

/// A weapon on a ship's deck. It fires once it has cooled down and its shot is back, and keeps to one target while
/// that is in range.
class ShipWeapon : public Component {
public:
    Required<ShipShot> shooter;
    Required<Object> bow;  ///< Where the shot leaves, and the centre of the search.

protected:
    ShipWeapon(Battle_layer::Layer foes, float range, float first_cooltime)
        : cooltime(first_cooltime), layerMask(mask_of(foes)), range_(range) {}

    Sole<frame> sound;
    float cooltime;

private:
    void on_frame() override;
    virtual void on_fired(bool at_new_target) = 0;

    LayerMask layerMask;
    float range_;
    Object* Target = nullptr;
};

/// Its first shot at a target costs no cooldown, so a second follows as soon as that has landed.
class ShipCannon : public ShipWeapon {
public:
    explicit ShipCannon(Battle_layer::Layer foes) : ShipWeapon(foes, 13, 0) {}

    Required<EffectView> shootFire;

private:
    void on_fired(bool at_new_target) override;
};

class ShipArcher : public ShipWeapon {
public:
    explicit ShipArcher(Battle_layer::Layer foes) : ShipWeapon(foes, 8, 2) {}

private:
    void on_fired(bool at_new_target) override;
};

struct Ally_ship_canoon : ShipCannon {
    using Shot = ally_ship_bollet;
    Ally_ship_canoon() : ShipCannon(Battle_layer::enemy_ship) {}
};

struct Enemy_ship_cannon : ShipCannon {
    using Shot = Enemy_cannon_bollet;
    Enemy_ship_cannon() : ShipCannon(Battle_layer::ally_ship) {}
};

struct ship_archer : ShipArcher {
    using Shot = ship_arrow;
    ship_archer() : ShipArcher(Battle_layer::enemy_ship) {}
};

struct kite_archer : ShipArcher {
    using Shot = kite_arrow;
    kite_archer() : ShipArcher(Battle_layer::ally_ship) {}
};
