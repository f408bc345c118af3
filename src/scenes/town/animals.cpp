#include "content/town/folk.h"
#include "content/town/sites.h"
#include "kingdom/population/citizen_manager.h"
#include "kingdom/population/livestock.h"
#include "scenes/town/town.h"

using namespace layout;

namespace {

constexpr int food_spots = 6, water_spots = 3;
constexpr int duck_count = 4;

/// A row of places before a trough, `reach` to the south of it.
Waypoints places_at(Vec3 trough, float width, int count, float reach) {
    Waypoints places;
    for (int index = 0; index < count; ++index)
        places.push_back(trough + Vec3{width * ((index + 0.5f) / count - 0.5f), 0, -reach});
    return places;
}

/// `reach` is about half the animal's length, which keeps its nose out of fences and troughs.
template <class Kind>
Kind& add_animal(Object& town, const Model& model, const Plot& pen, float reach, int index) {
    const Vec3 place = pen.at(pen.size.x * 0.25f * kit::noise(index, 1), pen.size.y * 0.2f * kit::noise(index, 2));
    auto& animal = add_hidden_figure(town, model.name(), model, place).set_yaw(150 + 40.f * index).template add<Kind>();
    animal.around = {pen.low_corner() + Vec3{reach, 0, reach}, pen.high_corner() - Vec3{reach, 0, reach + 0.5f}};
    animal.Fodds = places_at(spots::food_trough(pen), pen.size.x * 0.42f, food_spots, reach);
    animal.water = places_at(spots::water_trough(pen), pen.size.x * 0.24f, water_spots, reach);
    return animal;
}

/// The paths leave the pasture between its two troughs, and climb the trail to the village and the lake.
Object& add_cow(Object& town, int index) {
    auto& cow = add_animal<CowScript>(town, models::ranch_cow, cow_pasture, 0.9f, index);
    std::swap(cow.Fodds[1], cow.Fodds.back());
    cow.rest = {cow_pasture.at(-2 + index * 0.6f, -2 + index * 0.9f), cow_pasture.at(2 - index * 0.7f, -2.2f + index)};
    const Vec3 gap = cow_pasture.at(0.6f, 3), foot = mountain_trail[4], top = mountain_trail[5];
    // Side by side at the top of the climb: one further on would leave the climb above the village's ground.
    cow.food_3 = {gap, foot, top + Vec3{-0.9f + 0.3f * index, 0, 0}};
    cow.food_4 = {gap, foot, top + Vec3{0.9f - 0.3f * index, 0, 0}};
    cow.water_3 = {gap, foot, top, mountain_trail[7], mountain_trail[8], lake.at(-5.2f, index * 0.8f, 0.3f)};
    return cow.object();
}

/// Two on each side of the bridge.
void add_duck(Object& town, int index) {
    const Plot water{pond.at(index % 2 ? 2.3f : -2.3f, 0, 0.03f), {3, 2.6f}};
    auto& duck = add_animal<DuckScript>(town, models::duck, water, 0.3f, index);
    duck.show();
}

}  // namespace

void build_animals(Citizen_Manager& ledger) {
    Object& animals = ledger.object().add_child("animals");
    for (int index = 0; index < Citizen_Manager::town_caps[town_pigs]; ++index)
        ledger.Pig.push_back(&add_animal<PigScript>(animals, models::farm_pig, pig_pen, 0.65f, index).object());
    for (int index = 0; index < Citizen_Manager::town_caps[town_chicks]; ++index)
        ledger.Chick.push_back(&add_animal<RabbitScript>(animals, models::chick, chicken_run, 0.4f, index).object());
    for (int index = 0; index < duck_count; ++index) add_duck(animals, index);

    for (int index = 0; index < Citizen_Manager::ranch_caps[ranch_cows]; ++index)
        ledger.Cow.push_back(&add_cow(animals, index));
    for (int index = 0; index < Citizen_Manager::ranch_caps[ranch_gosts]; ++index) {
        auto& goat = add_animal<RabbitScript>(animals, models::ranch_goat, paddock, 0.6f, index);
        goat.around[0].z = paddock.centre.z;  // the horses stand along the south fence
        ledger.Gost.push_back(&goat.object());
    }
    for (int index = 0; index < Citizen_Manager::ranch_caps[ranch_horses]; ++index) {
        Object& horse = add_hidden_figure(animals, "horse", models::ranch_horse, paddock.at(2.2f * (index - 1), -1.1f));
        horse.set_yaw(index % 2 ? 245 : 115).add<HorseScript>();
        ledger.Horse.push_back(&horse);
    }
}
