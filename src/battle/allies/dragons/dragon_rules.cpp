/*
 * Holds the damage formula and the switch between the dragons' animations.
 */
#include "battle/allies/dragons/dragon_rules.h"

#include "platform/animation/animator.h"

float dragon_damage(int castle_level, int citizens, float citizens_to_double) {
    // Castle level 2 gives 16 alone, and 32 once the citizens reach `citizens_to_double`.
    const float alone = float(castle_level) * 0.5f * 15 + 1;
    return alone + alone * float(citizens) / citizens_to_double;
}

// Writes all five bools, so a new motion clears the previous one.
void set_motion(Animator& animator, DragonMotion motion) {
    animator.set("isRunning", motion == DragonMotion::walk);
    animator.set("Bite", motion == DragonMotion::bite);
    animator.set("Upfly", motion == DragonMotion::climb);
    animator.set("Downfly", motion == DragonMotion::dive);
    animator.set("Forfly", motion == DragonMotion::fly);
}
