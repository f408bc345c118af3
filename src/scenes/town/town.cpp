#include "scenes/town/town.h"

#include "kingdom/population/citizen_manager.h"
#include "platform/scene/scene.h"

void build_town(Scene& scene) {
    Object& town = scene.add("Town");
    auto& ledger = town.add<Citizen_Manager>();
    ledger.CityZens = town.add_child("citizens");
}
