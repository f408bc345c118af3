#pragma once

#include "battle/allies/char_ally.h"
#include "battle/allies/troops.h"
#include "battle/bosses/bat_attack.h"
#include "battle/bosses/bone_dragon.h"
#include "battle/bosses/crab_boss.h"
#include "battle/bosses/lich_boss.h"
#include "battle/bosses/turtle_boss.h"
#include "battle/enemies/char_enemy.h"
#include "battle/enemies/slime.h"
#include "platform/scene/pool.h"
#include "support/battlefield.h"

/// A game with every raid open, and two heroes with full squads, of swordsmen and of mages, all at level 1.
class RaidField : public Battlefield {
public:
    explicit RaidField(std::uint64_t seed = 1)
        : Battlefield(R"("Sround": 1200, "Sfarminfo": [0, 2], "Sunit_population_up": [3, 0, 3, 0, 0, 0])",
                      {.seed = seed}) {}

    CrabBoss& crab() const { return *gate().crab_boss; }
    TurtleBoss& turtle(int index) const { return *gate().Toutle_boss[index]; }
    LichBoss& lich() const { return *gate().Rich_boss; }
    BoneDragon& dragon() const { return *gate().Bone_boss; }
    Shell_crab& boss(int index) const {
        return *std::array<Shell_crab*, boss_count>{&crab(), &turtle(0), &lich(), &dragon()}[index];
    }

    /// Starts a raid behind an endless wall, with an army that cannot fall, and comes straight to the boss.
    Shell_crab& meet(int boss_index, int difficulty) {
        start_round(raid_code(boss_index, difficulty));
        for (CharAlly* ally : army()) ally->unit.HP = ally->ori_HP = 1e12f;
        if (boss_index == boss_crab) {
            send_whole_wave();
            EXPECT_TRUE(run_until([&] { return kill_all(), crab().shown(); }, 60));
        }
        return boss(boss_index);
    }

    std::vector<CharAlly*> army() const {
        auto party = sole<Troops>().raid_party();
        std::erase_if(party, [](const CharAlly* ally) { return !ally->active(); });
        return party;
    }

    /// These two count game seconds, and run them fast.
    bool run_until(const std::function<bool()>& done, float limit) {
        scene().time.scale = fast;
        return wait_for(done, limit / fast);
    }
    void run(float duration) {
        run_until([] { return false; }, duration);
    }

    /// Takes a boss down to a share of its health.
    static void wound(Shell_crab& boss, double share) {
        const bool exposed = std::exchange(boss.Attack_time, false);
        boss.Damage_boss(float(boss.Boss_HP - share * boss.orgin_health));
        boss.Attack_time = exposed;
    }

    /// Brings a boss to its last phase, slaying its minions as they come.
    void provoke(Shell_crab& boss) {
        wound(boss, 0.4);
        EXPECT_TRUE(run_until([&] { return kill_all(), boss.Fase == 3; }, 120));
    }

private:
    static constexpr float fast = 6;
};
