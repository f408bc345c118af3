/*
 * Hands out tower models by kind and grade, picking the recipe by number.
 */
#include "content/defences/towers.h"

#include "content/defences/tower_shapes.h"
#include "content/kit/gear.h"
#include "content/kit/model_set.h"

namespace models {
namespace {

using namespace kit;

// The order is the kind's number. It must match the names in `towers` below: slot 6 is the
// ballista in both lists, and a recipe moved here alone would appear under another's name.
constexpr std::array recipes{stone_tower,       fire_tower,      ice_tower,       laser_tower,  poison_tower,
                             electric_tower,    ballista_tower,  catapult_tower,  undead_tower, heal_tower,
                             stone_golem_tower, ice_golem_tower, fire_golem_tower};

const ModelSet towers{"towers/",
                      {"stone", "fire", "ice", "laser", "poison", "electric", "ballista", "catapult", "undead", "heal",
                       "stone_golem", "ice_golem", "fire_golem"},
                      top_grade,
                      [](int kind, int grade) { return recipes[kind](grade); }};

}  // namespace

const Model& tower(int kind, int grade) {
    return towers.at(kind, grade);
}

}  // namespace models
