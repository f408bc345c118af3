#pragma once

#include "battle/allies/skill_motions.h"

class Player_script;

/// Flies to where its target stood at the launch. A minimi's shot then hurts the target wherever that has gone; a
/// hero's hurts two of the foes who are there.
class ArenaShot : public StraightShot {
protected:
    /// Stays hidden if the target is gone.
    void launch(Vec3 start, Player_script* target, float damage, bool hero, int ps, float speed);
    void arrive() override;

    Player_script* Target = nullptr;
    float Damage = 0;

private:
    Vec3 aim() override { return pretar_pos; }

    Vec3 pretar_pos{};
    LayerMask layerMask = 0;
    bool hero_s = false;
};

/// A mage's bolt.
class vs_magicbolt : public ArenaShot {
public:
    void fly(Vec3 start, Player_script* target, float damage, bool hero, int ps);

    Required<Object> Explosion;

private:
    void arrive() override;
};

/// The lightning that some bullets call down. It shows for a second, whether or not its victim still stands.
class Lightining_player : public Component {
public:
    void drop_down(float Damage, Player_script& sel_target);

private:
    Routine Stop();
};

/// A gunner's bullet.
class vs_bollet : public ArenaShot {
public:
    void fly(Vec3 start, Player_script* target, float damage, bool hero, int ps, bool Lightning);

    Required<Lightining_player> Lightning_off;  ///< not its child

private:
    void arrive() override;

    bool lightning = false;
};
