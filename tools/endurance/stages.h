#pragma once

#include <string>

#include "core/player_state.h"
#include "platform/scene/random.h"

/// How far a player has come.
enum class Stage { new_game, early, middle, late, count };

/// A save that a player could have at a stage. What is owned and what stands where is left to chance, and so is whether
/// the defences are too weak or too strong for the round.
PlayerState state_at(Stage stage, Random& chance);
