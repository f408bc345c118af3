/*
 * Tests the game's sounds as stored data and as heard through the mixer. The plain tests read
 * clips directly for level, packing and seamless loops. The Listening fixture plays a source in a
 * small scene and collects the mixed output through hear, one sixtieth of a second per step.
 * Because the fixture keeps its scene and mixer between calls, a test can change the source, let a
 * few steps pass and then measure.
 */
#include <gtest/gtest.h>

#include "content/sounds/sounds.h"
#include "platform/sound/audio_source.h"
#include "platform/sound/mixer.h"

namespace {

// Root mean square of the left channel alone. The span must not be empty, since the sum is divided
// by its size.
float loudness(std::span<const Sample> samples) {
    double sum = 0;
    for (const Sample& sample : samples) sum += sample.left * sample.left;
    return float(std::sqrt(sum / double(samples.size())));
}

/// A source in a scene of its own, heard through a mixer.
struct Listening : testing::Test {
    // Runs after the members below are built, so the source is already in the scene when it is
    // wired. The scene is declared before the source because the source is created from it.
    Listening() { scene.wire(); }

    // Returns only what was mixed during this call, so calling it and ignoring the result skips
    // ahead. 120 steps are two seconds.
    std::vector<Sample> hear(
        int steps, const std::function<void()>& each_step = [] {}) {
        constexpr std::size_t per_step = sample_rate / 60;
        std::vector<Sample> heard(steps * per_step);
        for (int i = 0; i < steps; ++i) {
            each_step();
            // The scene moves first, so that the mixer picks up what each_step has just started
            // and mixes it into this same slice.
            scene.step();
            mixer.listen(scene);
            mixer.mix(std::span(heard).subspan(i * per_step, per_step));
        }
        return heard;
    }

    // Asks for the packed samples first, so the clip is made before a test plays it.
    static const Sound& made(Sound_clip id) {
        sounds::clip(id).packed();
        return sounds::clip(id);
    }

    Scene scene;
    AudioSource& source = scene.add("source").add<AudioSource>();
    Mixer mixer;
};

TEST(Sounds, NoneIsSilentOrClips) {
    ASSERT_GE(Sound::all().size(), std::size_t(sound_clip_count));
    for (const Sound* sound : Sound::all()) {
        EXPECT_GT(loudness(sound->samples()), 0.01f) << sound->name();
        EXPECT_LT(peak_of(sound->samples()), 0.9f) << sound->name();
    }
}

TEST(Sounds, AreKeptToTheNearestStepAndHeldAtFullScale) {
    // Half of 32767 is 16383.5, which rounds away from zero to 16384 or -16384. Levels beyond 1
    // are held at the limit, and the negative end stops at -32767, so both sides are symmetrical.
    const std::pair<float, std::int16_t> cases[] = {{0, 0},       {0.5f, 16384}, {-0.5f, -16384}, {1, 32767},
                                                    {-1, -32767}, {1.7f, 32767}, {-3, -32767}};
    for (const auto& [level, kept] : cases) {
        const PackedSample packed = PackedSample::of({level, -level});
        EXPECT_EQ(packed.left, kept) << level;
        EXPECT_EQ(packed.right, -kept) << level;
        EXPECT_NEAR(packed.unpacked().left, std::clamp(level, -1.f, 1.f), 0.5f / PackedSample::full_scale) << level;
    }
}

TEST(Sounds, LoopsJoinWithoutAClickOrAGap) {
    for (const Sound_clip id : {Sound_clip::calm_music, Sound_clip::battle_music, Sound_clip::electric_loop}) {
        const std::vector<Sample> clip = sounds::clip(id).samples();
        const std::span<const Sample> samples(clip);
        const auto tail = samples.last(sample_rate / 20);
        float steepest = 0;
        for (std::size_t i = 1; i < tail.size(); ++i)
            steepest = std::max(steepest, std::abs(tail[i].left - tail[i - 1].left));
        // The jump from the last sample back to the first may be no larger than the steepest step
        // within the final twentieth of a second; a larger one would be heard as a click.
        EXPECT_LE(std::abs(samples.front().left - samples.back().left), steepest) << int(id);
        // Silence at both ends would pass the check above, so the 16 samples on each side of the
        // join must be audible too.
        EXPECT_GT(loudness(samples.first(16)) + loudness(samples.last(16)), 0.01f) << int(id);
    }
    EXPECT_GT(sounds::clip(Sound_clip::calm_music).seconds(), 30);
    EXPECT_GT(sounds::clip(Sound_clip::battle_music).seconds(), 30);
}

TEST_F(Listening, ACrowdIsCappedAndDoesNotClip) {
    const auto crowd = {Sound_clip::meteor_blast, Sound_clip::thunder, Sound_clip::cannon, Sound_clip::sword_fall_1};
    // Each step asks for 400 one-shots, 100 of each clip, so voices_of can only meet the limit if
    // the surplus is dropped.
    const auto heard = hear(120, [&] {
        for (int i = 0; i < 100; ++i)
            for (const Sound_clip id : crowd) source.play_one_shot(made(id));
    });
    EXPECT_EQ(mixer.voices_of(made(Sound_clip::thunder)), Mixer::voices_per_clip);
    EXPECT_GT(peak_of(heard), 0.9f);
    EXPECT_LT(peak_of(heard), 1);
}

TEST_F(Listening, ALoopRunsOnWhileMutedAndEndsWhenStopped) {
    source.clip = &made(Sound_clip::electric_loop);
    source.loop = true;
    source.play();
    hear(150);
    EXPECT_GT(loudness(hear(10)), 0.01f);

    source.mute = true;
    // Lets the change take effect before the measurement; the same pause follows stop() below.
    hear(3);
    source.play_one_shot(made(Sound_clip::cannon));
    EXPECT_EQ(peak_of(hear(10)), 0);
    EXPECT_TRUE(source.playing());

    source.mute = false;
    EXPECT_GT(loudness(hear(10)), 0.01f);
    source.stop();
    hear(3);
    EXPECT_EQ(peak_of(hear(10)), 0);
}

TEST_F(Listening, ASourceKeepsRealTimeWithoutMakingItsClip) {
    const Sound second{"second", 1, [](std::span<Sample>) {}};
    // Scene time stands still, so only real time can end the clip. 55 steps are about 0.92 seconds
    // and it still plays; 10 more make 1.08, past its length of one second.
    scene.time.scale = 0;
    source.clip = &second;
    source.play();
    hear(55);
    EXPECT_TRUE(source.playing());
    hear(10);
    EXPECT_FALSE(source.playing());
    EXPECT_FALSE(second.ready());
}

}  // namespace
