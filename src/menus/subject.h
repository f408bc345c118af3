#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/kinds.h"
#include "platform/widgets/artwork.h"

struct PlayerState;

/// The values of `GameManger::Listpage`.
enum Upgrade_tab : int { no_tab = -1, tab_towers, tab_squads, tab_heroes, tab_weapons, tab_items, tab_materials };

constexpr bool sells_levels(int tab) {
    return tab >= tab_towers && tab <= tab_heroes;
}

constexpr bool sells_grades(int tab) {
    return sells_levels(tab) || tab == tab_weapons;
}

/// Something that the upgrade list improves: the castle, a tower kind, a squad, a hero or a weapon. It is a view of
/// the player's state that knows which arrays and rule tables are its own, so that each purchase is written once.
class Subject {
public:
    /// The slimes to be caught before a weapon's next grade is for sale.
    struct Hunt {
        Slime_record record;
        int needed;
    };

    /// For the second grade, and for the third.
    static constexpr Hunt weapon_hunts[]{{red_slimes_caught, 3333}, {king_slimes_caught, 10}};

    /// `index` is a `Castle_tower_index`, a `Minimi_kind` or an entry of `weapon_up`, as the tab has it.
    Subject(PlayerState& state, int tab, int index);

    /// Those that a tab offers at the round reached, in row order.
    static std::vector<Subject> offered(PlayerState& state, int tab);

    PlayerState& state;
    const int tab;
    const int index;

    bool is_castle() const;
    bool is_golem() const;

    /// Weapons have no level.
    int& level() const { return tables_.levels[index]; }
    std::int64_t level_price(std::int64_t level) const;
    std::int64_t level_price() const { return level_price(level()); }
    /// A little more than its levels would cost one by one.
    double bulk_price(int count) const;

    int& grade() const { return tables_.grades[index]; }
    bool at_top_grade() const;
    int grade_price() const;
    /// Null unless this is a weapon whose next grade is still locked.
    const Hunt* lock() const;

    /// Out of three. The castle's grades count half a star each after the first.
    float stars() const;
    Artwork picture() const;
    /// For `StrInfo::getHInfo`.
    int name_index() const { return tables_.first_name + index; }

    float damage() const;
    /// 0 for what cannot be hurt, and for the castle, whose health is a whole number.
    float health() const;

private:
    struct Tables {
        std::span<int> levels, grades;
        std::span<const int> gold_base, gold_rate, gem_base, gem_rate;
        int first_name = 0;
    };

    static Tables tables_of(PlayerState& state, int tab);

    Tables tables_;
};
