#pragma once

#include <functional>
#include <string>

class Button;
class Image;
class Troops;
class Widget;

/// A hero's skill button. His portrait fills as the skill cools down.
struct HeroButton {
    Button& button;
    Image& portrait;
    Image& health;
    Image& fallen;

    void show_state(bool standing, bool cooling) const;
};

HeroButton add_hero_button(Widget& row, std::string name, std::function<void()> cast);

/// The skill button of each hero who is placed, the auto-skill switch and the button that follows a hero.
void build_hero_buttons(Troops& troops);
