/*
 * Builds the dragons' attacks: particle effects and, for eruptions, the animated models that burst
 * from the ground. set_of assembles an element's bolt, blast, breath and skill, and of_dragon
 * hands the set out by index. Skills are either storms that stream over the field or eruptions at
 * scattered vents. Eruption particles and models both take their spots from strewn with the same
 * count, so they line up when placed at the same origin.
 */
#include "content/allies/dragon_effects.h"

#include "content/allies/effect_pieces.h"
#include "content/kit/kit.h"
#include "content/kit/props.h"

namespace {

// Emitters whose sprites live 1.6 seconds stop a second before this, so they clear at 6.4 + 1.6 =
// 8 seconds.
constexpr float storm_seconds = 7.4f;
constexpr Vec3 field_box{18, 0.2f, 22};

/// Spots strewn evenly over the field, from its middle.
std::vector<Vec3> strewn(int count) {
    constexpr float golden_angle = 137.5f, reach = 10;
    std::vector<Vec3> spots;
    for (int index = 0; index < count; ++index) {
        // The square root gives each spot an equal share of the area, where a linear step would
        // crowd the middle. The half step keeps the first off the centre and the last inside
        // `reach`: 16 spots run from 1.77 to 9.84.
        const float out = reach * std::sqrt((float(index) + 0.5f) / float(count));
        // The stretch comes after the turn, so the oval follows the field's axes, reaching 8.5 in
        // x and 11 in z.
        spots.push_back(euler(0, golden_angle * float(index), 0) * axis_z * out * Vec3{0.85f, 1, 1.1f});
    }
    return spots;
}

// Particles and models share this count; strewn spaces its spots by it, so separate counts would
// pull them apart.
constexpr int vent_count = 16;

}  // namespace

namespace effects {

namespace {

Emitters jet_of(Sprite sprite, Colour core, Colour tips, float duration) {
    return {{.sprite = sprite,
             .rate = 90,
             .duration = duration,
             .life = {0.35f, 0.55f},
             .size = {0.25f, 0.4f},
             .grow = 4,
             .colour = core,
             .end_colour = tips,
             .speed = {7, 10},
             .direction = axis_z,
             .cone = 16,
             .drag = 1,
             .spin = 200}};
}

// The box is wide in x but thin in z, so the sprites start as a line and roll forward. Births run
// from 0.3 to 1.3 seconds, and the last sprites are gone by 2.1.
Emitter rolling_fire(Sprite sprite, Colour first, Colour last, bool additive) {
    return {.sprite = sprite,
            .rate = 70,
            .delay = 0.3f,
            .duration = 1,
            .life = {0.5f, 0.8f},
            .size = {0.9f, 1.5f},
            .grow = 1.6f,
            .colour = first,
            .end_colour = last,
            .additive = additive,
            .from = Birthplace::box,
            .box = {18, 0.2f, 1.5f},
            .offset = {0, 0.4f, -1},
            .speed = {3, 5},
            .direction = {0, 0.4f, 0.9f},
            .cone = 15,
            .spin = 120};
}

// Copies each emitter of `burst` 16 times, so field-wide pieces are added outside this call.
Emitters at_each_vent(const Emitters& burst) {
    Emitters all;
    for (const Vec3& spot : strewn(vent_count)) all = all + shifted(burst, spot);
    return all;
}

Emitters thunderstorm() {
    // The stride shares no factor with the strikes, so each of the 44 spots is hit once. The order
    // jumps about, 0, 17, 34, 7, where a stride of 1 would work outwards from the middle.
    constexpr int strikes = 44, stride = 17;
    const std::vector<Vec3> spots = strewn(strikes);
    Emitters storm{{.sprite = Sprite::smoke,
                    .rate = 22,
                    .duration = storm_seconds - 1,
                    .life = 1.6f,
                    .size = {3, 4.5f},
                    .colour = palette::slate.with_alpha(0.7f),
                    .from = Birthplace::box,
                    .box = field_box * Vec3{0.7f, 1, 1},
                    .offset = {-3, 9, 0},
                    .fade_in = 0.3f},
                   {.sprite = Sprite::bolt,
                    .rate = 110,
                    .duration = storm_seconds,
                    .life = 0.25f,
                    .size = {0.9f, 1.6f},
                    .colour = palette::lightning,
                    .from = Birthplace::box,
                    .box = field_box,
                    .offset = {0, 0.5f, 0}}};
    // Strikes start 7.4 / 44, about 0.17 seconds, apart, the last at 7.23.
    for (int strike = 0; strike < strikes; ++strike)
        storm =
            storm + thunderbolt_of(1.7f, 9, storm_seconds * float(strike) / strikes, spots[strike * stride % strikes]);
    return storm;
}

Emitters blizzard() {
    // The slant depends on the height. From 7 the direction is (0, -1, 0.7) before normalising, a
    // steep fall; from 0.8 it is almost level, so the low smoke sweeps along the ground.
    const auto driven = [](Sprite sprite, float rate, Between size, Colour colour, float height) {
        return Emitter{.sprite = sprite,
                       .rate = rate,
                       .duration = storm_seconds,
                       .life = {0.8f, 1.1f},
                       .size = size,
                       .colour = colour,
                       .from = Birthplace::box,
                       .box = field_box,
                       .offset = {0, height, -2},
                       .speed = {6, 9},
                       .direction = normalised(Vec3{0, -height / 7, 0.7f}),
                       .cone = 12,
                       .spin = 200};
    };
    return patch_of(palette::ice_light.with_alpha(0.85f), 15, 8) + sigil_of(palette::ice, 10, 8) +
           Emitters{driven(Sprite::snowflake, 170, {0.4f, 0.9f}, palette::white, 7),
                    driven(Sprite::shard, 60, {0.4f, 0.8f}, palette::ice, 7),
                    driven(Sprite::smoke, 30, {2, 3.5f}, palette::ice_light.with_alpha(0.4f), 0.8f)};
}

Emitters poison_whirlwind() {
    // Sprites drift outwards as they climb, which makes the cone: from a ring of 0.6 they end
    // about 2.8 to 3.8 from the axis.
    const auto funnel = [](Sprite sprite, float rate, Between size, Colour colour) {
        return Emitter{.sprite = sprite,
                       .rate = rate,
                       .duration = storm_seconds - 1,
                       .life = 1.6f,
                       .size = size,
                       .grow = 2.2f,
                       .colour = colour,
                       .from = Birthplace::ring,
                       .radius = 0.6f,
                       .speed = {4, 5},
                       .cone = 4,
                       .outward = {1.4f, 2},
                       .swirl = 420,
                       .spin = 160};
    };
    return patch_of(palette::foe_purple.with_alpha(0.6f), 14, 8) +
           Emitters{funnel(Sprite::smoke, 80, {0.8f, 1.2f}, palette::poison.with_alpha(0.75f)),
                    funnel(Sprite::smoke, 35, {0.7f, 1}, palette::violet.with_alpha(0.8f)),
                    {.sprite = Sprite::bubble,
                     .rate = 90,
                     .duration = storm_seconds - 1,
                     .life = {1, 1.6f},
                     .size = {0.4f, 0.9f},
                     .colour = palette::poison_light,
                     .from = Birthplace::disc,
                     .radius = 11,
                     .speed = {0.5f, 2},
                     .cone = 10,
                     .swirl = 70}};
}

// `count` makes this one burst, not a stream. At a speed of 6 to 12 against a gravity of 14,
// pieces turn after roughly 0.4 to 0.9 seconds, early enough to be seen falling back.
Emitters fountain_of(Sprite sprite, Colour core, Colour tips) {
    return {{.sprite = sprite,
             .count = 14,
             .life = {0.9f, 1.3f},
             .size = {0.4f, 0.9f},
             .grow = 0.6f,
             .colour = core,
             .end_colour = tips,
             .offset = {0, 0.8f, 0},
             .speed = {6, 12},
             .cone = 20,
             .gravity = 14,
             .spin = 240}};
}

// The returned values follow the field order of DragonEffects. Every blast gets its wave here, so
// callers pass only what is peculiar to the element.
DragonEffects set_of(const std::string& name, Colour core, Colour colour, Sprite sprite, Emitters blast,
                     Emitters skill) {
    const std::string path = "dragons/" + name;
    return {colour,
            {path + "_bolt", scaled(orb_of(colour), 1.1f)},
            {path + "_blast", std::move(blast) + wave_of(colour, 3, 0.4f)},
            {path + "_breath", jet_of(sprite, core, colour, 0.35f)},
            {path + "_skill", std::move(skill)}};
}

// The order must match Dragon_element, which indexes this array.
const DragonEffects dragon_sets[]{
    set_of("electric", palette::lightning_light, palette::lightning, Sprite::bolt,
           scaled(magic_burst_of(palette::lightning, Sprite::bolt), 2), thunderstorm()),
    set_of("fire", palette::fire_light, palette::fire, Sprite::smoke, scaled(explosion_of(palette::fire), 1.4f),
           at_each_vent(fountain_of(Sprite::ball, palette::fire_light, palette::fire) +
                        scaled(explosion_of(palette::lava), 1.6f)) +
               patch_of(palette::fire.with_alpha(0.8f), 14, 1.5f)),
    set_of("ice", palette::ice_light, palette::ice, Sprite::snowflake,
           scaled(magic_burst_of(palette::ice, Sprite::snowflake) + debris_of(palette::ice_light), 1.8f), blizzard()),
    set_of("poison", palette::poison_light, palette::poison, Sprite::smoke,
           scaled(droplets_of(palette::poison) + puff_of(palette::violet), 1.9f), poison_whirlwind()),
    set_of("rock", palette::earth_light, palette::earth, Sprite::shard,
           scaled(debris_of(palette::rock) + puff_of(palette::earth_light), 1.9f),
           at_each_vent(fountain_of(Sprite::shard, palette::earth, palette::earth_dark) +
                        scaled(puff_of(palette::earth_light.with_alpha(0.6f)), 1.4f)) +
               wave_of(palette::earth_light, 15, 0.8f)),
    set_of("shadow", palette::dark_light, palette::dark, Sprite::smoke,
           scaled(magic_burst_of(palette::dark) + puff_of(palette::dark_deep), 1.8f),
           at_each_vent(pillar_of(palette::dark, 1.6f, 0.9f) + scaled(puff_of(palette::dark_deep), 2.2f)) +
               patch_of(palette::dark_deep.with_alpha(0.85f), 15, 1.5f) + sigil_of(palette::dark_light, 11, 1.5f)),
};

}  // namespace

// There is no bounds check: `element` must be 0 to 5.
const DragonEffects& of_dragon(int element) {
    return dragon_sets[element];
}

const Effect small_dragon_jet{"dragons/small_jet",
                              scaled(jet_of(Sprite::smoke, palette::fire_light, palette::fire_dark, 1), 1.5f)};

// Two layers with the same timing: smoke blended normally, and additive dots glowing over it.
const Effect small_dragon_fire{"dragons/small_fire",
                               {rolling_fire(Sprite::smoke, palette::fire, palette::fire_dark.with_alpha(0.4f), false),
                                rolling_fire(Sprite::dot, palette::fire_light, palette::fire, true)}};

}  // namespace effects

namespace models {
using namespace kit;

namespace {

/// Two crops of a shape burst up through the ground, one after the other, and sink again.
ModelBuilder eruption(const Shape& shape) {
    // Fractions of the clip: of its 3.6 seconds, the crops break out at 0.36 and 1.8. Keys and
    // "Attack" events share these constants, so hit and motion move together.
    constexpr float first = 0.1f, second = 0.5f;
    // Deep enough to hide the tallest shape, a thorn of 2.7 at the largest scale of 1.1, just
    // under 3 high.
    constexpr Vec3 buried{0, -3.6f, 0};
    // Scale and turn are worked out from the spot, so the shapes vary yet each build is the same:
    // the first, at x 0 and z 1.94, gets scale 0.9 and a turn of 136 degrees. The move comes last,
    // so each turns about its own base.
    Shape crop;
    for (const Vec3& spot : strewn(vent_count))
        crop += shape.scaled(0.9f + 0.2f * std::sin(spot.x * 5)).yawed(spot.z * 70).at(spot);
    // Both crops are the same mesh, which sinks by 0.47 and is up again at 0.5. Keys with only a
    // time put it at its rest position.
    const Track rise{"crop",
                     {{0, {}, buried},
                      {first - 0.03f, {}, buried},
                      {first},
                      {second - 0.16f},
                      {second - 0.03f, {}, buried},
                      {second},
                      {0.8f},
                      {0.97f, {}, buried}}};
    ModelBuilder model;
    model.part("crop", "root", {}, crop);
    // "Done" comes just after the last key has buried the crop, and the held end keeps it there.
    model.clips({{.name = "Erupt",
                  .length = 3.6f,
                  .end = ClipEnd::hold,
                  .events = {{first, "Attack"}, {second, "Attack"}, {0.98f, "Done"}},
                  .tracks = {rise}}});
    return model;
}

}  // namespace

// The glowing blob sits at 0.9, the height of the basalt prism.
const Model lava_vents{"allies/dragons/lava_vents", [] {
                           return eruption(prism(7, 1.1f, 0.45f, 0.9f, palette::basalt).jittered(0.06f) +
                                           blob({0.42f, 0.25f, 0.42f}, palette::lava).glowing().at(0, 0.9f, 0));
                       }};

const Model rock_spires{
    "allies/dragons/rock_spires", [] {
        const Shape spire =
            prism(5, 0.6f, 0.12f, 2.6f, palette::rock).graded(palette::rock_dark, palette::stone_light).jittered(0.07f);
        // The three leaning copies are made from the finished spire, so they share its colours and
        // jitter.
        return eruption(spire + spire.scaled(0.55f).pitched(24).ring(3, 0.5f));
    }};

const Model shadow_thorns{
    "allies/dragons/shadow_thorns", [] {
        const Shape thorn =
            cone(4, 0.3f, 2.7f, palette::dark).graded(palette::dark_deep, palette::dark_light).glowing(0.6f);
        return eruption(thorn + thorn.scaled(0.65f).pitched(28).ring(4, 0.25f));
    }};

}  // namespace models
