/*
 * Deals damage in three zones along an object's z axis, in every frame whose frame time is not
 * zero, from a routine that has no end of its own. `reach` has to fill `Breath_pos` before a
 * routine runs, since both kinds dereference those pointers. `Bones` is read only when the breath
 * starts, so a later change waits for the next start.
 */
#include "battle/bosses/drake_breath.h"

#include "battle/allies/char_ally.h"
#include "battle/damage_source.h"
#include "battle/defences/test_wall.h"
#include "battle/enemies/enemy_unit.h"
#include "platform/scene/scene.h"

namespace {

constexpr float bone_share = 0.003f, wall_factor = 4;
constexpr std::array<float, 3> ground_radii{2, 3, 4}, flying_radii{6, 6, 6};
constexpr float defender_share = 0.05f, defender_radius = 1.6f;

}  // namespace

void Drake_Breath::reach(std::array<float, 3> distances) {
    // Dividing by the object's z scale cancels the scaling of a child's local offset: at scale 2,
    // a distance of 6 is stored as 3.
    for (std::size_t zone = 0; zone < distances.size(); ++zone)
        Breath_pos[zone] = &object().add_child("zone", axis_z * distances[zone] / object().scale().z);
}

void Drake_Breath::Start_Breath(float Damage) {
    start(breathing_, Bones ? Bone_Breath(Damage * bone_share) : attack_Breath(Damage * defender_share));
}

/// Slime pets are spared.
Routine Drake_Breath::Bone_Breath(float DMG) {
    const auto& range = Bones_fly ? flying_radii : ground_radii;
    for (;; co_await next_frame()) {
        // DMG is a fixed amount per frame, not scaled by time, so without this check a paused game
        // would go on dealing it.
        if (frame_time() == 0) continue;
        for (std::size_t zone = 0; zone < range.size(); ++zone)
            for (auto* ally :
                 scene().physics.overlap<CharAlly>(Breath_pos[zone]->position(), range[zone], masks::allies))
                ally->Damage_unit(DMG);
        // Once per frame, outside the zone loop: a Damage of 1000 gives an ally 3 for each zone he
        // is in, and the wall 12.
        wall->Small_DMG(DMG * wall_factor);
    }
}

Routine Drake_Breath::attack_Breath(float DMG) {
    for (;; co_await next_frame()) {
        if (frame_time() == 0) continue;
        for (const Object* zone : Breath_pos)
            hurt_enemies_near(scene(), zone->position(), defender_radius, masks::all_enemies, DMG,
                              Damage_source::archer_mini);
    }
}
