/*
 * Sells upgrades one level at a time for gems and, for some, raid material. The line picks a price
 * list and the stored number that counts the levels bought, which is also the index of the next
 * price. `buy` first makes sure that a level is left and the round is reached, then that the
 * material and the gems suffice, and only then raises the level.
 */
#include "core/research.h"

#include "core/game_manger.h"
#include "ui/frame.h"

namespace {

constexpr Price speed_prices[]{{40}, {80}, {120}};
constexpr Price skill_prices[]{{60}, {120}, {180}};
constexpr Price power_prices[]{{150}};
constexpr Price awakening_prices[]{
    {20, material_crab_shell, 8},         {40, material_turtle_shell, 8}, {60, material_lich_bone, 10},
    {100, material_big_turtle_shell, 10}, {150, material_shin_bone, 12},  {200, material_head_bone, 5},
};
constexpr Price troop_skill_prices[]{{60}, {120}, {180}};
constexpr Price item_prices[]{{400, material_crab_shell, 30}, {500}, {1000}};

/// One price for each level.
std::span<const Price> prices_of(Research::Line line) {
    switch (line) {
        case Research::tower_speed: return speed_prices;
        case Research::tower_skill: return skill_prices;
        case Research::tower_power: return power_prices;
        case Research::awakening: return awakening_prices;
        // The archers stop at five levels, so the head bone price is never asked of them.
        case Research::archer_beasts: return std::span(awakening_prices).first(Rules::top_archer_awakening);
        case Research::troop_skill: return troop_skill_prices;
        case Research::equip_item: return item_prices;
    }
    return {};
}

/// The stored level of every line but the tower's power, which is stored as a factor.
auto& stored_level(const Research& research, auto& state) {
    switch (research.line) {
        case Research::tower_speed: return state.Tower_skill[research.subject];
        case Research::tower_skill: return state.Tower_skill_Active[research.subject];
        case Research::awakening: return state.Tower_Wakeup[research.subject];
        case Research::archer_beasts: return state.Minimi_Awaking[archer_awakening];
        case Research::troop_skill: return state.minimi_skill[research.subject];
        // Tower power would land here too, on an unrelated item, so callers must handle that line
        // first.
        default: return state.Newiteminfo[research.subject];
    }
}

}  // namespace

int Research::level(const PlayerState& state) const {
    return line == tower_power ? int(state.Tower_plus[subject] > 1) : stored_level(*this, state);
}

int Research::top_level() const {
    return int(prices_of(line).size());
}

int Research::opening_round() const {
    // An awakening's subject already counts the castle as 0. The three tower lines count from
    // stone and need the shift: fire, 1, reads entry 2, which is round 5.
    if (line == awakening) return Rules::towerLock[subject];
    return line < awakening ? Rules::towerLock[index_of_tower(subject)] : 0;
}

Price Research::price(const PlayerState& state) const {
    // At the top level this would index past the list, so ask `complete` first.
    return prices_of(line)[level(state)];
}

bool Research::buy(GameManger& game) const {
    if (complete(game) || game.round < opening_round()) return false;
    const Price cost = price(game);
    // This comes before `spend_gems`, which takes the gems at once: a shortage found afterwards
    // would already have cost them. Prices without material ask for 0 pieces.
    if (game.item_material[cost.material] < cost.pieces) {
        game.BGMcontrol->SoundUi(Sound_clip::window_open);
        game.OpenWaring(warning_material);
        return false;
    }
    if (!game.spend_gems(cost.gems)) return false;
    game.item_material[cost.material] -= cost.pieces;
    if (line == tower_power)
        game.Tower_plus[subject] = Rules::bonus_factor;
    else
        ++stored_level(*this, game);
    game.BGMcontrol->SoundUi(Sound_clip::upgrade);
    return true;
}
