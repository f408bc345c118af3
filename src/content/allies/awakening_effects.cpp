/*
 * Builds the particle effects of awakened weapons, ground slams and auras by adding up emitter
 * lists from shared pieces and a few local builders. The effects are constants, put together once.
 * Bursts and glows are looked up by the same weapon number, so their two tables must keep one
 * element order, while slams and auras are used directly by name.
 */
#include <array>

#include "content/allies/effect_pieces.h"

namespace effects {

namespace {

constexpr float burst_radius = 3.2f;

/// Every element's burst opens the same circle, so that it reads as an awakened weapon's.
Emitters awakened(Colour colour, const Emitters& element) {
    // The element's own pieces are added to the sigil and wave, and do not replace them.
    return sigil_of(colour, 2, 1.2f) + wave_of(colour, burst_radius, 0.5f) + element;
}

// Throws up about 22 sprites, 44 a second for half a second, each 0.6 to 1 times `size`: fire's
// 1.5 gives 0.9 to 1.5. Wind alone passes a swirl, and pairs it with zero gravity.
Emitters geyser_of(Sprite sprite, Colour colour, Colour end_colour, float size, float gravity, float swirl = 0) {
    return {{.sprite = sprite,
             .rate = 44,
             .duration = 0.5f,
             .life = {0.6f, 0.95f},
             .size = {0.6f * size, size},
             .grow = 0.6f,
             .colour = colour,
             .end_colour = end_colour,
             .additive = true,
             .from = Birthplace::disc,
             .radius = 1.1f,
             .speed = {3, 6},
             .cone = 14,
             .gravity = gravity,
             .swirl = swirl,
             .spin = 200}};
}

const std::array<Effect, 5> bursts{
    Effect{"allies/poison_awakening",
           awakened(palette::poison, patch_of(palette::poison_dark.with_alpha(0.7f), 2.4f, 1.8f) +
                                         surge_of(Sprite::smoke, palette::poison.with_alpha(0.7f), 12, 0.9f, 1.8f) +
                                         geyser_of(Sprite::bubble, palette::poison_light, palette::poison, 0.7f, 4))},
    Effect{"allies/ice_awakening",
           awakened(palette::ice, patch_of(palette::ice_light.with_alpha(0.7f), 2.4f, 1.8f) +
                                      surge_of(Sprite::snowflake, palette::ice_light, 12, 0.7f, 2.6f) +
                                      geyser_of(Sprite::shard, palette::ice_light, palette::ice_dark, 0.8f, 7))},
    Effect{"allies/fire_awakening",
           awakened(palette::fire, scaled(explosion_of(palette::fire), 1.3f) +
                                       geyser_of(Sprite::flame, palette::fire_light, palette::fire_dark, 1.5f, 1))},
    Effect{"allies/wind_awakening",
           awakened(palette::wind, surge_of(Sprite::smoke, palette::white.with_alpha(0.7f), 10, 0.6f, 2.4f) +
                                       geyser_of(Sprite::slash, palette::wind, palette::teal, 1.3f, 0, 640))},
    Effect{"allies/electric_awakening",
           awakened(palette::lightning, thunderbolt_of(1.5f, 8) + thunderbolt_of(0.9f, 6, 0.12f, {1.4f, 0, 0.9f}) +
                                            thunderbolt_of(0.9f, 6, 0.24f, {-1.1f, 0, -1.3f}))},
};

Emitters glow_of(Colour colour, Sprite motes) {
    // Only the motes are shrunk; the halo keeps its size of 0.7. With 3 births a second and a life
    // of 0.8, two or three halos overlap, so the glow does not blink.
    return scaled(motes_of(colour, motes), 0.55f) + Emitters{{.rate = 3,
                                                              .life = 0.8f,
                                                              .size = 0.7f,
                                                              .colour = colour.with_alpha(0.5f),
                                                              .additive = true,
                                                              .fade_in = 0.4f}};
}

const std::array<Effect, 5> glows{
    Effect{"allies/poison_glow", glow_of(palette::poison, Sprite::bubble)},
    Effect{"allies/ice_glow", glow_of(palette::ice, Sprite::snowflake)},
    Effect{"allies/fire_glow", glow_of(palette::fire, Sprite::flame)},
    Effect{"allies/wind_glow", glow_of(palette::wind, Sprite::slash)},
    Effect{"allies/electric_glow", glow_of(palette::lightning, Sprite::bolt)},
};

// The sprite rate follows the radius to keep the ring equally dense: 9 a second at 0.9, 24 at 2.4.
// A new ground glow is born every two thirds of a second and lives for 1.6, so there is no gap
// between them.
Emitters ring_aura_of(Colour colour, Sprite sprite, float size, float radius) {
    return {{.sprite = Sprite::ground_glow,
             .rate = 1.5f,
             .life = 1.6f,
             .size = 2.4f * radius,
             .colour = colour.with_alpha(0.35f),
             .offset = {0, 0.03f, 0},
             .fade_in = 0.4f},
            {.sprite = sprite,
             .rate = 10 * radius,
             .life = {0.6f, 0.9f},
             .size = {0.6f * size, size},
             .grow = 0.4f,
             .colour = colour,
             .additive = true,
             .from = Birthplace::ring,
             .radius = radius,
             .offset = {0, 0.25f, 0},
             .speed = {0.4f, 1.2f},
             .cone = 5,
             .swirl = 90,
             .fade_in = 0.2f}};
}

}  // namespace

// `at` throws std::out_of_range for anything outside 0 to 4, including negative numbers, which
// convert to huge unsigned ones.
const Effect& weapon_burst(int weapon) {
    return bursts.at(weapon);
}

// Takes the same number as weapon_burst and throws in the same way.
const Effect& weapon_glow(int weapon) {
    return glows.at(weapon);
}

const Effect stone_slam{"allies/stone_slam", wave_of(palette::earth_light, 3, 0.45f) +
                                                 surge_of(Sprite::smoke, palette::earth_light, 12, 0.7f, 2) +
                                                 scaled(debris_of(palette::earth), 1.7f) +
                                                 patch_of(palette::soil.with_alpha(0.7f), 1.4f, 1)};
// Shares the geyser of the fire awakening, but smaller and with twice the gravity.
const Effect fire_slam{"allies/fire_slam",
                       scaled(explosion_of(palette::fire), 1.2f) +
                           geyser_of(Sprite::flame, palette::fire_light, palette::fire_dark, 1.1f, 2)};
const Effect ice_slam{"allies/ice_slam", patch_of(palette::ice_light.with_alpha(0.7f), 2, 1) +
                                             wave_of(palette::ice, 3, 0.45f) + scaled(debris_of(palette::ice), 1.8f) +
                                             surge_of(Sprite::snowflake, palette::ice_light, 12, 0.6f, 2.4f)};

// The factor of 2 applies to the aura alone; the pillar is sized by its own arguments.
const Effect golem_rage{"allies/golem_rage", pillar_of(palette::gold, 2, 0.7f) + scaled(aura_of(palette::gold), 2)};
const Effect fire_aura{"allies/fire_aura", ring_aura_of(palette::fire, Sprite::flame, 0.5f, 0.9f) +
                                               scaled(flames_of(palette::fire_light, palette::fire), 1.3f)};
const Effect ice_aura{"allies/ice_aura", ring_aura_of(palette::ice_light, Sprite::snowflake, 0.5f, 2.4f)};

}  // namespace effects
