#pragma once

class Troops;

/// The skill button of each hero who is placed, the auto-skill switch and the button that follows a hero.
void build_hero_buttons(Troops& troops);
