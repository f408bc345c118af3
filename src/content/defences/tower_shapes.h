#pragma once

#include "content/kit/kit.h"

// The recipes behind `models::tower`.
namespace kit {

ModelBuilder stone_tower(int grade);
ModelBuilder fire_tower(int grade);
ModelBuilder ice_tower(int grade);
ModelBuilder laser_tower(int grade);
ModelBuilder poison_tower(int grade);
ModelBuilder electric_tower(int grade);
ModelBuilder undead_tower(int grade);
ModelBuilder heal_tower(int grade);
ModelBuilder stone_golem_tower(int grade);
ModelBuilder ice_golem_tower(int grade);
ModelBuilder fire_golem_tower(int grade);

ModelBuilder ballista_tower(int grade);
ModelBuilder catapult_tower(int grade);

/// Iron, then steel, then gold.
inline Colour fittings_of(int grade) {
    return grade == 1 ? palette::iron : grade == 2 ? palette::steel : palette::gold;
}

/// A heavy bolt that points along +z.
Shape ballista_bolt(Colour head);

}  // namespace kit
