/*
 * Puts towers and squads into their slots from the placement window and checks the figures that
 * appear, the cards that vanish or return, and the slots in the state. Some tests drag cards by
 * name, one calls GameManger directly in awkward orders, and one moves fingers step by step
 * through Input. The last test follows the HUD's wave plate as the window opens and closes on
 * three screen shapes.
 */
#include "menus/placement.h"

#include "battle/defences/defences.h"
#include "battle/defences/set_upgread.h"
#include "content/theme/theme.h"
#include "platform/widgets/inspect.h"
#include "support/played_game.h"

namespace {

// Lays the canvas out first, so that the rectangle is current, and multiplies by the scale because
// Input takes screen positions.
Vec2 middle_of(PlayedGame& game, std::string_view name) {
    Canvas& canvas = game.sole<Canvas>();
    canvas.lay_out();
    return game.sole<PlaceList>().object().find(name)->need<Widget>().rect().centre() * canvas.scale();
}

TEST(Placement, ATowerGoesUpAtOnceAndGivesItsCardBackWhenReplacedOrRemoved) {
    PlayedGame game(R"("Sround": 5, "Stower_util_up": [2], "Stower_damage_up": [1, 1200000])");
    const Defences& defences = game.sole<Defences>();
    const SlotPanel& panel = *game.sole<PlaceList>().Placetower[1];
    game.play("tap menus/placement\nabsent card_3\ndrag card_1 tower_slot_1\nabsent card_1");
    EXPECT_TRUE(defences.tower_prep[tower_stone][0]->shown());
    EXPECT_TRUE(defences.tower_prep_bonus[tower_stone]->shown());
    // The damage is 2 a level plus 5, so 1,200,000 levels give 2,400,005. It is written in full
    // right after the drop and shortened to 2M once the page has been left and opened again.
    EXPECT_EQ(panel.dmg->text(), "2400005");
    game.play("tap tabs/squads\ntap tabs/towers\nabsent card_1");
    EXPECT_EQ(panel.dmg->text(), "2M");

    game.drag("card_2", "tower_slot_1");
    // The fire tower takes the slot over, so the stone tower must lose its figure, its bonus and
    // its place in the state, and its card must return.
    EXPECT_EQ(game.state().towerinfo, (std::array{-1, int(tower_fire), -1, -1}));
    EXPECT_FALSE(defences.tower_prep[tower_stone][0]->shown());
    EXPECT_FALSE(defences.tower_prep_bonus[tower_stone]->shown());
    EXPECT_TRUE(game.sees("card_1"));

    game.play("tap remove_1\nabsent remove_1");
    EXPECT_FALSE(defences.tower_prep[tower_fire][0]->shown());
    EXPECT_TRUE(game.sees("card_2"));
}

TEST(Placement, RefusedDropsSayWhyAndChangeNothing) {
    struct Case {
        const char *card, *onto, *notice;
        int cup_level;
    };
    // A target is a slot's name or a point on the screen. The cup's level decides between the two
    // cup notices for the same drop. In the last case the place_list window itself is looked for,
    // in place of a notice.
    const Case cases[]{{"card_1", "0.1,0.5", "placement_refusal", 0},
                       {"card_3", "unit_slot_0", "\"Archers troops are already on the wall.\"", 0},
                       {"card_0", "unit_slot_2", "cup_missing", 0},
                       {"card_0", "unit_slot_2", "cup_not_equipped", 1},
                       {"card_0", "0.1,0.5", "place_list", 0}};
    PlayedGame game;
    game.play("tap menus/placement\ntap tabs/squads");
    for (const auto& [card, onto, notice, cup_level] : cases) {
        game.state().Newiteminfo[equip_glorious_cup] = cup_level;
        game.drag(card, onto);
        EXPECT_TRUE(game.sees(notice)) << notice;
        game.dismiss();
        // Checked after each case, so that no case can start from a squad the previous one left
        // behind.
        for (int slot = 0; slot < unit_slot_count; ++slot) EXPECT_EQ(game.state().troop_on(slot), empty_slot) << notice;
    }
}

TEST(Placement, ASquadHidesItsOwnCardAndLeavesTheBonusSlotWithTheCup) {
    PlayedGame game(R"("Sunit_population_up": [1, 0, 1, 1], "SNewiteminfo": [0, 0, 0, 1], "Sselect_item": [3, -1])");
    game.play("tap menus/placement\ntap tabs/squads\ndrag card_2 unit_slot_2\nabsent card_2");
    EXPECT_TRUE(game.sees("card_1"));
    EXPECT_EQ(game.state().bonus_farminfo, minimi_magic);

    // The cup starts in the first item slot, and this moves it to the second. That move alone
    // already clears the bonus slot and gives the squad's card back.
    game.play("tap menus/upgrade\ntap tabs/items\ntap item_7\ntap slot_2\ntap upgrades/frame/close");
    game.play("tap menus/placement\ntap tabs/squads\nabsent remove_2");
    EXPECT_TRUE(game.sees("card_2"));
}

TEST(Placement, SurvivesAStaleSlotAndATowerThatIsNotOfferedYet) {
    PlayedGame game(R"("Stowerinfo": [12, -1, -1, -1])");
    GameManger& state = game.state();
    game.play("tap menus/placement\ntap remove_0");
    // Chooses slot 3 on the tower page and then turns to the squads. farminfo has two entries, so
    // neither that leftover choice nor the same slot chosen again may be written to it.
    state.Place(3);
    state.OpenPlaceList(page_squads);
    state.Setplace(minimi_sword);
    state.Place(3);
    state.Setplace(minimi_sword);
    state.Closeplace(0);
    EXPECT_EQ(state.farminfo, (std::array{-1, -1}));
    EXPECT_EQ(state.towerinfo[0], empty_slot);
}

TEST(Placement, ASecondFingerTakesTheCopyButNotTheDropAndClosingTakesBoth) {
    PlayedGame game(R"("Sround": 5)");
    game.tap("menus/placement");
    Input& input = game.scene().input;
    const Vec2 slot = middle_of(game, "tower_slot_2");
    // The steps between press and move matter: the game has to see the finger on the card before
    // it sees it travel.
    const auto carry = [&](std::string_view card) {
        input.press(0, middle_of(game, card));
        game.step();
        input.move(0, slot);
        game.step();
        EXPECT_TRUE(game.sees("dragged"));
    };

    carry("card_1");
    // The second finger makes the dragged copy disappear, yet the first finger still owns the
    // drop, and its release places the stone tower.
    input.press(1, {20, 400});
    input.move(0, slot + 2.f);
    game.step();
    EXPECT_FALSE(game.sees("dragged"));
    input.release(0, slot);
    input.release(1, {20, 400});
    game.step();
    EXPECT_EQ(game.state().towerinfo[2], tower_stone);

    carry("card_2");
    // Closing the window ends the drag itself, so the later release must leave the stone tower in
    // the slot and not put the fire tower there.
    game.back();
    EXPECT_FALSE(game.sees("dragged"));
    input.release(0, slot);
    game.step();
    EXPECT_EQ(game.state().towerinfo[2], tower_stone);
}

TEST(Placement, TheWavePlateStepsAsideWhereThereIsRoomAndGivesWayWhereThereIsNot) {
    struct Case {
        Vec2 screen;
        bool beside;
    };
    // The two narrower screens have no room beside the window, so the plate is not drawn while it
    // is open. At 1680 the plate must end to the left of the window's frame.
    for (const auto& [screen, beside] : {Case{{1024, 768}, false}, {{1280, 720}, false}, {{1680, 720}, true}}) {
        PlayedGame game(R"("Sround": 1475)", {.size = screen});
        Widget& plate = theme::hud(game.scene()).object().find("top_centre")->find("plate")->need<Widget>();
        const Rect centred = inspect(plate).rect;
        game.tap("menus/placement");
        const Rect panel = inspect(game.sole<PlaceList>().object().need<theme::Window>().frame()).rect;
        if (beside) {
            EXPECT_LT(inspect(plate).rect.end().x, panel.corner.x) << screen.x;
        }
        EXPECT_EQ(plate.parent()->parent()->drawn_while(), beside) << screen.x;
        game.tap("place_list/frame/close");
        // Closing must bring the plate back to exactly the rectangle it had before, whether it had
        // moved or was merely not drawn.
        EXPECT_EQ(inspect(plate).rect, centred) << screen.x;
        EXPECT_TRUE(plate.parent()->parent()->drawn_while()) << screen.x;
    }
}

}  // namespace
