/*
 * Puts together the lists of emitters that the skills' effects are made of. The first functions
 * each turn a colour and a few sizes into one emitter, and thunderbolt_of joins several such lists
 * into a whole strike. The last two take a finished list and change its timing or place, so they
 * can be wrapped round any combination of the others.
 */
#include "content/allies/effect_pieces.h"

namespace effects {

Emitters wave_of(Colour colour, float radius, float life, float delay) {
    constexpr float first_size = 0.8f;
    return {{.sprite = Sprite::ground_ring,
             .count = 1,
             .delay = delay,
             .life = life,
             .size = first_size,
             .grow = 2 * radius / first_size,
             .colour = colour,
             .additive = true,
             .offset = {0, 0.08f, 0},
             .fade_in = 0,
             .fade_out = 0.55f}};
}

Emitters surge_of(Sprite sprite, Colour colour, int count, float size, float radius) {
    // The outward speed is multiplied by the drag that slows it, so the run stays close to
    // `radius` whatever the drag is. For a radius of 4 the sprites start at 11.2 to 14. Smoke is
    // the exception in its look: it swells and is not additive, since added light could not look
    // like smoke.
    constexpr float drag = 3.5f;
    return {{.sprite = sprite,
             .count = count,
             .life = {0.55f, 0.85f},
             .size = {0.7f * size, size},
             .grow = sprite == Sprite::smoke ? 1.7f : 0.6f,
             .colour = colour,
             .additive = sprite != Sprite::smoke,
             .from = Birthplace::ring,
             .radius = 0.4f,
             .offset = {0, 0.3f, 0},
             .speed = {0.3f, 2},
             .cone = 20,
             .outward = {0.8f * drag * radius, drag * radius},
             .drag = drag,
             .spin = 120}};
}

Emitters pillar_of(Colour colour, float width, float life) {
    return {{.sprite = Sprite::pillar,
             .count = 1,
             .life = life,
             .size = width,
             .grow = 1.25f,
             .colour = colour,
             .additive = true,
             .fade_out = 0.7f}};
}

Emitters sigil_of(Colour colour, float radius, float life) {
    // The circle starts at 1.8 radii across and grows by 1.12, so it ends at about 2, its full
    // width.
    return {{.sprite = Sprite::ground_rune,
             .count = 1,
             .life = life,
             .size = 1.8f * radius,
             .grow = 1.12f,
             .colour = colour,
             .additive = true,
             .offset = {0, 0.07f, 0},
             .spin = 60,
             .fade_out = 0.3f}};
}

Emitters patch_of(Colour colour, float radius, float life) {
    // Not additive, because a scorch has to be able to darken the ground. It lies at 0.04, below
    // the circle at 0.07 and the wave at 0.08, so that the layers do not flicker through each
    // other.
    return {{.sprite = Sprite::ground_glow,
             .count = 1,
             .life = life,
             .size = 2 * radius,
             .colour = colour,
             .offset = {0, 0.04f, 0},
             .fade_in = 0.04f}};
}

Emitters thunderbolt_of(float width, float height, float delay, Vec3 at) {
    // The number of threads follows from the shape of the strike: 0.8 wide and 6 high gives 9.75,
    // cut to 9. `width` is a divisor and must not be 0. The box is centred at half the height, so
    // it stands on the ground.
    const Emitters threads{{.sprite = Sprite::bolt,
                            .count = int(1.3f * height / width),
                            .life = {0.18f, 0.34f},
                            .size = {1.3f * width, 1.9f * width},
                            .colour = palette::lightning,
                            .additive = true,
                            .from = Birthplace::box,
                            .box = {0.15f, height, 0.15f},
                            .offset = {0, height / 2, 0},
                            .fade_in = 0}};
    // Place and delay are applied once to the joined list, which keeps the parts of a strike
    // together.
    return shifted(pillar_of(palette::lightning_light, width, 0.28f) + threads +
                       scaled(sparks_of(palette::lightning), 1.4f * width) + wave_of(palette::lightning, width, 0.35f),
                   at, delay);
}

Emitters lasting(Emitters emitters, float duration) {
    // Replaces the duration of each emitter, whatever it was before.
    for (Emitter& emitter : emitters) emitter.duration = duration;
    return emitters;
}

Emitters shifted(Emitters emitters, Vec3 offset, float delay) {
    // Adds to what is there, so shifts can be nested and delays within the list keep their
    // spacing. The list is a copy, and the caller's own stays as it was.
    for (Emitter& emitter : emitters) {
        emitter.offset += offset;
        emitter.delay += delay;
    }
    return emitters;
}

}  // namespace effects
