#include <gtest/gtest.h>

#include "platform/sound/mixer.h"
#include "player/recording.h"
#include "support/played_game.h"

namespace {

float loudness(std::span<const Sample> samples) {
    double sum = 0;
    for (const Sample& sample : samples) sum += sample.left * sample.left + sample.right * sample.right;
    return float(std::sqrt(sum / double(2 * samples.size())));
}

// A late wave against every tower, two heroes and their squads: the loudest stretch of an ordinary battle, as the
// loudspeaker would play it.
TEST(BattleSound, ABusyWaveIsHeardClearlyAndNeverClips) {
    PlayedGame game(R"("Sround": 700, "Sfarminfo": [0, 2], "Sunit_population_up": [3, 0, 3, 1, 0, 0],
        "Shero_util_up": [3, 1, 3, 1, 1, 1], "Shero_damage_up": [200, 1, 200, 1, 1, 1],
        "Sunit_damage_up": [200, 1, 200, 1, 1, 1], "Stowerinfo": [1, 5, 2, 3], "Stower_damage_up": [5000000, 500, 500, 500, 500, 1, 500])");
    game.play("tap start\nwait 3");
    const Recording heard = record_sound(game, 12);

    EXPECT_LE(heard.peak(), Mixer::ceiling);
    EXPECT_GT(loudness(heard.samples), 0.05f);
    for (const char* clip : {"arrow", "death", "melee_1", "tower_fire"})
        EXPECT_TRUE(heard.one_shots.contains(clip)) << clip;
    // No second of it drops out.
    constexpr std::size_t second = sample_rate;
    for (std::size_t start = 0; start + second <= heard.samples.size(); start += second)
        EXPECT_GT(loudness(std::span(heard.samples).subspan(start, second)), 0.02f) << start / second;
}

}  // namespace
