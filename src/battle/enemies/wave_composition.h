#pragma once

#include <vector>

class Random;

/// Which pools, templates and scaling rule a spawn group uses.
enum class Spawn_scale { small, middle, large, siege, tower, great_tower };

struct SpawnGroup {
    Spawn_scale Enemy_scale;
    int Enemy_kind;
    int Enemy_num;  ///< a group of 0 still takes its wait in the schedule

    bool operator==(const SpawnGroup&) const = default;
};

/// One wave's groups, in spawn order.
struct WaveInfo {
    std::vector<SpawnGroup> groups;

    void Add_Enemy(Spawn_scale scale, int kind, int num) { groups.push_back({scale, kind, num}); }
};

/// There are no wave tables: each wave is worked out from its number.
namespace waves {

inline constexpr int first_scaled_level = 16;
inline constexpr int first_tower_level = 3000;

/// The size of a plain small group; `num` 0 is the leading kind of its row.
int group_num(int num, int round);

WaveInfo getRoundInfo(int round, Random& rand);
WaveInfo getRoundinfo1500(int round, Random& rand);
WaveInfo getRoundinfo3000(int round, Random& rand);
WaveInfo getCrab_info(int round, int difficulty, Random& rand);
/// `level` is the last normal wave played, which sets the middle and large counts.
WaveInfo infinity_info(int round, int level, Random& rand);
WaveInfo boss_pary(int level, Random& rand);

WaveInfo normal_wave(int level, Random& rand);
WaveInfo endless_wave(int infinity, int level, Random& rand);

/// What comes beside a normal wave's groups.
struct ExtraThreats {
    int slime_gongsung = 0;  ///< slime catapults that may be launched
    int island_num = 0;
    bool stump_pack = false;
};

ExtraThreats extra_threats(int level, Random& rand);

}  // namespace waves
