/*
 * Decides which enemies a round sends, as a list of groups with a scale, a kind and a number.
 * normal_wave and endless_wave pick a builder by round, and the builders share small helpers that
 * size the groups and leave out empty ones. Crab fights, boss parties and the extra threats have
 * entry points of their own. Nothing is kept between calls except the state of the Random that is
 * passed in, so the order of the draws is part of the result.
 */
#include "battle/enemies/wave_composition.h"

#include <algorithm>
#include <array>

#include "battle/enemies/level_bands.h"
#include "platform/scene/random.h"

namespace waves {
namespace {

using enum Spawn_scale;

constexpr int set_size = 9;  // small kinds come in four sets of nine
// The first kind after the four sets, 4 * 9 = 36.
constexpr int brute_kind = 36;
constexpr int cycle = 32;  // rounds after which the sets and the phases come round again
constexpr int heavy_phase = 24;
constexpr int no_siege_phase = 28;
constexpr int large_phase = 20;

/// A count that grows with `value`, up to `most`.
int share(int value, float rate, int most) {
    // The product is truncated, so 47 at a rate of 0.1 gives 4. There is no lower limit: a
    // negative value gives zero or less, which callers that subtract from the round leave to
    // add_if_any.
    return std::min(int(float(value) * rate), most);
}

void add_if_any(WaveInfo& wave, Spawn_scale scale, int kind, int num) {
    if (num > 0) wave.Add_Enemy(scale, kind, num);
}

/// Adds the plain groups at the given places of a set. The first three kinds of a set come in larger groups.
void add_plain(WaveInfo& wave, int set, std::initializer_list<int> places, int round) {
    for (int place : places) wave.Add_Enemy(small, set + place, group_num(place / 3, round));
}

std::array<int, 3> draw_extra_kinds(Random& rand) {
    // The upper bound of a draw is left out, so these are one of 37 to 39 and two of 40 to 43,
    // which may be the same. A braced list is evaluated from left to right, which fixes the order
    // of the draws.
    return {rand.range(37, 40), rand.range(40, 44), rand.range(40, 44)};
}

int draw_escort_kind(Random& rand) {
    return rand.range(44, 46);
}

/// The two kinds of a row of three that are not `kind`, in order.
std::array<int, 2> others_of(int kind) {
    const int row = kind / 3 * 3;
    // For kind 4 the row starts at 3 and the others are 3 and 5; for kind 3 they are 4 and 5.
    return {kind == row ? row + 1 : row, kind == row + 2 ? row + 1 : row + 2};
}

int rotating_set(int round) {
    return set_size * (round % 4);
}

WaveInfo opening_wave(int round, Random& rand) {
    const auto extras = draw_extra_kinds(rand);
    // Up to round 3 this is zero and the extras are left out; round 4 brings the first one.
    const int extra_num = int(float(round) * 0.3f);
    WaveInfo wave;
    add_plain(wave, 0, {0, 3, 6}, round);
    add_if_any(wave, small, extras[0], extra_num);
    add_plain(wave, 0, {1, 4}, round);
    add_if_any(wave, small, extras[1], extra_num);
    add_plain(wave, 0, {7, 2, 8}, round);
    if (round == 10) wave.Add_Enemy(large, 0, 1);
    add_if_any(wave, small, extras[2], extra_num);
    add_plain(wave, 0, {5}, round);
    return wave;
}

/// Builds the waves from round 16 to 1499: three parts, made of the same few blocks.
class MixedWave {
public:
    MixedWave(int round, Random& rand) : round_(round), rand_(rand), siege_kind_(rand.range(0, 3)) {}

    WaveInfo build() {
        // This phase has neither small kinds nor engines, just two middle groups, whose kinds are
        // drawn separately, and one large group.
        if (phase_ == heavy_phase) {
            add_middle();
            add_middle();
            wave_.Add_Enemy(large, step_ % 3, std::min(step_, 9));
        } else {
            const auto extras = draw_extra_kinds(rand_);
            add_first_part(extras[0]);
            add_second_part(extras[1]);
            add_third_part(extras[2]);
        }
        // A member is not moved on return by itself. The move empties wave_, so build is good for
        // one call per object.
        return std::move(wave_);
    }

private:
    void add_first_part(int extra_kind) {
        // Indexed by the current set's number, each row names two sets other than that one.
        constexpr int other_sets[][2] = {{9, 18}, {18, 0}, {0, 9}, {0, 9}};
        add_plain(wave_, set_, {0, 3, 6}, round_);
        // Another set joins with the numbers of an earlier round: at round 150 its groups are as
        // large as those of round 50.
        if (round_ > 120) add_plain(wave_, other_sets[set_ / set_size][0], {0, 3, 6}, round_ - 100);
        if (round_ > 250) add_plain(wave_, other_sets[set_ / set_size][1], {0, 3, 6}, round_ - 200);
        add_brutes();
        add_siege();
        add_extras(extra_kind);
    }

    void add_second_part(int extra_kind) {
        if (has_middle()) add_middle();
        add_brutes();
        add_plain(wave_, set_, {1, 4}, round_);
        add_extras(extra_kind);
        add_plain(wave_, set_, {7}, round_);
        add_siege();
    }

    void add_third_part(int extra_kind) {
        add_plain(wave_, set_, {2}, round_);
        add_siege();
        if (has_middle()) add_middle();
        add_brutes();
        add_plain(wave_, set_, {8}, round_);
        if (phase_ == large_phase) wave_.Add_Enemy(large, step_ % 3, step_);
        add_extras(extra_kind);
        add_plain(wave_, set_, {5}, round_);
    }

    bool has_middle() const { return phase_ == 10 || phase_ == 15 || phase_ == no_siege_phase; }
    void add_middle() { wave_.Add_Enemy(middle, rand_.range(0, 6), std::min(step_, 15)); }
    void add_brutes() { add_if_any(wave_, small, brute_kind, share(round_, 0.1f, 7)); }

    void add_siege() {
        constexpr int most = 8;
        if (phase_ == no_siege_phase) return;
        // siege_kind_ is drawn once and stays the same in all parts of the wave, while heavy_kind
        // below is drawn again for each call.
        wave_.Add_Enemy(siege, siege_kind_, share(round_, 0.1f, most));
        if (round_ <= 100) return;
        const int heavy_kind = rand_.range(3, 6);
        // The later kinds join as their offsets are passed. At round 255 there are 8 of the main
        // kind, 8 and 5 of its two neighbours and 7 of the heavy kind; the heavy neighbours would
        // come to less than one and are left out.
        add_if_any(wave_, siege, others_of(siege_kind_)[0], share(round_ - 100, 0.1f, most));
        add_if_any(wave_, siege, heavy_kind, share(round_ - 100, 0.05f, most));
        add_if_any(wave_, siege, others_of(siege_kind_)[1], share(round_ - 200, 0.1f, most));
        add_if_any(wave_, siege, others_of(heavy_kind)[0], share(round_ - 290, 0.05f, most));
        add_if_any(wave_, siege, others_of(heavy_kind)[1], share(round_ - 490, 0.05f, most));
    }

    void add_extras(int kind) {
        constexpr int most = 15;
        wave_.Add_Enemy(small, kind, share(round_, 0.15f, most));
        // Two further groups of kind 0 set in one after the other: round 205 adds 7, and round 305
        // adds 15 and 7.
        if (round_ > 200) wave_.Add_Enemy(small, 0, share(round_ - 180, 0.3f, most));
        if (round_ > 300) wave_.Add_Enemy(small, 0, share(round_ - 280, 0.3f, most));
    }

    int round_;
    Random& rand_;
    int siege_kind_;
    // Members are initialised in the order they are declared, so round_ must stay above the three
    // that are computed from it. The set changes every 32 rounds: 1 to 32 use the first, 33 to 64
    // the second.
    int set_ = set_size * ((round_ - 1) / cycle % 4);
    // The phase counts from round 15, so round 39 is phase 24, and round 47 is phase 0 again with
    // step_ at 2.
    int phase_ = (round_ - 15) % cycle;
    int step_ = (round_ - 15) / cycle + 1;
    WaveInfo wave_;
};

/// The middle and large groups of the late waves.
struct Heavies {
    SpawnGroup first_middle, second_middle, large_group;
};

Heavies draw_heavies(int level, int most_middle, int most_large, Random& rand) {
    const int middle_num = share(level, 0.005f, most_middle);
    // The two middle groups draw from separate ranges, 0 to 3 and 4 to 6, so they never share a
    // kind.
    return {{middle, rand.range(0, 4), middle_num},
            {middle, rand.range(4, 7), middle_num},
            {large, rand.range(0, 3), share(level, 0.0015f, most_large)}};
}

/// Three columns of one set, each with heavier company and, in infinity mode, an escort.
WaveInfo columns(int round, const Heavies& heavies, int most_siege, SpawnGroup escort, Random& rand) {
    const int siege_num = share(round, 0.01f, most_siege);
    const std::vector<SpawnGroup> company[] = {{heavies.first_middle},
                                               {heavies.second_middle, {siege, rand.range(0, 3), siege_num}},
                                               {{siege, rand.range(0, 3), siege_num}, heavies.large_group}};
    WaveInfo wave;
    for (int column = 0; column < 3; ++column) {
        // A column takes one kind from each row of the set: column 1 sends place 1, then its
        // company and escort, then places 4 and 7.
        add_plain(wave, rotating_set(round), {column}, round);
        wave.groups.insert(wave.groups.end(), company[column].begin(), company[column].end());
        // An escort without a number is left out, which is how getRoundinfo1500 goes without one.
        add_if_any(wave, escort.Enemy_scale, escort.Enemy_kind, escort.Enemy_num);
        add_plain(wave, rotating_set(round), {column + 3, column + 6}, round);
    }
    return wave;
}

}  // namespace

int group_num(int num, int round) {
    const float rate = round < first_scaled_level ? 0.5f : 0.35f;
    // num is the row of the set, and row 0 gets the larger groups. Round 10 gives 6 for row 0 and
    // 5 for the others; round 30, at the lower rate, gives 11 and 10.
    return num == 0 ? share(round + 2, rate, 17) : share(round + 1, rate, 14);
}

WaveInfo getRoundInfo(int round, Random& rand) {
    return round < first_scaled_level ? opening_wave(round, rand) : MixedWave(round, rand).build();
}

WaveInfo getRoundinfo1500(int round, Random& rand) {
    return columns(round, draw_heavies(round, 5, 3, rand), 4, {}, rand);
}

WaveInfo infinity_info(int round, int level, Random& rand) {
    const SpawnGroup escort{small, draw_escort_kind(rand), 8};
    // The round sets the small kinds and the engines, while the level sets the middle and large
    // groups.
    return columns(round, draw_heavies(level, 8, 5, rand), 6, escort, rand);
}

WaveInfo getRoundinfo3000(int round, Random& rand) {
    const auto [first_middle, second_middle, giants] = draw_heavies(round, 5, 6, rand);
    // Past round 30000 the swarm is dropped, the towers are great ones, and the giants come twice
    // as before.
    if (round > 30000) {
        const SpawnGroup towers{great_tower, 0, 1};
        return {{first_middle, towers, second_middle, towers, giants, towers, towers, giants}};
    }
    const SpawnGroup towers{tower, 0, round >= 8000 && round < 15000 ? 2 : 1};
    // The kind is from the last row of the set, but the number is that of the first row, so the
    // swarm is larger than the kind's usual group.
    const SpawnGroup swarm{small, rotating_set(round) + 6, group_num(0, round)};
    return {{first_middle, towers, second_middle, towers, giants, towers, swarm, towers, giants}};
}

WaveInfo getCrab_info(int round, int difficulty, Random& rand) {
    struct Counts {
        int from, middle_num, siege_num, escort_num;
    };
    constexpr Counts by_difficulty[] = {{1, 4, 2, 5}, {2, 6, 4, 8}, {3, 8, 6, 13}, {4, 12, 8, 20}};
    const Counts& counts = band_at(by_difficulty, difficulty);
    const int escort_kind = draw_escort_kind(rand);
    const int set = rotating_set(round);
    WaveInfo wave;
    // The first row is represented by its first kind alone; the loop below adds the six kinds of
    // the other two rows.
    add_plain(wave, set, {0}, round);
    wave.Add_Enemy(middle, rand.range(0, 4), counts.middle_num);
    for (int column = 0; column < 3; ++column) {
        if (column == 1) wave.Add_Enemy(siege, rand.range(0, 3), counts.siege_num);
        wave.Add_Enemy(small, escort_kind, counts.escort_num);
        add_plain(wave, set, {column + 3, column + 6}, round);
    }
    return wave;
}

WaveInfo boss_pary(int level, Random& rand) {
    struct Band {
        int from;
        Spread<int> boss_num;
    };
    constexpr Band bands[] = {{0, {1, 4}}, {300, {3, 7}}, {500, {5, 10}}, {1000, {8, 10}}};
    const auto [fewest, too_many] = band_at(bands, level).boss_num;
    // The same step as in MixedWave: level 494 is still step 15 and gives 1, and level 495 reaches
    // step 16 and gives 15.
    const int middle_num = (level - 15) / cycle + 1 < 16 ? 1 : 15;
    WaveInfo wave;
    for (int landing = 0; landing < 3; ++landing) {
        wave.Add_Enemy(middle, rand.range(0, 3), middle_num);
        wave.Add_Enemy(middle, rand.range(3, 6), middle_num);
        // The upper bound is left out, so level 300 brings 3 to 6 bosses at each landing.
        wave.Add_Enemy(large, level % 3, rand.range(fewest, too_many));
    }
    return wave;
}

WaveInfo normal_wave(int level, Random& rand) {
    // The highest band has to be tested first, since its levels also pass the test for 1500.
    if (level >= first_tower_level) return getRoundinfo3000(level, rand);
    return level >= 1500 ? getRoundinfo1500(level, rand) : getRoundInfo(level, rand);
}

WaveInfo endless_wave(int infinity, int level, Random& rand) {
    // Up to 1500 the wave depends on infinity alone, and level matters just beyond that.
    return infinity <= 1500 ? getRoundInfo(infinity, rand) : infinity_info(infinity, level, rand);
}

ExtraThreats extra_threats(int level, Random& rand) {
    struct Band {
        int from;
        Spread<int> catapults;  // both ends included
        int islands;
    };
    constexpr Band bands[] = {{0, {0, 0}, 0},      {90, {2, 2}, 0},     {100, {2, 4}, 0},    {200, {3, 5}, 0},
                              {300, {6, 10}, 0},   {400, {11, 15}, 0},  {500, {16, 20}, 0},  {600, {21, 23}, 0},
                              {1000, {21, 23}, 1}, {1500, {25, 30}, 2}, {2000, {28, 30}, 3}, {2500, {28, 30}, 4}};
    // From the first tower level on there are no extra threats, whatever the bands say.
    if (level >= first_tower_level) return {};
    const Band& band = band_at(bands, level);
    // One is added because the draw leaves out its upper bound: level 200 draws from 3 to 5. The
    // last value is first true at level 315 and then at every fifteenth level.
    return {rand.range(band.catapults.low, band.catapults.high + 1), band.islands, level > 300 && level % 15 == 0};
}

}  // namespace waves
