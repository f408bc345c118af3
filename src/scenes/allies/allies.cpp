/*
 * Fills the battlefield's ally side ahead of play: squads with their heroes, golems, healers, pets
 * and the heroes' field skills. The units are created once and registered with whoever fields
 * them, such as `Troops`, the towers and the enemy gate. Those towers and the gate must exist
 * beforehand, since they are looked up here.
 */
#include "scenes/allies/allies.h"

#include "battle/allies/char_ally.h"
#include "battle/allies/field_skills.h"
#include "battle/allies/troops.h"
#include "battle/defences/electric.h"
#include "battle/defences/fortifications.h"
#include "battle/defences/heal_beam.h"
#include "battle/defences/set_upgread.h"
#include "battle/defences/tower_skil.h"
#include "battle/enemies/enemy_gate.h"
#include "content/allies/skill_effects.h"
#include "content/world/layout.h"
#include "scenes/allies/ally_builders.h"
#include "scenes/allies/hero_buttons.h"
#include "scenes/allies/skill_looks.h"
#include "scenes/defences/armoury.h"

namespace {

/// From the gate outwards, as they come in pairs.
constexpr float healer_x[]{10.5f, 13.5f, 7.5f, 16.5f, 4.5f, 19.5f};
constexpr int slime_pets = 24, undead_pets = 16, great_undead_pets = 10;
constexpr float great_meteor_size = 3.2f;
constexpr int thunders = 5;

void build_troops(Troops& troops, const SkillLooks& looks) {
    for (const int troop : field_troops) {
        Object& squad = troops.object().add_child("squad");
        // The `auto&` return type keeps the reference; a plain lambda would return a copy of the
        // unit.
        troops.squads[troop] = several(
            Troops::squad_strength, [&]() -> auto& { return add_minimi(squad, troop, looks); });
        troops.Hero[troop] = &add_hero(troops.object(), troop, squad, looks);
    }
}

/// Each kind has a tower of every grade, and then the lesser one that stands as a second copy.
void build_golems(Troops& troops, const SkillLooks& looks) {
    for (const int kind : {tower_stone_golem, tower_ice_golem, tower_fire_golem}) {
        for (int index = 0; setUpgread * tower : troops.scene().sole<Tower_skil>().towers[kind]) {
            // The grade cycles from 1 to `top_grade` and starts again for each kind. With a top
            // grade of 3, four towers would get 1, 2, 3 and 1, so the towers must be listed in
            // that order.
            CharAlly& golem = add_golem(troops.object(), kind, index++ % Rules::top_grade + 1, looks);
            tower->golems.push_back(&golem);
            troops.golems.push_back(&golem);
        }
    }
}

/// The same six answer to the first beam of whichever heal tower stands.
void build_healers(Troops& troops, const SkillLooks& looks) {
    // The list is filled before it is handed on, so each holder gets all six. Every heal tower
    // needs at least one slot object, and the first must carry `LowPolyHear`.
    for (const float x : healer_x) troops.healers.push_back(&add_healer(troops.object(), x, looks));
    troops.scene().sole<Fortifications>().Heal_unit = troops.healers;
    for (const setUpgread* tower : troops.scene().sole<Tower_skil>().towers[tower_heal])
        tower->slot_objects.front()->object().need<LowPolyHear>().Heal_unit = troops.healers;
}

void build_pets(Object& parent, const SkillLooks& looks) {
    Object& slimes = parent.add_child("slime_pets");
    Object& undead = parent.add_child("undead_pets");
    Object& great_undead = parent.add_child("great_undead_pets");
    for (int i = 0; i < slime_pets; ++i) add_slime_pet(slimes, looks);
    for (int i = 0; i < undead_pets; ++i) add_undead(undead, false, looks);
    for (int i = 0; i < great_undead_pets; ++i) add_undead(great_undead, true, looks);
    // The gate gets the three parents, not single pets, and their order here tells the kinds
    // apart.
    parent.scene().sole<Enemy_Gate>().My_pet = {&slimes, &undead, &great_undead};
}

void build_field_skills(Object& shots, const SkillLooks& looks) {
    Object& holder = shots.add_child("great_meteor", layout::field.centre);
    auto& meteor = looks.burning_rock(holder, great_meteor_size).add<Skill_Meteor>();
    meteor.Meteo_shot = looks.effect(effects::meteor_blast, great_meteor_size);
    holder.add<Skill_Meteo>().Meteo = meteor;

    auto& storm = shots.add_hidden_child("thunder_storm", layout::field.centre).add<Skill_Thunder>();
    for (int i = 0; i < thunders; ++i) {
        auto& thunder = SkillLooks::effect_on(storm.object(), effects::bullet_lightning, {}, 1.5f).add<Thunder>();
        thunder.object().need<EffectView>().on_demand();
        // Spreads the clouds evenly about the centre: with five, i - 2 runs from -2 to 2 and gives
        // z offsets of -8, -4, 0, 4 and 8.
        Object& cloud = storm.object().add_hidden_child("chain", {0, 8, 4 * float(i - thunders / 2)});
        thunder.Chain = Armoury(shots).electric_bolt(cloud, false);
        storm.Thunder.push_back(&thunder);
    }
}

}  // namespace

void build_allies(Scene& scene) {
    Object& allies = scene.add("Allies");
    auto& troops = allies.add<Troops>();
    Object& shots = allies.add_child("shots");
    // Lives until this function returns, so the builders must not keep a reference to it.
    const SkillLooks looks(shots);
    build_troops(troops, looks);
    build_golems(troops, looks);
    build_healers(troops, looks);
    build_pets(allies, looks);
    build_field_skills(shots, looks);
    // Comes last, because it dereferences the heroes that `build_troops` stored.
    build_hero_buttons(troops);
}
