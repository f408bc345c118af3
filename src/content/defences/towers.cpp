#include "content/defences/towers.h"

#include <fmt/format.h>

#include <deque>

#include "content/defences/tower_shapes.h"

namespace models {
namespace {

using namespace kit;

struct Recipe {
    const char* name;
    ModelBuilder (*build)(int grade);
};

constexpr int grades = 3;

constexpr Recipe recipes[]{{"stone", stone_tower},
                           {"fire", fire_tower},
                           {"ice", ice_tower},
                           {"laser", laser_tower},
                           {"poison", poison_tower},
                           {"electric", electric_tower},
                           {"ballista", ballista_tower},
                           {"catapult", catapult_tower},
                           {"undead", undead_tower},
                           {"heal", heal_tower},
                           {"stone_golem", stone_golem_tower},
                           {"ice_golem", ice_golem_tower},
                           {"fire_golem", fire_golem_tower}};

struct AllTowers : std::deque<Model> {
    AllTowers() {
        for (const Recipe& recipe : recipes)
            for (int grade = 1; grade <= grades; ++grade)
                emplace_back(fmt::format("towers/{}_{}", recipe.name, grade), [=] { return recipe.build(grade); });
    }
};

const AllTowers all_towers;

}  // namespace

const Model& tower(int kind, int grade) {
    return all_towers[kind * grades + std::clamp(grade, 1, grades) - 1];
}

}  // namespace models
