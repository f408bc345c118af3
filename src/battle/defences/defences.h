#pragma once

#include "core/rules.h"
#include "platform/scene/scene.h"

class Archer_Cannon;
class GameManger;
class ModelView;
class setUpgread;
class TestWall;
class Tower_skil;
class Waking_Archer;
class Wall_archer;

/// All that stands on the castle. It makes the scene match the player's state, and readies and rests every weapon
/// around a round.
class Defences : public Component {
public:
    /// Shows the castle at its grade, with its cannons and archers, and each slot's tower at its grade, with the
    /// second copies. Call it after any purchase or placement; what is right already is left alone.
    void dress();

    void ready();
    void rest();

    /// The tower on a `Tower_slot`, or null.
    setUpgread* tower_on(int slot) const;

    Required<ModelView> Wall;
    Required<ModelView> keep;
    std::array<Object*, tower_slot_count> tower_place{};
    std::array<Object*, tower_slot_count> second_place{};  ///< null where a slot never has a second copy
    ByTowerKind<std::array<setUpgread*, Rules::top_grade>> tower_prep{};
    ByTowerKind<setUpgread*> tower_prep_bonus{};
    /// The light catapults that a stone tower adds to a catapult, by the catapult's grade.
    std::array<std::vector<setUpgread*>, Rules::top_grade> Plus_Tusuc;
    std::vector<setUpgread*> Canon;
    std::vector<Wall_archer*> MiniarcherS;
    std::vector<Archer_Cannon*> Trruet;
    std::vector<Waking_Archer*> Griffin_;
    std::vector<Waking_Archer*> Drake_;

private:
    void on_first_frame() override { dress(); }

    void place_towers();
    void dress_archers();
    void dress_combination();
    void ready_combination();
    void ready_archers();

    Sole<GameManger> gameManger;
    Sole<TestWall> TWall;
    Sole<Tower_skil> skills;
};
