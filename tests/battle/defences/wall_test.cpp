/*
 * Checks the castle wall and the weapons mounted on it by playing short stretches of a simulated
 * game. Most tests write levels and tower slots into the shared state, call RoundStart(), ready()
 * or dress() so that the objects take them up, and then let time pass. Results are read as wall
 * health, counts of shown objects, or the blows a dummy enemy has recorded by damage source. Two
 * tests do without the fixture: one counts model triangles, the other flies an arc on its own.
 */
#include "battle/defences/fortifications.h"
#include "battle/defences/set_upgread.h"
#include "battle/defences/test_wall.h"
#include "battle/defences/traps.h"
#include "battle/defences/waking_archer.h"
#include "battle/defences/wall_archer.h"
#include "battle/defences/wall_guns.h"
#include "content/defences/castle.h"
#include "firing_range.h"

namespace {

using Kind = EnemyUnit::Kind;

struct Wall : FiringRange {
    // emplace() builds a fresh alliance on each call, so a second call would drop the skill set by
    // the first.
    void join_alliance(Alliance_skill_slot skill, int level) {
        state.Aliance_me = "Friends";
        state.my_aliance.emplace().Skill[skill] = level;
    }

    TestWall& wall = game.sole<TestWall>();
};

TEST_F(Wall, HealthFollowsLevelAndAllianceAndGradeSoftensBlows) {
    // Both healths expected below fit 15 a level on top of 135: 2 x 15 + 135 = 165, and 170,000 x
    // 15 + 135 = 2,550,135.
    state.tower_damage_up[castle_index] = 2;
    state.tower_util_up[castle_index] = 5;
    join_alliance(alliance_wall_health, 10);
    wall.Small_DMG(30);
    EXPECT_EQ(wall.health_fill(), 1) << "between rounds";

    wall.RoundStart();
    wall.Damage(30, {10, 2, 0});
    game.step();
    EXPECT_EQ(game.caption("wall/bar/text"), "150");  // 165 less half of 30

    state.tower_damage_up[castle_index] = 170'000;
    wall.RoundStart();
    EXPECT_EQ(wall.health_text(), "3M");  // 2,550,135
}

TEST_F(Wall, AFallEndsTheRoundOnceAndTheNextCanBeLostAtOnce) {
    // Three fatal blows in a row must book one defeat; the second round then shows that a new
    // start lets a defeat count again.
    state.RoundStart();
    for (int blow = 0; blow < 3; ++blow) wall.Small_DMG(1e6f);
    EXPECT_FALSE(state.round_running());
    EXPECT_EQ(state.Defeat_stack, 1);

    state.RoundStart();
    game.wait(1);
    wall.Small_DMG(1e6f);
    EXPECT_EQ(state.Defeat_stack, 2);
    game.wait(1);
    EXPECT_EQ(wall.Health, 100);
}

TEST_F(Wall, TheAllianceRepairsOnceARoundAndAwakeningEveryFifteenSeconds) {
    join_alliance(alliance_wall_repair, 2);
    state.Tower_Wakeup[castle_index] = 5;
    wall.RoundStart();
    // The blow leaves 10 and the tap restores 20, so a health of 30 also proves that the
    // Heal_wall() after it added nothing.
    wall.Small_DMG(100);  // 90 at grade 1
    game.step();
    game.tap("repair");
    wall.Heal_wall();
    EXPECT_NEAR(wall.Health, 30, 0.01f);

    // 1.6 seconds at tenfold speed are 16 game seconds: past one fifteen-second mark and short of
    // the next, hence a single gain of 0.9.
    game.scene().time.scale = 10;
    game.wait(1.6f);
    EXPECT_NEAR(wall.Health, 30.9f, 0.01f);
}

TEST_F(Wall, TrapsComeByLevelAndGoWithTheRound) {
    const auto& traps = game.sole<Fortifications>();
    struct Case {
        int level, spikes, bolts, rocks;
    };
    for (const auto [level, spikes, bolts, rocks] : {Case{6, 9, 6, 9}, {5, 6, 4, 6}, {4, 3, 2, 3}, {3, 0, 0, 0}}) {
        state.Tower_Wakeup.fill(level);
        state.towerinfo = {tower_balista, tower_catapult, empty_slot, empty_slot};
        defences.ready();
        EXPECT_EQ(std::tuple(shown(traps.Trap_Catle), shown(traps.Balista), shown(traps.Gongsung)),
                  std::tuple(spikes, bolts, rocks));
        wall.RoundEnd();
        EXPECT_EQ(shown(traps.Trap_Catle) + shown(traps.Balista) + shown(traps.Gongsung), 0);
    }
}

TEST_F(Wall, EveryFortificationReachesAnEnemyAtTheGate) {
    state.Tower_Wakeup.fill(4);
    state.tower_damage_up.fill(10);
    state.towerinfo = {tower_balista, tower_catapult, tower_stone_golem, tower_ice_golem};
    defences.ready();
    Dummy& enemy = dummy(12, 1);
    game.wait(3.5f);
    EXPECT_TRUE(enemy.took(Damage_source::cannon, 0.01f));
    EXPECT_TRUE(enemy.took(Damage_source::balista, 0.15f));  // a hundredth of 5 + 10
    EXPECT_TRUE(enemy.took(Damage_source::catapult, 72));    // 0.6 of 20 + 10 x 10
    EXPECT_TRUE(enemy.took(Damage_source::stone_golem, 1.6f));
    EXPECT_TRUE(enemy.took(Damage_source::ice_golem, 16));
}

TEST_F(Wall, TheFireGolemsFlamesPatrolItsFoot) {
    place(tower_fire_golem, 4);
    // With the golems hidden, a fire_golem blow has to come from the flames.
    hide_all(game.sole<Troops>().golems);
    Dummy& enemy = dummy(15, 2);
    EXPECT_TRUE(game.wait_for([&] { return enemy.blows.contains(Damage_source::fire_golem); }, 15));
}

TEST(Castle, KeepsToItsBudgetOfTriangles) {
    for (int grade = 1; grade <= 5; ++grade) {
        // Three corners make a triangle, and castle and wall share one budget.
        const std::size_t corners =
            models::castle(grade).data().vertices.size() + models::castle_wall(grade).data().vertices.size();
        EXPECT_LT(corners / 3, 20'000u) << grade;
    }
}

TEST_F(Wall, TheCastleIsDressedFromTheSaveAtLaunch) {
    state.towerinfo = {tower_stone, tower_fire, tower_catapult, empty_slot};
    state.tower_util_up[castle_index] = 4;
    state.tower_util_up[index_of_tower(tower_stone)] = 2;
    state.unit_population_up[minimi_archer] = 2;
    game.relaunch();
    // After relaunch() the test fetches its objects through game again, since the fixture's
    // references were bound before it.
    auto& castle = game.sole<Defences>();
    EXPECT_EQ(shown(castle.Canon), 2);
    EXPECT_EQ(shown(castle.MiniarcherS), 15);
    EXPECT_TRUE(castle.tower_prep[tower_stone][1]->shown());
    EXPECT_EQ(shown(castle.tower_prep[tower_stone]), 1);
    EXPECT_EQ(shown(castle.tower_prep_bonus), 2);

    EXPECT_EQ(shown(castle.Plus_Tusuc[0]), 1) << "a stone tower of grade 2 supplies one light catapult";

    game.state().towerinfo[1] = empty_slot;
    castle.dress();
    EXPECT_EQ(shown(castle.tower_prep[tower_fire]), 0);
    EXPECT_FALSE(castle.tower_prep_bonus[tower_fire]->shown());
    game.state().towerinfo[0] = empty_slot;
    castle.dress();
    EXPECT_EQ(shown(castle.Plus_Tusuc[0]), 0) << "and takes it away with itself";
}

TEST_F(Wall, ArchersStartedTwiceShootNoFasterAndAllStop) {
    auto& archers = game.sole<Archer_time>();
    defences.ready();
    // Indexing creates the entry while it is still empty; the reference then shows each arrow that
    // lands later.
    const auto& arrows = dummy(12, 5, Kind::ram).blows[Damage_source::archer_mini];
    archers.round_start(false);
    game.wait(2.5f);
    archers.round_start(false);
    game.wait(7);
    ASSERT_GE(arrows.size(), 24u);
    EXPECT_LE(arrows.size(), 12u * 4);
    EXPECT_NEAR(arrows.front(), 12 * 1.05f * 0.7f, 0.001f);

    archers.round_start(false);
    archers.round_stop();
    // Arrows already in the air get time to land before the count is taken.
    game.wait(1.1f);
    const std::size_t landed = arrows.size();
    game.wait(5);
    EXPECT_EQ(arrows.size(), landed);
}

TEST_F(Wall, CannonsTurretsAndBeastsFightWithTheirShares) {
    state.tower_util_up[castle_index] = 4;
    state.Minimi_Awaking[archer_awakening] = 4;
    defences.ready();
    hide_all(defences.Canon);
    defences.dress();
    Dummy& enemy = dummy(12, 10, Kind::slime);
    game.wait(6.5f);
    EXPECT_TRUE(enemy.took(Damage_source::cannon, 2.2f * 0.8f));
    // Turret, griffin, drake and breath all book under archer_mini, so the amounts must tell them
    // apart: with 12.6 = 12 x 1.05 they are 8.82, 22.68, 90.72 and 4.536.
    EXPECT_TRUE(enemy.took(Damage_source::archer_mini, 12.6f * 0.7f)) << "turret";
    EXPECT_TRUE(enemy.took(Damage_source::archer_mini, 12.6f * 1.8f)) << "griffin";

    state.Minimi_Awaking[archer_awakening] = 5;
    defences.ready();
    EXPECT_TRUE(game.wait_for([&] { return enemy.took(Damage_source::archer_mini, 12.6f * 7.2f); }, 20)) << "drake";
    EXPECT_TRUE(game.wait_for([&] { return enemy.took(Damage_source::archer_mini, 12.6f * 7.2f * 0.05f); }, 20))
        << "its breath";
    EXPECT_EQ(shown(defences.Griffin_), 0);
    EXPECT_GE(defences.Drake_.front()->position().y, 3);
}

TEST(ArcFlight, PassesThroughItsAimAndStartsAfreshAtEachLaunch) {
    Scene scene;
    Object& shot = scene.add("shot");
    Arc_flight arc(2);
    arc.launch(shot, {0, 4, 0}, {6, 0, 20}, 2);
    EXPECT_TRUE(arc.advance(shot, 1.5f));
    // The first flight was cut off at 1.5 of its 2 seconds; time carried over from it would end
    // this one too early.
    arc.launch(shot, {0, 4, 0}, {6, 0, 20}, 2);
    EXPECT_TRUE(arc.advance(shot, 1));
    // Halfway along, the straight line is at height 2 and the arc adds its full 2.
    EXPECT_EQ(shot.position(), Vec3(3, 4, 10));
    EXPECT_FALSE(arc.advance(shot, 1));
    EXPECT_EQ(arc.position_at(2), Vec3(6, 0, 20));

    // A distance of 10 still has the shortest time, and 17 already the longest.
    for (const auto& [distance, time] : {std::pair{10.f, 0.5f}, {10.01f, 1}, {16.99f, 1}, {17, 2}})
        EXPECT_EQ(Arc_flight::arrow_time(distance), time);
}

}  // namespace
