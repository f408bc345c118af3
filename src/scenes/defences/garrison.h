#pragma once

#include "content/world/layout.h"

class Armoury;
class Defences;
class Object;

/// A point of the wall's plan, in the world.
constexpr Vec3 on_wall(Vec3 point) {
    return {layout::wall.x + point.x, layout::field_y + point.y, point.z};
}

/// The archers, cannons, turrets and beasts.
void build_garrison(Object& castle, Defences& defences, const Armoury& armoury);

/// The traps and the golems' fortifications.
void build_fortifications(Object& castle, const Armoury& armoury);
