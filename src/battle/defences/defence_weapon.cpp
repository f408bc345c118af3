/*
 * Finds enemies around the weapon's own position and through its layer mask, for aiming and
 * hitting alike. The lists run from the oldest enemy to the newest, which is what front, back and
 * the reversed walk rely on.
 */
#include "battle/defences/defence_weapon.h"

Found<EnemyUnit> DefenceWeapon::enemies_within(float radius) const {
    return enemies_near(scene(), position(), radius, layerMask);
}

bool DefenceWeapon::within(const EnemyUnit* enemy, float radius) const {
    return in_play(enemy) && distance(position(), enemy->position()) < radius;
}

EnemyUnit* DefenceWeapon::any_or_first(const Found<EnemyUnit>& found, float chance) const {
    if (found.empty()) return nullptr;
    return random().chance(chance) ? random().pick(found) : found.front();
}

EnemyUnit* DefenceWeapon::any_or_last(const Found<EnemyUnit>& found, float chance) const {
    if (found.empty()) return nullptr;
    return random().chance(chance) ? random().pick(found) : found.back();
}

void DefenceWeapon::strike(const AreaHit& hit, float damage) const {
    if (paused()) return;
    const auto found = enemies_within(hit.radius);
    // Of ten found with a limit of 4, the last four are taken. An inactive one among them still
    // uses up a place.
    for (EnemyUnit* enemy : found | std::views::reverse | std::views::take(hit.most))
        if (enemy->active()) enemy->Damage_unit(damage * hit.shares.of(*enemy), hit.source);
}

Vec3 goal_lead(const EnemyUnit& enemy, float duration) {
    // Speed 2 over 1.5 seconds leads by 3 units, but never past the goal.
    return move_towards(enemy.position(), with_y(enemy.Wall, enemy.position().y), enemy.get_Speed() * duration);
}

Vec3 body_point(const Component& unit, float height) {
    return unit.position() + axis_y * (height * unit.object().scale().y);
}
