/*
 * Lifts a sum for 1.4 seconds while it fades, then hides it, which frees the label for another
 * sale.
 */
#include "kingdom/population/gold_label.h"

#include "platform/widgets/floating_text.h"

namespace {

constexpr float rise_time = 1.4f;
constexpr float rise_height = 1.1f;

}  // namespace

void GoldLabel::pop(int gold) {
    text->set("+" + std::to_string(gold));
    object().restart();
    start(rise());
}

Routine GoldLabel::rise() {
    for (float share = 0; share < 1; share += frame_time() / rise_time) {
        // The rise slows towards the top: at half the time, 0.5 * 1.5 gives 0.75 of the height.
        // The colour stays opaque until two thirds of the time are over.
        text->offset.y = rise_height * share * (2 - share);
        text->style.colour.a = clamp01(3 * (1 - share));
        co_await next_frame();
    }
    hide();
}
