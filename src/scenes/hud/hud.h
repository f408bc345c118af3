#pragma once

#include "content/theme/theme.h"
#include "content/world/layout.h"
#include "ui/live_view.h"

/// The places of the main screen. Each is a row or a column that keeps clear of the others and of the battlefield, and
/// is shown only when noted; add controls straight to it. Sizes are the room that there is.
///
///     purses                      wave                     tools
///     castle_health            wave_gauge             side_menus
///     chat                      boss_bar           round_actions
///                                               stamps, ad_offer
///     dragon_stick                                dragon_buttons
///     menus | tower_skills   raid_moves   start | hero_skills, auto-wave
enum class HudPlace {
    tools,           ///< A row, 112 high. Always.
    castle_health,   ///< A row, 600 by 88, for the wall's bar and its heal button. Always.
    chat,            ///< A column, 600 wide. Always.
    side_menus,      ///< A row, 600 by 112, for lesser windows. Between rounds, after the tutorial.
    wave_gauge,      ///< A column, 560 wide, for the gauge and the score. Always.
    boss_bar,        ///< A column, 560 wide. Always.
    round_actions,   ///< A row, 620 by 88: give-up, statistics, the dragon's mode. In the battle view.
    stamps,          ///< A grid of 88 by 88 cells, six to a line. Between rounds.
    ad_offer,        ///< A row, 620 by 116. Always.
    menus,           ///< A row; see `add_hud_menu`. Between rounds.
    tower_skills,    ///< A row, 600 by 132. During a round.
    raid_moves,      ///< A row, 480 by 112. During a round.
    hero_skills,     ///< A row, 520 by 140. During a round.
    dragon_stick,    ///< A free area, 420 by 320, on the left. In the battle view.
    dragon_buttons,  ///< A free area, 520 by 320, on the right. In the battle view.
    stop_buttons,    ///< A row; see `add_stop_panel`. In the kingdom.
    count
};

/// The places, the main screen's own controls and the notice pop-up. Comes before every builder that uses them.
void build_hud(Scene& scene);

Widget& hud_place(Scene& scene, HudPlace place);

/// Has the middle of the top, with the wave's plate, step aside from a window on one side of the screen where there is
/// room for it, rather than lie half under it.
void keep_clear_of(Scene& scene, const theme::Window& side_panel);

/// A button among the menus between rounds, or with `side_menus` among the lesser ones.
Button& add_hud_menu(Scene& scene, std::string name, Artwork icon, std::string_view caption, theme::Action action,
                     HudPlace place = HudPlace::menus);

/// A window that is one of the `Panels`: open it with `Panels::open`. Its close button is bound.
theme::Window& add_panel_window(Scene& scene, std::string name, theme::WindowOptions options);

/// Such a window, with a button "open_<name>" that bears its title and icon at each stop that offers `panel`.
theme::Window& add_stop_panel(Scene& scene, layout::Panel panel, std::string name, theme::WindowOptions options);

/// The same for a development window, which is offered at its project's stop until the project is bought.
theme::Window& add_project_panel(Scene& scene, int project, std::string name, theme::WindowOptions options);

/// Only the button, for a window that opens itself.
Button& add_stop_button(Scene& scene, layout::Panel panel, std::string name, Artwork icon, std::string_view caption,
                        theme::Action open);
