#pragma once

#include "platform/visuals/effect.h"

// The effects of the troops' shots and skills, each at its size in the world. Those that touch the ground have their
// origin on it.
namespace effects {

// Shots (troop_effects.cpp).
extern const Effect spell_orb, spell_burst, healing_orb;
extern const Effect charged_muzzle;  ///< along +z
extern const Effect bullet_lightning;

// The squads' skills.
extern const Effect axe_quake, spear_sweep;
extern const Effect sword_flash, sword_dust;    ///< for the small sword; scale them for the giant one
extern const Effect meteor_tail, meteor_blast;  ///< for a meteor 1 across

// What a unit shows while it is buffed.
extern const Effect battle_fury, tailwind, gun_charge;

extern const Effect ally_falls;

// Awakened weapons (awakening_effects.cpp), by `Weapon_kind`.
const Effect& weapon_burst(int weapon);
const Effect& weapon_glow(int weapon);

// Golems.
extern const Effect stone_slam, fire_slam, ice_slam, golem_rage, fire_aura, ice_aura;

// The heroes (hero_effects.cpp).
extern const Effect hero_sweep;
extern const Effect war_cry;       ///< goes on as the hero's aura
extern const Effect shield_blast;  ///< reaches 7 from the hero
extern const Effect ward_light;
extern const Effect meteor_call;
extern const Effect burning_field, great_burning_field;
extern const Effect charge_call, tornado_dust;
extern const Effect storm_call;  ///< goes on as the hero's aura

}  // namespace effects
