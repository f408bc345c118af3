/*
 * Runs a number through one short life: pop() places it on a canvas, add() may raise its total
 * while it is fresh, and drift() animates it and returns it to its pool.
 */
#include "battle/enemies/damage_number.h"

#include "battle/enemies/enemy_gate.h"
#include "platform/text/numbers.h"
#include "platform/widgets/floating_text.h"

namespace {

constexpr float lifetime_seconds = 0.55f;
constexpr float fresh_share = 0.6f;
constexpr float rise = 0.6f;
constexpr float plain_size = 0.022f;  // drawn at the size of its lettering

}  // namespace

void DamageNumber::pop(Object& canvas, Vec3 place, float size, double amount) {
    object().set_parent(canvas);
    object().set_local_position(place).set_local_rotation({1, 0, 0, 0}).set_local_scale(size).show();
    amount_ = 0;
    add(amount);
    start_held(drift_, drift(std::sqrt(size / plain_size)));  // the root keeps the smallest legible
}

bool DamageNumber::is_fresh_on(const Object& canvas) const {
    // Fresh lasts 0.6 of 0.55 seconds, about 0.33. The parent is compared because a pooled number
    // may since have moved to another enemy.
    return shown() && object().parent() == &canvas && age_ < fresh_share;
}

void DamageNumber::add(double amount) {
    amount_ += amount;
    // Only the text is truncated, so fractions add up: 1.6 and 1.6 show as 3.
    write_fixed(written_, std::trunc(amount_));
    object().need<FloatingText>().set(written_);
}

Routine DamageNumber::drift(float zoom) {
    FloatingText& text = object().need<FloatingText>();
    for (age_ = 0; age_ < 1; age_ += frame_time() / lifetime_seconds) {
        text.zoom = zoom * blend(1.35f, 1.f, age_ * 5);
        text.offset.y = rise * age_ * (2 - age_);
        text.style.colour.a = clamp01((1 - age_) * 3);
        co_await next_frame();
    }
    hide();
    if (home_) object().set_parent(*home_);
    // Told last, when the number is already hidden and back in its pool.
    gate->number_freed();
}
