#pragma once

#include "platform/scene/scene.h"

class CharAlly;
class DefenceWeapon;
class Fortifications;
class GameManger;

/// Sits on every tower and wall cannon, and hands a round's damage figure and awakening level to all that fights for
/// it. It computes nothing: each weapon reads the two numbers in its own way.
class setUpgread : public Component {
public:
    explicit setUpgread(int castle_tower_index) : what_wakeup(castle_tower_index) {}

    void SetUp(float Up);
    void Round_end();
    void skill_on(int level);
    void skill_off();

    int what_wakeup;     ///< a `Castle_tower_index`
    bool NoWake = true;  ///< the level is the player's; cleared, `real_wakeup` stays as it is
    int real_wakeup = 0;
    std::vector<DefenceWeapon*> slot_objects;
    std::vector<DefenceWeapon*> skill_weapons;  ///< those that answer the tower skill
    std::vector<CharAlly*> golems;

private:
    Sole<GameManger> GM;
    Sole<Fortifications> fortifications;
};
