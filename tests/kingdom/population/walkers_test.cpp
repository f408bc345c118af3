/*
 * Runs the town for minutes of game time and checks where its figures walk and what their work
 * brings in. Each test builds a TownGame from a fragment of saved fields, reaches the figures
 * through the ledger or the scene, and reads their positions, route numbers and counters. Much of
 * the checking sits inside the condition given to run_until, which is called before each step, so
 * a breach that lasts one step is noticed too. is_indoors and is_afoot judge a place by the plots
 * of the layout and the height of the land.
 */
#include <set>

#include "content/town/waypoints.h"
#include "content/world/land.h"
#include "content/world/terrain.h"
#include "kingdom/population/citizen.h"
#include "kingdom/population/smith.h"
#include "kingdom/population/town_fixture.h"
#include "kingdom/population/traider.h"

namespace {

using namespace layout;

// The leading comma continues the list in all_developed. That string is initialised first, because
// its header is included above this line.
const std::string full_town =
    all_developed + R"(, "Sround": 10, "Stown_int": [100, 3, 5, 2, 2, 5], "SMock_num": [3, 3, 4, 0])";

Citizen& citizen(TownGame& game, int index) {
    return game.ledger().CityZens->child(index).need<Citizen>();
}

// Looks at the map position alone, so height plays no part here; is_afoot checks that. A distance
// of 0 to a plot means the place lies within it.
bool is_indoors(Vec3 place) {
    const auto within = [&](const Plot& walls) { return kit::distance_to(walls, kit::on_map(place)) == 0; };
    const Plot buildings[]{{storehouse.at(-0.5f, 0), {3, 2.4f}},
                           {granary.at(-0.4f, 0), {4.2f, 2}},
                           {smithy.at(0, 1.5f), {4.5f, 2}},
                           {well.centre, {1.2f, 1.2f}},
                           {market.at(0, 0.2f), {9.8f, 1.8f}},
                           chicken_run,
                           pig_pen};
    // The houses share one footprint, 2.6 by 2.1, which is laid around each of their centres in
    // turn.
    return std::ranges::any_of(buildings, within) || std::ranges::any_of(houses, [&](Vec3 house) {
               return within({house, {2.6f, 2.1f}});
           });
}

bool is_afoot(Vec3 place) {
    // On the bridge any height is accepted, since the ground below it says nothing about where a
    // walker's feet should be.
    const bool on_the_bridge = kit::distance_to({pond.centre, {0.6f, bridge_length}}, kit::on_map(place)) == 0;
    // Dividing by the size on each axis turns the oval pond into a circle of radius 0.5. A place a
    // quarter of the width from the centre gives 0.25 and is in the water.
    const bool in_the_pond = length((kit::on_map(place) - kit::on_map(pond.centre)) / pond.size) < 0.5f;
    return on_the_bridge || (!in_the_pond && std::abs(place.y - land::height_at(kit::on_map(place))) < 0.3f);
}

TEST(Citizens, EveryRouteKeepsToOpenGroundAndEndsOnTheSquare) {
    TownGame game(full_town);
    // Two citizens take each route, so index / 2 is the route: citizens 6 and 7 both walk route 3.
    constexpr int walkers = 2 * Citizen::route_count;
    std::set<int> on_the_way;
    for (int index = 0; index < walkers; ++index) {
        citizen(game, index).take_route(index / 2);
        on_the_way.insert(index);
    }
    game.run_until(
        [&] {
            // Returning true strikes a walker off the list, and the run ends once nobody is left
            // on it or 400 seconds have passed.
            std::erase_if(on_the_way, [&](int index) {
                const Vec3 place = citizen(game, index).position();
                SCOPED_TRACE(testing::Message()
                             << "route " << index / 2 << " at " << place.x << ", " << place.y << ", " << place.z);
                const bool sound = !is_indoors(place) && is_afoot(place);
                EXPECT_TRUE(sound);
                // A walker still under way stays on the list while its place is sound. An unsound
                // one is struck off at once, so its failure is reported once and not again at
                // every step.
                if (citizen(game, index).routes_walked() == 0) return !sound;
                // From here on the walker has finished its route: it must stand on the square, at
                // the kingdom's level, with nothing left in its hands.
                EXPECT_LT(level_distance(place, square.centre), 5.8f);
                EXPECT_NEAR(place.y, kingdom_y, 0.03f);
                EXPECT_EQ(shown_count(citizen(game, index).items), 0);
                return true;
            });
            return on_the_way.empty();
        },
        400);
    EXPECT_TRUE(on_the_way.empty());
}

TEST(Citizens, EachDrawsItsOwnRoutes) {
    TownGame game(full_town);
    std::set<int> routes;
    for (int index = 0; index < 100; ++index) routes.insert(citizen(game, index).Random_around);
    // Figures made in the same instant must not walk in step: a hundred draws from 37 routes give some thirty.
    EXPECT_GT(routes.size(), 15u);
}

TEST(Citizens, RoutesIntoWildAreasGiveWayToTheirStandIns) {
    TownGame game(R"("SMountien": [1, 1, 0, 0, 0], "SSea": [1, 0, 0, 0])");
    // Each pair is the route asked for and the route then held: 19 stays 19, while 21 gives way to
    // 11. One citizen takes them all in turn, so every call after the first also replaces a route
    // already begun.
    for (const auto& [drawn, walked] :
         {std::pair{19, 19}, {21, 11}, {22, 23}, {38, 38}, {39, 0}, {40, 11}, {41, 13}, {42, 23}}) {
        citizen(game, 0).take_route(drawn);
        EXPECT_EQ(citizen(game, 0).Random_around, walked);
    }
}

TEST(Citizens, ThrowTheirWaterDropByDropAndKeepNoneInTheAir) {
    TownGame game;
    Citizen& carrier = citizen(game, 0);
    carrier.take_route(11);
    const Object& bucket = *carrier.items[Citizen::bucket];
    const Vec3 bed = citizen_waypoints().WWater_21[4];
    std::set<const Object*> landed;
    // The set holds pointers, so a drop that stays near the bed for several steps counts once. A
    // size of 3 therefore means that three different drops came within 0.15 of it.
    ASSERT_TRUE(game.wait_for(
        [&] {
            for (const Object* drop : bucket.children())
                if (distance(drop->position(), bed) < 0.15f) landed.insert(drop);
            return carrier.routes_walked() == 1;
        },
        90));
    EXPECT_EQ(landed.size(), 3u);
    for (const Object* drop : bucket.children()) EXPECT_EQ(drop->local_position(), Vec3{});
}

TEST(Citizens, GoOnWithTheirRouteWhenShownAgain) {
    TownGame game;
    Citizen& walker = citizen(game, 0);
    walker.take_route(25);
    // Waits until the stone is in hand, so that the restart falls in the middle of the route and a
    // return to its beginning would show in Step.
    game.run_until([&] { return walker.items[Citizen::stone]->shown(); }, 60);
    const int step = walker.Step;
    walker.object().restart();
    EXPECT_EQ(walker.Random_around, 25);
    EXPECT_EQ(walker.Step, step);
    // run_until gives back the limit when time runs out, so anything below 120 means that the
    // route was finished.
    EXPECT_LT(game.run_until([&] { return walker.routes_walked() == 1; }, 120), 120);
}

TEST(Town, HalfAnHourOfAFullTownPaysAndLeavesNobodyStuck) {
    TownGame game(full_town);
    game.state().gold = 0;
    Citizen_Manager& ledger = game.ledger();
    const auto villagers = game.scene().find("villagers")->child(0).children();
    std::array<int, 2> trips{};
    std::array<bool, 2> away{};
    int pieces_forged = 0;
    bool hammering = false, cow_in_village = false;
    constexpr int level_chore = 1;  // It never leaves the village.
    float worst_footing = 0;
    std::set<int> village_routes;
    const auto watch = [&] {
        for (int trader = 0; trader < 2; ++trader) {
            const bool travelling = ledger.Trader[trader]->need<Traider>().Play;
            // std::exchange stores the new value and gives the old one, so a trip is counted at
            // the moment Play falls: readings of true, true, false add 0, 0 and 1.
            trips[trader] += std::exchange(away[trader], travelling) && !travelling;
        }
        pieces_forged +=
            std::exchange(hammering, ledger.Smith[0]->need<Smith>().Step == Smith::hammering) && !hammering;
        cow_in_village |= ledger.Cow[0]->position().y > village.centre.y - 0.2f;
        for (const Object* villager : villagers) {
            const int route = villager->need<House_Citizen>().Random_around;
            village_routes.insert(route);
            const Vec3 place = villager->position();
            // Footing is measured on this chore alone, because the other routes may take a
            // villager off the village ground.
            if (route == level_chore)
                worst_footing = std::max(worst_footing, std::abs(place.y - land::height_at(kit::on_map(place))));
        }
        // Never true, so the run lasts its full time and the watch serves purely as an observer.
        return false;
    };

    // 1400 and 400 seconds make up the half hour. The counts taken in between must grow for each
    // citizen, which also exposes one that walked well at first and got stuck later.
    game.run_until(watch, 1400);
    std::vector<int> walked;
    for (int index = 0; index < 100; ++index) walked.push_back(citizen(game, index).routes_walked());
    game.run_until(watch, 400);

    for (int index = 0; index < 100; ++index) EXPECT_GT(citizen(game, index).routes_walked(), walked[index]) << index;
    // The second caravan loads only while the first is away, so it never travels more often.
    EXPECT_GT(trips[0], 10);
    EXPECT_GT(trips[1], 0);
    EXPECT_LE(trips[1], trips[0]);
    // A caravan brings 1,000 a trip at round 10 with the cows; the rest is the market's.
    EXPECT_GT(game.state().gold - 1000.0 * (trips[0] + trips[1]), 3000);
    EXPECT_GT(pieces_forged, 80);
    EXPECT_TRUE(cow_in_village);
    EXPECT_EQ(village_routes.size(), 9u);
    // Whatever they climbed before, villagers walk their errand about the village on its ground.
    EXPECT_LT(worst_footing, 0.01f);
    for (const Object* pig : ledger.Pig) EXPECT_EQ(kit::distance_to(pig_pen, kit::on_map(pig->position())), 0);
}

TEST(Town, CowsAndVillagersKeepOutOfWhatIsNotDeveloped) {
    TownGame game(R"("SMountien": [1, 1, 0, 0, 0], "SMock_num": [3, 0, 0, 0])");
    // Without the citizens, the cows and villagers are what is left to watch.
    game.send_citizens_home();
    Object& villagers = game.scene().find("villagers")->child(0);
    EXPECT_FALSE(villagers.shown());
    // The villagers start hidden in this undeveloped town and are shown by hand, so that the
    // routes they draw can be tested at all.
    villagers.show();
    const auto strayed = [&] {
        return std::ranges::any_of(
                   game.ledger().Cow,
                   [](Object* cow) { return kit::distance_to(cow_pasture, kit::on_map(cow->position())) > 0; }) ||
               std::ranges::any_of(villagers.children(),
                                   [](Object* one) { return one->need<House_Citizen>().Random_around > 1; });
    };
    // The result is exactly 300 when nothing strayed, because run_until cuts off the overshoot of
    // its last step.
    EXPECT_EQ(game.run_until(strayed, 300), 300);
}

}  // namespace
