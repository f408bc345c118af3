#pragma once

#include <iosfwd>

#include "player/player.h"

/// Takes a screenshot into a file. Only the `hearthwall-drive` program can draw.
using Photographer = std::function<void(Scene&, const std::string& file)>;

/// Plays a script, a command to a line; "#" begins a comment. Throws a `PlayerError` that names the failing line, and
/// fails a line after which `check` throws one.
void play_script(Player& player, std::istream& script, std::ostream& output, const Photographer& photograph = {},
                 const std::function<void()>& check = {});
