/*
 * Rolls the tower along z to the wall, then switches its animation from running to the gate and
 * stops the dust.
 */
#include "battle/enemies/siege_tower.h"

#include "platform/animation/animator.h"
#include "platform/visuals/effect_view.h"

void SiegeTower::on_frame() {
    if (!Wall) return;
    // Sharing x and y with the tower leaves z as the whole distance.
    const Vec3 goal{position().x, position().y, Wall->position().z};
    const bool arrived = distance(position(), goal) < float(attack_range);
    Animator& animator = object().need<Animator>();
    animator.set("Run", !arrived);
    animator.set("Gate", arrived);
    if (!arrived) {
        object().move_towards(goal, float(speed) * frame_time());
        return;
    }
    for (EffectView* dust : particle) dust->stop();
}
