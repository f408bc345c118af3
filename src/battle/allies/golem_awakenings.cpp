/*
 * Deals the damage of awakened golems: the stone golem's in a single burst, the others' as an
 * aura. For an aura, `Gacksung` only stores the strength, and `on_frame` calls the subclass's
 * `pulse` in each running frame once the warm-up has passed.
 */
#include "battle/allies/golem_awakenings.h"

#include "battle/allies/area_strikes.h"

namespace {

constexpr Splash spikes{{5, masks::ground_enemies}};
constexpr Splash flames{{4, masks::ground_enemies, 4}};
constexpr Reach frost{4, masks::ground_enemies, 4, Reach::oldest_first};

struct Chill {
    float speed_share;
    float least_damage, most_damage;
    int time_s;
};

// Slimes differ from the rest in two of the three sizes. With a `Damage` of 10, a middling enemy
// takes between 1 and 2 and gets 0.6 of its own speed, for 3 seconds.
Chill chill_of(const EnemyUnit& enemy) {
    constexpr Chill middling{0.6f, 0.1f, 0.2f, 3};
    if (enemy.kind() == EnemyUnit::Kind::slime) return enemy.by_size<Chill>({0.3f, 0.8f, 1, 3}, middling, middling);
    return enemy.by_size<Chill>({0.3f, 0.3f, 0.4f, 4}, middling, {0.6f, 0.05f, 0.1f, 2});
}

}  // namespace

void Stone_Golem_Gacksung::Gacksung(float DMG, int what) {
    if (scene().time.scale > 0) spikes.strike(scene(), position(), DMG, what);
}

void GolemAura::Gacksung(float DMG, int what) {
    Damage = DMG;
    what_setAttack = what;
}

void GolemAura::on_frame() {
    Time_attack += frame_time();
    // `Time_attack` is not reset, so after the warm-up only the second test keeps a paused game
    // from pulsing.
    if (Time_attack > warm_up_ && frame_time() > 0) pulse();
}

void Fire_golem_gacsung::pulse() {
    flames.strike(scene(), position(), Damage, what_setAttack);
}

void ice_Golem_gacksung::pulse() {
    for_each_enemy(scene(), position(), frost, [&](EnemyUnit& enemy) {
        // Leaves this enemy alone and goes on to the next, but the siege engine has still used one
        // of the four places.
        if (enemy.is_siege()) return;
        const Chill chill = chill_of(enemy);
        enemy.Slow(chill.speed_share * enemy.get_Speed(),
                   Damage * random().range(chill.least_damage, chill.most_damage), chill.time_s, what_setAttack);
    });
}
