/*
 * Moves the player's clock across midnight and checks what a new day resets and pays. Time passes
 * through skip_hours, and the step or relaunch after it lets the game notice. The tests cover
 * repeated days, a round in progress and a clock service that fails.
 */
#include "platform/services/network_clock.h"
#include "support/battlefield.h"

namespace {

// The player's clock starts at 12:00 UTC, three hours before the game's midnight.
constexpr const char* busy_day = R"("Sround": 120, "SBoss_Kill": [4, 4], "SGold_time": 3, "Spvp_num": [2, 1],
    "SMonth_pakage": [1, 2, 1], "Sday_item": [1, 1, 1, 1, 1, 1, 1])";

TEST(DailyCycle, ANewDayResetsAndPaysExactlyOnceAlsoAcrossARelaunch) {
    PlayedGame game(busy_day);
    const auto purse = [&] { return std::pair(game.state().gem, game.state().item_material[material_coupon]); };
    // 2.9 hours end just before midnight and nothing changes; the next 0.2 hours cross it.
    game.skip_hours(2.9f);
    game.step(2);
    EXPECT_EQ(game.state().Gold_time, 3);

    game.skip_hours(0.2f);
    game.step(2);
    EXPECT_TRUE(game.sees("notice"));
    EXPECT_EQ(purse(), std::pair(320, 16));
    EXPECT_EQ(game.state().month_pakage, (std::array{0, 1, 0}));
    EXPECT_EQ(game.state().Gold_time + game.state().BossKill[1] + game.state().PVP_num[0], 0);

    game.relaunch();
    EXPECT_EQ(purse(), std::pair(320, 16)) << "the same day again";

    game.state().Gold_time = 2;
    // Three days away pay once, not three times: 320 gems become 420 and 16 coupons become 21. The
    // counter was raised to 2 first, so that its reset can be seen.
    game.skip_hours(72);
    game.relaunch();
    EXPECT_EQ(purse(), std::pair(420, 21));
    EXPECT_EQ(game.state().Gold_time, 0);

    // Turns the clock back two days, returns it and then goes one day further. None of these steps
    // may pay again.
    for (const float hours : {-48.f, 48.f, 24.f}) {
        game.skip_hours(hours);
        game.step(2);
    }
    EXPECT_EQ(purse(), std::pair(420, 21)) << "the passes have run out";
}

TEST(DailyCycle, WaitsForTheEndOfTheRound) {
    Battlefield game(busy_day);
    game.start_round();
    // A day goes by during the round, yet the counter stays at 3 until the defeat ends it.
    game.skip_hours(24);
    game.step(2);
    EXPECT_EQ(game.state().Gold_time, 3);
    game.gate().RoundDefeat();
    game.step(2);
    EXPECT_EQ(game.state().Gold_time, 0);
}

TEST(DailyCycle, AttendancePaysTheFirstSevenDaysEvenWithNoTimeServer) {
    Player game({.prepare_services = [](Services& services) {
        services.network_clock().script({.outcome = Outcome::faulted, .after = 1});
    }});
    for (int day = 1; day <= 8; ++day) {
        // Checked before dismiss, so the reward must already be in place while the notice is
        // showing. Tower damage rises on day 4, archer damage on day 7, and day 8 brings no
        // notice.
        EXPECT_EQ(game.sees("attendance"), day <= 7) << day;
        EXPECT_EQ(game.state().iteminfo[item_tower_damage], day >= 4 ? 1.1f : 1.f) << day;
        EXPECT_EQ(game.state().iteminfo[item_archer_damage], day >= 7 ? 1.1f : 1.f) << day;
        game.dismiss();
        game.skip_hours(24);
        game.step(2);
    }
    EXPECT_EQ(game.state().gem, 110);
}

}  // namespace
