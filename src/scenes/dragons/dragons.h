#pragma once

#include "battle/allies/dragons/dragon_rules.h"
#include "platform/widgets/artwork.h"

class Select_Dragon;
class dragon_attack;

/// The seven dragons with their controls, the evolution window and the weapon-awakening window. Comes after the
/// enemies and the town.
void build_dragons(Scene& scene);

// Its pieces.

/// How a `Dragon_element` is named and pictured.
struct DragonBreed {
    const char* name;
    const char* korean;
    const char* english;
    const Icon& icon;
};

const DragonBreed& dragon_breed(int element);
/// Null for no dragon.
const Model* dragon_model(int stage);

void build_breath_button(dragon_attack& dragon);
void build_flight_controls(Select_Dragon& selection);
void build_evolution_window(Scene& scene);
void build_weapon_awakening_window(Scene& scene);
