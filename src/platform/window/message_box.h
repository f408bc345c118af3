#pragma once

#include <string>

/// The line broken at blanks to fit a screen `screen_width` pixels wide, as the desktop draws a message box.
std::string fitted_to_screen(const std::string& line, int screen_width);

/// Shows the line in a box of the desktop's own, fitted to the screen, and waits until the player closes it. Nothing
/// where the desktop cannot show one.
void show_message_box(const std::string& title, const std::string& line);
