#pragma once

#include "platform/widgets/artwork.h"

/// The game's icons. To add one, copy an entry in the file of its group; `platform/widgets/sketch.h` has the shapes.
namespace icons {

// Treasure
extern const Icon gold, gem, coupon, star, heart, trophy, crown, gift, chest, flask;
extern const Icon turtle_shell, lich_bone, crab_shell, big_turtle_shell, shin_bone, head_bone;

/// The icon of a material counter, in the order of `Material_slot`.
const Icon& material(int slot);

// Arms and the battle
extern const Icon sword, shield, bow, axe, spear, helmet, arena, skull, flag, alliance, slime, dragon;

// The kingdom
extern const Icon castle, tower, house, hammer, pickaxe, shop, ship, citizen, scroll;

// The elements
extern const Icon fire, ice, poison, lightning, earth, dark, heal, laser;

// Signs for buttons
extern const Icon check, close, left, right, up, down, plus, minus, play, pause, fast_forward, automatic, upgrade;
extern const Icon info, question, warning;

// Things of the menus
extern const Icon lock, gear, camera, mail, chat, video, music, speaker, clock, calendar, hand, cloud, search, chart;

}  // namespace icons
