/*
 * Scales a unit template into one spawn's stats by adding HP and damage in proportion to a round
 * number and rolling a capped speed. of_level or of_infinity comes first and fixes the HP gained
 * per round; the scaling methods then work on copies of the template, so one WaveStrength can
 * serve a whole wave. Each draws its HP roll before its speed roll. Airborne units carry their own
 * rates and need no WaveStrength.
 */
#include "battle/enemies/wave_stats.h"

#include <algorithm>

#include "platform/scene/random.h"

namespace {

constexpr std::array<float, 4> ori_scale_damage{37, 300, 400, 40};
constexpr int last_gentle_level = 500;
constexpr float tower_range = 4.5f;  // a tower halts 4 short of the wall, and must be in range by then

struct Pace {
    float per_round;
    Spread<float> roll;
    float most;

    // The cap comes after the roll: a small unit at round 1000 gets 2 plus 1 to 1.3, and is held
    // to 2.7.
    float speed(int round_num, Random& rand) const {
        return std::min(float(round_num) * per_round + rand.range(roll.low, roll.high), most);
    }
};

struct Step {
    int from;
    float value;
};

/// How one size class grows.
struct Growth {
    Spread<float> hp_roll;
    Step hp_divisor[2];  // above level 500, HP is multiplied by level / divisor
    Step damage[7];      // per round
    Pace pace;
};

constexpr Growth small_growth{
    {0.9f, 1.5f},
    {{0, 625}, {1500, 260}},
    {{0, 0.1f}, {501, 0.3f}, {1000, 0.65f}, {2000, 0.75f}, {3000, 0.85f}, {5000, 0.95f}, {8000, 1.45f}},
    {0.002f, {1, 1.3f}, 2.7f}};
constexpr Growth middle_growth{
    {0.7f, 1},
    {{0, 750}, {1501, 600}},
    {{0, 0.3f}, {501, 0.5f}, {1000, 0.85f}, {2000, 1.05f}, {3000, 1.25f}, {5000, 1.55f}, {8000, 2.2f}},
    {0.015f, {1, 1.3f}, 2.7f}};
constexpr Growth large_growth{
    {0.8f, 1.1f},
    {{0, 850}, {1500, 850}},
    {{0, 0.6f}, {501, 0.7f}, {1000, 0.9f}, {2000, 1.1f}, {3000, 1.4f}, {5000, 1.8f}, {8000, 2.2f}},
    {0.02f, {1.3f, 1.5f}, 2.7f}};
constexpr Growth first_siege_growth{
    {1, 1.2f},
    {{0, 600}, {2000, 160}},
    {{0, 0.1f}, {501, 0.2f}, {1000, 0.4f}, {2000, 0.6f}, {3000, 0.8f}, {5000, 1}, {8000, 1.6f}},
    {0.0005f, {1.3f, 1.5f}, 2.4f}};
constexpr Growth siege_growth{
    {1, 1.2f},
    {{0, 625}, {2000, 160}},
    {{0, 0.1f}, {501, 0.2f}, {1000, 0.4f}, {2000, 0.6f}, {3000, 0.8f}, {5000, 1}, {8000, 1.5f}},
    {0.002f, {1.3f, 1.5f}, 2.4f}};

// Every scale past large shares the siege tables, and only there does `kind` matter.
const Growth& growth_of(Spawn_scale scale, int kind) {
    switch (scale) {
        case Spawn_scale::small: return small_growth;
        case Spawn_scale::middle: return middle_growth;
        case Spawn_scale::large: return large_growth;
        default: return kind == 0 ? first_siege_growth : siege_growth;
    }
}

// Rates are fractions of the base: with a value of 1000 and a rate of 0.0008, the small base of 37
// becomes 37 + 37 * 0.8 = 66.6.
WaveStrength grown(int level, int value, const std::array<float, 4>& rates) {
    WaveStrength strength{level};
    for (std::size_t i = 0; i < rates.size(); ++i)
        strength.scale_damage[i] = ori_scale_damage[i] + ori_scale_damage[i] * (float(value) * rates[i]);
    return strength;
}

}  // namespace

WaveStrength WaveStrength::of_level(int level) {
    struct Band {
        int from;
        std::array<float, 4> rates;
    };
    constexpr Band bands[] = {
        {0, {0.00065f, 0.00078f, 0.00099f, 0.00068f}},    {500, {0.0007f, 0.00083f, 0.00105f, 0.00075f}},
        {1000, {0.00075f, 0.00089f, 0.00115f, 0.00082f}}, {3000, {0.00082f, 0.00094f, 0.00125f, 0.00093f}},
        {5000, {0.00095f, 0.00102f, 0.00142f, 0.00105f}}, {8000, {0.00115f, 0.0012f, 0.0018f, 0.0013f}}};
    return grown(level, level, band_at(bands, level).rates);
}

// `infinity` drives the HP rates, but `level` is still stored, because the damage bands and the HP
// multiplier read it.
WaveStrength WaveStrength::of_infinity(int infinity, int level) {
    return grown(level, infinity, {0.0008f, 0.00095f, 0.0013f, 0.00085f});
}

Unit WaveStrength::Round_unitIncle(const Unit& unit, int round_num, Spawn_scale scale, int kind, Random& rand) const {
    const Growth& growth = growth_of(scale, kind);
    // Clamping keeps both tower scales on the fourth entry. It relies on the order of the enum;
    // without it they would index past the array.
    const float hp_per_round = scale_damage[std::size_t(std::min(scale, Spawn_scale::siege))];
    Unit scaled = unit;
    scaled.HP += float(round_num) * hp_per_round * rand.range(growth.hp_roll.low, growth.hp_roll.high);
    // Multiplies the template's HP as well as the gain: a small unit at level 2600 gets 2600 /
    // 260, ten times the sum.
    if (level > last_gentle_level) scaled.HP *= float(level) / band_at(growth.hp_divisor, level).value;
    scaled.Damage += float(round_num) * band_at(growth.damage, level).value;
    scaled.move_Speed = growth.pace.speed(round_num, rand);
    return scaled;
}

// Takes the small units' HP rate with a higher roll, and leaves out the level multiplier and the
// damage bands.
Unit WaveStrength::Round_unitIncle3(const Unit& unit, int round_num, Random& rand) const {
    Unit scaled = unit;
    scaled.HP += float(round_num) * scale_damage[0] * rand.range(1.4f, 2.7f);
    scaled.Damage += float(round_num) * 0.25f;
    scaled.move_Speed = Pace{0.002f, {1, 1.3f}, 2.5f}.speed(round_num, rand);
    return scaled;
}

Unit WaveStrength::Round_sigeTower(const Unit& unit, Spawn_scale variant, Random& rand) const {
    constexpr Step damage[] = {{0, 1.45f}, {5000, 1.85f}, {8000, 2.4f}, {12000, 2.8f}, {18000, 5.5f}, {25000, 8.2f}};
    Unit scaled = unit;
    scaled.HP += float(level) * scale_damage[3] * rand.range(1.f, 1.2f);
    // Level counts twice in tower HP, in the gain and again here: at level 3000 the factor is 25
    // for a great tower and about 5.5 otherwise.
    scaled.HP *= float(level) / (variant == Spawn_scale::great_tower ? 120.f : 550.f);
    scaled.Damage += float(level) * band_at(damage, level).value;
    scaled.move_Speed = Pace{0.0001f, {1, 1.3f}, 2.5f}.speed(level, rand);
    scaled.Damage_Range = tower_range;
    return scaled;
}

Unit AirborneBand::applied_to(Unit unit, int round_num, Random& rand) const {
    unit.HP += float(round_num) * hp_per_round * rand.range(hp_roll.low, hp_roll.high);
    unit.Damage += float(round_num) * damage_per_round;
    unit.move_Speed = Pace{0.003f, {1, 1.3f}, 2.8f}.speed(round_num, rand);
    return unit;
}
