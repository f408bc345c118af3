#pragma once

#include "battle/defences/defence_weapon.h"

/// Whom an area attack takes: of the enemies in a sphere, up to `most`, by when they came onto the field.
struct Reach {
    enum Order { newest_first, oldest_first };

    float radius;
    LayerMask mask = masks::all_enemies;
    int most = INT_MAX;
    Order order = newest_first;
};

Found<EnemyUnit> enemies_in(Scene& scene, Vec3 centre, const Reach& reach);

/// Calls `hit` with each of them that is still on the field when its turn comes, and counts the calls.
int for_each_enemy(Scene& scene, Vec3 centre, const Reach& reach, const auto& hit) {
    int count = 0;
    for (EnemyUnit* enemy : enemies_in(scene, centre, reach)) {
        if (!enemy->active()) continue;
        hit(*enemy);
        ++count;
    }
    return count;
}

/// An area attack that only hurts.
struct Splash {
    Reach reach;
    ClassShares shares{};

    /// Gives the number of enemies struck.
    int strike(Scene& scene, Vec3 centre, float damage, int source) const;
};

/// One of the enemies within `radius` at random, or null.
EnemyUnit* any_enemy_near(Scene& scene, Vec3 centre, float radius, LayerMask mask);

/// Throws a walker or a slime away from a point. A siege engine is too heavy, and takes `siege_damage` where it stands.
void throw_enemy(EnemyUnit& enemy, Vec3 from, float damage, float siege_damage, int source);

/// Turns a survivor on an ally. Catapults and rams have eyes only for the wall.
void taunt(EnemyUnit& enemy, AllyUnit& ally);

/// Where an ally will be after `duration` if it keeps walking at its target.
Vec3 ally_lead(const AllyUnit& ally, float duration);
