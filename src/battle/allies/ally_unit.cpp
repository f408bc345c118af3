#include "battle/allies/ally_unit.h"

void AllyUnit::turn_tar(Object* tar) {
    enemys = tar ? std::max(enemys - 1, 0) : 0;
    sel_target = tar;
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
