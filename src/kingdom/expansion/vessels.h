#pragma once

#include <array>
#include <vector>

#include "platform/physics/physics.h"
#include "platform/scene/component.h"

class Animator;
class Citizen_Manager;
class EffectView;
class GameManger;
class HealthBar;
class ShipWeapon;
class frame;

/// Two opposite corners of a stretch of water.
struct Waters {
    std::array<Vec3, 2> corners{};

    Vec3 any_point(Random& random, float y) const;
};

/// A hull that can be shot at. It starts afresh whenever it is shown, and nothing of it is saved.
class Vessel : public Component {
public:
    Required<HealthBar> HP_bar;
    float HP = 0;
    float Speed = 1;
    Vec3 sel_target_pos{};  ///< Where shots believe it to be heading.

    void Damage(float damage);

protected:
    void set_health(float health);
    /// That of each of the player's ships: a fifth of the castle's.
    float fleet_health() const;
    float draw_fleet_speed() const { return random().range(0.75f, 1.25f); }

    Sole<GameManger> gamm;

private:
    virtual void sink() = 0;

    float Origin_Health = 1;  ///< One over the full health.
};

/// An armed hull, with its bow along +x. It closes with any foe in sight and leaves the fighting to its weapons.
class FightingVessel : public Vessel {
public:
    std::vector<ShipWeapon*> weapons;
    Required<Object> particleSystems;  ///< The wreck's effect.

protected:
    explicit FightingVessel(LayerMask foes) : foes_(foes) {}

    /// Takes back the wreck's effect and any shot that was left in the air.
    void put_to_sea(float health, Vec3 destination);
    /// Keeps its target, or takes a new one; false when no foe is in sight.
    bool find_target();
    /// Each sails for one frame, and is false once the vessel is near enough to lie still.
    bool close_with_target();
    bool sail_to_destination();
    void sink() override;

private:
    bool sail_towards(Vec3 point, float near_enough);

    Sole<frame> sound;
    LayerMask foes_;
    Object* target = nullptr;
    Vec3 first_target_pos{};
};

/// One of the player's warships. It lies at a point of its patrol until a raider comes, and is raised again when sunk.
class Ally_ship : public FightingVessel {
public:
    Ally_ship();

    Waters around;
    float origin_y = 0;

private:
    void on_enable() override;
    void on_frame() override;
    void sink() override;

    Sole<Citizen_Manager> citys;
};

/// A raider. Left alone for ten seconds at the coast, it takes a share of the player's gold and is gone.
class Enemy_ship : public FightingVessel {
public:
    Enemy_ship();

    std::vector<Vec3> arrive;
    int what_ship = 1;  ///< Multiplies its health and its theft.

private:
    void on_enable() override;
    void on_frame() override;
    void steal();

    float Time_t = 0;
};

/// A fishing boat. It sails from spot to spot and lands a catch at each; one that is sunk must be bought anew.
class fish_ship : public Vessel {
public:
    Waters around;
    float origin_y = 0;
    Required<Animator> anim;  ///< Follows the bool "Sail".
    Required<EffectView> catch_effect;

private:
    void on_enable() override;
    void on_frame() override;
    void sink() override;
    void choose_spot();

    Sole<Citizen_Manager> citys;
    float Time_t = 0;
};

/// Sends the kite raid.
class Kite_system : public Component {
public:
    std::vector<Object*> Enemy_ship1;

    /// Late in the game, puts the first few raiders on the start line. The last of several never sails.
    void Kite_attack(int round);
};
