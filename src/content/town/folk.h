#pragma once

#include "platform/animation/model.h"
#include "platform/scene/colour.h"

// The people and animals of the kingdom, and what they carry. All face +z.
namespace models {

/// Townsfolk in dyed clothes, with the clips of `kit::villager`.
const Model& townsfolk(int index);
Colour townsfolk_dye(int index);

extern const Model citizen_portrait;
extern const Model marketer;    ///< dyed; hails the passers-by
extern const Model smith;       ///< "human_jump" walks, "Smith_hammer" strikes
extern const Model shipwright;  ///< "human_jump" walks, "ship_hammer" strikes

// These move while "Run" is set.
extern const Model trader;
extern const Model seated_trader;
extern const Model caravan_cart;  ///< its bed is at `cart_bed`, its shafts reach forwards
inline constexpr Vec3 cart_bed{0, 0.48f, 0};

// Animals have the clips Idle, Walk, Run, Sit and Eat; the duck has Swim too.
extern const Model ranch_cow, ranch_horse, cart_horse, ranch_goat, farm_pig, chick, duck;

// Loads, about the point where they are held.
extern const Model food_basket, firewood, gem_tray, water_bucket, water_drop, cut_stone, ore_lumps;
extern const Model hot_ingot, sword_blank, ship_plank, cargo_bale, gold_sack;

}  // namespace models
