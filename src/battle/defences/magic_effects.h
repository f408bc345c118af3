#pragma once

#include "battle/defences/defence_weapon.h"

/// An area effect that an awakened tower leaves on the field. It is shown by its owner, and hides itself when done.
class AwakeningEffect : public DefenceWeapon {
protected:
    /// Stays on show for two seconds after a single strike.
    Routine linger();
    /// In place of whatever it is doing.
    void run(Routine routine);
};

/// The fire tower's explosion, or its burning ground.
class fire_wall : public AwakeningEffect {
public:
    void Fire_Exp(float Damage, int wake);
    void Fire_wall(float Damage) { run(burn(Damage)); }

private:
    Routine burn(float damage);

    float tt_t = 0;  ///< summed over all its burnings, so only the very first takes a moment to catch
};

/// The ice tower's frost burst, or its wider slowing burst.
class ice_SkillTower : public AwakeningEffect {
public:
    void Ice_Hamon(float Damage);
    void Ice_Hamon2(float Damage, int wake);
};

/// The poison tower's cloud. Once its poisonings are spent it hangs there harmless.
class poison_smoke : public AwakeningEffect {
public:
    /// `Time` scales its life, its poisonings and how far each may spread.
    void Start_Poison(int Time, float Damage) { run(hang(Time, Damage)); }

private:
    Routine hang(int up_Poison, float Poison_damage);
};
