/*
 * Runs the evolved dragons' area skills in two ways. A storm is a routine that calls `lash` on the
 * enemies in reach frame after frame, and the blizzard replaces only `lash`. The explosions have
 * no routine: `Start_tonado` fixes their damage and each `Attack` deals it.
 */
#include "battle/allies/dragons/dragon_skills.h"

#include "ui/frame.h"

namespace {

constexpr float storm_seconds = 8;
constexpr float storm_share_a_second = 0.3f;

struct Chill {
    float fastest_rate;
    float damage_share;
};

constexpr Chill slime_chill{0.7f, 0.8f}, siege_chill{0.8f, 0.6f}, walker_chill{0.8f, 0.7f};
constexpr float slowest_rate = 0.5f;
constexpr int chill_seconds = 4;

constexpr float weakest_explosion = 1.5f, strongest_explosion = 2;

}  // namespace

void Tornado::Start_tonado(float damage) {
    // Damage 100 begun in a frame of 0.02 seconds gives 0.6 a frame, about 240 over the storm if
    // the frame rate holds.
    DMG = frame_time() * damage * storm_share_a_second;
    times = 0;
    Sound->SkillSound(Sound_clip::tornado);
    start(storm_, Tonados());
}

Routine Tornado::Tonados() {
    while (times <= storm_seconds) {
        // A frame of no length, as in a pause, adds neither time nor damage.
        if (frame_time() > 0) {
            times += frame_time();
            for_enemies_near(*this, radius, layerMask, [this](EnemyUnit& enemy) { lash(enemy); });
        }
        co_await next_frame();
    }
    hide();
}

void Tornado::lash(EnemyUnit& enemy) {
    enemy.Damage_unit(DMG, Damage_source::dragon);
}

void Blizzard_dragon::lash(EnemyUnit& enemy) {
    const bool slime = enemy.kind() == EnemyUnit::Kind::slime;
    const Chill chill = slime ? slime_chill : enemy.is_siege() ? siege_chill : walker_chill;
    enemy.Slow(random().range(slowest_rate, chill.fastest_rate), DMG * chill.damage_share, chill_seconds,
               Damage_source::dragon);
}

void GolemandAwake::Start_tonado(float damage) {
    // Rolled once per cast, so its explosions are equally strong: damage 100 gives between 150 and
    // 200.
    Damage = damage * random().range(weakest_explosion, strongest_explosion);
    hide_all(Particle_exp);
}

void GolemandAwake::Attack() {
    for_enemies_near(*this, radius, layerMask,
                     [this](EnemyUnit& enemy) { enemy.Damage_unit(Damage, Damage_source::dragon); });
    for (Object* particle : Particle_exp) particle->restart();
    Sound->SkillSound(Sound_clip::meteor_blast);
}
