/*
 * Defines the bosses' visual effects as lists of emitters, some written out here and some taken
 * from the common effects, tinted and enlarged with scaled(), then joined with +. Emitters with a
 * count make up the bursts, and those with a rate make up the streams. The local helpers cover
 * what several effects share: ground dust, flames and sea spray. They take true sizes, while the
 * common effects have to be scaled up to theirs.
 */
#include "content/bosses/boss_effects.h"

#include "content/effects/common.h"
#include "content/kit/palette.h"

namespace effects {

namespace {

/// A wall of dust that runs out over the ground to about this radius.
Emitters dust_ring(float radius, Colour colour) {
    // Number and speed of the puffs follow the radius while life and drag stay fixed, so a wider
    // ring runs farther in the same time. Radius 6 gives 24 puffs that start at 15.6 to 18. The
    // count is cut to a whole number, so a radius under 0.25 would give none.
    return {{.sprite = Sprite::smoke,
             .count = int(radius * 4),
             .life = {0.6f, 0.9f},
             .size = {0.9f, 1.4f},
             .grow = 1.8f,
             .colour = colour.with_alpha(0.85f),
             .from = Birthplace::ring,
             .radius = 1,
             .offset = {0, 0.4f, 0},
             .outward = {2.6f * radius, 3 * radius},
             .drag = 3,
             .spin = 60,
             .fade_out = 0.6f}};
}

// Dividing by 1.5 turns the wanted radius into a factor for the common shockwave: 6 gives 4, and
// 10 gives about 6.7. The debris keeps its factor of 2.4 whatever the radius.
Emitters ground_blow(float radius, Colour ring) {
    return scaled(shockwave_of(ring), radius / 1.5f) + dust_ring(radius, palette::earth_light) +
           scaled(debris_of(palette::earth_dark), 2.4f);
}

// The size sets the height and pace of the flames as well as their width, while radius and rate
// only spread and thicken them. The negative gravity speeds them upwards. Size 2.4 gives flames of
// 1.68 to 2.4, born around a height of 0.72 and leaving at 1.2 to 2.4.
Emitters tongues(float radius, float rate, float size, Colour core, Colour tips, bool additive) {
    return {{.sprite = Sprite::flame,
             .rate = rate,
             .life = {0.5f, 0.9f},
             .size = {0.7f * size, size},
             .grow = 0.35f,
             .colour = core,
             .end_colour = tips,
             .additive = additive,
             .from = Birthplace::disc,
             .radius = radius,
             .offset = {0, 0.3f * size, 0},
             .speed = {0.5f * size, size},
             .cone = 8,
             .gravity = -size,
             .fade_in = 0.15f}};
}

// Drops are born anywhere in the box and pulled back by gravity. The fastest, if sent straight up
// at 5, turns after 0.5 and so can start to fall within its life of up to 0.7.
Emitters spray(Vec3 box, Vec3 offset, float rate) {
    return {{.sprite = Sprite::ball,
             .rate = rate,
             .life = {0.4f, 0.7f},
             .size = {0.2f, 0.5f},
             .grow = 0.4f,
             .colour = palette::foam,
             .from = Birthplace::box,
             .box = box,
             .offset = offset,
             .speed = {2, 5},
             .cone = 60,
             .gravity = 10}};
}

}  // namespace

// The header's extern declarations give these constants external linkage. Without that include a
// const at namespace scope would stay private to this source.
const Effect boss_slam{"bosses/slam", ground_blow(6, palette::fire_light) + scaled(sparks_of(palette::fire_light), 3)};
// The second shockwave, at factor 4, stays inside the first, at about 6.7, so the quake shows two
// rings.
const Effect boss_quake{"bosses/quake", ground_blow(10, palette::fire) + scaled(shockwave_of(palette::fire_light), 4)};
const Effect boss_eruption{"bosses/eruption", scaled(shockwave_of(palette::fire) + puff_of(palette::earth), 2) +
                                                  Emitters{{.sprite = Sprite::shard,
                                                            .count = 14,
                                                            .life = {0.7f, 1.1f},
                                                            .size = {0.4f, 0.9f},
                                                            .colour = palette::earth_dark,
                                                            .from = Birthplace::disc,
                                                            .radius = 0.8f,
                                                            .speed = {6, 11},
                                                            .cone = 16,
                                                            .gravity = 20,
                                                            .spin = 300,
                                                            .fade_in = 0,
                                                            .fade_out = 0.15f},
                                                           {.sprite = Sprite::pillar,
                                                            .count = 1,
                                                            .life = 0.5f,
                                                            .size = 1.5f,
                                                            .colour = palette::fire,
                                                            .additive = true,
                                                            .fade_out = 0.7f}}};
// The dust stays outside scaled() because its argument is already the true radius; 8 gives 32
// puffs.
const Effect boss_fall{"bosses/fall", scaled(explosion_of(palette::fire), 3) + dust_ring(8, palette::cream) +
                                          scaled(magic_burst_of(palette::gold), 5)};

// This and the next two are the same common explosion, told apart by tint and factor alone. A
// change to explosion_of reaches all three, and boss_fall too.
const Effect laser_blast{"bosses/laser_blast", scaled(explosion_of(palette::ruby), 1.5f)};
const Effect dark_meteor_blast{"bosses/dark_meteor_blast", scaled(explosion_of(palette::dark), 2.3f)};
const Effect drake_blast{"bosses/drake_blast", scaled(explosion_of(palette::fire), 3.2f)};

// Sized for a body of radius 1, so it has to be scaled to fit whatever boss wears it.
const Effect boss_rage{"bosses/rage",
                       tongues(1, 34, 0.55f, palette::fire, palette::foe_red, true) + aura_of(palette::red)};
// Short lives keep the sparks close: at most 0.4 at speed 6, about 2.4 away. Rate 30 with a mean
// life of 0.3 keeps about nine in the air.
const Effect laser_sparks{"bosses/laser_sparks",
                          scaled(orb_of(palette::ruby), 1.6f) + Emitters{{.sprite = Sprite::spark,
                                                                          .rate = 30,
                                                                          .life = {0.2f, 0.4f},
                                                                          .size = 0.2f,
                                                                          .colour = palette::fire_light,
                                                                          .additive = true,
                                                                          .speed = {3, 6},
                                                                          .gravity = 8}}};
// Two layers circle at different rates. The leaf shards are born farther out, turn faster than the
// mist and, with a cone of 0, climb without spreading, so they stand out from it.
const Effect tornado_spray{"bosses/tornado_spray",
                           {{.sprite = Sprite::smoke,
                             .rate = 14,
                             .life = {0.6f, 1},
                             .size = {0.5f, 0.9f},
                             .grow = 1.6f,
                             .colour = palette::foam.with_alpha(0.7f),
                             .from = Birthplace::ring,
                             .radius = 0.6f,
                             .offset = {0, 0.2f, 0},
                             .outward = 1.4f,
                             .swirl = 260},
                            {.sprite = Sprite::shard,
                             .rate = 12,
                             .life = {1, 1.5f},
                             .size = {0.15f, 0.3f},
                             .colour = palette::leaf_dark,
                             .from = Birthplace::ring,
                             .radius = 0.9f,
                             .speed = {2, 3},
                             .cone = 0,
                             .outward = 1,
                             .swirl = 400,
                             .spin = 400}}};
// One box lies along the crest at height 2.6 and a thinner one along the foot at 0.2. Their width
// of 9 and the crest's height follow the tidal wave model, so they have to change along with it.
const Effect wave_spray{"bosses/wave_spray",
                        spray({9, 0.4f, 1}, {0, 2.6f, 1}, 110) + spray({9, 0.2f, 1}, {0, 0.2f, 1.5f}, 60)};

// The outer flames are not additive because adding black to the picture leaves it unchanged, and
// their tips would vanish. The narrower layer over them is additive and supplies the light. The
// ground glow is lifted by 0.05 to keep it off the floor, and at 4 a second for 0.8 about three
// overlap, which hides their coming and going.
const Effect black_fire{"bosses/black_fire", tongues(2.2f, 46, 2.4f, palette::dark, palette::black, false) +
                                                 tongues(1.5f, 22, 1.6f, palette::dark_light, palette::dark, true) +
                                                 Emitters{{.sprite = Sprite::ground_glow,
                                                           .rate = 4,
                                                           .life = 0.8f,
                                                           .size = 6.5f,
                                                           .colour = palette::dark_deep,
                                                           .offset = {0, 0.05f, 0}}}};
// Here dark flames can be additive, since they only tint the aura and need not blot out what is
// behind them.
const Effect lich_aura{"bosses/lich_aura", scaled(aura_of(palette::dark), 3.2f) +
                                               tongues(1.2f, 16, 1.2f, palette::dark, palette::dark_deep, true)};
const Effect dark_meteor_trail{"bosses/dark_meteor_trail", scaled(flames_of(palette::dark_light, palette::dark), 2.2f)};

// Everything flies along +z, so the effect has to be turned to face the target. Without drag the
// mist would go 12.8 to 21; a drag of 0.7 holds it back towards the stated reach of 14. The flakes
// have a wider cone and no drag set here, so they fringe the stream. Changing speed, life or drag
// changes the reach.
const Effect frost_breath{"bosses/frost_breath",
                          {{.sprite = Sprite::smoke,
                            .rate = 60,
                            .life = {0.8f, 1.05f},
                            .size = {0.7f, 1},
                            .grow = 4.5f,
                            .colour = palette::ice_light,
                            .end_colour = palette::ice_dark.with_alpha(0.7f),
                            .speed = {16, 20},
                            .direction = axis_z,
                            .cone = 11,
                            .drag = 0.7f,
                            .spin = 120,
                            .fade_in = 0.02f},
                           {.sprite = Sprite::snowflake,
                            .rate = 40,
                            .life = {0.6f, 0.9f},
                            .size = {0.3f, 0.7f},
                            .colour = palette::white,
                            .additive = true,
                            .speed = {14, 20},
                            .direction = axis_z,
                            .cone = 17,
                            .spin = 300}}};
// Bubbles are thrown up and drawn back by gravity 11. The slowest, at 3, are down again after
// about 0.55, while the fastest, at 4.5, would need about 0.8 and so end at 0.7, still just above
// the lava. Their disc is slightly smaller than that of the flames.
const Effect lava_bubbles{"bosses/lava_bubbles", tongues(3.4f, 22, 1.2f, palette::fire_light, palette::fire, true) +
                                                     Emitters{{.sprite = Sprite::ball,
                                                               .rate = 16,
                                                               .life = 0.7f,
                                                               .size = {0.2f, 0.4f},
                                                               .colour = palette::lava,
                                                               .from = Birthplace::disc,
                                                               .radius = 3.3f,
                                                               .speed = {3, 4.5f},
                                                               .cone = 20,
                                                               .gravity = 11}}};
// Births are high up and the speeds point down, so height, speed and life have to agree. The
// streaks start 6 up and cover 13 times 0.45, or 5.85, ending just above the ground. The flakes
// start 5 up and cover 3.6 to 6, so some fade in the air. Ground glows last 1.6 at 2 a second, so
// about three overlap, and their slow fade in keeps the light steady.
const Effect blizzard{"bosses/blizzard",
                      {{.sprite = Sprite::ground_glow,
                        .rate = 2,
                        .life = 1.6f,
                        .size = 11.5f,
                        .colour = palette::ice_light.with_alpha(0.6f),
                        .offset = {0, 0.05f, 0},
                        .fade_in = 0.3f},
                       {.sprite = Sprite::snowflake,
                        .rate = 36,
                        .life = {0.9f, 1.2f},
                        .size = {0.3f, 0.65f},
                        .colour = palette::white,
                        .from = Birthplace::disc,
                        .radius = 4.6f,
                        .offset = {0, 5, 0},
                        .speed = {4, 5},
                        .direction = -axis_y,
                        .cone = 10,
                        .swirl = 120,
                        .spin = 200},
                       {.sprite = Sprite::spark,
                        .rate = 18,
                        .life = 0.45f,
                        .size = {0.3f, 0.45f},
                        .colour = palette::ice,
                        .from = Birthplace::disc,
                        .radius = 4.4f,
                        .offset = {0, 6, 0},
                        .speed = 13,
                        .direction = -axis_y,
                        .cone = 6},
                       {.sprite = Sprite::smoke,
                        .rate = 6,
                        .life = {1.2f, 1.8f},
                        .size = {1.6f, 2.4f},
                        .grow = 1.4f,
                        .colour = palette::snow.with_alpha(0.4f),
                        .from = Birthplace::disc,
                        .radius = 4,
                        .offset = {0, 0.6f, 0},
                        .swirl = 110,
                        .fade_in = 0.3f}}};

}  // namespace effects
