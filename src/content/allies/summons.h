#pragma once

#include "platform/animation/model.h"

// The allies that towers call up. All have their feet on y 0 and face +z, and their clips follow the bools "Run",
// "Attack" and "Death" and the float "Attack_speed".
namespace models {

/// In the order of the golem towers.
enum class GolemBody { stone, ice, fire };

/// 2.2 to 2.8 tall by grade (1 to 3). Its slam fires "Golem_Attack", and the end of its fall "Golem_Death".
const Model& golem(GolemBody body, int grade);

/// Fires "set_Magic"; the spell starts from the bone "muzzle".
extern const Model healer;

/// Fire "set_Attack".
extern const Model undead_pet;
extern const Model great_undead_pet;

/// Unlike the others it faces -z, and its clips are played by name: "Org_Slime_Idle", "Org_Slime_Walk" and
/// "Org_Slime_Damage", the bite, which fires "set_Attack".
extern const Model slime_pet;

}  // namespace models
