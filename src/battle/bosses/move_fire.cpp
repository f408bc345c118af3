/*
 * Moves a flame with one of two routines kept in the same handle. One heads for the wall, hitting
 * allies at intervals, and ends by striking the wall and hiding; the other patrols without end and
 * burns enemies in each running frame. Both read the markers afresh every frame, so `start_end`
 * must be filled before either starts.
 */
#include "battle/bosses/move_fire.h"

#include <ranges>

#include "battle/allies/ally_unit.h"
#include "battle/damage_source.h"
#include "battle/defences/test_wall.h"
#include "battle/enemies/enemy_unit.h"
#include "platform/scene/scene.h"

namespace {

constexpr float wall_line = 1.5f, scorch_period = 0.8f;
constexpr float burn_radius = 2, burn_share = 0.06f, turning_distance = 0.1f;
constexpr int most_burnt = 6;

}  // namespace

void Move_fire::Enemy_fire_Move(float Damage) {
    object().set_position({position().x, position().y, start_end[0]->position().z});
    start(moving_, Move_FireEnemy(Damage));
}

void Move_fire::Move_Fi(float Dmage) {
    start(moving_, Move_Fire(Dmage));
}

Routine Move_fire::Move_FireEnemy(float Damage) {
    // The second marker has to lie at z 1.5 or below; otherwise the flame would halt there and
    // this loop would not end.
    while (position().z > wall_line) {
        Time_attack += frame_time();
        object().move_towards({position().x, position().y, start_end[1]->position().z}, Speed * frame_time());
        if (Time_attack > scorch_period && frame_time() > 0) {
            hurt_allies_near(scene(), position(), Shpare, Damage);
            Time_attack = 0;
        }
        co_await next_frame();
    }
    Wall_Attack->Small_DMG(Damage * random().range(2.f, 3.f));
    hide();
}

Routine Move_fire::Move_Fire(float Damage) {
    for (;; co_await next_frame()) {
        const Vec3 goal{start_end[move_start]->position().x, position().y, position().z};
        object().move_towards(goal, Speed * frame_time());
        if (distance(position(), goal) < turning_distance) move_start = !move_start;
        if (frame_time() > 0) burn_enemies(Damage * burn_share);
    }
}

void Move_fire::burn_enemies(float damage) {
    const auto found = enemies_near(scene(), position(), burn_radius, masks::ground_enemies);
    // Takes the list from its end: of ten found, indices 9 down to 4. An inactive enemy still uses
    // up one of the six places.
    for (EnemyUnit* enemy : found | std::views::reverse | std::views::take(most_burnt))
        if (enemy->active()) enemy->Damage_unit(damage, Damage_source::fire_golem);
}
