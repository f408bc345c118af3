/*
 * Holds what allied units share: the count of enemies drawn onto them, the walk, the exit from the
 * field and the lookup of allies in a sphere. engage() and challenge_shooter() fill enemys from
 * select_target(), and turn_tar() counts it down as those enemies fall.
 */
#include "battle/allies/ally_unit.h"

#include "battle/enemies/enemy_unit.h"

namespace {

constexpr int bow_weapon = 3, staff_weapon = 4;
constexpr float puff_time = 1;

}  // namespace

void AllyUnit::turn_tar(Object* tar) {
    // With 3 drawn, a handover leaves 2; null means that the group is gone and sets 0.
    enemys = tar ? std::max(enemys - 1, 0) : 0;
    sel_target = tar;
}

EnemyUnit* AllyUnit::foe() const {
    return in_play(sel_target) ? sel_target->get<EnemyUnit>() : nullptr;
}

void AllyUnit::step_towards(Vec3 point, float speed) {
    unit.move_Speed = speed;
    object().move_towards(with_y(point, position().y), speed * frame_time());
}

void AllyUnit::engage() {
    EnemyUnit* enemy = foe();
    // A foot enemy whose own target is still in play is left alone, while a siege engine is drawn
    // whatever it aims at.
    if (enemy && enemys == 0 && (enemy->is_siege() || !in_play(enemy->sel_target)))
        enemys = enemy->select_target(Agro, *this);
}

void AllyUnit::challenge_shooter() {
    EnemyUnit* enemy = foe();
    if (!enemy || enemy->kind() != EnemyUnit::Kind::walker) return;
    if (const int weapon = enemy->get_weapontype(); weapon == bow_weapon || weapon == staff_weapon)
        enemys = enemy->select_target(Agro, *this);
}

void AllyUnit::vanish() {
    // Several paths can report the same death; only the first one plays the puff.
    if (!shown()) return;
    hide();
    if (!particle_Death) return;
    particle_Death->set_position(position()).restart();
    after(puff_time, [this] { Death_particle(); });
}

Found<AllyUnit> allies_near(Scene& scene, Vec3 centre, float radius, LayerMask mask) {
    return scene.physics.overlap<AllyUnit>(centre, radius, mask);
}

AllyUnit* any_ally_near(Scene& scene, Vec3 centre, float radius, LayerMask mask) {
    const auto allies = allies_near(scene, centre, radius, mask);
    return allies.empty() ? nullptr : scene.random.pick(allies);
}

void hurt_allies_near(Scene& scene, Vec3 centre, float radius, float damage, LayerMask mask) {
    for (AllyUnit* ally : allies_near(scene, centre, radius, mask)) ally->Damage_unit(damage);
}
