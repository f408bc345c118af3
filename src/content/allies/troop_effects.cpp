/*
 * Describes the particle effects of the troops' shots, skills, buffs and deaths. Each effect is a
 * name with a list of emitters, and `+` joins lists, so shared pieces such as orbs, waves and
 * debris are mixed with emitters written out here. `scaled`, `shifted` and `lasting` change just
 * the list they wrap, which makes the place of the brackets matter. Emitters with a `rate` keep
 * giving birth while the effect runs, and those with a `count` give one burst.
 */
#include "content/allies/effect_pieces.h"

namespace effects {

namespace {

// Seconds, handed to `lasting` for the tailwind alone. It is a plain constant and is not read from
// the skill, so the two do not follow each other by themselves.
constexpr float buff_time = 15;

// The bright heart of an orb. `size` is doubled for the sprite, so 0.24 gives one 0.48 across. At
// 16 births a second and 0.2 seconds of life about three overlap at a time, and with no fade-in
// the glow does not pulse as they replace each other.
Emitters core_of(Colour colour, float size) {
    return {{.rate = 16, .life = 0.2f, .size = 2 * size, .colour = colour, .additive = true, .fade_in = 0}};
}

/// A ring round the feet, which tells a buffed minimi in a crowd.
Emitters halo_of(Colour colour) {
    // A ring is born every 0.625 seconds and lives 0.9, so the next has started before the last is
    // gone and the minimi is never without one. The offset of 0.03 keeps the ring from lying in
    // the plane of the ground.
    return {{.sprite = Sprite::ground_ring,
             .rate = 1.6f,
             .life = 0.9f,
             .size = 0.7f,
             .grow = 2.2f,
             .colour = colour,
             .additive = true,
             .offset = {0, 0.03f, 0}}};
}

}  // namespace

// The core is added outside `scaled`, so it keeps its full size while the orb around it shrinks to
// 0.75.
const Effect spell_orb{"allies/spell_orb", scaled(orb_of(palette::arcane), 0.75f) + core_of(palette::ice_light, 0.24f)};
const Effect spell_burst{"allies/spell_burst", magic_burst_of(palette::arcane) + sparks_of(palette::friend_light)};
// Put together like the spell orb, with the core again outside the scaling: 0.2 gives a sprite of
// 0.4 whatever the orb's factor is.
const Effect healing_orb{"allies/healing_orb",
                         scaled(orb_of(palette::heal), 0.7f) + core_of(palette::heal_light, 0.2f)};

// The bolts fly within a cone about +z, so the effect has to be turned with the barrel. At speeds
// of 2 to 5 and lives of 0.12 to 0.22 seconds they get between 0.24 and 1.1 from the muzzle. They
// show at full strength from birth, as a fade-in would use up much of so short a life.
const Effect charged_muzzle{"allies/charged_muzzle", Emitters{{.sprite = Sprite::bolt,
                                                               .count = 3,
                                                               .life = {0.12f, 0.22f},
                                                               .size = {0.5f, 0.8f},
                                                               .colour = palette::lightning,
                                                               .additive = true,
                                                               .speed = {2, 5},
                                                               .direction = axis_z,
                                                               .cone = 25,
                                                               .spin = 400,
                                                               .fade_in = 0}} +
                                                         sparks_of(palette::lightning)};

const Effect bullet_lightning{"allies/bullet_lightning", thunderbolt_of(0.9f, 6)};

// The pieces are listed without delays between them, so the patch, wave, shards and debris belong
// to one blow. The patch is partly transparent to let the ground show through.
const Effect axe_quake{"allies/axe_quake",
                       patch_of(palette::ice.with_alpha(0.45f), 2.6f, 0.9f) + wave_of(palette::ice, 4.3f, 0.5f) +
                           surge_of(Sprite::shard, palette::ice, 14, 0.5f, 3.4f) + debris_of(palette::ice_light)};

// The slashes are born on a ring of radius 1.1 at about waist height and move outwards at 3.5 for
// 0.4 seconds, which is 1.4 more, so they end some 2.5 from the centre. The swirl carries them
// round it meanwhile. A longer life widens the sweep as well as slowing its end.
const Effect spear_sweep{"allies/spear_sweep", wave_of(palette::wind, 3, 0.4f) + Emitters{{.sprite = Sprite::slash,
                                                                                           .count = 6,
                                                                                           .life = 0.4f,
                                                                                           .size = {0.9f, 1.3f},
                                                                                           .colour = palette::wind,
                                                                                           .additive = true,
                                                                                           .from = Birthplace::ring,
                                                                                           .radius = 1.1f,
                                                                                           .offset = {0, 0.7f, 0},
                                                                                           .outward = 3.5f,
                                                                                           .swirl = 620,
                                                                                           .spin = 300}}};

// Just the sparks are lifted by 0.3. The wave and the pillar stay at the effect's origin.
const Effect sword_flash{"allies/sword_flash", wave_of(palette::friend_light, 1.6f, 0.45f) +
                                                   pillar_of(palette::sapphire, 0.7f, 0.35f) +
                                                   shifted(sparks_of(palette::ice_light), {0, 0.3f, 0})};
// The factor of 0.6 shrinks the debris alone, while the patch and the smoke have their sizes in
// their own arguments.
const Effect sword_dust{"allies/sword_dust", patch_of(palette::soil.with_alpha(0.7f), 0.6f, 1.6f) +
                                                 surge_of(Sprite::smoke, palette::earth_light, 9, 0.3f, 0.8f) +
                                                 scaled(debris_of(palette::soil), 0.6f)};

// Three layers that run for as long as the meteor falls. The flame lives 0.42 seconds at most and
// the smoke at least 0.6, so the tail is fire close to the rock and smoke further back. The
// smoke's longer fade-in keeps it from covering the fire where both are born. Negative gravity
// makes both rise, and the last emitter strews small sparks more widely, from a radius of 0.4.
const Effect meteor_tail{"allies/meteor_tail",
                         {{.sprite = Sprite::smoke,
                           .rate = 18,
                           .life = {0.6f, 0.9f},
                           .size = {0.5f, 0.7f},
                           .grow = 1.5f,
                           .colour = palette::fire_dark.with_alpha(0.6f),
                           .end_colour = palette::smoke.with_alpha(0.5f),
                           .radius = 0.2f,
                           .gravity = -1,
                           .spin = 60,
                           .fade_in = 0.25f},
                          {.sprite = Sprite::smoke,
                           .rate = 50,
                           .life = {0.25f, 0.42f},
                           .size = {0.85f, 1.15f},
                           .grow = 0.35f,
                           .colour = palette::fire_light,
                           .end_colour = palette::fire,
                           .additive = true,
                           .radius = 0.15f,
                           .gravity = -2,
                           .spin = 150,
                           .fade_in = 0.15f},
                          {.rate = 16,
                           .life = {0.4f, 0.8f},
                           .size = {0.12f, 0.2f},
                           .colour = palette::fire_light,
                           .additive = true,
                           .radius = 0.4f,
                           .speed = {0.5f, 2}}}};

// The factor of 1.3 enlarges the explosion alone. The patch, flames and wave take their reach from
// their own numbers, so a larger blast means changing each of them.
const Effect meteor_blast{"allies/meteor_blast", patch_of(palette::basalt.with_alpha(0.8f), 1.4f, 2.4f) +
                                                     scaled(explosion_of(palette::fire), 1.3f) +
                                                     surge_of(Sprite::flame, palette::fire, 12, 0.8f, 1.9f) +
                                                     debris_of(palette::basalt) + wave_of(palette::fire, 2.7f, 0.5f)};

// Not wrapped in `lasting`, so no duration is set here, unlike the tailwind's. The halo has a rate
// and no count, and goes on giving rings until the effect is ended.
const Effect battle_fury{"allies/battle_fury", halo_of(palette::orange) + motes_of(palette::orange, Sprite::flame)};
// As with the battle fury, no duration is set here.
const Effect gun_charge{"allies/gun_charge", halo_of(palette::lightning) + motes_of(palette::lightning, Sprite::bolt)};

const Effect tailwind{"allies/tailwind", lasting(halo_of(palette::cyan) + Emitters{{.sprite = Sprite::spark,
                                                                                    .rate = 16,
                                                                                    .life = {0.25f, 0.45f},
                                                                                    .size = {0.14f, 0.22f},
                                                                                    .colour = palette::wind,
                                                                                    .additive = true,
                                                                                    .from = Birthplace::box,
                                                                                    .box = {0.9f, 1.1f, 0.8f},
                                                                                    .offset = {0, 0.7f, 0.3f},
                                                                                    .speed = {4, 6},
                                                                                    .direction = -axis_z,
                                                                                    .cone = 0}},
                                                 buff_time)};

// A count of 1 and a cone of 0 give a single star on a straight path. It starts at 0.6 and covers
// 2 x 0.95 = 1.9 before it goes out.
const Effect ally_falls{"allies/ally_falls", puff_of(palette::white) + debris_of(palette::friend_blue) +
                                                 Emitters{{.sprite = Sprite::star,
                                                           .count = 1,
                                                           .life = 0.95f,
                                                           .size = 0.7f,
                                                           .grow = 0.5f,
                                                           .colour = palette::holy,
                                                           .additive = true,
                                                           .offset = {0, 0.6f, 0},
                                                           .speed = 2,
                                                           .cone = 0,
                                                           .spin = 120}}};

}  // namespace effects
