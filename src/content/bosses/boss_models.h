#pragma once

#include "platform/animation/model.h"

// The bosses are built at their true size. Each has a clip "Die" that holds its end.
namespace models {

/// Its motions are called for by "walk", "OneHand", "Twohand", "wave1" and "wavw2". The two share their clips.
extern const Model crab, berserk_crab;
inline constexpr Vec3 crab_laser_place{1.9f, 4.75f, 0.5f};  ///< and its mirror image
extern const Model laser_pearl, waterspout;
extern const Model tidal_wave;  ///< 9 wide, and breaks towards +z

// These play "Attack1", "Attack2" and the rest by name.
extern const Model moss_turtle, frost_turtle, big_turtle;
inline constexpr float turtle_scale = 1.2f, big_turtle_scale = 1.8f;
extern const Model lich, bone_dragon;
inline constexpr Vec3 bone_dragon_mouth{0, 2.6f, 4.7f};  ///< while it breathes

extern const Model lich_ward;  ///< of radius 1
extern const Model skeleton_mage, bone_giant;
extern const Model bone_drake;  ///< "EXPs" as it spits
extern const Model lava_pool;   ///< of radius 1
extern const Model boss_skull;

}  // namespace models
