/*
 * Picks the enemies in a sphere for area attacks, with enemies_in() settling order and number for
 * Splash::strike() and other users of for_each_enemy(), and keeps the rules for throwing, taunting
 * and leading.
 */
#include "battle/allies/area_strikes.h"

#include "battle/allies/ally_unit.h"

Found<EnemyUnit> enemies_in(Scene& scene, Vec3 centre, const Reach& reach) {
    auto found = enemies_near(scene, centre, reach.radius, reach.mask);
    // The list comes oldest first and must be turned before the cut: of 6 enemies with `most` at
    // 4, the newest 4 stay.
    if (reach.order == Reach::newest_first) std::ranges::reverse(found);
    if (std::ssize(found) > reach.most) found.resize(reach.most);
    return found;
}

int Splash::strike(Scene& scene, Vec3 centre, float damage, int source) const {
    return for_each_enemy(scene, centre, reach,
                          [&](EnemyUnit& enemy) { enemy.Damage_unit(damage * shares.of(enemy), source); });
}

EnemyUnit* any_enemy_near(Scene& scene, Vec3 centre, float radius, LayerMask mask) {
    const auto found = enemies_near(scene, centre, radius, mask);
    return found.empty() ? nullptr : scene.random.pick(found);
}

void throw_enemy(EnemyUnit& enemy, Vec3 from, float damage, float siege_damage, int source) {
    enemy.is_siege() ? enemy.Damage_unit(siege_damage, source) : enemy.fly_death(from, damage, source);
}

void taunt(EnemyUnit& enemy, AllyUnit& ally) {
    if (enemy.active() && (!enemy.is_siege() || enemy.kind() == EnemyUnit::Kind::ballista)) enemy.sel_target = &ally;
}

Vec3 ally_lead(const AllyUnit& ally, float duration) {
    const Vec3 here = ally.position();
    if (!ally.sel_target) return here;
    // The aim is levelled to the ally's own height. Speed 3 over 0.5 seconds allows a step of 1.5.
    return move_towards(here, with_y(ally.sel_target->position(), here.y), ally.unit.move_Speed * duration);
}
