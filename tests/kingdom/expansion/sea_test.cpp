/*
 * Plays out the sea beyond the developed coast: raiders setting out, stealing, sinking ships and
 * being sunk, and fishing boats bringing in gold. Most tests use `Coast`, which runs the game at
 * eight times the speed and takes its time limits in game seconds. They either call `Kite_attack`
 * or place a raider by hand, so that chance and the long voyage do not decide the outcome. Whole
 * waves are fought only where the link between winning and raiding is itself the subject.
 */
#include <gtest/gtest.h>

#include "content/world/layout.h"
#include "core/game_manger.h"
#include "kingdom/expansion/ship_weapons.h"
#include "kingdom/expansion/vessels.h"
#include "kingdom/population/citizen_manager.h"
#include "support/battlefield.h"

namespace {

/// A developed coast, at eight times the speed.
class Coast : public PlayedGame {
public:
    // `fields` must hold at least one entry, because the part put before it ends in a comma.
    explicit Coast(const std::string& fields) : PlayedGame(R"("SSea": [1, 1, 1, 1], )" + fields) {
        scene().time.scale = pace;
    }

    Citizen_Manager& ledger() const { return sole<Citizen_Manager>(); }
    Enemy_ship& raider(int index = 0) const { return sole<Kite_system>().Enemy_ship1[index]->need<Enemy_ship>(); }
    // `wait_for` counts unscaled seconds, so a limit of 150 game seconds becomes 18.75 here.
    bool within(float game_seconds, const std::function<bool()>& condition) {
        return wait_for(condition, game_seconds / pace);
    }

    /// The change of gold in the step in which a condition comes to hold.
    double gold_gained_when(float game_seconds, const std::function<bool()>& condition) {
        // Refreshed after each check that fails, so gold that came or went earlier in the wait is
        // left out of the difference.
        double before = state().gold;
        EXPECT_TRUE(within(game_seconds, [&] {
            if (condition()) return true;
            before = state().gold;
            return false;
        }));
        return state().gold - before;
    }

private:
    static constexpr float pace = 8;
};

TEST(KiteRaid, ComesOnlyLateInTheGameAndNeverWithItsLastVessel) {
    Coast game(R"("Sround": 131)");
    auto& raid = game.sole<Kite_system>();
    raid.Kite_attack(130);
    EXPECT_FALSE(game.raider().shown());

    // Repeated because one raid need not bring all three vessels; after thirty, the third must
    // have sailed and the fourth must still be hidden.
    for (int raids = 0; raids < 30; ++raids) raid.Kite_attack(131);
    EXPECT_EQ(game.raider().HP, 3960);
    EXPECT_NEAR(game.raider().position().y, layout::sea_y, 0.001f);
    EXPECT_EQ(game.raider(2).HP, 7920);
    EXPECT_FALSE(game.raider(3).shown());
}

/// Wins waves until the first raider sails, at most `most`; the number won.
int waves_before_a_raid(Battlefield& game, int most) {
    const Object& first = *game.sole<Kite_system>().Enemy_ship1[0];
    int waves = 0;
    for (; waves < most && !first.shown(); ++waves) {
        game.start_round();
        game.send_whole_wave();
        const bool won = game.wait_for(
            [&] {
                // Called on each check and not once, so that enemies appearing after the first
                // blow fall too.
                game.kill_all();
                return !game.state().round_running();
            },
            30);
        if (!won) ADD_FAILURE() << "wave " << waves << " did not end";
    }
    // A result equal to `most` is read by the callers as no raid.
    return waves;
}

TEST(KiteRaid, SetsOutAfterSomeWonWavesOnceTheHarbourIsBuilt) {
    constexpr int most = 40;  // a raid follows about one won wave in five
    Battlefield harbour(R"("SSea": [1, 1, 1, 1], "Sround": 131)");
    const int waves = waves_before_a_raid(harbour, most);
    // At about one raid in five wins, forty waves without any have a chance of 0.8 to the 40th
    // power, roughly one in 7,500.
    EXPECT_LT(waves, most);
    EXPECT_EQ(harbour.state().round, 131 + waves);

    // Differs from the first town in the last entry of `SSea` alone, so the missing harbour is
    // what holds the raid back.
    Battlefield no_harbour(R"("SSea": [1, 1, 1, 0], "Sround": 131)");
    EXPECT_EQ(waves_before_a_raid(no_harbour, most), most);
}

TEST(KiteRaid, WarshipsMeetAndSinkTheRaiders) {
    Coast game(R"("Sround": 131, "SShip": [0, 3, 2, 1])");
    game.state().unit_damage_up[minimi_archer] = 130;
    game.sole<Kite_system>().Kite_attack(131);
    ASSERT_TRUE(game.within(150, [&] { return game.raider().HP < 3960; }));
    // The remainder accepts any whole number of hits, since several may land in the same step. At
    // 418.95 a hit, the tenth takes a raider of 3960 below zero.
    EXPECT_NEAR(std::remainder(3960 - game.raider().HP, 418.95f), 0, 0.01f);  // (9 + 3 × 130) × 1.05 a hit
    ASSERT_TRUE(game.within(60, [&] { return !game.raider().shown(); }));
    EXPECT_LE(game.raider().HP, 0);
    EXPECT_TRUE(game.raider().particleSystems->active());
}

TEST(KiteRaid, AnUnopposedRaiderStealsItsShareOfEvenAHugeFortune) {
    Coast game(R"("Sround": 131, "Sgold": 1e13)");
    // Placed and shown by hand instead of through `Kite_attack`, in a town without ships to oppose
    // it.
    game.raider().object().set_local_position({-320, 2.6f, -20}).show();
    const double gained = game.gold_gained_when(110, [&] { return !game.raider().shown(); });
    // The gain is negative, being a theft: about half a percent to one percent of 1e13, amounts
    // far beyond a 32-bit integer.
    EXPECT_GE(-gained, 4.99e10);
    EXPECT_LE(-gained, 1e11);
}

TEST(KiteRaid, ARaiderSinksABoatForGoodAndAWarshipForHalfAMinute) {
    Coast game(R"("Sround": 200, "SShip": [1, 1, 0, 0])");
    Object &boat = *game.ledger().ship1[0], &warship = *game.ledger().ship2[0];
    // Ten units from the warship, so the fight with it comes first and the boat's turn follows.
    game.raider().object().set_position(warship.position() - axis_x * 10.f).show();
    ASSERT_TRUE(game.within(90, [&] { return !warship.shown(); }));
    // Half a minute and a second to spare; the warship must return with its health restored to 20.
    ASSERT_TRUE(game.within(31, [&] { return warship.shown(); }));
    EXPECT_EQ(warship.need<Ally_ship>().HP, 20);

    ASSERT_TRUE(game.within(200, [&] { return !boat.shown(); }));
    // `reset_ship` shows ships by their counts, so the boat stays away only if its sinking also
    // lowered the count.
    game.ledger().reset_ship();
    EXPECT_EQ(game.state().ship_num[ship_fishing], 0);
    EXPECT_FALSE(boat.shown());
}

// Two thousand million still fits a 32-bit int, but twice that, the 4e9 expected of the ships,
// does not, nor does the raider's thirtyfold 6e10. Health worked out in int would overflow.
TEST(KiteRaid, ShipsOfTheLargestCastleAndRoundPutToSeaWithTheirWholeHealth) {
    Coast game(R"("Sround": 2000000000, "Stower_damage_up": [2000000000], "SShip": [1, 1, 0, 0])");
    game.sole<Kite_system>().Kite_attack(game.state().round);
    EXPECT_FLOAT_EQ(game.raider().HP, 6e10f);
    EXPECT_FLOAT_EQ(game.ledger().ship1[0]->need<fish_ship>().HP, 4e9f);
    EXPECT_FLOAT_EQ(game.ledger().ship2[0]->need<Ally_ship>().HP, 4e9f);
}

TEST(KiteRaid, ARaiderThatSankWithAShotInTheAirFiresAgainNextTime) {
    Coast game(R"("Sround": 131, "SShip": [0, 1, 0, 0])");
    Enemy_ship& raider = game.raider();
    const ShipShot& ball = *raider.weapons[0]->shooter;
    raider.object().set_position(game.ledger().ship2[0]->position() - axis_x * 10.f).show();
    ASSERT_TRUE(game.within(5, [&] { return ball.shown(); }));
    // Lets the ball get under way, so that the raider sinks in the middle of its flight.
    game.step(5);
    raider.Damage(1e9f);

    raider.show();
    EXPECT_FALSE(ball.shown() || ball.Shadow->shown());
    ASSERT_TRUE(game.within(5, [&] { return ball.shown(); }));
    const double launched = game.scene().time.game;
    // The result is not needed: if the ball stays up, the time measured next is off by more than
    // is allowed.
    game.within(3, [&] { return !ball.shown(); });
    EXPECT_NEAR(game.scene().time.game - launched, 2, 0.3);
}

TEST(Fishing, ABoatLandsACatchThatGrowsWithTheRound) {
    Coast game(R"("Sround": 100, "SShip": [1, 0, 0, 0])");
    const auto& boat = game.ledger().ship1[0]->need<fish_ship>();
    // A boat picks a new spot once it has landed its catch, so the step in which the target
    // changes is the one that pays.
    const Vec3 first_spot = boat.sel_target_pos;
    const double gained = game.gold_gained_when(70, [&] { return boat.sel_target_pos != first_spot; });
    // Between 20 and 29 times the round of 100.
    EXPECT_GE(gained, 2000);
    EXPECT_LE(gained, 2900);
}

}  // namespace
