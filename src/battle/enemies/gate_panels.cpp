/*
 * Serves the gate's dialogs and result displays: giving up a wave, the damage statistics, and the
 * takings of a gold wave. Giving up stops the clock until an answer arrives. The statistics of the
 * current and the previous battle share one routine, which fills a row for each damage source.
 * Gold wave damage gathers in `Damage_sum` until `Gold_End` pays it out.
 */
#include <numeric>

#include "battle/defences/test_wall.h"
#include "battle/enemies/enemy_gate.h"
#include "core/game_manger.h"
#include "platform/text/numbers.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/panels.h"
#include "ui/str_info.h"

namespace {

constexpr double million = 1e6;
constexpr float fatal_damage = 1e12f;

std::string in_short(double amount, std::string (*format)(double, int), int decimals) {
    // Exactly a million is still written in full, while 2,500,000 is formatted as 2.5 with an M
    // behind it.
    return amount > million ? format(amount / million, decimals) + "M" : format(amount, decimals);
}

}  // namespace

// Giving up

void Enemy_Gate::giveup_wave() {
    wave_giveup_yes->show();
    scene().time.scale = 0;
}

void Enemy_Gate::giveup_yes(bool selelct) {
    if (selelct) {
        // Set before the blow, so that whatever the wall's damage sets off already finds it.
        gang_jong = true;
        Wall->Small_DMG(fatal_damage);
    }
    wave_giveup_yes->hide();
    // Runs for either answer, because `giveup_wave` left the time scale at 0.
    gameManger->apply_speed();
}

// The statistics

void Enemy_Gate::result_wave() {
    result_shutdown();
    Currnet_Battle();
    scene().sole<Panels>().open(*Wave_result);
}

void Enemy_Gate::result_shutdown() {
    Wave_result_button->hide();
}

void Enemy_Gate::Currnet_Battle() {
    show_statistics(TDamage_rank);
}

void Enemy_Gate::pre_Battle() {
    show_statistics(TDamage_rank_pre);
}

void Enemy_Gate::show_statistics(const Statistics& damage) {
    const double sum = std::accumulate(damage.begin(), damage.end(), 0.0);
    for (int source = 0; source < Damage_source::count; ++source) {
        const auto& [row, Attakc_text, share] = statistics_rows[source];
        row->set_shown(damage[source] != 0);
        // Also guards the division: if nothing was booked the sum is 0, but then each row is
        // skipped before it.
        if (!row->shown()) continue;
        const std::string_view label = scene().korean ? Damage_string(source) : Damage_string_EN(source);
        const double part = damage[source] / sum;
        Attakc_text->set(fmt::format("{}{}({}%)", label, in_short(damage[source], grouped, 0), grouped(part * 100, 2)));
        share->set_fill(float(part));
    }
}

void Enemy_Gate::foor_gold() {
    gameManger->Foor_gold(random().range(0, 2));
}

// The gold wave

void Enemy_Gate::Gold_damage(float Damage) {
    Damage_sum += Damage;
    Infinity_scroes->set(in_short(Damage_sum, fixed, 2));
}

void Enemy_Gate::Gold_End() {
    const bool doubled = gameManger->Pakage_inapp[pack_double_gold];
    const int alliance_skill = gameManger->alliance_skill(alliance_gold);
    // Emptying the sum here lets the next gold wave start from 0.
    const double takings = std::exchange(Damage_sum, 0);
    // Takings of 1000 with the doubling and an alliance skill of 3 pay 1000 * 2 * 1.3 = 2600.
    const double payout = takings * (doubled ? 2 : 1) * (1 + alliance_skill * 0.1);
    gameManger->gold += payout;
    ++gameManger->Gold_time;

    const int language = gameManger->Language;
    // The pattern is chosen by language at run time, so its placeholders must fit these five
    // arguments. The last one counts this wave as used, since `Gold_time` has already gone up.
    gold_result->set(
        fmt::format(fmt::runtime(StrInfo::message(Message::gold_wave_result, language)), grouped(takings),
                    StrInfo::message(doubled ? Message::gold_doubled : Message::gold_not_doubled, language),
                    StrInfo::message(alliance_skill > 0 ? Message::alliance_gold : Message::no_alliance_gold, language),
                    grouped(payout), Rules::gold_waves_a_day - gameManger->Gold_time));
    Gold_anon->show();
}
