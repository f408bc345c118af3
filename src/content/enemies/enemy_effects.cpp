/*
 * Defines the bursts for dying enemies and wrecked engines, and the streams for poison and a dark
 * shot. Where shared emitters are mixed, scaled() changes only those it wraps and + joins the
 * lists, so the coin keeps its own size.
 */
#include "content/enemies/enemy_effects.h"

#include "content/effects/common.h"
#include "content/kit/palette.h"

namespace effects {
namespace {

// At speed 4.5 against gravity 9 the coin climbs for 0.5 s, to about 1.1 above its start. Its life
// ends at 0.7 s, so it vanishes in the air before it can reach the ground.
const Emitters loot{{.sprite = Sprite::coin,
                     .count = 1,
                     .life = 0.7f,
                     .size = 0.34f,
                     .colour = palette::gold,
                     .offset = {0, 0.5f, 0},
                     .speed = 4.5f,
                     .cone = 10,
                     .gravity = 9}};

}  // namespace

// Neither emitter names a colour, which leaves the drops and the ring to the dye.
const Effect slime_burst{"enemies/slime_burst",
                         {{.sprite = Sprite::ball,
                           .count = 10,
                           .life = {0.4f, 0.7f},
                           .size = {0.14f, 0.32f},
                           .grow = 0.5f,
                           .radius = 0.25f,
                           .offset = {0, 0.35f, 0},
                           .speed = {2, 4},
                           .cone = 60,
                           .gravity = 11},
                          {.sprite = Sprite::ground_ring, .count = 1, .life = 0.3f, .size = 0.7f, .grow = 2.4f}}};

const Effect walker_death{"enemies/walker_death",
                          puff_of(palette::cream) + scaled(debris_of(palette::bone), 0.7f) + loot};

const Effect engine_wreck{"enemies/engine_wreck",
                          scaled(puff_of(palette::dirt), 1.6f) + scaled(debris_of(palette::wood), 1.4f) + loot};

// A rate in place of a count makes this an endless stream: 7 a second, living 0.7 s on average,
// keep about 5 bubbles in view. The negative gravity makes them rise.
const Effect poisoned{"enemies/poisoned",
                      {{.sprite = Sprite::bubble,
                        .rate = 7,
                        .life = {0.5f, 0.9f},
                        .size = {0.15f, 0.3f},
                        .colour = palette::poison_light,
                        .radius = 0.35f,
                        .offset = {0, 0.6f, 0},
                        .gravity = -2}}};

const Effect hex_ball{"enemies/hex_ball", scaled(orb_of(palette::dark), 0.7f)};

}  // namespace effects
