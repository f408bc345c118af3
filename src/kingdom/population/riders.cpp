/*
 * Switches the horse between running and standing through the animator's "Run" flag.
 */
#include "kingdom/population/riders.h"

#include "platform/animation/animator.h"

void Riders::Run() {
    animator->set("Run", true);
}

void Riders::Idle() {
    animator->set("Run", false);
}
