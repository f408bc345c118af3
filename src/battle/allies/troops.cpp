#include "battle/allies/troops.h"

#include "battle/allies/char_ally.h"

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
    const auto next = std::find_if(followed == Hero.end() ? Hero.begin() : followed + 1, Hero.end(),
                                   [](const CharAlly* hero) { return in_play(hero); });
    if (const auto chosen = next != Hero.end() ? next : followed; chosen != Hero.end()) (*chosen)->joystic_set();
}
