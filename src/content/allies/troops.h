#pragma once

#include "platform/animation/model.h"

class ModelView;

// The player's soldiers and heroes. A `troop` is a Minimi_kind (sword, shield, magic, archer, spear, gun) and grades
// count from 1. All have their feet on y 0 and face +z.
//
// Their clips follow the bools "Run", "Attack", "Cheer" and "Death" and the float "Attack_speed"; a hero also has the
// clip "Skill", to be played by name. An attack fires one event: "set_Magic" for the magic troop and the archer,
// "Fire_gun" for gunners and "set_Attack" for the rest. Shots start from the bone "muzzle".
namespace models {

// For battle: empty-handed, since weapons have grades of their own. Spearmen sit in the saddle, above their origin, so
// show the mount at the very same place.
const Model& minimi(int troop);
const Model& hero(int troop, int grade);  ///< the archers have none

/// Their blows are timed for the wall, where a squad faces hundreds. An expedition's lanes are fought at this share of
/// that speed, through "Attack_speed".
inline constexpr float lane_attack_speed = 0.45f;

/// Puts the troop's weapon, and its shield if it has one, into the hands of the figure that the view now shows.
void equip(ModelView& figure, int troop, int weapon_grade);

/// Their clips follow the bool "Run".
const Model& mount();
const Model& hero_mount(int grade);

// Whole in one model, with weapon and horse: for portraits, the training ground and wherever nothing is swapped.
const Model& armed_minimi(int troop, int weapon_grade);
const Model& armed_hero(int troop, int grade);

/// Has no events. The clip "Shoot", played by name, begins as the arrow leaves.
const Model& wall_archer(int weapon_grade);

/// By the index of `weapon_up`: the six troops' weapons, then the pickaxe. The grip is at the origin.
const Model& weapon(int index, int grade);

}  // namespace models
