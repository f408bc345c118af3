#pragma once

#include "content/enemies/slime_colour.h"
#include "platform/animation/model.h"
#include "platform/scene/colour.h"

/// What a slime of that colour is dyed with.
Colour slime_dye(Slime_colour colour);

// Every creature stands on y 0, faces +z and is about 1 tall, so its object's scale is its height. It has the clips
// Idle, Run and Attack, which the bool parameters of those names call for.
namespace models {

// Dyed. Their blow is the event "set_Attack", and the float "Run_speed" sets the pace of their hop.
extern const Model slime, horned_slime, iron_slime, crystal_slime, brute_slime, king_slime, ghost, hooded_ghost;

// "set_Attack".
extern const Model goblin, orc_fighter, orc_spearman, orc_guard, skeleton_warrior, sea_raider, crab_soldier;
extern const Model orc_warlord, bone_knight, orc_giant, horned_giant;
extern const Model stump;  ///< its leaves are dyed
// "bow_shoot".
extern const Model orc_archer, skeleton_archer;
// "set_Magic"; the drake also "breath_end".
extern const Model orc_mage, ogre_shaman, sky_drake, vampire_bat;
extern const Model gold_monster;

// Engines, at their true size.
extern const Model enemy_catapult, fire_catapult, enemy_ballista;  ///< "Fire" and "Reload"
extern const Model battering_ram, iron_ram;                        ///< "set_attack"
extern const Model slime_carrier, siege_tower, great_siege_tower;  ///< open with "Gate"
extern const Model slime_catapult;                                 ///< "Fire"

// Missiles, along +z.
extern const Model enemy_arrow, enemy_bolt, enemy_rock, bat_swarm;

// Their origin is the middle of the top.
extern const Model sky_island, enemy_island;

}  // namespace models
