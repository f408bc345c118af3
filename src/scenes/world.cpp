/*
 * Builds the fixed scenery as a tree under one root: sky, land, two waters and the enemy's
 * gatehouse with its effects.
 */
#include "scenes/world.h"

#include "content/effects/common.h"
#include "content/world/layout.h"
#include "content/world/scenery.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/model_view.h"
#include "platform/visuals/sky.h"
#include "platform/visuals/water.h"

namespace {

constexpr Vec2 sea_size{900, 900};

void build_enemy_gate(Object& area) {
    Object& gate = area.add_child("gatehouse", layout::enemy_gatehouse);
    gate.add<ModelView>(models::enemy_gatehouse);
    // The portal and the braziers are placed relative to the gatehouse, so they move and hide with
    // it.
    gate.add_child("portal", {0, 0.8f, -0.5f}).add<EffectView>(effects::dark).scaled(2);
    for (const Vec3& brazier : models::gatehouse_braziers)
        gate.add_child("brazier", brazier).add<EffectView>(effects::fire);
}

}  // namespace

void build_world(Scene& scene) {
    Object& world = scene.add("World");
    world.add<Sky>(Atmosphere{.fog_start = 55, .fog_end = 430});

    // Made before the sea and the lake, since both take a pointer to it.
    Object& land = world.add_child("Land");
    land.add<ModelView>(models::landscape);
    world.add_child("Sea", {0, layout::sea_y, 0}).add<Water>(sea_size, &land);
    world.add_child("Lake", layout::lake.centre).add<Water>(layout::lake.size, &land).shallows_width = 2.5f;

    Object& area = world.add_child("Area");
    area.add_child("litter").add<ModelView>(models::battle_litter);
    build_enemy_gate(area);
}
