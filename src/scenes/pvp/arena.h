#pragma once

class Glogin;
class Player_vs;
class Scene;

/// The arena, its match controller and its panel. Comes after the account, and after all that makes way for a match.
void build_arena(Scene& scene);

void build_arena_panel(Glogin& glogin);
/// The three armies, hidden, with their shots and skills.
void build_armies(Player_vs& match);
/// What is on the screen during a match: each side's name and numbers, and the buttons of the player's heroes.
void build_match_screen(Player_vs& match);
