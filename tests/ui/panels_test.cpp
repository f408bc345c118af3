/*
 * Buys, claims and types in the game's panels and compares the player's state with exact figures,
 * then checks that the panels' texts fit and that the text lookups know their bounds. `window`
 * finds a panel by name and `open` brings it up through `Panels`, after which taps are played as a
 * player would make them. Gems are the common measure: a refused tap must leave them alone, so one
 * total over several taps covers accepted and refused ones alike.
 */
#include "ui/panels.h"

#include "core/achievements.h"
#include "core/research.h"
#include "core/save_record.h"
#include "platform/services/settings.h"
#include "platform/widgets/canvas.h"
#include "support/played_game.h"
#include "ui/nickname_panel.h"
#include "ui/str_info.h"

namespace {

// Looks among the direct children of the canvas's layers, hidden ones included, as a panel has to
// be found before it is shown. An unknown name throws, so a misspelt one cannot pass unnoticed.
Object& window(const Player& game, const char* name) {
    for (const Object* layer : game.sole<Canvas>().object().children())
        for (Object* child : layer->children())
            if (child->name() == name) return *child;
    throw std::invalid_argument(name);
}

void open(Player& game, const char* name) {
    game.sole<Panels>().open(window(game, name));
    // The panel's controls are ready to be tapped after a step.
    game.step();
}

TEST(Research, EachPanelSellsItsLevelsForItsPrice) {
    PlayedGame game(R"("Sround": 30, "Sgem": 3000, "Sitem_Material": [0, 0, 0, 46])");
    const GameManger& state = game.state();
    open(game, "tower_lab");
    // Round 30 is short of wave 40, so the last tap is refused. The 250 gems between 3000 and 2750
    // paid for the taps before it.
    game.play(
        "tap speed_list/tower_2/buy\ntap tabs/skill\ntap skill_list/tower_4/buy\n"
        "tap tabs/power\ntap power_list/tower_1/buy\ntap power_list/tower_1/buy\ntap power_list/tower_5/buy");
    EXPECT_EQ(state.Tower_skill[tower_fire], 1);
    EXPECT_EQ(state.Tower_skill_Active[tower_laser], 1);
    EXPECT_EQ(state.Tower_plus[tower_stone], 1.1f);
    EXPECT_EQ(state.Tower_plus[tower_poison], 1) << "not before wave 40";
    EXPECT_EQ(state.gem, 2750);

    open(game, "awakening");
    game.play("tap archers/buy\ntap tower_0/buy");
    EXPECT_EQ(state.Minimi_Awaking[2] + state.Tower_Wakeup[0], 2);

    open(game, "temple");
    // One tap more than there are levels: the skill stops at 3, and the fourth tap takes nothing.
    // The 400 gems down to 2350 include the two awakenings above.
    for (int taps = 0; taps < 4; ++taps) game.tap("troop_5/buy");
    EXPECT_EQ(state.minimi_skill[minimi_gun], 3);
    EXPECT_EQ(game.caption("troop_5/buy/price"), "complete");
    EXPECT_EQ(state.gem, 2350);

    open(game, "item_creation");
    // The 46 shells of the save last for exactly three cups. The fourth tap must neither raise the
    // count nor touch the 450 gems left.
    for (int taps = 0; taps < 4; ++taps) game.tap("cup/buy");
    EXPECT_EQ(state.Newiteminfo[equip_glorious_cup], 3);
    EXPECT_EQ(state.gem, 450);
    EXPECT_EQ(state.item_material[material_crab_shell], 0);
}

TEST(Research, ARefusalTakesNeitherGemsNorMaterial) {
    PlayedGame game;
    // One shell short, then one gem short, so that each condition has to refuse by itself.
    for (const auto& [gems, shells] : {std::pair(400, 29), std::pair(399, 30)}) {
        game.state().gem = gems;
        game.state().item_material[material_crab_shell] = shells;
        // Copied after gems and shells are set. Comparing whole records catches a change in
        // anything that is saved, not just in the two prices.
        const PlayerState before = game.state();
        EXPECT_FALSE(Item_create(equip_glorious_cup).buy(game.state()));
        EXPECT_EQ(write_record(game.state()), write_record(before));
    }
}

TEST(Achievements, AreClaimedOnceAndOnlyWhenEarned) {
    PlayedGame game(R"("Sround": 30, "SBoss_time": [0, 0, 0, 0, 0, 0, 0, 95])");
    EXPECT_TRUE(game.sees("upjosk"));
    game.play(
        "tap open_achievements\ntap goal_0/claim\ntap goal_1/claim\ntap goal_7/claim\ntap goal_8/claim\ntap close");
    // The total is that of two rewards, so the other two of the four taps paid nothing.
    EXPECT_EQ(game.state().gem, achievements[0].gems + achievements[upjoock_turtles].gems) << "wave 10 and the turtles";
    EXPECT_FALSE(game.sees("upjosk"));
}

TEST(CodeBox, GivesEachSetCodesPresentOnceAndAnUnsetCodeMatchesNothing) {
    PlayedGame game("", {.adjust_settings = [](Settings& settings) { settings.present_codes = {"", "acorn", ""}; }});
    // The order matters: a code in the wrong case is refused first, then the right one pays, and
    // its repeat finds it used. The mark lands at index 1, the place of `acorn` in the settings.
    for (const auto& [typed, answer] :
         {std::pair("", "wrong code"), std::pair("Acorn", "wrong code"), std::pair("acorn", "You got 100 gems!"),
          std::pair("acorn", "already got it.")}) {
        open(game, "code_box");
        game.tap("entry/input");
        game.type(typed);
        game.tap("submit");
        EXPECT_EQ(game.caption("answer"), answer);
    }
    EXPECT_EQ(game.state().gem, 100);
    EXPECT_EQ(game.state().present_code, (std::array{0, 1, 0}));
}

TEST(SlimeRewards, AClaimedButtonIsGone) {
    PlayedGame game(R"("SAchievements": [499, 10])");
    open(game, "slimes");
    game.play("tap goal_0/claim\ntap goal_1/claim\ntap goal_5/claim");
    // A new game starts without gems, so the 270 come from these claims.
    EXPECT_EQ(game.state().gem, 270);
    EXPECT_FALSE(game.sees("goal_5/claim"));
}

TEST(Nickname, IsTrimmedAndMustHaveTwoLetters) {
    PlayedGame game;
    game.sole<NicknamePanel>().show();
    game.tap("entry/input");
    // Trimmed, this is one letter and is refused. It takes three bytes in UTF-8, so a count of
    // bytes would have let it through.
    game.type("  성");
    game.tap("submit");
    EXPECT_EQ(game.state().save_nick, "");
    game.tap("entry/input");
    // Typed behind what the refused try left in the field, so the two make up one name, with
    // blanks at both ends to trim.
    game.type("주 ");
    game.tap("submit");
    EXPECT_EQ(game.state().save_nick, "성주");
    EXPECT_FALSE(game.sees("nickname"));
}

TEST(Panels, EveryTextFitsInBothLanguagesOnNarrowAndWideScreens) {
    for (const char* language : {"en", "ko"}) {
        PlayedGame game(R"("Sround": 2000, "Sgold": 1e15, "Sgem": 123456, "Sinfinity_value": 1e9,
            "Sitem_Material": [9999, 9999, 9999, 9999], "SBoss_Kill": [4])",
                        {.language = language});
        for (const Vec2& screen : {Vec2{1024, 768}, Vec2{2520, 1080}}) {
            // The size changes under the running game; the step after `show` lays the panel out
            // for it before the texts are measured.
            game.scene().input.screen = screen;
            for (const char* name : {"raids", "achievements", "slimes", "tower_lab", "awakening", "temple",
                                     "item_creation", "code_box", "offence_entry", "nickname", "attendance"}) {
                // Shown and hidden directly, one at a time, so a clipped text belongs to the panel
                // named in the message. Two languages, two screens and eleven panels make 44
                // checks.
                window(game, name).show();
                game.step();
                EXPECT_EQ(game.clipped_texts(), std::vector<std::string>{}) << language << " " << name;
                window(game, name).hide();
            }
        }
    }
}

TEST(StrInfo, HasATextForEveryRowAndErrorBeyond) {
    for (const int language : {23, 10}) {
        for (int index = 0; index < 14; ++index) {
            // Ids are 1000 + 10 * index + n, and the first index has more rows than the rest. So
            // 1005 has a text and 1006 is an error, while 1013 has one and 1014 does not.
            const int top = index == 0 ? 5 : 3;
            for (int n = 0; n <= top + 1; ++n)
                EXPECT_EQ(StrInfo::getInfo(1000 + 10 * index + n, language) == "error", n > top) << index << " " << n;
        }
    }
    // The ids just outside the table: one below the first, and the one where a fifteenth index
    // would begin.
    EXPECT_EQ(StrInfo::getInfo(999, 10), "error");
    EXPECT_EQ(StrInfo::getInfo(1140, 10), "error");
    EXPECT_EQ(StrInfo::getInfo(1005, 10), "complete");
    EXPECT_EQ(StrInfo::getUInfo(1054, 10), "complete");
    EXPECT_EQ(StrInfo::getheros_info(3, 1, 10), "error");
    EXPECT_EQ(StrInfo::getheros_info(5, 4, 23), "공격력 및 체력 증가");
    EXPECT_EQ(StrInfo::getHInfo(306, 23), "곡괭이");
    EXPECT_EQ(StrInfo::getItemInfo(7, 23, 2), "영광의 잔 - 미니미 부대 추가 소환\n(선택형 - 6명)");
    EXPECT_EQ(StrInfo::confir_text(2, 0), "30 WAVE 이후 가능합니다.");
}

}  // namespace
