/*
 * Works out the gold for kills and for hits on the gold monster. The two kill functions pick a
 * band by level, add its rate times the level to the kill's weight, and leave the roll and the
 * bonuses to paid.
 */
#include "battle/enemies/kill_gold.h"

#include <cmath>

#include "battle/enemies/level_bands.h"
#include "platform/scene/random.h"

namespace {

struct Band {
    int from;
    Spread<float> roll;
    float wave_rate, infinity_rate;
};

constexpr Band bands[] = {{0, {0.5f, 1}, 0.4f, 0.5f},       {100, {0.5f, 1}, 1, 0.8f},
                          {300, {0.7f, 1.2f}, 1.6f, 1.1f},  {500, {0.9f, 1.4f}, 2.6f, 1.6f},
                          {1000, {1.1f, 1.6f}, 1.9f, 2.2f}, {2000, {1.3f, 1.8f}, 2.6f, 2.9f},
                          {3000, {1.3f, 1.8f}, 6, 3.3f}};

// Bonuses multiply one another. Base 100, roll 1, ten wins and factor 3.3 give 363; Glod_up 2
// makes it 435.6, doubling 871.2, and alliance_skill 1 958.32, paid as 958.
double paid(float base, Spread<float> roll, float mode_factor, const GoldBonuses& bonuses, Random& rand) {
    float gold = rand.range(roll.low, roll.high) * base;
    gold = (gold + gold * float(bonuses.win_stack) * 0.01f) * mode_factor;
    gold += gold * float(bonuses.Glod_up) * 0.1f;
    if (bonuses.double_gold) gold *= 2;
    gold += gold * float(bonuses.alliance_skill) * 0.1f;
    return std::trunc(double(gold));
}

}  // namespace

double wave_kill_gold(int increse, int level, const GoldBonuses& bonuses, Random& rand) {
    const Band& band = band_at(bands, level);
    // Auto start halves the pay.
    return paid(float(increse) + band.wave_rate * float(level), band.roll, bonuses.auto_start ? 1.65f : 3.3f, bonuses,
                rand);
}

double infinity_kill_gold(int increse, int infinity, const GoldBonuses& bonuses, Random& rand) {
    const Band& band = band_at(bands, infinity);
    return paid(float(increse) + band.infinity_rate * float(infinity), band.roll, 4.8f, bonuses, rand);
}

float gold_monster_yield(float damage, int level, Random& rand) {
    struct Yield {
        int from;
        float low, high;
    };
    constexpr Yield yields[] = {{0, 0.07f, 0.12f},  {1000, 0.15f, 0.22f}, {3000, 0.8f, 1},
                                {5000, 1.5f, 2.4f}, {8000, 2.4f, 4.8f},   {10000, 4.5f, 6.5f}};
    const Yield& yield = band_at(yields, level);
    // Below level 1000 a hit of 100 yields 14 to 24.
    return 2 * rand.range(yield.low, yield.high) * damage;
}
