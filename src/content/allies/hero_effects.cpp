/*
 * Defines the heroes' effects as sums of emitter lists: waves, surges, pillars and circles from
 * the shared pieces, with a few emitters written out where no piece fits. Parts with a `count` are
 * bursts and parts with a `rate` are streams. Delays within a sum set the order in which its parts
 * appear. Larger patterns, such as the field of fire and the ring of thunder, are built in loops
 * that place copies of one piece about the origin.
 */
#include "content/allies/effect_pieces.h"

namespace effects {

namespace {

/// Lights that shoot up from a circle.
Emitters fountain_of(Sprite sprite, Colour colour, int count, float size, float radius) {
    // The narrow cone of 6 keeps the lights nearly upright. The wide spread of speeds, 3 to 10,
    // pulls them apart into a column, where a single speed would lift them as a flat ring.
    return {{.sprite = sprite,
             .count = count,
             .life = {0.6f, 1.1f},
             .size = {0.6f * size, size},
             .grow = 0.4f,
             .colour = colour,
             .additive = true,
             .from = Birthplace::ring,
             .radius = radius,
             .speed = {3, 10},
             .cone = 6,
             .drag = 1.5f,
             .swirl = 200}};
}

/// Bonfires that catch from the middle of a circle outwards. They burn for five seconds, and the ground has cooled by
/// the seventh.
Emitters field_of_fire(float radius, int bonfires) {
    // Turning by the golden angle from one bonfire to the next never lines them up in spokes,
    // however many there are.
    constexpr float burning_time = 5, golden_angle = 137.5f;
    // Begins with loose sparks over the whole disc, 32.5 a second for a radius of 6.5. The
    // bonfires are then added to the same list, so that one call can limit them all.
    Emitters fire{{.rate = 5 * radius,
                   .life = {1, 1.8f},
                   .size = {0.14f, 0.26f},
                   .colour = palette::fire_light,
                   .end_colour = palette::fire,
                   .additive = true,
                   .from = Birthplace::disc,
                   .radius = radius,
                   .speed = {1.5f, 3},
                   .cone = 20,
                   .swirl = 15}};
    for (int i = 0; i < bonfires; ++i) {
        // The square root spreads the bonfires evenly over the area; without it they would crowd
        // in the middle. The half step keeps the first off the exact centre and the last inside
        // the edge. With 12 of them `out` runs from about 0.20 to 0.98.
        const float out = std::sqrt((float(i) + 0.5f) / float(bonfires));
        // Turns +z about the upright axis and stretches it to the bonfire's distance. The factor
        // 0.85 leaves room for the flames inside the radius: in a field of 6.5 they stand between
        // about 1.1 and 5.4 from the middle.
        const Vec3 place = euler(0, golden_angle * float(i), 0) * axis_z * (0.85f * radius * out);
        // Scaled before it is shifted, so the size does not affect the place or the delay. Sizes
        // repeat as 1.2, 1.5 and 1.8. The delay grows with the distance, from about 0.1 to 0.5,
        // and this makes the fire spread outwards.
        fire = fire + shifted(scaled(flames_of(palette::fire_light, palette::fire), 1.2f + 0.3f * float(i % 3)), place,
                              0.5f * out);
    }
    // Just the fire is wrapped in lasting(). The scorch and the circle have a life of 7 instead,
    // so they remain after the streams have ended.
    return patch_of(palette::fire_dark.with_alpha(0.6f), 1.25f * radius, 7) +
           sigil_of(palette::fire.with_alpha(0.7f), radius, 7) + wave_of(palette::fire_light, radius, 0.7f) +
           lasting(fire, burning_time);
}

Emitters ring_of_thunder() {
    constexpr int bolts = 6;
    Emitters ring;
    // Six bolts stand 60 degrees apart, 2.6 from the middle, and strike one after another round
    // the circle, at 0.15, 0.23 and so on up to 0.55. The float in 360.f keeps the division from
    // being done in integers.
    for (int i = 0; i < bolts; ++i)
        ring = ring + thunderbolt_of(0.8f, 6, 0.15f + 0.08f * float(i), euler(0, 360.f * i / bolts, 0) * axis_z * 2.6f);
    return ring;
}

}  // namespace

// One slash turns while it grows: a spin of 500 over a life of 0.2 carries it through 100 degrees.
const Effect hero_sweep{"allies/hero_sweep", Emitters{{.sprite = Sprite::slash,
                                                       .count = 1,
                                                       .life = 0.2f,
                                                       .size = 1.5f,
                                                       .grow = 1.6f,
                                                       .colour = palette::friend_light,
                                                       .additive = true,
                                                       .spin = 500,
                                                       .fade_in = 0}} +
                                                 sparks_of(palette::holy)};

// The waves have equal lives, but the later ones start smaller in reach: 7, 5.5 and 4. They follow
// each other as nested rings and do not catch up. The aura and the motes are not wrapped in
// lasting(), as they have to go on after the burst.
const Effect war_cry{"allies/war_cry",
                     wave_of(palette::orange, 7, 0.7f) + wave_of(palette::fire_light, 5.5f, 0.7f, 0.15f) +
                         wave_of(palette::red, 4, 0.7f, 0.3f) + pillar_of(palette::orange, 2, 0.9f) +
                         surge_of(Sprite::flame, palette::orange, 26, 1.1f, 4) +
                         fountain_of(Sprite::spark, palette::fire_light, 22, 0.3f, 1) +
                         scaled(aura_of(palette::orange), 1.3f) + scaled(motes_of(palette::fire, Sprite::flame), 1.7f)};

// The first wave and the shards both run to 7, the reach promised for this effect. Change the two
// together, or the sprites will no longer keep to the edge of the ring. The last emitter is a ring
// a little above the ground that swells to six times its size.
const Effect shield_blast{"allies/shield_blast",
                          wave_of(palette::ice, 7, 0.7f) + wave_of(palette::sapphire, 6, 0.8f, 0.12f) +
                              wave_of(palette::ice_light, 4.5f, 0.8f, 0.26f) + sigil_of(palette::ice, 2, 1.1f) +
                              surge_of(Sprite::snowflake, palette::ice_light, 36, 0.5f, 6) +
                              surge_of(Sprite::shard, palette::ice, 40, 0.45f, 7) + pillar_of(palette::ice, 1, 0.6f) +
                              Emitters{{.sprite = Sprite::ring,
                                        .count = 1,
                                        .life = 0.45f,
                                        .size = 1,
                                        .grow = 6,
                                        .colour = palette::ice,
                                        .additive = true,
                                        .offset = {0, 0.3f, 0},
                                        .fade_in = 0,
                                        .fade_out = 0.8f}}};

// The snowflakes have a rate and no count, so they keep falling from a disc 2.2 above the ground.
// Their slow fade-in hides the height at which they appear.
const Effect ward_light{"allies/ward_light",
                        scaled(aura_of(palette::ice), 1.8f) + Emitters{{.sprite = Sprite::snowflake,
                                                                        .rate = 14,
                                                                        .life = {1.2f, 1.8f},
                                                                        .size = {0.25f, 0.45f},
                                                                        .colour = palette::ice_light,
                                                                        .additive = true,
                                                                        .from = Birthplace::disc,
                                                                        .radius = 3.5f,
                                                                        .offset = {0, 2.2f, 0},
                                                                        .gravity = 1,
                                                                        .swirl = 60,
                                                                        .spin = 90,
                                                                        .fade_in = 0.25f}}};

// A narrow, light pillar stands inside a wider one and dies first, which leaves the darker glow
// behind. The circle, with a life of 2.2, outlasts both.
const Effect meteor_call{"allies/meteor_call", sigil_of(palette::fire, 2, 2.2f) + pillar_of(palette::fire, 2.2f, 1.3f) +
                                                   pillar_of(palette::fire_light, 1.1f, 1) +
                                                   fountain_of(Sprite::star, palette::fire_light, 26, 0.6f, 1.3f) +
                                                   wave_of(palette::fire, 4, 0.6f)};

const Effect burning_field{"allies/burning_field", field_of_fire(6.5f, 12)};
// The radius and the number of bonfires go up together. The area grows by about 1.9 and the
// bonfires by about 1.8, so the fire looks equally dense in both fields.
const Effect great_burning_field{"allies/great_burning_field", field_of_fire(9, 22)};

// The aura would run on by itself; lasting() ends its streams after 14.
const Effect charge_call{
    "allies/charge_call",
    wave_of(palette::cyan, 6, 0.6f) + wave_of(palette::wind, 4, 0.6f, 0.15f) +
        surge_of(Sprite::slash, palette::wind, 14, 1.3f, 4.5f) + pillar_of(palette::cyan, 1.6f, 0.7f) +
        fountain_of(Sprite::spark, palette::wind, 20, 0.3f, 1.2f) + lasting(scaled(aura_of(palette::cyan), 1.4f), 14)};

// Smoke and leaves swirl with the same sign, the leaves faster and higher. Both also drift
// outwards, so the whirl widens. The ground ring runs the other way: it starts 6 across and
// shrinks to 0.15 of that, 0.9, as if the air were drawn in.
const Effect tornado_dust{"allies/tornado_dust",
                          {{.sprite = Sprite::smoke,
                            .rate = 16,
                            .life = {0.6f, 0.9f},
                            .size = {0.5f, 0.8f},
                            .grow = 1.7f,
                            .colour = palette::earth_light.with_alpha(0.7f),
                            .from = Birthplace::ring,
                            .radius = 0.5f,
                            .offset = {0, 0.2f, 0},
                            .speed = 0.5f,
                            .cone = 10,
                            .outward = 1.5f,
                            .swirl = -320,
                            .spin = 90},
                           {.sprite = Sprite::shard,
                            .rate = 18,
                            .life = {0.9f, 1.4f},
                            .size = {0.16f, 0.3f},
                            .colour = palette::leaf,
                            .end_colour = palette::leaf_autumn,
                            .from = Birthplace::ring,
                            .radius = 0.6f,
                            .speed = {2.4f, 3.6f},
                            .cone = 0,
                            .outward = 1.2f,
                            .swirl = -520,
                            .spin = 400},
                           {.sprite = Sprite::ground_ring,
                            .rate = 2.5f,
                            .life = 0.7f,
                            .size = 6,
                            .grow = 0.15f,
                            .colour = palette::wind.with_alpha(0.6f),
                            .offset = {0, 0.06f, 0},
                            .fade_in = 0.4f}}};

// The tallest and widest bolt falls in the middle without delay, and the ring of smaller ones
// begins 0.15 later. The aura and the motes are left without a time limit.
const Effect storm_call{"allies/storm_call", thunderbolt_of(1.8f, 9) + ring_of_thunder() +
                                                 wave_of(palette::lightning, 5.5f, 0.6f) +
                                                 scaled(aura_of(palette::lightning), 1.3f) +
                                                 scaled(motes_of(palette::lightning, Sprite::bolt), 1.9f)};

}  // namespace effects
