/*
 * Moves the tutorial along and keeps the menus in step with it. The step number lives in
 * `GameManger::Tutoindex`, and each change made here goes through `TutoStart`. It advances in two
 * ways: a caller reports an action through `admits` or `complete`, or `on_late_frame` sees from
 * the state of the game that another step is due. Nothing is shown or advanced by the frame until
 * `begin` has been called.
 */
#include "ui/tutorial_manger.h"

#include "core/game_manger.h"
#include "menus/placement.h"
#include "menus/subject.h"
#include "online/account/glogin.h"
#include "online/account/milestones.h"
#include "platform/scene/scene.h"
#include "ui/frame.h"
#include "ui/kingdom_stops.h"
#include "ui/tutorial_guide.h"
#include "ui/tutorial_steps.h"

namespace {

constexpr double first_citizen_price = 200;

bool is_about_town(int step) {
    return step >= step_open_town && step <= step_buy_marketer;
}

}  // namespace

int tutorialManger::Tutoindex() const {
    return gameManger->Tutoindex;
}

// Numbers without a lesson are resolved here, so callers may simply pass the step plus one. After
// step 13, 14 lands on 16, the kingdom visit; after 23, 24 has no lesson left, so the index
// becomes `step_finished` and the tutorial is marked as over.
void tutorialManger::TutoStart(int step) {
    const TutorialLesson* lesson = lesson_from(step);
    gameManger->Tutoindex = lesson ? lesson->step : step_finished;
    if (Tutoindex() == step_story) scene().sole<Glogin>().UnlockEvent(event_tutorial_begun);
    if (lesson) return;
    gameManger->TutoSkip = true;
    scene().sole<Glogin>().UnlockEvent(event_tutorial_finished);
}

// Leaves `Tutoindex` at the step where the player stopped.
void tutorialManger::TutoSkip() {
    gameManger->TutoSkip = true;
    scene().sole<Glogin>().UnlockEvent(event_tutorial_skipped);
}

// Has a side effect: at the matching step the tutorial has already moved on when this returns
// true. Ask only when the action will really be carried out.
bool tutorialManger::admits(Tutorial_step step) {
    if (!gameManger->in_tutorial()) return true;
    if (Tutoindex() != step) return false;
    complete(step);
    return true;
}

void tutorialManger::complete(Tutorial_step step) {
    if (gameManger->in_tutorial() && Tutoindex() == step) TutoStart(step + 1);
}

bool tutorialManger::allows_round() const {
    return !gameManger->in_tutorial() || Tutoindex() == step_start_wave || Tutoindex() == step_start_second_wave;
}

bool tutorialManger::allows_kingdom() const {
    return !gameManger->in_tutorial() || Tutoindex() >= step_visit_kingdom;
}

void tutorialManger::begin() {
    // Later calls do nothing. Passing the saved number through `TutoStart` also moves a number
    // without a lesson on to the next that has one.
    if (!std::exchange(begun_, true) && gameManger->in_tutorial()) TutoStart(Tutoindex());
}

int tutorialManger::due_step() const {
    const GameManger& game = *gameManger;
    const bool in_kingdom = game.BGMcontrol->in_kingdom();
    const int step = Tutoindex();
    // The result may be a number without a lesson, such as 14 after the second wave; `TutoStart`
    // resolves it.
    const auto next_if = [step](bool done) { return done ? step + 1 : step; };
    switch (step) {
        case step_place_tower:
            // With the towers page closed this falls back from 3 to 2, even if a tower already
            // stands. Reopening the page leads back to 3, and the tower then gives 4.
            return game.Placepage != page_towers ? step_open_placement : next_if(game.has_tower(tower_stone));
        case step_open_squads: return game.Placepage != page_towers ? step_open_placement : step;
        case step_place_squad:
            return game.Placepage != page_squads ? step_open_placement
                                                 : next_if(std::ranges::count(game.farminfo, minimi_sword) > 0);
        case step_buy_castle_level:
        case step_open_heroes: return game.Listpage != tab_towers ? step_open_upgrades : step;
        case step_buy_hero_grade:
            return game.Listpage != tab_heroes ? step_open_upgrades : next_if(game.hero_util_up[minimi_sword] > 1);
        case step_start_wave:
        case step_start_second_wave: return next_if(game.round_running());
        case step_watch_wave:
        case step_watch_second_wave: return next_if(!game.round_running());
        case step_visit_kingdom: return next_if(in_kingdom);
        case step_buy_citizen: return next_if(game.Town_int[town_citizens] > Rules::starting_citizens);
        case step_buy_marketer: return next_if(game.Town_int[town_marketers] > 0);
        case step_explore: return next_if(!in_kingdom || scene().sole<KingdomStops>().stop() != layout::home_stop);
        case step_return: return next_if(!in_kingdom);
        // The remaining steps cannot be read from the game's state, so they wait for a call to
        // `complete`, `admits` or `TutoStart`.
        default: return step;
    }
}

void tutorialManger::on_late_frame() {
    GameManger& game = *gameManger;
    if (!begun_ || !game.in_tutorial()) return guide->present(nullptr);
    if (const int due = due_step(); due != Tutoindex()) TutoStart(due);

    // The menus' own close buttons do nothing meanwhile, so the tutorial closes what it is done with.
    const int step = Tutoindex();
    // In the tutorial `allows_round` is true just at the two steps that start a wave, where an
    // open list must go. The two opening steps need closed menus so that the player can open the
    // right one.
    const bool wants_no_list = allows_round() || step == step_open_placement || step == step_open_upgrades;
    if (wants_no_list && (game.Listpage != no_tab || game.Placepage != no_page)) {
        game.CloseList(keep_none);
        game.BGMcontrol->Drag_flag = true;
    }
    if (step == step_explore && !game.BGMcontrol->Drag_flag) game.BGMcontrol->Kingdom_update(frame::close_windows);
    // Keeps the step from stalling for want of gold: 150 is raised to 200, while 500 stays as it
    // is.
    if (step == step_buy_citizen) game.gold = std::max(game.gold, first_citizen_price);
    auto& stops = scene().sole<KingdomStops>();
    // Repeated each frame from step 17 to step 20, so a player who wanders off is brought back to
    // the home stop.
    if (is_about_town(step) && stops.stop() != layout::home_stop) stops.go_to(layout::home_stop);

    guide->present(lesson_from(step));
}
