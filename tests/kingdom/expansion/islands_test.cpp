/*
 * Covers the islands and the guards placed on them: buying, borrowing through the alliance, caps,
 * damage in a round and the reset of shots. The purchase tests work in two moves, first choosing
 * (`island_creates`, `create_ele`, `open_upgrade_window`) and then paying (`noAliance_island`,
 * `create`, `set_ele_up`), and the choice stays in force for repeated payments. Results are read
 * from the game state and from the figures `New_island` shows, since a lent island changes the
 * figures but not the state.
 */
#include <gtest/gtest.h>

#include "battle/enemies/enemy_gate.h"
#include "battle/enemies/enemy_unit.h"
#include "core/game_manger.h"
#include "kingdom/expansion/island_guards.h"
#include "kingdom/expansion/new_island.h"
#include "online/account/cloud_record.h"
#include "online/account/online_game.h"
#include "online/alliance/stored_records.h"
#include "platform/widgets/text.h"
#include "support/battlefield.h"

namespace {

// Two guards of each of the first three kinds with their links at 50, and four bunkers with theirs
// at 0.
constexpr const char* all_guards =
    R"("Sround": 60, "Sisland_tower": [2, 2, 2, 4], "Sisland_tower_up": [50, 50, 50, 0])";

TEST(Islands, AnIslandTakesAllOfItsPriceOrNothingAndIsKept) {
    // One gem short of the price of 350, while the bones, 10 and 5, are exactly enough. The
    // refusal must therefore leave the bones alone too.
    PlayedGame game(R"("Sround": 60, "Sgem": 349, "Sitem_Material": [0, 0, 0, 0, 0, 10, 5])");
    auto& islands = game.sole<New_island>();
    islands.open_window();
    islands.island_creates(island_stone);
    islands.noAliance_island();
    EXPECT_EQ(game.caption("island_purchase/frame/body/message"), "Lack of material.");
    EXPECT_EQ(game.state().item_material[material_shin_bone], 10);

    // Gems for two purchases: charging twice would leave 0 instead of 350. The bones are gone
    // after the first, so the second message also shows that ownership is looked at before the
    // material.
    game.state().gem = 700;
    islands.noAliance_island();
    islands.noAliance_island();
    EXPECT_EQ(game.caption("island_purchase/frame/body/message"), "You have already purchased.");
    EXPECT_EQ(game.state().gem, 350);
    EXPECT_EQ(game.state().item_material[material_shin_bone] + game.state().item_material[material_head_bone], 0);

    game.relaunch();
    game.step(2);
    EXPECT_TRUE(game.sole<New_island>().Island[island_stone]->active());
    EXPECT_FALSE(game.sole<New_island>().Island[island_fire]->active());
}

TEST(Islands, TheAlliancesIslandIsNotForSale) {
    // The 700 gems would pay for two islands, so the 350 left over show that one of the two orders
    // was turned down for a reason other than gems.
    PlayedGame game(R"("Sround": 60, "Sgem": 700, "Sitem_Material": [10, 0, 10, 10, 10])");
    GameManger& state = game.state();
    state.Aliance_me = "Wardens";
    // The alliance is put straight into the state, so this test needs no account or database.
    state.my_aliance.emplace().Skill[alliance_islands] = 1;
    for (const int island : {island_fire, island_ice}) {
        game.sole<New_island>().island_creates(island);
        game.sole<New_island>().noAliance_island();
    }
    EXPECT_EQ(state.Island_, (std::array{0, 1, 0}));
    EXPECT_EQ(state.gem, 350);
}

TEST(Islands, TheAlliancesSkillLendsItsIslandsAndTheyAreNotKept) {
    PlayedGame game(R"("Sround": 60)", anns());
    Database& database = game.services().database();
    // The marker's path is built from the player's key, which is empty until the sign-in has gone
    // through.
    ASSERT_TRUE(game.wait_for([&] { return !game.sole<Glogin>().player_key().empty(); }, 3));
    My_Aliance wardens{.Name = "Wardens"};
    wardens.Skill[alliance_islands] = 2;
    // The alliance's record is stored before the marker that names it, so that whoever follows the
    // marker finds the record there.
    database.set(stored::alliances.child("Wardens"), stored::value_of(wardens));
    database.set(cloud::marker_path(game.sole<Glogin>().player_key()), "Wardens");
    game.wait(1);
    const auto shown = [&] {
        std::array<bool, island_count> islands{};
        for (int island = 0; island < island_count; ++island)
            islands[island] = game.sole<New_island>().Island[island]->shown();
        return islands;
    };
    EXPECT_EQ(shown(), (std::array{true, true, false}));

    // Changes one field of the stored record while the game runs: the third island must appear
    // without a relaunch or a new sign-in.
    database.set(stored::alliances.child("Wardens").child("Skill").child(std::to_string(alliance_islands)), 3);
    game.wait(1);
    EXPECT_EQ(shown(), (std::array{true, true, true}));
    // Lent islands are shown but never entered as owned, so they would not outlast the skill.
    EXPECT_EQ(game.state().Island_, (std::array{0, 0, 0}));
}

// The first pass brings the bunkers from 3 to 4 and the link from 95 to 100; the second must be
// refused twice. The 300 gems and 15 shells spent are thus the price of one guard and one link
// step together.
TEST(Islands, GuardsAndLinksStopAtTheirCaps) {
    PlayedGame game(R"("Sround": 60, "Sgem": 1000, "Sitem_Material": [0, 0, 0, 0, 99], "Sisland_tower": [0, 0, 0, 3],
                       "Sisland_tower_up": [0, 0, 0, 95])");
    auto& islands = game.sole<New_island>();
    islands.create_ele(guard_bunker);
    islands.open_upgrade_window(guard_bunker);
    for (int tries = 0; tries < 2; ++tries) {
        islands.create();
        islands.set_ele_up();
    }
    EXPECT_EQ(game.state().Island_tower[guard_bunker], 4);
    EXPECT_EQ(game.state().Island_tower_up[guard_bunker], 100);
    EXPECT_EQ(game.state().gem, 700);
    EXPECT_EQ(game.state().item_material[material_big_turtle_shell], 84);
    EXPECT_TRUE(islands.Cannon[3]->active());
}

// A step of five would take 97 to 102, so the result has to be cut to 100 and not merely compared
// with it.
TEST(Islands, ALinkThatIsNoStepOfFiveStopsAtItsCapAllTheSame) {
    PlayedGame game(
        R"("Sround": 60, "Sgem": 1000, "Sitem_Material": [0, 0, 0, 0, 99], "Sisland_tower_up": [0, 0, 0, 97])");
    auto& islands = game.sole<New_island>();
    islands.open_upgrade_window(guard_bunker);
    islands.set_ele_up();
    EXPECT_EQ(game.state().Island_tower_up[guard_bunker], 100);
}

TEST(IslandGuards, EachKindDealsItsDamageInARoundAndLeavesWithIt) {
    Battlefield game(all_guards);
    game.state().tower_damage_up.fill(10);
    game.state().unit_damage_up[minimi_archer] = 4;
    auto& islands = game.sole<New_island>();
    // Ordered by guard kind, the bunker last, and read before the round with the upgrades set
    // above and the links of `all_guards`.
    const float expected[]{100, 75, 50, 60};
    for (int guard = 0; guard < guard_kind_count; ++guard)
        EXPECT_FLOAT_EQ(islands.guard_damage(guard), expected[guard]);

    game.start_round();
    // Long enough for each of the four kinds to have booked a hit; the amounts are not compared,
    // as they depend on how many shots landed.
    game.wait(12);
    for (const int source : {Damage_source::bunker, Damage_source::fire_elemental, Damage_source::ice_elemental,
                             Damage_source::rock_elemental})
        EXPECT_GT(game.gate().TDamage_rank[source], 0) << source;

    // The rest of the wave has to be out before the kill, or enemies still to come would keep the
    // round from ending.
    game.send_whole_wave();
    game.kill_all();
    ASSERT_TRUE(game.finish_round(30));
    // The shot is checked along with its elemental, because it is an object of its own that could
    // stay behind in the air.
    EXPECT_FALSE(islands.Fire_ele[0]->active() || islands.Fire_ele[0]->Explos->active() ||
                 islands.Earth_ele[1]->active() || islands.Cannon[3]->active());
}

// Interrupts a shot in mid-flight with `set_Elemental`, which must hide it and put it back at its
// starting place. The second wait is the real proof: an elemental still waiting for the lost shot
// to land would never fire again.
TEST(IslandGuards, AShotInTheAirDoesNotJamItsElementalWhenAGuardIsBought) {
    Battlefield game(all_guards);
    game.start_round();
    auto& islands = game.sole<New_island>();
    const Object& shot = *islands.Fire_ele[0]->Explos;
    const Vec3 home = shot.position();
    // Being shown is not enough, since a shot just launched is still at home; more than 3 units
    // away means it is really flying.
    ASSERT_TRUE(game.wait_for([&] { return shot.shown() && distance(shot.position(), home) > 3; }, 20));

    islands.set_Elemental();
    EXPECT_FALSE(shot.shown());
    EXPECT_EQ(shot.position(), home);
    EXPECT_TRUE(game.wait_for([&] { return shot.shown() && distance(shot.position(), home) > 3; }, 10));
}

}  // namespace
