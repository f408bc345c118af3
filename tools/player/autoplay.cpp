/*
 * Drives the game through taps and drags while reading its state directly to decide what to do.
 * play_until repeats one cycle: clear notices, claim awards, buy grades, fill slots, buy levels,
 * choose a raid or a wave, fight it and record the result. The outcome of a fight feeds the next
 * choice through the losing run, the retry round of each boss and the health that the boss had
 * left. Each shopping step opens its own window and closes it again, for the next one starts from
 * the main screen.
 */
#include "player/autoplay.h"

#include <fmt/format.h>

#include <ostream>

#include "battle/bosses/bone_dragon.h"
#include "battle/bosses/crab_boss.h"
#include "battle/bosses/lich_boss.h"
#include "battle/bosses/turtle_boss.h"
#include "battle/enemies/enemy_gate.h"
#include "core/achievements.h"
#include "core/game_manger.h"
#include "core/raids.h"
#include "menus/subject.h"
#include "player/player.h"

namespace {

/// The upgrade window's tabs, by `Upgrade_tab`.
constexpr const char* upgrade_tabs[]{"tabs/towers", "tabs/squads", "tabs/heroes", "tabs/weapons"};
// Difficulties count from 1, so the look-up subtracts one; the bosses below count from 0.
constexpr const char* difficulty_names[]{"easy", "normal", "hard", "very hard"};
constexpr const char* boss_names[]{"crab", "turtles", "lich", "bone dragon"};

/// Purchases in one visit to the upgrade window, so that a fortune is not spent a level at a time for ever.
constexpr int most_purchases = 300;
/// The castle's levels are weighed at this share of their price, for its wall is what loses a round.
constexpr double castle_price_weight = 0.5;
/// The waves to wait after a lost raid before its boss is taken on again, by the share of health that the boss had
/// left: one that was hardly scratched waits until the player has grown a good deal.
constexpr struct {
    // The upper limit of the row. Rows must stay in rising order, as note_raid takes the first
    // that fits, and the last must stay at 1 so that a full share still finds one.
    double health_left;
    int waves;
} retry_waits[]{{0.5, 5}, {0.9, 10}, {1, 20}};
/// A round that lasts longer than this, in game seconds, is stuck.
constexpr float longest_round = 1200;

// Says whether spending on the subject helps in battle: the castle, towers that the player has,
// hired squads, and the heroes and weapons that share an index with a hired squad. The bound on
// the index is tested first because it guards the array.
bool fights(const Subject& subject) {
    const PlayerState& state = subject.state;
    switch (subject.tab) {
        case tab_towers: return subject.is_castle() || state.has_tower(kind_of_tower(subject.index));
        case tab_squads: return state.unit_population_up[subject.index] > 0;
        case tab_heroes:
        case tab_weapons: return subject.index < minimi_kind_count && state.unit_population_up[subject.index] > 0;
        default: return false;
    }
}

bool placed_squad(const PlayerState& state, int minimi_kind) {
    return std::ranges::find(state.farminfo, minimi_kind) != state.farminfo.end() ||
           state.bonus_farminfo == minimi_kind;
}

// 3725 seconds read as 1:02:05; fractions are dropped.
std::string clock_time(double seconds) {
    const auto whole = std::int64_t(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace

GameManger& Autoplay::game() const {
    return player_.state();
}

void Autoplay::tap_if_shown(const char* target) {
    if (player_.can_tap(target)) player_.tap(target);
}

// A notice may cover the close button, so it goes first. A window that is already shut is no
// error, unlike in open(), which taps without asking.
void Autoplay::close(const char* target) {
    player_.dismiss();
    tap_if_shown(target);
}

void Autoplay::open(const char* target) {
    player_.dismiss();  // A new day's attendance panel may have come up meanwhile.
    player_.tap(target);
}

PlayRecord Autoplay::play_until(int round, double most_seconds) {
    const double start = player_.seconds_played();
    // The time is checked only between rounds, so the last round may run past the limit.
    while (game().round < round && player_.seconds_played() - start < most_seconds) {
        player_.dismiss();
        leave_the_tutorial();
        claim_rewards();
        buy_grades();
        fill_slots();
        buy_levels();

        const int raid = raid_to_try();
        const double round_start = player_.seconds_played();
        bool won = false;
        // A stalled round ends the whole run, and is counted neither as fought nor as lost.
        if (!fight(raid, won)) {
            record_.stalled = true;
            log_ << fmt::format("round {} did not end within {} s\n", game().round, longest_round);
            break;
        }
        ++record_.rounds;
        // Comes after the fight, because the wait counts from the round that the game has now
        // reached.
        if (raid != normal_wave) note_raid(raid, won);
        if (won) {
            losing_run_ = 0;
            record_.raids_won += raid != normal_wave;
        } else {
            ++record_.lost;
            // A lost raid lengthens the run too, so the next round is a normal wave and a win
            // there clears the way to the bosses again.
            record_.longest_losing_run = std::max(record_.longest_losing_run, ++losing_run_);
        }
        write_line(raid, won, player_.seconds_played() - round_start);
    }
    record_.seconds = player_.seconds_played() - start;
    log_ << fmt::format("played {} rounds in {}: lost {} ({:.0f} %), at most {} in a row, {} raids won\n",
                        record_.rounds, clock_time(record_.seconds), record_.lost,
                        record_.rounds ? 100.0 * record_.lost / record_.rounds : 0.0, record_.longest_losing_run,
                        record_.raids_won);
    return record_;
}

void Autoplay::leave_the_tutorial() {
    if (game().in_tutorial()) tap_if_shown("skip");
    player_.dismiss();
}

void Autoplay::buy_grades() {
    open("menus/upgrade");
    // The castle's grades come first, for each brings a second tower onto the wall; then hiring a squad; then the
    // cheapest grade of what fights.
    const auto rank = [](const Subject& subject) {
        // The pair compares the kind first and the price second, so a castle grade for 50 gems
        // goes before a squad for 10.
        const int kind = subject.is_castle() ? 0 : subject.tab == tab_squads && subject.grade() == 0 ? 1 : 2;
        return std::pair(kind, subject.grade_price());
    };
    for (int purchase = 0; purchase < most_purchases; ++purchase) {
        std::optional<Subject> best;
        for (const int tab : {tab_towers, tab_squads, tab_heroes, tab_weapons})
            for (const Subject& subject : Subject::offered(game(), tab)) {
                // fights() is false for a squad that is not hired yet, so hiring has to be let in
                // separately.
                const bool hiring = tab == tab_squads && subject.grade() == 0;
                if (subject.at_top_grade() || subject.lock() || !(hiring || fights(subject))) continue;
                if (!best || rank(subject) < rank(*best)) best.emplace(subject);
            }
        // When the best choice is too dear, nothing cheaper is bought instead. With 30 gems and a
        // castle grade at 50, the gems are saved even if another grade costs 20.
        if (!best || best->grade_price() > game().gem) break;

        // The buttons are named by index alone, so the right tab must be showing before the tap.
        if (best->tab != game().Listpage) player_.tap(upgrade_tabs[best->tab]);
        const int gems = game().gem;
        player_.tap(fmt::format("grade_{}", best->index));
        player_.dismiss();
        // If the gems did not go down, the purchase did not go through, and trying again would
        // only repeat the same tap.
        if (game().gem >= gems) break;
    }
    close("upgrades/frame/close");
}

void Autoplay::claim_rewards() {
    // Spares opening the window on rounds that have nothing to claim.
    if (!has_achievement_to_claim(game())) return;
    open("open_achievements");
    for (int slot = 0; slot < upjoock_count; ++slot)
        if (can_claim_achievement(game(), slot)) player_.tap(fmt::format("goal_{}/claim", slot));
    close("achievements/frame/close");
}

void Autoplay::buy_levels() {
    open("menus/upgrade");
    for (int purchase = 0; purchase < most_purchases; ++purchase) {
        std::optional<Subject> cheapest;
        const auto cost = [](const Subject& subject) {
            // A castle level at 900 counts as 450 and goes before a tower level at 500. The weight
            // affects the order alone: the check against the gold uses the full price, so with 600
            // gold neither is bought.
            return double(subject.level_price()) * (subject.is_castle() ? castle_price_weight : 1.0);
        };
        for (const int tab : {tab_towers, tab_squads, tab_heroes})
            for (const Subject& subject : Subject::offered(game(), tab))
                if (fights(subject) && (!cheapest || cost(subject) < cost(*cheapest))) cheapest.emplace(subject);
        if (!cheapest || double(cheapest->level_price()) > game().gold) break;

        if (cheapest->tab != game().Listpage) player_.tap(upgrade_tabs[cheapest->tab]);
        const double gold = game().gold;
        player_.tap(fmt::format("level_{}", cheapest->index));
        // Gold that did not go down means a refused tap, which would otherwise repeat up to the
        // limit.
        if (game().gold >= gold) break;
    }
    close("upgrades/frame/close");
}

void Autoplay::fill_slots() {
    open("menus/placement");
    // Finds the subject with the highest damage that is owned and not in use, or nothing. Grade 0
    // means not owned, and the castle takes no slot. Archers are never offered for a squad slot.
    const auto strongest_unplaced = [this](int tab, auto placed) {
        std::optional<Subject> best;
        for (const Subject& subject : Subject::offered(game(), tab)) {
            if (subject.is_castle() || placed(subject.index) || subject.grade() == 0) continue;
            if (tab == tab_squads && subject.index == minimi_archer) continue;
            if (!best || subject.damage() > best->damage()) best.emplace(subject);
        }
        return best;
    };
    const auto place = [this](int index, std::string slot) {
        try {
            player_.drag(fmt::format("card_{}", index), slot);
        } catch (const PlayerError&) {
            // A slot that is still locked, or a card that this list does not show.
        }
        player_.dismiss();
    };

    // Cards are named by their index in the list on show, so the towers' list must be up before
    // the first drag.
    if (game().Placepage != 0) player_.tap("place_list/frame/body/tabs/towers");
    for (int slot = 0; slot < tower_slot_count; ++slot) {
        if (game().towerinfo[slot] != empty_slot || !player_.sees(fmt::format("tower_slot_{}", slot))) continue;
        // Chosen afresh for every slot from the game's state, so a tower that has just been placed
        // is not picked twice.
        const auto tower =
            strongest_unplaced(tab_towers, [this](int index) { return game().has_tower(kind_of_tower(index)); });
        if (tower) place(tower->index, fmt::format("tower_slot_{}", slot));
    }

    if (game().Placepage != 1) player_.tap("place_list/frame/body/tabs/squads");
    for (int slot = 0; slot < unit_slot_count; ++slot) {
        // Squads follow the same steps, but placed_squad also looks at the bonus slot, so that a
        // squad standing there is not placed again.
        if (game().troop_on(slot) != empty_slot || !player_.sees(fmt::format("unit_slot_{}", slot))) continue;
        const auto squad = strongest_unplaced(tab_squads, [this](int kind) { return placed_squad(game(), kind); });
        if (squad) place(squad->index, fmt::format("unit_slot_{}", slot));
    }
    close("place_list/frame/close");
}

int Autoplay::raid_to_try() {
    static_assert(std::tuple_size_v<decltype(retry_round_)> == boss_count);
    // Only after a won wave, and one raid at a time: a player who is stuck on a wave does not go after a boss.
    if (losing_run_ > 0) return normal_wave;
    // Starts with the boss whose turn it is and wraps round: with four bosses and next_boss_ at 2,
    // the order is 2, 3, 0, 1. A boss that is closed or still waiting is passed over without
    // losing its place.
    for (int turn = 0; turn < boss_count; ++turn) {
        const int boss = (next_boss_ + turn) % boss_count;
        const int raid = raid_for(boss);
        if (raid == normal_wave || game().round < retry_round_[boss]) continue;
        next_boss_ = (boss + 1) % boss_count;
        return raid;
    }
    return normal_wave;
}

int Autoplay::raid_for(int boss) const {
    // The first difficulty not won yet; once all that are open are won, the hardest of them.
    int hardest = normal_wave;
    // Stops at the first difficulty that is closed, so it relies on difficulties opening in order.
    for (int difficulty = 1; difficulty <= raid_difficulty_count; ++difficulty) {
        const int raid = raid_code(boss, difficulty);
        if (!raids::is_open(game(), raid)) break;
        // Raid codes start at 1, because 0 stands for a normal wave, while the array starts at 0.
        // A time of 0 marks a raid that has not been won.
        if (game().Boss_Time[raid - 1] == 0) return raid;
        hardest = raid;
    }
    return hardest;
}

bool Autoplay::fight(int raid, bool& won) {
    // Kept from before the start, since a won wave is recognised by the counter having moved on.
    const int round = game().round;
    if (raid == normal_wave) {
        open("start");
    } else {
        open("open_raids");
        player_.tap(fmt::format("raid_{}", raid));
    }
    player_.dismiss();
    if (!game().round_running()) {
        // Refused: a raid that is not open after all, or a window in the way. The next round is a normal wave.
        won = false;
        // A refused raid returns true and counts as lost, which sends the next round to a normal
        // wave. A refused wave returns false and ends the run, as nothing else is left to try.
        return raid != normal_wave;
    }
    if (!game().auto_skill) tap_if_shown("auto_skill");
    health_left_ = 1;
    const auto over = [this, raid] {
        // Sampled at each check while the fight lasts. Once no boss is on the field there is no
        // reading, and value_or keeps the last one for note_raid and the log.
        if (raid != normal_wave) health_left_ = boss_health_left(raid).value_or(health_left_);
        return !game().round_running();
    };
    if (!player_.wait_for(over, longest_round)) return false;
    player_.wait(2);
    player_.dismiss();
    // A raid is judged by the day's record of beaten bosses, not by the wave counter.
    won = raid == normal_wave ? game().round > round : raids::beaten_today(game(), boss_of_raid(raid));
    return true;
}

void Autoplay::note_raid(int raid, bool won) {
    if (won) return;
    // With 0.7 of the health left, the first row that fits is 0.9, so a raid lost at round 40 is
    // due again at round 50.
    const auto wait =
        std::ranges::find_if(retry_waits, [this](const auto& wait) { return health_left_ <= wait.health_left; });
    retry_round_[boss_of_raid(raid)] = game().round + wait->waves;
}

std::optional<double> Autoplay::boss_health_left(int raid) const {
    const Enemy_Gate& gate = player_.scene().sole<Enemy_Gate>();
    std::vector<const Shell_crab*> bosses;
    switch (boss_of_raid(raid)) {
        case boss_crab: bosses = {gate.crab_boss}; break;
        case boss_turtles:
            bosses = {gate.Toutle_boss[0], gate.Toutle_boss[1]};
            // Once the big turtle is out, it alone is measured and the first two no longer count.
            if (gate.Big_totue) bosses = {gate.Toutle_boss[2]};
            break;
        case boss_lich: bosses = {gate.Rich_boss}; break;
        default: bosses = {gate.Bone_boss}; break;
    }
    double left = 0, full = 0;
    // Health is pooled over the bosses shown: 30 of 100 and 50 of 100 give 0.4. With none shown,
    // full stays 0, and the function returns nothing instead of dividing by it.
    for (const Shell_crab* boss : bosses) {
        if (!boss->shown()) continue;
        left += boss->Boss_HP;
        full += boss->orgin_health;
    }
    if (full == 0) return {};
    return left / full;
}

void Autoplay::write_line(int raid, bool won, double round_seconds) const {
    // A won wave has already moved the counter on, so one is taken off to name the wave that was
    // fought.
    const std::string battle =
        raid == normal_wave
            ? fmt::format("wave {}", game().round - (won ? 1 : 0))
            : fmt::format("raid {} ({}, {}), {:.0f} % left", raid, boss_names[boss_of_raid(raid)],
                          difficulty_names[difficulty_of_raid(raid) - 1], 100 * (won ? 0 : health_left_));
    log_ << fmt::format("{:<36} {:<4} {:>5.0f} s  gold {:>14.0f}  gems {:>6}  played {}\n", battle,
                        won ? "won" : "lost", round_seconds, game().gold, game().gem,
                        clock_time(player_.seconds_played()));
}
