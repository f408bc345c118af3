#pragma once

#include <array>
#include <optional>

#include "platform/scene/component.h"

/// An elemental, which acts only when its clip calls. Fire and ice throw a shot at one enemy; stone rolls to and fro
/// and hurts whatever is near.
class animEvent : public Component {
public:
    enum Element : int { stone, fire, ice };

    int What_Elemantal = stone;
    Object* Explos = nullptr;             ///< The shot of fire or ice. Not a child, since the elemental turns.
    std::array<Object*, 2> Earth_cube{};  ///< The points that stone rolls between.

    /// Shows a fire or ice elemental afresh, with its shot at home.
    void init_start(float damage);
    void Roll_damage(float damage) { Damage = damage; }

    // Clip events.
    void El_Attack2();
    void Roll_start();

private:
    void on_first_frame() override;
    Routine fly_shot();
    Routine roll();
    void recall_shot();

    float Damage = 0;
    RoutineHandle Select;
    float Time_Attack = 0;
    Object* Target = nullptr;
    std::optional<Vec3> pos;  ///< The shot's home.
    bool swich = false;       ///< The last roll went to the second point.
    int damage_type = 0;
};

/// A bunker. It strikes one enemy every three seconds, at once: nothing flies.
class Elemantal : public Component {
public:
    bool bande = false;  ///< The barrel points along +x, not -x.
    Required<Object> Explos;
    Required<Object> rotation_object;

    void start_damage(float damage);

private:
    Routine keep_watch();
    void strike(Object& target);

    float Time_attack = 0;
    float Damage = 0;
    RoutineHandle select;
};
