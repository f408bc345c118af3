/*
 * Dresses the allied figures to match the player's upgrades, gathers them into one list and moves
 * control from hero to hero. Hero and squads are indexed by troop, and Hero may hold null entries.
 */
#include "battle/allies/troops.h"

#include "battle/allies/char_ally.h"
#include "content/allies/troops.h"
#include "core/player_state.h"
#include "kingdom/population/riders.h"
#include "platform/animation/animator.h"
#include "platform/visuals/model_view.h"

namespace {

void wear(Object& figure, const Model& model) {
    figure.need<Animator>().set_model(model);
    // Keeps the model's address, so the model must live as long as the figure shows it.
    figure.need<ModelView>().model = &model;
}

}  // namespace

void Troops::dress(const PlayerState& state) const {
    for (const int troop : field_troops) {
        const CharAlly& hero = *Hero[troop];
        const int grade = state.hero_util_up[troop], weapon_grade = state.weapon_up[troop];
        wear(hero.object(), models::hero(troop, grade));
        if (hero.horse) wear(hero.horse->object(), models::hero_mount(grade));
        models::equip(hero.object().need<ModelView>(), troop, weapon_grade);
        // A squad's weapons go by the same grade as its hero's, but its models stay as they are.
        for (const CharAlly* minimi : squads[troop])
            models::equip(minimi->object().need<ModelView>(), troop, weapon_grade);
    }
}

std::vector<CharAlly*> Troops::raid_party() const {
    std::vector<CharAlly*> party;
    for (const int troop : field_troops) {
        party.push_back(Hero[troop]);
        party.insert(party.end(), squads[troop].begin(), squads[troop].end());
    }
    party.insert(party.end(), golems.begin(), golems.end());
    return party;
}

void Troops::follow_next_hero() {
    const auto followed = std::ranges::find_if(Hero, [](const CharAlly* hero) { return hero && hero->Joystic; });
    // Searches only onwards from the followed hero, or from the front if there is none. With
    // heroes in play at 1 and 4, control goes from 1 to 4; at 4 nobody comes later, so the
    // fallback below chooses 4 again.
    const auto next = std::find_if(followed == Hero.end() ? Hero.begin() : followed + 1, Hero.end(),
                                   [](const CharAlly* hero) { return in_play(hero); });
    if (const auto chosen = next != Hero.end() ? next : followed; chosen != Hero.end()) (*chosen)->joystic_set();
}
