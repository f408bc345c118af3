#pragma once

#include <array>
#include <ranges>

#include "battle/enemies/enemy_unit.h"

class Animator;

enum Dragon_element : int {
    element_electric,
    element_fire,
    element_ice,
    element_poison,
    element_rock,
    element_shadow,
    element_count
};

template <class T>
using ByElement = std::array<T, element_count>;

inline constexpr ByElement<Dragon_stage> element_stages{stage_electric, stage_fire_3, stage_ice,
                                                        stage_poison,   stage_rock,   stage_shadow};

/// Every stage short of the change of element counts as fire.
constexpr int element_of_stage(int stage) {
    for (int element = 0; element < element_count; ++element)
        if (element_stages[element] == stage) return element;
    return element_fire;
}

/// Where a dragon waits and fights by itself.
inline constexpr Vec3 dragon_post{12, 4, 2};
/// The height of a dragon that stands on the field.
inline constexpr float dragon_ground = 1.12f;

/// A dragon's damage grows with the castle's level, and by that much again for every `citizens_to_double` citizens.
float dragon_damage(int castle_level, int citizens, float citizens_to_double);

/// What an evolved dragon is seen doing; each but `none` has an animation bool.
enum class DragonMotion { none, walk, bite, climb, dive, fly };
void set_motion(Animator& animator, DragonMotion motion);

/// Visits the enemies within reach, the latest comer first, skipping any that an earlier visit took off the field.
void for_enemies_near(const Component& centre, float radius, LayerMask mask, auto visit) {
    const Found<EnemyUnit> found = enemies_near(centre.scene(), centre.position(), radius, mask);
    for (EnemyUnit* enemy : found | std::views::reverse)
        if (enemy->active()) visit(*enemy);
}
