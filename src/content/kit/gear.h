#pragma once

#include "content/kit/kit.h"

// Things for a hand, sized for a figure of height 1. Each has its grip at the origin, points up and has its edge or its
// face to +z; a gun points along +z. Grade 1 is plain, 2 is polished and trimmed, 3 is gilded and has a shining
// stone. `accent` colours the stone, the pennant or the shield's field.
namespace kit {

inline constexpr int top_grade = 3;

Shape sword(int grade, Colour accent = palette::sapphire);
Shape axe(int grade, Colour accent = palette::ice);
Shape hammer(int grade, Colour accent = palette::fire);
Shape spear(int grade, Colour accent = palette::friend_blue);
Shape gun(int grade, Colour accent = palette::lightning);
Shape bow(int grade, Colour accent = palette::emerald);
Shape staff(int grade, Colour accent = palette::arcane);
Shape shield(int grade, Colour accent = palette::friend_blue);
Shape pickaxe(int grade, Colour accent = palette::amethyst);

Shape club();

/// Lies along +z, centred, 0.6 long.
Shape arrow(Colour feathers = palette::white);

/// Already in place on a figure's back: for `Figure::on_body`.
Shape quiver(Colour feathers = palette::white);

}  // namespace kit
