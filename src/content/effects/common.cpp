/*
 * Defines the shared particle effects as named lists of emitters. Small functions take a colour,
 * some also a sprite or a second colour, and return one or more emitters; the effects join such
 * lists with `+`, resize some with `scaled`, and write emitters out in place where no shared
 * recipe fits. Emitters with a `count` give a fixed number of particles, for hits and bursts,
 * while those with a `rate` keep giving them, for fires, trails and auras. An effect's name
 * repeats its variable under `common/`.
 */
#include "content/effects/common.h"

#include "content/kit/palette.h"

namespace effects {

namespace {

// Mixes towards a default-constructed `Colour`: a share of 0 keeps the colour and 1 replaces it.
// An explosion uses 0.8 for its heart against 0.35 for the cloud around it.
constexpr Colour lighter(Colour colour, float share = 0.55f) {
    return colour.mixed({}, share);
}

// A single glow that is gone after 0.18. `fade_in` is zero so that it starts at full strength, as
// a slow rise would use up much of so short a life.
Emitters flash_of(Colour colour, float size) {
    return {{.count = 1,
             .life = 0.18f,
             .size = size,
             .grow = 1.4f,
             .colour = colour,
             .additive = true,
             .fade_in = 0,
             .fade_out = 0.8f}};
}

}  // namespace

// The star lives 0.16 and the sparks at least 0.2, so the flash at the point of impact is gone
// before the first spark is.
Emitters sparks_of(Colour colour) {
    return {
        {.sprite = Sprite::star,
         .count = 1,
         .life = 0.16f,
         .size = 0.6f,
         .grow = 1.8f,
         .colour = lighter(colour),
         .additive = true,
         .fade_in = 0},
        {.sprite = Sprite::spark,
         .count = 8,
         .life = {0.2f, 0.4f},
         .size = {0.1f, 0.18f},
         .grow = 0.4f,
         .colour = colour,
         .additive = true,
         .speed = {3, 6},
         .gravity = 6,
         .drag = 4},
    };
}

// Not additive, unlike the sparks, so a dark colour still shows as dark smoke; `dark_burst`
// depends on this. The drag checks the quick start, and the negative gravity then lets the puff
// drift upwards.
Emitters puff_of(Colour colour) {
    return {{.sprite = Sprite::smoke,
             .count = 8,
             .life = {0.45f, 0.8f},
             .size = {0.35f, 0.55f},
             .grow = 1.6f,
             .colour = colour,
             .radius = 0.15f,
             .offset = {0, 0.2f, 0},
             .speed = {1.4f, 2.8f},
             .cone = 90,
             .gravity = -1,
             .drag = 5,
             .spin = 60}};
}

// The pieces live for about one arc. Thrown straight up at speed v, a shard is back at its
// starting height after 2v / 13: 0.46 for the slowest and 0.85 for the fastest, against lives of
// 0.55 to 0.85. With more speed or less gravity, pieces would vanish in mid-air.
Emitters debris_of(Colour colour) {
    return {{.sprite = Sprite::shard,
             .count = 9,
             .life = {0.55f, 0.85f},
             .size = {0.15f, 0.34f},
             .grow = 0.7f,
             .colour = colour,
             .radius = 0.2f,
             .speed = {3, 5.5f},
             .cone = 50,
             .gravity = 13,
             .spin = 500,
             .fade_in = 0,
             .fade_out = 0.15f}};
}

// Balanced like the debris: 2v / 12 gives 0.43 to 0.8, close to the lives of 0.45 to 0.75, so
// drops end about where they started.
Emitters droplets_of(Colour colour) {
    return {{.sprite = Sprite::ball,
             .count = 12,
             .life = {0.45f, 0.75f},
             .size = {0.12f, 0.26f},
             .grow = 0.45f,
             .colour = colour,
             .radius = 0.15f,
             .speed = {2.6f, 4.8f},
             .cone = 40,
             .gravity = 12,
             .fade_in = 0,
             .fade_out = 0.15f}};
}

// The ring lies flat and is raised by 0.06, so that it does not share a plane with a floor at the
// effect's origin and flicker.
Emitters shockwave_of(Colour colour) {
    return {{.sprite = Sprite::ground_ring,
             .count = 1,
             .life = 0.45f,
             .size = 0.6f,
             .grow = 5,
             .colour = colour,
             .additive = true,
             .offset = {0, 0.06f, 0},
             .fade_in = 0,
             .fade_out = 0.7f}};
}

Emitters explosion_of(Colour colour) {
    // The grey smoke waits 0.1 and fades in, so it takes over as the fire thins: the fire ends
    // after 0.3 to 0.5, the smoke after 0.7 to 1. The smoke is not additive, because added light
    // cannot darken what is behind it.
    const Emitters cloud{
        {.sprite = Sprite::smoke,
         .count = 6,
         .delay = 0.1f,
         .life = {0.6f, 0.9f},
         .size = {0.6f, 0.9f},
         .grow = 1.6f,
         .colour = palette::smoke.mixed(colour, 0.2f),
         .end_colour = palette::grey,
         .radius = 0.4f,
         .offset = {0, 0.4f, 0},
         .speed = {1, 2.4f},
         .cone = 65,
         .gravity = -1.6f,
         .drag = 3,
         .spin = 50,
         .fade_in = 0.2f,
         .fade_out = 0.55f},
        {.sprite = Sprite::smoke,
         .count = 9,
         .life = {0.3f, 0.5f},
         .size = {0.55f, 0.85f},
         .grow = 1.5f,
         .colour = lighter(colour, 0.35f),
         .end_colour = colour.shaded(0.8f),
         .additive = true,
         .radius = 0.2f,
         .offset = {0, 0.25f, 0},
         .speed = {2, 5},
         .cone = 85,
         .drag = 6,
         .spin = 120,
         .fade_in = 0},
    };
    // Starts paler than the fire cloud and dies sooner, after 0.22 to 0.36, so the middle looks
    // hottest at first and then cools into the cloud.
    const Emitters heart{{.sprite = Sprite::smoke,
                          .count = 4,
                          .life = {0.22f, 0.36f},
                          .size = {0.5f, 0.7f},
                          .grow = 1.3f,
                          .colour = lighter(colour, 0.8f),
                          .end_colour = lighter(colour, 0.2f),
                          .additive = true,
                          .offset = {0, 0.25f, 0},
                          .speed = {1, 2.5f},
                          .cone = 80,
                          .drag = 6,
                          .spin = 120,
                          .fade_in = 0}};
    // Sparks, ring and flash come from the smaller recipes, so a change to one of those alters
    // explosions as well.
    return shockwave_of(lighter(colour, 0.3f)) + cloud + heart + scaled(sparks_of(colour), 1.6f) +
           flash_of(lighter(colour), 2.2f);
}

// The caller's sprite gives the burst its element, such as snowflakes or bubbles, while ring and
// flash differ in colour alone.
Emitters magic_burst_of(Colour colour, Sprite motes) {
    const Emitters burst{
        {.sprite = Sprite::ring,
         .count = 1,
         .life = 0.3f,
         .size = 0.4f,
         .grow = 4.5f,
         .colour = colour,
         .additive = true,
         .fade_in = 0,
         .fade_out = 0.7f},
        {.sprite = motes,
         .count = 10,
         .life = {0.4f, 0.8f},
         .size = {0.36f, 0.62f},
         .grow = 0.35f,
         .colour = colour,
         .additive = true,
         .speed = {2.6f, 5},
         .cone = 105,
         .gravity = -0.8f,
         .drag = 4,
         .spin = 90},
    };
    return flash_of(colour, 1.6f) + burst;
}

// Sparks start at `core` and flames at a mix of both colours; both end at `tips`. A rate of 16
// with lives of 0.4 to 0.65 keeps some 6 to 10 flames overlapping, and a much lower rate would
// break the fire into single tongues.
Emitters flames_of(Colour core, Colour tips) {
    return {
        {.sprite = Sprite::flame,
         .rate = 16,
         .life = {0.4f, 0.65f},
         .size = {0.55f, 0.85f},
         .grow = 0.3f,
         .colour = core.mixed(tips, 0.55f),
         .end_colour = tips,
         .additive = true,
         .from = Birthplace::disc,
         .radius = 0.22f,
         .offset = {0, 0.2f, 0},
         .speed = {0.4f, 0.9f},
         .cone = 12,
         .gravity = -2.4f,
         .fade_in = 0.15f,
         .fade_out = 0.3f},
        {.rate = 5,
         .life = {0.6f, 0.9f},
         .size = {0.1f, 0.16f},
         .grow = 0.4f,
         .colour = core,
         .end_colour = tips,
         .additive = true,
         .radius = 0.3f,
         .speed = {1, 2},
         .cone = 25,
         .swirl = 120},
    };
}

// A low rate is enough because the puffs live long: 4 times 1.6 to 2.2 keeps about 6 to 9 in the
// air. The direction leans off the vertical, so the column drifts to one side.
Emitters smoke_of(Colour colour) {
    return {{.sprite = Sprite::smoke,
             .rate = 4,
             .life = {1.6f, 2.2f},
             .size = {0.3f, 0.45f},
             .grow = 2.8f,
             .colour = colour,
             .radius = 0.1f,
             .speed = {0.8f, 1.1f},
             .direction = {0.2f, 1, 0.1f},
             .cone = 10,
             .spin = 35,
             .fade_in = 0.12f,
             .fade_out = 0.65f}};
}

// Born on a disc and sent up almost straight, the motes keep to a column about as wide as the
// disc. Some 5 to 7 are alive at a time. The sprite may be left out, as `sparkle` does.
Emitters motes_of(Colour colour, Sprite sprite) {
    return {{.sprite = sprite,
             .rate = 7,
             .life = {0.7f, 1},
             .size = {0.2f, 0.36f},
             .grow = 0.6f,
             .colour = colour,
             .additive = true,
             .from = Birthplace::disc,
             .radius = 0.45f,
             .offset = {0, 0.2f, 0},
             .speed = {0.7f, 1.3f},
             .cone = 8,
             .fade_in = 0.2f}};
}

// A rate of 1 with a life of 2 keeps two runes overlapping, so one can fade out while the next
// fades in and the mark on the ground stays lit. The sparks have a cone of 0 and rise straight
// from the ring, like a fence around the bearer.
Emitters aura_of(Colour colour) {
    return {
        {.sprite = Sprite::ground_rune,
         .rate = 1,
         .life = 2,
         .size = 1.9f,
         .colour = colour,
         .additive = true,
         .offset = {0, 0.05f, 0},
         .spin = 50,
         .fade_in = 0.2f,
         .fade_out = 0.5f},
        {.sprite = Sprite::spark,
         .rate = 12,
         .life = {0.5f, 0.8f},
         .size = {0.08f, 0.14f},
         .colour = colour,
         .additive = true,
         .from = Birthplace::ring,
         .radius = 0.75f,
         .speed = {1.5f, 2.4f},
         .cone = 0,
         .fade_in = 0.2f},
    };
}

// At a rate of 10 and a life of 0.3 about three glows overlap, and they start at full strength,
// which keeps the ball of light steady. Lowering either number would make it flicker.
Emitters orb_of(Colour colour) {
    return {
        {.rate = 10, .life = 0.3f, .size = {0.9f, 1.1f}, .colour = colour, .additive = true, .fade_in = 0},
        {.sprite = Sprite::star,
         .rate = 12,
         .life = 0.35f,
         .size = {0.2f, 0.35f},
         .grow = 0.3f,
         .colour = lighter(colour, 0.3f),
         .additive = true,
         .radius = 0.25f,
         .speed = 0.8f},
    };
}

const Effect hit_sparks{"common/hit_sparks", sparks_of(palette::fire_light)};
const Effect death_puff{"common/death_puff", puff_of({}) + droplets_of({})};
const Effect dust{"common/dust", puff_of(palette::earth_light.with_alpha(0.85f))};
const Effect rubble{"common/rubble", puff_of(palette::stone_light) + debris_of(palette::stone_dark)};
const Effect explosion{"common/explosion", explosion_of(palette::fire)};

// Smoke and sparks go out along +z, so this effect has a front and must be turned the way the
// barrel points. The star is given neither speed nor direction and stays at the muzzle.
const Effect muzzle_flash{"common/muzzle_flash",
                          {
                              {.sprite = Sprite::smoke,
                               .count = 4,
                               .life = {0.4f, 0.7f},
                               .size = 0.28f,
                               .grow = 2.2f,
                               .colour = palette::white.with_alpha(0.8f),
                               .speed = {1, 3.5f},
                               .direction = axis_z,
                               .cone = 18,
                               .gravity = -1,
                               .drag = 4,
                               .spin = 60},
                              {.sprite = Sprite::spark,
                               .count = 5,
                               .life = 0.16f,
                               .size = 0.14f,
                               .colour = palette::fire,
                               .additive = true,
                               .speed = {4, 8},
                               .direction = axis_z,
                               .cone = 20},
                              {.sprite = Sprite::star,
                               .count = 1,
                               .life = 0.12f,
                               .size = 1,
                               .colour = palette::fire_light,
                               .additive = true,
                               .fade_in = 0},
                          }};

const Effect fire_burst{"common/fire_burst",
                        magic_burst_of(palette::fire, Sprite::flame) + sparks_of(palette::fire_light)};
// The puff has an alpha of 0.7 so that it does not hide the shards and snowflakes that burst out
// with it.
const Effect ice_burst{"common/ice_burst", puff_of(palette::ice_light.with_alpha(0.7f)) + debris_of(palette::ice) +
                                               magic_burst_of(palette::ice, Sprite::snowflake)};
// The droplets are not additive and keep their deep colour, while the ring and the bubbles of the
// burst glow over them.
const Effect poison_burst{"common/poison_burst", puff_of(palette::poison.with_alpha(0.8f)) +
                                                     droplets_of(palette::poison_dark) +
                                                     magic_burst_of(palette::poison, Sprite::bubble)};
// The puff carries the darkness; the burst is additive and can only brighten, so on its own it
// would not look dark.
const Effect dark_burst{"common/dark_burst",
                        puff_of(palette::dark_deep) + magic_burst_of(palette::dark, Sprite::flame)};
const Effect splash{"common/splash",
                    shockwave_of(palette::foam) + puff_of(palette::foam) + scaled(droplets_of(palette::ice), 1.3f)};

// The stars twinkle where the coins slow down. Thrown straight up at 4 to 5.5 against a gravity of
// 11, a coin peaks at v * v / 22, which is 0.73 to 1.38 high; the stars appear around 0.9, delayed
// until the coins are on their way.
const Effect coins{"common/coins",
                   {
                       {.sprite = Sprite::coin,
                        .count = 8,
                        .life = {0.7f, 1},
                        .size = {0.28f, 0.36f},
                        .colour = palette::gold,
                        .speed = {4, 5.5f},
                        .cone = 22,
                        .gravity = 11,
                        .fade_in = 0,
                        .fade_out = 0.15f},
                       {.sprite = Sprite::star,
                        .count = 5,
                        .delay = 0.15f,
                        .life = {0.3f, 0.6f},
                        .size = {0.25f, 0.45f},
                        .colour = palette::holy,
                        .additive = true,
                        .radius = 0.6f,
                        .offset = {0, 0.9f, 0},
                        .fade_in = 0.4f},
                   }};

// From here on the emitters have rates and keep streaming. Palette colours must stay qualified:
// `fire`, `ice`, `poison`, `dark`, `heal` and `smoke` also name effects in this namespace, and a
// bare `fire` would mean the effect.
const Effect fire{"common/fire", flames_of(palette::fire_light, palette::fire.mixed(palette::fire_dark, 0.4f))};
const Effect ice{"common/ice", motes_of(palette::ice, Sprite::snowflake) +
                                   scaled(smoke_of(palette::ice_light.with_alpha(0.45f)), 0.6f)};
const Effect poison{"common/poison", scaled(smoke_of(palette::poison_dark.with_alpha(0.6f)), 0.6f) +
                                         motes_of(palette::poison, Sprite::bubble)};

// The flicker comes from short lives: a bolt lasts 0.08 to 0.16, so a rate of 18 shows about one
// to three at once. `fade_in` is zero because there is no time for a rise.
const Effect electric{"common/electric",
                      {
                          {.sprite = Sprite::bolt,
                           .rate = 18,
                           .life = {0.08f, 0.16f},
                           .size = {0.5f, 0.9f},
                           .colour = palette::lightning,
                           .additive = true,
                           .radius = 0.4f,
                           .offset = {0, 0.3f, 0},
                           .spin = 1,
                           .fade_in = 0},
                          {.sprite = Sprite::spark,
                           .rate = 10,
                           .life = 0.25f,
                           .size = 0.1f,
                           .colour = palette::lightning,
                           .additive = true,
                           .offset = {0, 0.3f, 0},
                           .speed = {2, 4}},
                      }};

// Split as in `dark_burst`: the plain smoke darkens and the additive flames give the glow.
const Effect dark{"common/dark", scaled(smoke_of(palette::dark_deep.with_alpha(0.7f)), 0.7f) +
                                     flames_of(palette::dark_light, palette::dark.shaded(0.7f))};
const Effect heal{"common/heal", motes_of(palette::heal, Sprite::plus)};
const Effect sparkle{"common/sparkle", motes_of(palette::gold)};
const Effect smoke{"common/smoke", smoke_of(palette::white.mixed(palette::smoke, 0.3f).with_alpha(0.8f))};

// Four times the rate of `smoke_of` with lives less than half as long: some 7 to 12 small puffs at
// a time, close enough together to read as one trail behind a moving source.
const Effect dust_trail{"common/dust_trail",
                        {
                            {.sprite = Sprite::smoke,
                             .rate = 16,
                             .life = {0.45f, 0.75f},
                             .size = {0.25f, 0.4f},
                             .grow = 2,
                             .colour = palette::earth_light.with_alpha(0.7f),
                             .radius = 0.15f,
                             .speed = {0.2f, 0.7f},
                             .cone = 70,
                             .spin = 60,
                             .fade_out = 0.7f},
                        }};

}  // namespace effects
