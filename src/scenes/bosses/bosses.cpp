/*
 * Adds "raid_bosses" first, because BossBuilder::add_object() looks it up by name, then hands each
 * finished boss to the Enemy_Gate, which must already exist.
 */
#include "scenes/bosses/bosses.h"

#include "battle/bosses/bone_dragon.h"
#include "battle/bosses/crab_boss.h"
#include "battle/bosses/lich_boss.h"
#include "battle/enemies/enemy_gate.h"
#include "scenes/bosses/boss_builder.h"

void build_bosses(Scene& scene) {
    scene.add("raid_bosses");
    Enemy_Gate& gate = scene.sole<Enemy_Gate>();
    gate.crab_boss = &build_crab(scene);
    gate.Toutle_boss = build_turtles(scene);
    gate.Rich_boss = &build_lich(scene);
    gate.Bone_boss = &build_bone_dragon(scene);
}
