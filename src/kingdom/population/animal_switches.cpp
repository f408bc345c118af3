/*
 * Cross-fades an animal's clips and drops any request that would skip the idle state, so `Sit`
 * during `Walk` does nothing until `Idle` has been entered.
 */
#include "kingdom/population/animal_switches.h"

#include "platform/animation/animator.h"

namespace {

// Indexed by `Anim`, so the two must keep the same order.
constexpr const char* clip_names[]{"Idle", "Walk", "Run", "Sit", "Eat", "Swim"};
constexpr float fade = 0.25f;

bool is_gait(Anim state) {
    return state == Anim::Walk || state == Anim::Run;
}

}  // namespace

void AnimalSwitch::enter(Anim state) {
    const bool allowed = state == Anim::Idle || currentAnim == Anim::Idle || (is_gait(state) && is_gait(currentAnim));
    if (state == currentAnim || !allowed) return;
    currentAnim = state;
    anim->cross_fade(clip_names[int(state)], fade);
}

void AnimalSwitch::take_animator(const Object& animal) {
    anim = &animal.need<Animator>();
    currentAnim = Anim::Idle;
}
