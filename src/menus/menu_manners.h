#pragma once

#include "ui/tutorial_manger.h"

// What all the menus do alike.

/// Holds the camera still and plays the opening sound.
void announce_opening(GameManger& game);
/// Gives the drags back to the camera, or to the dragon that is being flown, and plays the closing sound.
void announce_closing(GameManger& game);

/// Outside the tutorial any action passes. Within it only the one `asked_for` at `step` does, and ends that step.
bool tutorial_admits(GameManger& game, Tutorial_step step, bool asked_for = true);
