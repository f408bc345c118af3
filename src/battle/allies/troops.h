#pragma once

#include <array>
#include <vector>

#include "core/rules.h"
#include "platform/scene/component.h"

class CharAlly;
struct PlayerState;

/// The roll of the player's field army, on the field or not. The archers, who keep to the wall, have no entries.
class Troops : public Component {
public:
    static constexpr int squad_strength = 9;

    /// The heroes, the squads and the golems: those who fight as a raid party and follow its orders.
    std::vector<CharAlly*> raid_party() const;
    /// Gives every hero the body and the mount of his grade, and every troop the weapon of its own.
    void dress(const PlayerState& state) const;
    /// Moves the camera on to the next hero on the field, and from the last one back to the battle view.
    void follow_next_hero();

    ByMinimi<CharAlly*> Hero{};
    ByMinimi<std::vector<CharAlly*>> squads;
    std::vector<CharAlly*> golems;
    std::vector<CharAlly*> healers;
};
