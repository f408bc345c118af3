/*
 * Dresses up a slime's splash and clears it away after its lifetime. ApplyStyle may be called
 * again on the same object, so it replaces the effect it remembers and restarts the timer that
 * hides both.
 */
#include "battle/enemies/slime_splatter.h"

#include "platform/visuals/ground_mark.h"

namespace {

Colour shade_of(Slime_colour color, Colour otherwise, Random& rand) {
    const auto up_to = [&](float most) { return rand.range(0.f, most); };
    switch (color) {
        case Slime_colour::red: return {1, up_to(0.5f), up_to(0.5f)};
        case Slime_colour::blue: return {up_to(0.5f), up_to(0.5f), 1};
        case Slime_colour::green: return {up_to(0.5f), 1, up_to(0.5f)};
        case Slime_colour::pink: return {1, up_to(0.4f), rand.range(0.95f, 1.f)};
        case Slime_colour::purple: return {rand.range(0.4f, 0.7f), 0, rand.range(0.7f, 1.f)};
        case Slime_colour::black: return Colour{}.shaded(up_to(0.1f));
        case Slime_colour::cyan: return {up_to(0.4f), rand.range(0.8f, 0.9f), 1};
        case Slime_colour::yellow: return {1, rand.range(0.8f, 0.95f), up_to(0.5f)};
        default: return otherwise;
    }
}

}  // namespace

void slime_Splatter::ApplyStyle(Object* particel) {
    particle = particel;
    GroundMark& mark = object().need<GroundMark>();
    mark.variant = random().range(0, GroundMark::splat_variants);
    // The mark's present colour is passed in as the fallback, so a slime colour without a shade of
    // its own leaves it unchanged.
    mark.colour = shade_of(color, mark.colour, random());
    object().set_yaw(float(random().range(0, 360)));
    // A timer left from an earlier splash would otherwise hide the new one too soon.
    end_.cancel();
    end_ = after(lifetime_seconds, [this] { Active_false(); });
}

void slime_Splatter::Active_false() {
    if (particle) particle->hide();
    hide();
}
