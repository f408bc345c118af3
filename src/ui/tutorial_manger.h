#pragma once

#include "platform/scene/component.h"

class GameManger;
class TutorialGuide;

/// Each step is named for what it asks of the player. The save record holds these numbers.
enum Tutorial_step : int {
    step_welcome = 0,
    step_story = 1,
    step_open_placement = 2,
    step_place_tower = 3,
    step_open_squads = 4,
    step_place_squad = 5,
    step_start_wave = 6,
    step_watch_wave = 7,
    step_open_upgrades = 8,
    step_buy_castle_level = 9,
    step_open_heroes = 10,
    step_buy_hero_grade = 11,
    step_start_second_wave = 12,
    step_watch_second_wave = 13,
    step_visit_kingdom = 16,
    step_open_town = 17,
    step_buy_citizen = 18,
    step_open_workers = 19,
    step_buy_marketer = 20,
    step_explore = 21,
    step_return = 22,
    step_farewell = 23,
    step_finished = 28,
};

/// Leads a new player through the first two waves, the menus and the town. The menus report what was done; a step
/// whose window is not open, after a relaunch or a stray tap, falls back to the step that opens it.
class tutorialManger : public Component {
public:
    /// The current `Tutorial_step`.
    int Tutoindex() const;
    void TutoStart(int step);
    void TutoSkip();

    /// A menu's gate for the action that `step` asks for: open outside the tutorial, and at that step, which it ends.
    bool admits(Tutorial_step step);
    /// Ends `step` if it is the current one.
    void complete(Tutorial_step step);
    bool allows_round() const;
    bool allows_kingdom() const;

    /// Shows the saved step. Until then the tutorial keeps out of sight.
    void begin();

private:
    void on_late_frame() override;

    /// The step that the state of the game calls for, which is mostly the current one.
    int due_step() const;

    Sole<GameManger> gameManger;
    Sole<TutorialGuide> guide;
    bool begun_ = false;
};
