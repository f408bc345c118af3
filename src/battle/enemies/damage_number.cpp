#include "battle/enemies/damage_number.h"

#include "platform/text/numbers.h"
#include "platform/widgets/floating_text.h"

namespace {

constexpr float lifetime_seconds = 0.55f;
constexpr float rise = 0.6f;
constexpr float plain_size = 0.026f;  // drawn at the size of its lettering

}  // namespace

void DamageNumber::pop(Object& canvas, Vec3 place, float size, double amount) {
    object().set_parent(canvas);
    object().set_local_position(place).set_local_rotation({1, 0, 0, 0}).set_local_scale(size).show();
    object().need<FloatingText>().set(fixed(std::trunc(amount)));
    start_held(drift_, drift(size / plain_size));
}

Routine DamageNumber::drift(float zoom) {
    FloatingText& text = object().need<FloatingText>();
    for (float age = 0; age < 1; age += frame_time() / lifetime_seconds) {
        text.zoom = zoom * blend(1.35f, 1.f, age * 5);
        text.offset.y = rise * age * (2 - age);
        text.style.colour.a = clamp01((1 - age) * 3);
        co_await next_frame();
    }
    hide();
}
