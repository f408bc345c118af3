/*
 * Lists the enemy pools: which model a pool uses, how it fights, its scale and how many objects it
 * holds. Small enemies go by a kind number that small_pool turns into a pool, by arithmetic for
 * slimes and ghosts and from a table for walkers. The larger ones are plain arrays that callers
 * index. Pools hold the addresses of models, so they don't need those models to be constructed
 * first.
 */
#include "content/enemies/roster.h"

namespace roster {
namespace {

using Attack = WalkerKind::Attack;
using Role = EngineKind::Role;

// Eight colours and a ghost. Four such sets make 36 kinds, which is why the walkers start there;
// change one number and the other must follow.
constexpr int set_size = 9;
constexpr int first_walker = 36;

// Each pool has one to spare: the last enemy of an infinity wave is still falling when the next wave sets out.
constexpr int middle_count = 46;
constexpr int large_count = 47;
constexpr int siege_count = 25;

constexpr float walker_size = 1.15f;
constexpr float middle_size = 1.9f;
constexpr float large_size = 3.1f;

// Indexed by kind - first_walker, so the order is part of the numbering: the guard is kind 36 and
// the sea raider 45. The first eight follow rows 1 to 8 of small_stats.
const Pool small_walkers[] = {
    {"orc guard", WalkerKind{&models::orc_guard, Attack::blow, walker_size}, 22},
    {"goblin", WalkerKind{&models::goblin, Attack::blow, walker_size}, 16},
    {"orc fighter", WalkerKind{&models::orc_fighter, Attack::blow, walker_size}, 16},
    {"orc spearman", WalkerKind{&models::orc_spearman, Attack::blow, walker_size}, 16},
    {"orc archer", WalkerKind{&models::orc_archer, Attack::arrow, walker_size}, 31},
    {"orc mage", WalkerKind{&models::orc_mage, Attack::magic, walker_size}, 31},
    {"skeleton archer", WalkerKind{&models::skeleton_archer, Attack::arrow, walker_size}, 31},
    {"skeleton warrior", WalkerKind{&models::skeleton_warrior, Attack::blow, walker_size}, 31},
    {"crab soldier", WalkerKind{&models::crab_soldier, Attack::blow, walker_size}, 61},
    {"sea raider", WalkerKind{&models::sea_raider, Attack::blow, walker_size}, 61},
};

}  // namespace

/// Each of the four sets has its own headgear: eight colours of slime, then a ghost.
Pool small_pool(int kind) {
    // The kind must be from 0 to 45.
    if (kind >= first_walker) return small_walkers[kind - first_walker];
    // Kind 24, for example, is set 2, place 6: an iron slime of colour 7, cyan, in a pool of 18.
    const int set = kind / set_size, place = kind % set_size;
    const int count = kind == 0 ? 108 : place < 3 ? 18 : 15;
    // Ghosts must leave here, since place + 1 would be 9 and the last colour is 8. Odd sets get
    // the hood.
    if (place == set_size - 1)
        return {"ghost", SlimeKind{set % 2 ? &models::hooded_ghost : &models::ghost, Slime_colour::none}, count};
    const Model* const bodies[] = {&models::slime, &models::horned_slime, &models::iron_slime, &models::crystal_slime};
    // From wave 3000 the seventh kind of a set comes in a group as large as the first's.
    return {"slime", SlimeKind{bodies[set], Slime_colour(place + 1)}, place == 6 ? 18 : count};
}

const std::array<Pool, 7> middle_pools{{
    {"red brute", SlimeKind{&models::brute_slime, Slime_colour::red, middle_size}, middle_count},
    {"cyan brute", SlimeKind{&models::brute_slime, Slime_colour::cyan, middle_size}, middle_count},
    {"black brute", SlimeKind{&models::brute_slime, Slime_colour::black, middle_size}, middle_count},
    {"purple brute", SlimeKind{&models::brute_slime, Slime_colour::purple, middle_size}, middle_count},
    {"orc warlord", WalkerKind{&models::orc_warlord, Attack::blow, middle_size}, middle_count},
    {"ogre shaman", WalkerKind{&models::ogre_shaman, Attack::magic, middle_size}, middle_count},
    {"bone knight", WalkerKind{&models::bone_knight, Attack::blow, middle_size}, 9},
}};

const std::array<Pool, 3> large_pools{{
    {"king slime", SlimeKind{&models::king_slime, Slime_colour::pink, large_size}, large_count},
    {"orc giant", WalkerKind{&models::orc_giant, Attack::sweep, large_size}, large_count},
    {"horned giant", WalkerKind{&models::horned_giant, Attack::sweep, large_size}, large_count},
}};

// Runs parallel to siege_stats: the fourth row there, with no damage and a range of 4.5, is the
// carrier's. Rows that give no height keep the default of 1.4. The fire catapult names its fields
// so that it can set `burning` and skip the height and passengers.
const std::array<Pool, 6> siege_pools{{
    {"catapult", EngineKind{&models::enemy_catapult, Role::catapult}, siege_count},
    {"ram", EngineKind{&models::battering_ram, Role::ram}, siege_count},
    {"ballista", EngineKind{&models::enemy_ballista, Role::ballista, 1.1f}, siege_count},
    {"carrier", EngineKind{&models::slime_carrier, Role::carrier, 1.6f, 3}, siege_count},
    {"fire catapult", EngineKind{.model = &models::fire_catapult, .role = Role::catapult, .burning = true},
     siege_count},
    {"iron ram", EngineKind{&models::iron_ram, Role::ram}, siege_count},
}};

const std::array<Pool, 2> tower_pools{{
    {"siege tower", EngineKind{&models::siege_tower, Role::carrier, 4.1f, 8}, 8},
    {"great siege tower", EngineKind{&models::great_siege_tower, Role::carrier, 5.1f, 8}, 4},
}};

}  // namespace roster
