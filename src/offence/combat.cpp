/*
 * Small helpers that fighters, buildings and shots share for dealing damage, aiming and placing
 * objects.
 */
#include "offence/combat.h"

#include "offence/enemy_build.h"
#include "offence/offence_slime.h"

// Tries the slime component first, then the building. Only a slime learns who the attacker was.
bool hurt_foe(Object& foe, float damage, Object* attacker) {
    if (auto* slime = foe.get<Offence_Slime>())
        slime->unit_damage(damage, attacker);
    else if (auto* building = foe.get<Enemy_Build>())
        building->Build_Damage(damage);
    else
        return false;
    return true;
}

// Adds half the vertical scale: a target of height scale 2 is aimed at 1 above its place.
Vec3 middle_of(const Object& target, Vec3 place) {
    return place + axis_y * (target.scale().y / 2);
}

void play_over(Object& effect, Vec3 spot) {
    effect.set_position(with_y(spot, effect.position().y));
    effect.restart();
}

void muster(Object& walker, const lane::Muster& ground) {
    Random& random = walker.scene().random;
    walker.set_position(
        {random.range(ground.x[0], ground.x[1]), walker.position().y, random.range(ground.z[0], ground.z[1])});
    walker.show();
}
