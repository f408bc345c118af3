/*
 * Builds the summoned allies: golems, healers, the undead and the slime pet. The first three come
 * from add_fighter(), after which each builder sets the CharAlly fields that mark its kind and
 * attaches the effects it needs. The slime pet is an AllySlime, so it goes through embody() and is
 * given its bar and unit values by hand. Effects that must follow an ally are its children, and
 * the others come from SkillLooks and lie apart from it.
 */
#include "battle/allies/ally_slime.h"
#include "battle/allies/char_ally.h"
#include "battle/allies/golem_awakenings.h"
#include "battle/allies/minimi_shots.h"
#include "battle/damage_source.h"
#include "content/allies/skill_effects.h"
#include "content/allies/skill_models.h"
#include "content/allies/summons.h"
#include "content/world/layout.h"
#include "platform/animation/animator.h"
#include "platform/visuals/model_view.h"
#include "scenes/allies/ally_body.h"
#include "scenes/allies/ally_builders.h"
#include "scenes/allies/skill_looks.h"

namespace {

struct GolemKind {
    const char* name;
    Golem_element element;
    const Effect& slam;
};

/// In the order of their towers.
const GolemKind golem_kinds[]{{"stone_golem", golem_of_stone, effects::stone_slam},
                              {"ice_golem", golem_of_ice, effects::ice_slam},
                              {"fire_golem", golem_of_fire, effects::fire_slam}};

constexpr int spike_sets = 3;
constexpr Vec3 fire_aura_places[]{{0, 0, 3.2f}, {2.6f, 0, 0.6f}, {-2.6f, 0, 0.6f}};
constexpr float healer_z = 2;

// Fills Golem_Inifinit according to the element: three sets of spikes for stone, three auras for
// fire, one for ice. Golem_kind must be set before the call.
void give_awakening(CharAlly& golem, const SkillLooks& looks) {
    // Stores the pointer and hands the same object back, so that a component can be added in the
    // same expression.
    const auto keep = [&](Object& object) -> Object& { return *golem.Golem_Inifinit.emplace_back(&object); };
    switch (golem.Golem_kind) {
        case golem_of_stone:
            for (int i = 0; i < spike_sets; ++i) {
                // The spikes are loose, so they stay where they are put when the golem walks on.
                // The auras below are its children and go with it.
                Object& spikes = keep(looks.effect(effects::stone_slam, 1.5f));
                // Lowers the model by the gap between a unit's height and the field's, so that it
                // meets the ground when its object is placed at a unit's height.
                spikes.add<ModelView>(models::stone_spikes).lowered(layout::unit_y - layout::field_y);
                spikes.add<Animator>(models::stone_spikes);
                spikes.add<Stone_Golem_Gacksung>();
            }
            break;
        case golem_of_fire:
            for (const Vec3& place : fire_aura_places)
                keep(SkillLooks::effect_on(golem.object(), effects::fire_aura, place)).add<Fire_golem_gacsung>();
            break;
        case golem_of_ice: {
            Object& aura = keep(SkillLooks::effect_on(golem.object(), effects::ice_aura));
            aura.add<ModelView>(models::frost_crystals);
            aura.add<ice_Golem_gacksung>();
            break;
        }
    }
}

}  // namespace

CharAlly& add_golem(Object& parent, int tower_kind, int grade, const SkillLooks& looks) {
    // One index picks the table row, the GolemBody and the damage source, so all three must keep
    // the order of the tower kinds. tower_stone_golem + 2 gives index 2, the fire golem. A kind
    // outside those three would read past the table.
    const int index = tower_kind - tower_stone_golem;
    const GolemKind& kind = golem_kinds[index];
    // The height grows with the grade: 2.2 at grade 1 and 2.8 at grade 3.
    const AllyBody body{models::golem(models::GolemBody(index), grade), 1.9f + 0.3f * float(grade), 0.85f};
    CharAlly& golem = add_fighter(parent, kind.name, body, looks);
    golem.Giant = golem.Golem = true;
    golem.Golem_kind = kind.element;
    golem.golem_what = tower_kind;
    golem.Golem_up = grade;
    golem.what_setAttack = Damage_source::stone_golem + index;
    golem.HP_bar = &add_health_bar(golem.object(), body);
    golem.Golem_skill = &looks.effect(kind.slam);
    golem.Golem_buff = &SkillLooks::effect_on(golem.object(), effects::golem_rage);
    // Has to follow the setting of Golem_kind above, which it switches on.
    give_awakening(golem, looks);
    return golem;
}

// The caller chooses only x, so healers line up at one depth. The orb is loose and can therefore
// fly away from its healer.
CharAlly& add_healer(Object& parent, float x, const SkillLooks& looks) {
    CharAlly& healer = add_fighter(parent, "healer", {models::healer, layout::soldier_height, 0.38f}, looks);
    healer.heal_unit = true;
    healer.post = {x, layout::unit_y, healer_z};
    healer.Magic = &looks.healing_spell();
    healer.Magic->add<Mini_heal>();
    return healer;
}

// The great one is taller and slower, 2.6 against 3, but has the same name and the same damage
// source.
CharAlly& add_undead(Object& parent, bool great, const SkillLooks& looks) {
    const AllyBody body = great ? AllyBody{models::great_undead_pet, layout::middle_enemy_height, 0.6f}
                                : AllyBody{models::undead_pet, layout::soldier_height, 0.38f};
    CharAlly& undead = add_fighter(parent, "undead", body, looks);
    undead.Undead = true;
    undead.what_setAttack = Damage_source::undead_unit;
    undead.unit.move_Speed = great ? 2.6f : 3;
    return undead;
}

AllySlime& add_slime_pet(Object& parent, const SkillLooks& looks) {
    const AllyBody body{models::slime_pet, 0.8f, 0.38f};
    auto& pet = parent.add_hidden_child("slime_pet").add<AllySlime>();
    embody(pet, body, looks);
    pet.hp_bar = add_health_bar(pet.object(), body);
    // This replaces the whole Unit, and fields not named here fall back to their defaults. Set
    // single fields after this line, or they are lost.
    pet.unit = {.move_Speed = 2.6f, .Damage_Range = 1, .scale_type = Unit::small};
    return pet;
}
