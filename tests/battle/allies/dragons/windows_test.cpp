/*
 * Drives the dragon evolution and weapon awakening windows by their buttons and checks the
 * player's gems, materials and levels after the answer. An evolution is settled by the tap itself,
 * while an online awakening has to be waited for until its button is back. In both windows a
 * refusal or an error must leave everything held as it was.
 */
#include "battle/allies/dragons/dragon_evolution.h"
#include "battle/allies/dragons/weapon_awake.h"
#include "online/account/online_game.h"
#include "platform/services/database.h"
#include "platform/services/services.h"
#include "ui/frame.h"

namespace {

using Materials = std::array<int, 24>;

TEST(Evolution, NothingIsGrantedWithoutADragon) {
    PlayedGame game;
    game.sole<frame>().Kingdom_update(frame::open_dragon_evolution);
    game.tap("cell/fire");
    EXPECT_TRUE(game.sees(R"("Purchase a mini dragon first.")"));
    // Goes past the buttons, so the method itself has to refuse when no dragon is owned.
    game.sole<Dragon_Evolution>().condition_OK(element_shadow);
    EXPECT_EQ(game.state().Mock_num[ranch_dragon], stage_no_dragon);
}

TEST(Evolution, EachStepTakesItsWholeCostOrNothing) {
    PlayedGame game(R"("SMock_num": [0, 0, 0, 1], "Stower_damage_up": [123], "Stown_int": [7])");
    GameManger& state = game.state();
    game.sole<frame>().Kingdom_update(frame::open_dragon_evolution);
    EXPECT_EQ(game.caption("damage/amount"), "1,402.00");
    game.tap("cell/fire");

    const std::pair<int, Materials> costs[]{
        {500, {30, 0, 30, 30}}, {800, {0, 0, 0, 0, 40, 30, 12}}, {1500, {0, 0, 0, 0, 0, 40, 25}}};
    // The expected stage goes up by one per pass. The check at the head of each pass shows that
    // cell/ice is not offered before the third evolution is done.
    for (int stage = stage_small; const auto& [gems, materials] : costs) {
        EXPECT_FALSE(game.sees("cell/ice"));
        state.gem = gems;
        state.item_material = materials;
        // Takes one from the gems, then one from the largest material, and expects a refusal each
        // time: with a price of 500 gems, 499 fail. The missing one is given back before the next
        // try, so the last evolve meets the exact cost and leaves zeros.
        for (int* held : {&state.gem, &*std::ranges::max_element(state.item_material)}) {
            --*held;
            game.tap("evolve");
            EXPECT_TRUE(game.sees(R"("Please check the conditions again.")"));
            game.tap("ok");
            ++*held;
        }
        game.tap("evolve");
        EXPECT_EQ(std::tuple(state.Mock_num[ranch_dragon], state.gem, state.item_material),
                  std::tuple(++stage, 0, Materials{}));
    }

    const std::pair<const char*, int> changes[]{
        {"cell/electric", 5}, {"cell/ice", 6}, {"cell/poison", 7}, {"cell/rock", 8}, {"cell/shadow", 9}};
    // The player now holds no gems and no materials, so a change of element has to be free. Fire,
    // after the loop, takes effect with its cell alone, without evolve.
    for (const auto& [button, stage] : changes) {
        game.tap(button);
        game.tap("evolve");
        EXPECT_EQ(state.Mock_num[ranch_dragon], stage);
    }
    game.tap("cell/fire");
    EXPECT_EQ(state.Mock_num[ranch_dragon], 4);
}

TEST(WeaponAwakening, RefusalsTakeNothingAndOfflineTheWindowWaitsOnItsWord) {
    PlayedGame game(R"("Sgem": 299, "Sitem_Material": [7, 7, 7, 7, 7, 7, 7], "SWeapon_Awake": [4, 6, 10])",
                    {.adjust_settings = [](Settings& settings) { settings.account.clear(); }});
    game.sole<Weapon_Awake>().Setting();
    // A stored 6 shows as 3/5, two stored points to a level. The stored 10 is thus the full 5/5,
    // and a weapon at that height opens no terms.
    EXPECT_EQ(game.caption("weapons/axe/level"), "3/5");
    game.tap("weapons/hammer");
    EXPECT_FALSE(game.sees("terms"));

    const int gems = game.state().gem = 299;
    // The axe is refused for its cost, while the sword can be paid for and gets as far as its
    // waiting word. Either way nothing is taken.
    for (const auto& [weapon, answer] :
         {std::pair{"weapons/axe", "Insufficient materials..."}, std::pair{"weapons/sword", "Awaking..."}}) {
        game.tap(weapon);
        game.tap("awaken");
        EXPECT_EQ(game.caption("terms"), answer);
        EXPECT_TRUE(game.can_tap("awaken"));
        game.dismiss();
    }
    EXPECT_EQ(std::tuple(game.state().gem, game.state().item_material[0]), std::tuple(gems, 7));
}

TEST(WeaponAwakening, AFailedSaveIsANetworkErrorThatTakesNothing) {
    PlayedGame game(R"("Sgem": 300, "Sitem_Material": [7, 7, 7, 7])", anns());
    game.services().database().script({.outcome = Outcome::faulted});
    game.sole<Weapon_Awake>().Setting();
    game.tap("weapons/gun");
    game.tap("awaken");
    game.until("awaken", 5);
    EXPECT_EQ(game.caption("terms"), "netWork Error");
    EXPECT_EQ(std::tuple(game.state().gem, game.state().Awake_Weapon[weapon_gun]), std::tuple(300, 0));
}

TEST(WeaponAwakening, EachRollIsPaidOnceAndReported) {
    PlayedGame game(R"("Sgem": 4000, "Sitem_Material": [99, 99, 99, 99])", anns());
    GameManger& state = game.state();
    game.sole<Weapon_Awake>().Setting();
    game.tap("weapons/gun");
    EXPECT_TRUE(game.caption("terms").ends_with("attack force : X2\nOperational probability : 20%"));
    // A roll takes 200 gems whether it succeeds or not, so ten use at most 2000 of the 4000. Three
    // successes lead from 0 to 6, which the last caption shows as 3/5.
    for (int roll = 0; roll < 10 && state.Awake_Weapon[weapon_gun] < 6; ++roll) {
        const int gems = state.gem, level = state.Awake_Weapon[weapon_gun];
        game.tap("awaken");
        game.until("awaken", 5);
        EXPECT_EQ(state.gem, gems - 200);
        EXPECT_EQ(game.caption("terms"), state.Awake_Weapon[weapon_gun] > level ? "Success!!!!" : "Failed.");
    }
    EXPECT_EQ(game.caption("weapons/gun/level"), "3/5");
}

}  // namespace

namespace {

TEST(WeaponAwakening, AnOddLevelFromAnOldRecordStopsAtTheTop) {
    PlayedGame game(
        R"("Sgem": 40000, "Sitem_Material": [99, 99, 99, 99, 99, 99, 99], "SWeapon_Awake": [0, 0, 0, 0, 9])", anns());
    GameManger& state = game.state();
    game.sole<Weapon_Awake>().Setting();
    game.tap("weapons/gun");
    // Ends with the first success. From 9 a rise of 2 would give 11, so the level has to be cut to
    // the top; the relaunch then shows that the cut value was saved.
    for (int roll = 0; roll < 20 && state.Awake_Weapon[weapon_gun] == 9; ++roll) {
        game.tap("awaken");
        game.until("awaken", 5);
    }
    EXPECT_EQ(state.Awake_Weapon[weapon_gun], Rules::top_weapon_awakening);
    game.relaunch();
    EXPECT_EQ(game.state().Awake_Weapon[weapon_gun], Rules::top_weapon_awakening);
}

}  // namespace
