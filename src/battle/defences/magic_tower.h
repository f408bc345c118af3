#pragma once

#include "battle/defences/defence_weapon.h"
#include "content/sounds/sounds.h"

class frame;
class GameManger;
class Tower_magicFly;

/// One focus of a stone, fire, ice, poison or undead tower. It has a single main shot, which must be back before it
/// can fire again, and during the tower skill a few more that leave as fast as they return.
class Tower : public DefenceWeapon {
public:
    explicit Tower(int kind) : DefenceWeapon(masks::all_enemies), what_index(kind) {}

    void setDamage(float damage, int wakeup) override;
    void Multi_on(int /*level*/) override { Skill_on = true; }
    void Multi_off() override { Skill_on = false; }
    /// Drops the target and recalls every shot.
    void Raid_ready();
    /// From now on it leaves nothing to chance: the main shot goes for the newest enemy, the others for the oldest.
    void BossRaid() { raid_ = true; }

    int what_index;  ///< a `Tower_kind`
    Required<Tower_magicFly> shooter;
    std::vector<Tower_magicFly*> Multi_shooter;
    bool Sound_set = true;
    float Max_cool = 2;
    bool Skill_on = false;
    EnemyUnit* Target = nullptr;

private:
    void on_frame() override;

    void fire_main_shot();
    void fire_skill_shot();
    void play_shot_sound();
    float speed_factor() const;

    Sole<GameManger> GameManager;
    Sole<frame> Sound;
    float cooltime = 2;
    bool raid_ = false;
};
