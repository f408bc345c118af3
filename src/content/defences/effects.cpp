/*
 * Defines the named particle effects of the defences as constants, each a list of emitters under a
 * path-like name. Lists are joined with + and resized with scaled, so most effects combine shared
 * recipes such as shockwave_of with emitters written out here. Two local helpers cover the
 * repeated cases: eruption_of for bursts from the ground and contact_of for the point where a beam
 * lands. No effect reads another, so their order is free. In the timed effects, an emitter's
 * duration plus its particle life sets when the last particle is gone, and these sums are matched
 * between layers.
 */
#include "content/defences/effects.h"

#include "content/effects/common.h"
#include "content/kit/palette.h"

namespace effects {
namespace {

using enum Sprite;

/// Splinters that leap out of the ground all over a circle.
Emitters eruption_of(Colour colour, float radius) {
    // Designated initialisers have to follow the order in which the struct declares its fields,
    // and those left out keep their defaults. The count, size and speed here don't depend on the
    // radius: at radius 5 the same 26 splinters spread over 6.25 times the area they have at
    // radius 2.
    return Emitters{{.sprite = shard,
                     .count = 26,
                     .life = {0.5f, 0.9f},
                     .size = {0.35f, 0.8f},
                     .colour = colour,
                     .from = Birthplace::disc,
                     .radius = radius * 0.8f,
                     .speed = {3, 6},
                     .cone = 15,
                     .gravity = 12,
                     .spin = 200}} +
           scaled(shockwave_of(colour), radius / 1.5f);
}

// Neither emitter sets a count or a duration, so the recipe puts no end to the stream itself. The
// rates keep few particles alive at once: about 14 * 0.2 = 3 glows, and 22 times a life of 0.25 to
// 0.5, or 6 to 11 motes. The short lives also let the glow follow a moving contact point without a
// long trail.
Emitters contact_of(Colour colour, Sprite motes) {
    return {{.rate = 14, .life = 0.2f, .size = {0.7f, 1.1f}, .colour = colour, .additive = true},
            {.sprite = motes,
             .rate = 22,
             .life = {0.25f, 0.5f},
             .size = {0.15f, 0.3f},
             .colour = colour.mixed(palette::white, 0.5f),
             .additive = true,
             .speed = {1, 3}}};
}

}  // namespace

// The header declares these constants extern, and it must stay included here: a const at namespace
// scope is otherwise private to its own source file, and users of the header would fail to link.
const Effect fire_orb{"defences/fire_orb", orb_of(palette::fire)};
const Effect ice_orb{"defences/ice_orb", orb_of(palette::ice)};
const Effect poison_orb{"defences/poison_orb", orb_of(palette::poison)};
const Effect dark_orb{"defences/dark_orb", orb_of(palette::dark)};
const Effect laser_orb{"defences/laser_orb", scaled(orb_of(palette::laser), 0.6f)};

const Effect fire_explosion{"defences/fire_explosion",
                            scaled(explosion_of(palette::fire), 2) + scaled(shockwave_of(palette::fire_light), 3.3f)};

// The single glow lasts 5. Flames are born for 4.4 and live up to 0.7 more, so the last go out at
// about 5.1, together with the glow; change these times as a set. Around 45 * 0.55 = 25 flames
// burn at once. They are born within 2.7 of the middle, a circle 5.4 across, a little inside the
// glow of size 6.5.
const Effect burning_ground{"defences/burning_ground",
                            {{.sprite = ground_glow,
                              .count = 1,
                              .life = 5,
                              .size = 6.5f,
                              .colour = palette::fire_dark.with_alpha(0.7f),
                              .fade_out = 0.15f},
                             {.sprite = flame,
                              .rate = 45,
                              .duration = 4.4f,
                              .life = {0.4f, 0.7f},
                              .size = {0.6f, 1.2f},
                              .grow = 0.4f,
                              .colour = palette::fire_light,
                              .end_colour = palette::fire,
                              .from = Birthplace::disc,
                              .radius = 2.7f,
                              .offset = {0, 0.3f, 0},
                              .speed = {0.6f, 1.4f},
                              .cone = 8}}};

// The snowflakes start within 1 of the middle and are thrown outward at 4 to 9, while drag slows
// them, so they burst out fast and then drift. Their longest life, 1.6, equals that of the glow on
// the ground, so neither layer outlasts the other.
const Effect slowing_burst{"defences/slowing_burst", scaled(shockwave_of(palette::ice), 3.3f) +
                                                         Emitters{{.sprite = ground_glow,
                                                                   .count = 1,
                                                                   .life = 1.6f,
                                                                   .size = 9,
                                                                   .colour = palette::ice_light.with_alpha(0.45f),
                                                                   .fade_out = 0.8f},
                                                                  {.sprite = snowflake,
                                                                   .count = 24,
                                                                   .life = {0.9f, 1.6f},
                                                                   .size = {0.3f, 0.6f},
                                                                   .colour = palette::ice_light,
                                                                   .from = Birthplace::disc,
                                                                   .radius = 1,
                                                                   .offset = {0, 0.4f, 0},
                                                                   .speed = {0.3f, 1.2f},
                                                                   .cone = 20,
                                                                   .outward = {4, 9},
                                                                   .drag = 2.2f,
                                                                   .spin = 160}}};

// Radius 2 gives splinters within 1.6 of the middle and a shockwave scaled by 1.33.
const Effect frost_burst{"defences/frost_burst", eruption_of(palette::ice_light, 2)};

// Smoke is born for 3.6 and lives 1.4, which ends it at 5.0; bubbles are born for 4 and live 0.9,
// which ends them at 4.9. About 11 * 1.4 = 15 puffs overlap at a time, so each needs a low alpha
// for the ground and the bubbles to show through.
const Effect poison_cloud{"defences/poison_cloud",
                          {{.sprite = Sprite::smoke,
                            .rate = 11,
                            .duration = 3.6f,
                            .life = 1.4f,
                            .size = {1.6f, 2.4f},
                            .grow = 1.4f,
                            .colour = palette::poison.with_alpha(0.42f),
                            .end_colour = palette::poison_dark.with_alpha(0.3f),
                            .from = Birthplace::disc,
                            .radius = 3,
                            .speed = 0.25f,
                            .cone = 30,
                            .swirl = 15,
                            .spin = 30,
                            .fade_in = 0.25f},
                           {.sprite = bubble,
                            .rate = 10,
                            .duration = 4,
                            .life = 0.9f,
                            .size = {0.2f, 0.4f},
                            .colour = palette::poison_light,
                            .from = Birthplace::disc,
                            .radius = 3.5f,
                            .speed = {0.6f, 1.3f},
                            .cone = 10}}};

// The birth box is thin in x and z and tall in y, and it is lifted by 3, so the seven bolts stack
// into a column around the pillar. They appear together but live 0.15 to 0.35, so the column
// breaks up unevenly, at about the time the pillar ends at 0.3.
const Effect lightning_strike{
    "defences/lightning_strike",
    shockwave_of(palette::lightning) + sparks_of(palette::lightning) +
        Emitters{
            {.sprite = pillar, .count = 1, .life = 0.3f, .size = 1.5f, .colour = palette::lightning, .additive = true},
            {.sprite = bolt,
             .count = 7,
             .life = {0.15f, 0.35f},
             .size = {1.4f, 2},
             .colour = palette::lightning_light,
             .additive = true,
             .from = Birthplace::box,
             .box = {0.2f, 5, 0.2f},
             .offset = {0, 3, 0}}}};

// The bead lasts 5, and the halo keeps pace with it: births stop at 4.7 and the last glow lives
// 0.3. The bolts stop sooner, at 3.14, so the bead is calm for the rest of its time. Bead and halo
// share the offset of 0.8 and must be raised or lowered together.
const Effect electric_bead{"defences/electric_bead",
                           {{.sprite = ball,
                             .count = 1,
                             .life = 5,
                             .size = 0.45f,
                             .grow = 2,
                             .colour = palette::lightning,
                             .offset = {0, 0.8f, 0},
                             .fade_in = 0.02f,
                             .fade_out = 0.02f},
                            {.rate = 5,
                             .duration = 4.7f,
                             .life = 0.3f,
                             .size = 1.6f,
                             .colour = palette::lightning.with_alpha(0.6f),
                             .additive = true,
                             .offset = {0, 0.8f, 0}},
                            {.sprite = bolt,
                             .rate = 14,
                             .duration = 3,
                             .life = 0.14f,
                             .size = {0.8f, 1.4f},
                             .colour = palette::lightning_light,
                             .additive = true,
                             .from = Birthplace::disc,
                             .radius = 3.5f,
                             .offset = {0, 0.6f, 0},
                             .spin = 400}}};

const Effect bead_blast{"defences/bead_blast", scaled(magic_burst_of(palette::lightning, bolt), 2.4f) +
                                                   scaled(shockwave_of(palette::lightning), 3.3f)};
// The ring takes half alpha, so it stays fainter than the burst it surrounds.
const Effect laser_burst{"defences/laser_burst",
                         magic_burst_of(palette::laser) + scaled(shockwave_of(palette::laser.with_alpha(0.5f)), 1.4f)};
const Effect healing_blast{"defences/healing_blast", scaled(motes_of(palette::heal, plus), 1.6f)};

// A negative outward speed draws the smoke inward. From the ring at 4.5, a speed of 5 over a life
// of 0.8 covers 4, so the puffs die about 0.5 short of the middle; a longer life would carry them
// through to the other side. The swirl bends their path into a spiral. About 8 * 0.4 = 3 rings
// start one after another, and the last is gone at 1.0.
const Effect stone_pull{"defences/stone_pull",
                        {{.sprite = ground_ring,
                          .rate = 8,
                          .duration = 0.4f,
                          .life = 0.6f,
                          .size = 10,
                          .grow = 0.1f,
                          .colour = palette::earth_dark.with_alpha(0.85f),
                          .fade_in = 0.4f},
                         {.sprite = Sprite::smoke,
                          .count = 16,
                          .life = 0.8f,
                          .size = 1,
                          .grow = 0.5f,
                          .colour = palette::earth.with_alpha(0.8f),
                          .from = Birthplace::ring,
                          .radius = 4.5f,
                          .offset = {0, 0.3f, 0},
                          .outward = -5,
                          .swirl = 140,
                          .fade_in = 0.3f}}};

const Effect arrow_blast{"defences/arrow_blast", scaled(explosion_of(palette::arcane), 1.5f) +
                                                     scaled(shockwave_of(palette::friend_light), 3.3f)};
// At radius 5 the splinters rise within 4 of the middle, under a shockwave scaled by 3.33. The two
// swings differ in colour alone.
const Effect stone_swing{"defences/stone_swing", eruption_of(palette::earth, 5)};
const Effect ice_swing{"defences/ice_swing", eruption_of(palette::ice, 5)};

const Effect laser_hit{"defences/laser_hit", contact_of(palette::laser, spark)};
const Effect heal_hit{"defences/heal_hit", contact_of(palette::heal, plus)};

// As with the beam contacts, no count or duration is set. A particle covers at most 9 * 0.55 =
// 4.95 along +z, less what drag takes, so speed and life together set the reach of the breath.
// Some 24 to 33 particles are alive at once.
const Effect drake_fire{"defences/drake_fire",
                        {{.rate = 60,
                          .life = {0.4f, 0.55f},
                          .size = 0.5f,
                          .grow = 4,
                          .colour = palette::fire_light,
                          .end_colour = palette::fire_dark,
                          .speed = {7, 9},
                          .direction = axis_z,
                          .cone = 11,
                          .drag = 1}}};

const Effect wall_hit{"defences/wall_hit",
                      debris_of(palette::stone) + puff_of(palette::stone_light) + sparks_of(palette::fire_light)};
// The scale wraps the whole sum, so debris, dust and ring keep their proportions to each other.
const Effect stone_landing{
    "defences/stone_landing",
    scaled(debris_of(palette::rock) + puff_of(palette::earth_light) + shockwave_of(palette::earth_light), 1.4f)};

}  // namespace effects
