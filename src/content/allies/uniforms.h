#pragma once

#include "content/kit/figure.h"
#include "content/kit/four_legged.h"

/// What each troop, its hero and their horses wear.
namespace uniforms {

/// In the order of Minimi_kind.
enum class Troop { sword, shield, magic, archer, spear, gun };

kit::Figure minimi(Troop troop);
kit::Figure hero(Troop troop, int grade);
float hero_height(int grade);

kit::FourLegged horse();
kit::FourLegged charger(int grade);
inline constexpr float charger_size = 1.6f;

}  // namespace uniforms
