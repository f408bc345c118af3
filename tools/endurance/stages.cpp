/*
 * Makes up a random save for a stage of the game. The stage selects a row of limits, within which
 * the round, riches, upgrades and slots are drawn without regard to each other. A pass through the
 * record writer and reader then turns the result into a state that a save can hold.
 */
#include "endurance/stages.h"

#include "core/save_record.h"

namespace {

struct Progress {
    int first_round, last_round;
    float owned;  ///< The chance of having each upgrade that is not a level.
    int most_gems;
    int most_materials;
};

// Indexed by the value of Stage, so the rows must keep the order of the enum. The empty first row
// stands for new_game, which returns before the table is read.
constexpr Progress progress_at[]{
    {}, {5, 40, 0.1f, 800, 5}, {40, 300, 0.5f, 5000, 200}, {300, 1600, 0.9f, 90'000, 5000}};

void own_upgrades(PlayerState& state, float owned, Random& chance) {
    const auto raise = [&](auto& levels, int top) {
        // About half of the upgrades owned go straight to the top, and std::max keeps a level from
        // being lowered.
        for (int& level : levels)
            if (chance.chance(owned)) level = std::max(level, chance.one_in(2) ? top : chance.range(1, top + 1));
    };
    raise(state.tower_util_up, Rules::top_castle_grade);
    raise(state.unit_population_up, Rules::top_grade);
    raise(state.hero_util_up, Rules::top_grade);
    raise(state.weapon_up, Rules::top_grade);
    raise(state.Tower_skill, Rules::top_skill_level);
    raise(state.Tower_skill_Active, Rules::top_skill_level);
    raise(state.Tower_Wakeup, Rules::top_wakeup_level);
    raise(state.minimi_skill, Rules::top_skill_level);
    raise(state.minimi_skill2, Rules::top_training_level);
    raise(state.Minimi_Awaking, Rules::top_archer_awakening);
    raise(state.Awake_Weapon, Rules::top_weapon_awakening);
    raise(state.Newiteminfo, Rules::top_cup_level);
    raise(state.Town_int, Rules::town_caps[town_citizens]);
    raise(state.Mock_num, stage_shadow);
    raise(state.ship_num, Rules::ship_caps[ship_fishing]);
    raise(state.pick_up, 1);
    raise(state.Island_, 1);
    raise(state.Island_tower, 4);
    raise(state.Island_tower_up, 100);

    // The mountain and the coast are each developed in order.
    const auto develop = [&](auto& projects) {
        // Stops at the first failed draw, so no project is developed without those before it. The
        // square root softens this: with owned at 0.1 each step has a chance of about 0.32.
        for (std::size_t i = 0; i < projects.size() && chance.chance(std::sqrt(owned)); ++i) projects[i] = 1;
    };
    develop(state.Forest_devel);
    develop(state.Sea_devel);
}

void fill_slots(PlayerState& state, Random& chance) {
    for (int& tower : state.towerinfo) tower = chance.range(empty_slot, tower_kind_count);
    for (int& troop : state.farminfo) troop = chance.pick(field_troops);
    state.bonus_farminfo = chance.pick(field_troops);
    for (int& item : state.select_item) item = chance.range(empty_slot, slotted_item_count);
}

}  // namespace

PlayerState state_at(Stage stage, Random& chance) {
    PlayerState state;
    if (stage == Stage::new_game) return state;
    const Progress& progress = progress_at[int(stage)];
    state.TutoSkip = true;
    state.round = chance.range(progress.first_round, progress.last_round);
    state.Offence_round = chance.range(1, 6);

    // The exponent lies between 1 and 2, so round 100 gives a level between 100 and 10,000, shared
    // by the three arrays.
    const int level = int(std::pow(float(state.round), chance.range(1.f, 2.f)));
    state.tower_damage_up.fill(level);
    state.unit_damage_up.fill(level);
    state.hero_damage_up.fill(level);
    // Computed in double, as 1600 cubed is already about 4.1 billion, too much for a 32-bit int.
    state.gold = std::pow(double(state.round), 3) * chance.range(1, 200);
    state.gem = chance.range(0, progress.most_gems);
    for (int& material : state.item_material) material = chance.range(0, progress.most_materials);

    own_upgrades(state, progress.owned, chance);
    fill_slots(state, chance);
    // The reader cuts each count to its cap, and empties the slots that hold what is not owned.
    return read_record(write_record(state)).value();
}
