#pragma once

#include "core/player_state.h"

class Monkey;
class Player;

// What must hold whatever the player does. Each check throws a `Fault`.

/// No currency is negative or not finite. Cheap enough for every input.
void check_purses(const PlayerState& state);
void check_purses(const Player& player);

/// The save on disk is undamaged and loads. Returns it, or a new game if none was made yet.
PlayerState check_save_file(const Player& player);

/// The running state comes back from its record unchanged: the reader has nothing to cut off.
void check_record(const PlayerState& state);

/// With every service working, closing and waiting lead back to the start button on a running game, and never through
/// a relaunch unless the game asks for it. Unless `may_give_up`, a round must end by itself.
void check_way_home(Player& player, Monkey& monkey, bool may_give_up);
