#pragma once

#include "content/theme/theme.h"

class GameManger;

// Pieces that several menus are built from.

/// A window across the screen, for spending in: the purses stay bright above it. Its body is a row.
theme::Window& add_spending_window(Scene& scene, std::string name, theme::WindowOptions options);

/// Tabs down the left of such a window.
theme::Tabs& add_side_tabs(theme::Window& window, const std::vector<theme::Tabs::Tab>& tabs);

/// Stars along the foot of a portrait.
theme::Stars& add_foot_stars(Image& portrait, float star_size);

/// A tag that reads "Lv." and then the returned text.
Text& add_level_tag(Widget& parent, Spot spot);

/// A subject's damage, and its health.
Text& add_damage(Widget& parent, Spot spot = {});
Text& add_health(Widget& parent, Spot spot = {});

/// Keeps a gem button grey while the player cannot afford it.
void grey_while_short(Button& button, GameManger& game, int gems);

/// A notice whose button closes it with the closing sound.
theme::Dialog& add_menu_notice(GameManger& game, std::string name, std::string_view message = "");

/// "level" and 3 make "level_3".
std::string numbered(std::string_view name, int number);
