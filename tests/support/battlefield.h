#pragma once

#include "battle/defences/test_wall.h"
#include "battle/enemies/enemy_gate.h"
#include "battle/enemies/enemy_unit.h"
#include "support/played_game.h"

/// A played game with short cuts through a round.
class Battlefield : public PlayedGame {
public:
    using PlayedGame::PlayedGame;

    Enemy_Gate& gate() const { return sole<Enemy_Gate>(); }
    TestWall& wall() const { return sole<TestWall>(); }

    /// Starts a round, by `Raid_code`, behind a wall that only giving up brings down.
    void start_round(int raid = normal_wave);
    /// Steps until the wave's last group is out, skipping the waits between groups.
    void send_whole_wave();
    /// Kills whatever is on the field, and whatever comes out of that.
    void kill_all();
    /// The gate's enemies on the field, oldest first.
    std::vector<EnemyUnit*> enemies() const;
};
