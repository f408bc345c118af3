/*
 * Works the upgrade window: the rows each tab holds, the way figures are written, the prices of
 * levels and grades, and what the tutorial lets through. Buttons are named by kind and row, as in
 * level_5 or grade_0, and results are read back through row() and GameManger. Refusals are tested
 * as closely as purchases, by offering one gem or coin too few or by comparing the whole
 * PlayerState before and after.
 */
#include "battle/defences/defences.h"
#include "battle/defences/wall_archer.h"
#include "content/theme/theme.h"
#include "menus/upgrade_item_obj.h"
#include "menus/upgrade_list.h"
#include "support/played_game.h"
#include "ui/frame.h"
#include "ui/tutorial_manger.h"

namespace {

UpgradeItemObj& row(PlayedGame& game, int index) {
    // Fetch the row again after changing tabs and do not keep the reference, because the list then
    // holds other rows: 2 for the towers of a new game, 5 for the heroes.
    return *game.sole<UpgradeList>().row(index);
}

int row_count(PlayedGame& game) {
    return int(game.sole<UpgradeList>().UpgradeItemList.size());
}

TEST(UpgradeList, OpensOnTheTowersAndClosesByItsOpenTab) {
    PlayedGame game;
    GameManger& state = game.state();
    // A closed list opens on the towers, whichever tab was asked for.
    state.OpenUpgradeList(tab_materials);
    EXPECT_EQ(state.Listpage, tab_towers);
    EXPECT_EQ(row_count(game), 2);
    // Drag_flag is off while the list is open and must be on again once it closes.
    EXPECT_FALSE(state.BGMcontrol->Drag_flag);

    game.tap("tabs/heroes");
    EXPECT_EQ(row_count(game), 5);
    game.tap("tabs/heroes");
    EXPECT_FALSE(game.sees("upgrades"));
    EXPECT_TRUE(state.BGMcontrol->Drag_flag);

    state.round = 150;
    game.tap("menus/upgrade");
    EXPECT_EQ(row_count(game), 14);
    // Starting a round closes the list as well.
    state.RoundStart();
    EXPECT_EQ(state.Listpage, no_tab);
}

TEST(UpgradeList, WritesEachFigureInTheFormOfItsOccasion) {
    struct Case {
        int tab, index, level, grade;
        Occasion occasion;
        const char *damage, *health, *shown_level;
    };
    // The castle's health is 100 plus 5 a level: 105 at level 1, and 150 at level 10, which the
    // alliance's tenth raises to 165. Tower 1 deals 2 a level plus 5, so 1,500,000 levels give
    // 3,000,005, written as 3M when listed and in full for bulk. Tower 8 at level 1 << 30 deals
    // ten times that, which no longer fits 32 bits.
    const Case cases[]{
        {tab_towers, 0, 1, 3, Occasion::listed, "-", "105", "1"},
        {tab_towers, 0, 1, 4, Occasion::listed, "2.2", "105", "1"},
        {tab_towers, 0, 10, 4, Occasion::one_level, "13", "165", "10"},  // The alliance's tenth, only now.
        {tab_towers, 1, 1'500'000, 1, Occasion::listed, "3M", "-", "1500000"},
        {tab_towers, 1, 1'500'000, 1, Occasion::bulk, "3000005", "-", "1,500,000"},
        {tab_towers, 11, 50'000, 2, Occasion::listed, "75001", "1.50027M", "50000"},
        {tab_towers, 11, 50'000, 2, Occasion::one_level, "75001", "1M", "50000"},
        {tab_towers, 8, 1 << 30, 1, Occasion::bulk, "10737418240", "-", "1,073,741,824"},
        {tab_squads, minimi_archer, 10, 1, Occasion::listed, "40", "-", "10"},
        {tab_heroes, minimi_sword, 10, 2, Occasion::listed, "101", "430", "10"},
    };
    PlayerState state;
    state.Aliance_me = "Oaks";
    state.my_aliance.emplace().Skill[alliance_wall_health] = 2;
    for (const Case& c : cases) {
        const Subject subject(state, c.tab, c.index);
        // level() and grade() write through to the shared state, so each case sets both and does
        // not inherit them from the case before.
        subject.level() = c.level;
        subject.grade() = c.grade;
        const UpgradeItem item(subject, 0, c.occasion);
        EXPECT_EQ(std::tie(item.dmg, item.hp, item.up), std::tuple(c.damage, c.health, c.shown_level));
    }
}

TEST(Levels, CostExactlyTheirPriceAndAreRefusedAPennyShort) {
    PlayedGame game(R"("Shero_damage_up": [1, 1, 1, 1, 1, 4])");
    GameManger& state = game.state();
    game.play("tap menus/upgrade\ntap tabs/heroes");
    state.gold = 40;
    game.tap("level_5");
    EXPECT_EQ(state.gold, 0);
    EXPECT_EQ(row(game, minimi_gun).up->text(), "5");
    // The bulk price matches 10 times level times count, plus 5 times count squared. From level 5,
    // 100 levels cost 5,000 + 50,000 = 55,000, and 1000 levels cost 50,000 + 5,000,000, shown as
    // 5.05M.
    EXPECT_EQ(row(game, minimi_gun).Gold_100->price->text(), "55000");

    game.tap("size_1000");
    EXPECT_EQ(row(game, minimi_gun).Change_up->text(), "1000up");
    EXPECT_EQ(row(game, minimi_gun).Gold_100->price->text(), "5.05M");
    // One coin short of the price. Adding that coin further down makes the same purchase go
    // through and leaves the purse at exactly 0.
    state.gold = 5'049'999;
    game.tap("bulk_5");
    game.tap("gold_warning/frame/body/buttons/ok");
    EXPECT_EQ(state.hero_damage_up[minimi_gun], 5);
    state.gold += 1;
    game.tap("bulk_5");
    EXPECT_EQ(state.hero_damage_up[minimi_gun], 1005);
    EXPECT_EQ(state.gold, 0);
}

TEST(Levels, HugeOnesNeverPayTheBuyerOrOverflow) {
    PlayedGame game(R"("Stower_damage_up": [300000000, 2000000000])");
    GameManger& state = game.state();
    state.gold = 1e15;
    game.play("tap menus/upgrade\ntap level_0");
    // A level costs ten times the level held, here 3,000,000,000, which is more than a 32-bit int
    // can hold.
    EXPECT_EQ(state.gold, 1e15 - 3e9);
    // The purse could easily pay ten times 2,000,000,000, so the refusal comes from the height of
    // the level and not from a lack of gold. Neither gold nor level may change.
    game.tap("level_1");
    EXPECT_EQ(state.gold, 1e15 - 3e9);
    EXPECT_EQ(state.tower_damage_up[1], 2'000'000'000);
}

TEST(Levels, AHeldButtonRepeatsAfterASecondAndStopsWithTheGold) {
    PlayedGame game(R"("Sgold": 1e6)");
    GameManger& state = game.state();
    game.play("tap menus/upgrade\nhold level_1 1.2");  // 0.96 s of game time.
    EXPECT_EQ(state.tower_damage_up[1], 2);
    game.play("hold level_1 1.35\nwait 2");  // One repeat, then the click.
    EXPECT_EQ(state.tower_damage_up[1], 4);

    // Pays for the levels from 4 to 7 and leaves 5 over. The next would cost 70, so the repeats
    // stop with the warning although the button is still held.
    state.gold = 40 + 50 + 60 + 5;
    game.hold("level_1", 4);
    EXPECT_EQ(state.tower_damage_up[1], 7);
    EXPECT_EQ(state.gold, 5);
    EXPECT_TRUE(game.sees("gold_warning"));
}

TEST(Grades, RiseToTheirCapsAtTheirPrices) {
    struct Case {
        const char* tab;
        int index;
        std::vector<int> prices;
    };
    // Each list holds the price of every grade up to the cap, so its length is also the number of
    // rises expected.
    const Case cases[]{{"heroes", 4, {100, 200}},
                       {"towers", 0, {50, 100, 150, 200}},
                       {"squads", 2, {50, 125, 200}},
                       {"towers", 1, {50, 100}},
                       {"weapons", 6, {150, 250}}};
    PlayedGame game(R"("SAchievements": [3333, 10])");
    GameManger& state = game.state();
    game.tap("menus/upgrade");
    for (const auto& [tab, index, prices] : cases) {
        SCOPED_TRACE(tab);
        game.tap(std::string("tabs/") + tab);
        const std::string button = "grade_" + std::to_string(index);
        for (const int price : prices) {
            const int grade = row(game, index).subject.grade();
            // One gem short first, which must bring the warning. The gem added afterwards makes
            // the purse match the price exactly.
            state.gem = price - 1;
            game.tap(button);
            EXPECT_TRUE(game.sees("gem_warning"));
            game.dismiss();
            ++state.gem;
            game.tap(button);
            EXPECT_EQ(state.gem, 0);
            EXPECT_EQ(row(game, index).subject.grade(), grade + 1);
        }
        EXPECT_FALSE(game.sees(button));
        state.gem = 1000;
        // Calls past the button, which is gone at the cap, and must not take any gems.
        state.ItemGemClick(index);
        EXPECT_EQ(state.gem, 1000);
    }
}

TEST(Grades, AWeaponLocksAgainUntilTheKingsAreCaught) {
    PlayedGame game(R"("Sgem": 1000, "SAchievements": [3332, 9])");
    GameManger& state = game.state();
    game.play("tap menus/upgrade\ntap tabs/weapons\ntap grade_0");
    EXPECT_EQ(state.weapon_up[0], 1);
    state.Achievements[red_slimes_caught] = 3333;
    // The first tap raises the grade for 150 gems, now that 3333 red slimes are caught. The second
    // is held back by the 9 kings, where 10 are enough for the next grade.
    game.play("tap grade_0\ntap grade_0");
    EXPECT_EQ(state.weapon_up[0], 2);
    EXPECT_EQ(state.gem, 850);
    EXPECT_EQ(row(game, 0).Gem->price->text(), "Lock");
}

TEST(Grades, HiringOpensASquadsLevelsAndBoughtArchersOutlastARelaunch) {
    PlayedGame game(R"("Sgem": 1000)");
    // Looks Defences up at each call, so it counts the archers of the new game after the relaunch.
    const auto archers = [&] { return std::ranges::count_if(game.sole<Defences>().MiniarcherS, &Component::shown); };
    // level_1 is not there until grade_1 has hired the squad.
    game.play("tap menus/upgrade\ntap tabs/squads\nabsent level_1\ntap grade_1\ntap level_1\ntap grade_3");
    EXPECT_EQ(archers(), 15);
    game.relaunch();
    EXPECT_EQ(archers(), 15);
}

TEST(Menus, InTheTutorialAnswerOnlyWhatTheStepAsks) {
    PlayedGame game(R"("Sgem": 500)");
    GameManger& state = game.state();
    state.TutoSkip = false;
    // Sets the step, tries a wrong action together with the market and the options, and demands
    // that nothing has changed. Then it does what the step asks, which must move the tutorial on
    // by one.
    const auto expect_step = [&](int step, const std::function<void()>& refused, const std::function<void()>& asked) {
        state.Tutoindex = step;
        const PlayerState before = state;
        const auto pages = std::pair(state.Listpage, state.Placepage);
        refused();
        state.OpenMarket(-1);
        state.OpenOption();
        EXPECT_TRUE(before == state) << step;
        EXPECT_EQ(pages, std::pair(state.Listpage, state.Placepage)) << step;
        asked();
        EXPECT_EQ(state.Tutoindex, step + 1);
    };
    // Place chooses the slot and Setplace fills it. The index is captured by value, because the
    // returned function outlives this call.
    const auto drop = [&](int index) { return [&state, index] { state.Place(0), state.Setplace(index); }; };
    // The steps run in the order of play and build on one another: each asked action leaves open
    // the page that the next step works with or turns away from.
    expect_step(
        step_open_placement, [&] { state.OpenUpgradeList(0); }, [&] { state.OpenPlaceList(0); });
    expect_step(
        step_place_tower, [&] { state.OpenPlaceList(1); }, drop(1));
    expect_step(
        step_open_squads, [&] { state.Closeplace(0); }, [&] { state.OpenPlaceList(1); });
    expect_step(
        step_place_squad, [&] { state.Place(bonus_unit_slot), state.Setplace(0); }, drop(0));
    expect_step(
        step_open_upgrades, [&] { state.OpenPlaceList(0); }, [&] { state.OpenUpgradeList(0); });
    expect_step(
        step_buy_castle_level, [&] { state.ItemGoldClick(1); }, [&] { state.ItemGoldClick(0); });
    expect_step(
        step_open_heroes, [&] { state.OpenUpgradeList(1); }, [&] { state.OpenUpgradeList(2); });
    const int gems = state.gem;
    expect_step(
        step_buy_hero_grade, [&] { state.ItemGemClick(1); }, [&] { state.ItemGemClick(0); });
    EXPECT_EQ(state.hero_util_up[minimi_sword], 2);
    // The tutorial's hero grade is a gift: it rises to 2 and the gems stay as they were.
    EXPECT_EQ(state.gem, gems);
}

}  // namespace
