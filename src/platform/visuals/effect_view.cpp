/*
 * Keeps the start time, stop time and seed of one playing, from which its age and its end follow.
 * `play` resets all three, and `playing` compares the age with the effect's length.
 */
#include "platform/visuals/effect_view.h"

#include <bit>

EffectView& EffectView::on_demand() {
    plays_when_shown = false;
    return *this;
}

EffectView& EffectView::scaled(float factor) {
    scale = factor;
    return *this;
}

void EffectView::play() {
    // A stopped stream has a finite length, so it does start afresh.
    if (running_ && effect->length(stopped_at_) == endless) return;
    running_ = true;
    began_ = scene().time.game;
    stopped_at_ = endless;
    // Not from the scene's generator: what is shown must not change what happens.
    seed_ = std::uint32_t(scene().time.step) + std::bit_cast<std::uint32_t>(position().x + 31 * position().z);
}

void EffectView::stop() {
    // A second call cannot put off the first stop.
    stopped_at_ = std::min(stopped_at_, age());
}

void EffectView::clear() {
    running_ = false;
}

bool EffectView::playing() const {
    return running_ && active() && age() < effect->length(stopped_at_);
}

void EffectView::on_enable() {
    if (plays_when_shown) play();
}
