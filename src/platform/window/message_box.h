#pragma once

#include <string>

/// Shows the line in a box of the desktop's own and waits until the player closes it. Nothing where the desktop
/// cannot show one.
void show_message_box(const std::string& title, const std::string& line);
