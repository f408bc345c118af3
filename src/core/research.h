#pragma once

#include "core/player_state.h"

class GameManger;

struct Price {
    int gems = 0;
    Material_slot material = material_coupon;
    int pieces = 0;
};

/// Something that the kingdom sells level by level: in the tower lab, the awakening panel, the temple or the smithy.
struct Research {
    enum Line {
        tower_speed,  ///< `subject` is a `Tower_kind`, as for the next two.
        tower_skill,
        tower_power,
        awakening,  ///< `subject` is a `Castle_tower_index`.
        archer_beasts,
        troop_skill,  ///< `subject` is a `Minimi_kind`.
        equip_item,   ///< `subject` is an `Equip_item`.
    };

    Line line;
    int subject = 0;

    int level(const PlayerState& state) const;
    int top_level() const;
    bool complete(const PlayerState& state) const { return level(state) >= top_level(); }
    /// The round from which it is sold.
    int opening_round() const;
    /// Of the next level, while there is one.
    Price price(const PlayerState& state) const;

    /// Buys the next level, or refuses with the warning for what is short.
    bool buy(GameManger& game) const;
};

/// The temple's skill for a troop.
constexpr Research Mini_skill_up(int minimi_kind) {
    return {Research::troop_skill, minimi_kind};
}

/// The smithy's making of an item.
constexpr Research Item_create(int equip_item) {
    return {Research::equip_item, equip_item};
}
