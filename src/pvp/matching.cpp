/*
 * Finds opponents for the arena and fills its panel. Opening the panel asks the database for
 * records, unless they have been asked for already, and a routine waits until they come. It then
 * sorts them into bands of similar power, makes up opponents where a band is short, and draws two
 * per band for the two-sided rows. The three-sided picks are drawn anew whenever that view is
 * opened. Picks are stored as well as shown, so a button starts the match its row promises.
 */
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "core/game_manger.h"
#include "online/account/glogin.h"
#include "online/failed_read.h"
#include "platform/scene/scene.h"
#include "platform/services/database.h"
#include "platform/widgets/text.h"
#include "pvp/player_vs.h"
#include "ui/panels.h"
#include "ui/str_info.h"

namespace {

constexpr Band all_bands[]{real_heros, real_minimi, real_hero_minimi};
constexpr std::size_t picks_of_a_band = 2;
/// Where the read of the saves may begin: their buckets are the first letters of accounts.
constexpr std::string_view first_letters = "0123456789abcdefghijklmnopqrstuvwxyz";

/// The player's power lies between these shares of an opponent's.
constexpr float lowest_share[band_count]{0.7f, 0.7f, 0.5f};
constexpr double highest_share = 1.5;

/// A made-up opponent's levels, as shares of the player's.
constexpr float weakest_shadow = 0.8f, strongest_shadow = 1.5f, strongest_lone_shadow = 1.1f;

using Powers = std::array<int, band_count>;

Powers powers_of(const User_pvp& army) {
    const int heroes = Heros_cal(army), minimi = Mini_cal(army);
    // The sum is taken as a double, because two large ints could overflow before `saturated` sees
    // them.
    return {heroes, minimi, saturated(double(heroes) + minimi)};
}

// Both limits are strict. With a lowest share of 0.7, a player of 100 is matched with powers from
// 67 to 142: for 66 the upper limit is only 99, and for 143 the lower one is already 100.1. A
// player whose power is 0 matches no record of 0 or more.
bool is_a_match(Band band, int mine, int theirs) {
    return highest_share * theirs > mine && float(mine) > lowest_share[band] * float(theirs);
}

/// A copy of the player, with each level and the wave multiplied by what `factor` gives.
User_pvp shadow_of(const PlayerState& player, const auto& factor) {
    User_pvp shadow = army_of(player);
    // `factor` is called anew for each level, so the caller decides whether they all share one
    // multiplier, as in `sort_into_bands`, or each draws its own, as in `GAMM_setting`.
    const auto scale = [&](int& level) { level = saturated(factor() * float(level)); };
    std::ranges::for_each(shadow.Shero_damage_up, scale);
    std::ranges::for_each(shadow.Sunit_damage_up, scale);
    scale(shadow.Sround);
    return shadow;
}

// Takes a random entry and the one after it, wrapping round at the end: in a band of five, a
// `first` of 4 gives entries 4 and 0. The two are different entries whenever the band holds at
// least two, and the band must not be empty.
std::vector<User_pvp> two_neighbours(const std::vector<User_pvp>& band, Random& random) {
    const int first = random.range(0, int(band.size()));
    return {band[first], band[(first + 1) % band.size()]};
}

/// "WAVE" in both languages, as on the battle screen.
std::string wave_text(const User_pvp& army) {
    return fmt::format("WAVE\n{}", army.Sround);
}

std::string power_text(const Scene& scene, const User_pvp& army, Band band) {
    return fmt::format("{}\n{}", scene.tr("전투력", "Power"), powers_of(army.up_to_date())[band]);
}

}  // namespace

int Glogin::MY_hero() const {
    return Heros_cal(army_of(*GAMM));
}

int Glogin::MyMini_cal() const {
    return Mini_cal(army_of(*GAMM));
}

void Glogin::Userss_info() {
    if (GAMM->round_running()) return;
    // Worked out at each opening; `sort_into_bands` later compares the records with these numbers.
    My_heros = MY_hero();
    My_minis = MyMini_cal();
    My_heros_minis = saturated(double(My_heros) + My_minis);
    My_juntu[0]->set(fmt::format("{}\n{}", scene().tr("미니미", "Minimis"), My_minis));
    My_juntu[1]->set(fmt::format("{}\n{}", scene().tr("영웅", "Heros"), My_heros));
    My_juntu[2]->set(fmt::format("{}\n{}", scene().tr("미니미&영웅", "Minimis&Heros"), My_heros_minis));
    scene().sole<Panels>().open(*pvpinfo_);
    pvp_infos ? Message_window->hide() : ask_for_opponents();
}

void Glogin::show_arena_message(std::string_view text) {
    Message_window_text->set(text);
    Message_window->show();
}

void Glogin::ask_for_opponents() {
    // Set before the answer comes, so that opening the panel again meanwhile does not send a
    // second read.
    pvp_infos = true;
    start(check_info, PVP_Corutien());
    show_arena_message(scene().tr("잠시만 기다려 주세요.", "Please wait."));
    const std::string start(1, first_letters[random().range(0, int(first_letters.size()))]);
    database().get<std::vector<User_pvp>>(opponent_fields(start), read_opponents, lifetime(), [this](const auto& read) {
        if (!read.ok()) {
            // Said each time the panel opens, which asks again.
            pvp_infos = false;
            // The routine is waiting for `info_set`, which a failed read does not set.
            check_info.stop();
            return show_arena_message(failed_read_text(database(), scene().korean, read.error));
        }
        heros = read.value;
        // Set after `heros` is filled, since this is what lets `PVP_Corutien` go on to sort the
        // records.
        info_set = true;
    });
}

Routine Glogin::PVP_Corutien() {
    while (!info_set) co_await next_frame();
    settiong_pvp();
}

void Glogin::settiong_pvp() {
    Message_window->hide();
    spdlog::debug("The arena has read {} records", heros.size());
    sort_into_bands();
    for (const Band band : all_bands) {
        bands[band].two_sided = two_neighbours(bands[band].all, random());
        for (std::size_t pick = 0; pick < picks_of_a_band; ++pick) {
            const User_pvp& army = bands[band].two_sided[pick];
            // The rows lie in pairs, band after band: the second pick of the band with index 1 is
            // in row 3.
            const PVPinfo& row = *PVPinfos_[band * picks_of_a_band + pick];
            row.Nickname->set(army.shown_nick(scene().korean));
            row.Wave->set(wave_text(army));
            row.Score->set(power_text(scene(), army, band));
        }
    }
    show_arena_view(false);
}

void Glogin::sort_into_bands() {
    const Powers mine{My_heros, My_minis, My_heros_minis};
    for (const User_pvp& army : heros) {
        // Without this the player could be drawn against his own saved record.
        if (army.SSave_ID == GAMM->save_email) continue;
        const Powers theirs = powers_of(army);
        for (const Band band : all_bands)
            if (is_a_match(band, mine[band], theirs[band])) bands[band].all.push_back(army);
    }
    for (Rivals& rivals : bands) {
        // `two_neighbours` needs two entries to give two different opponents. Here one factor
        // serves a whole shadow: at 1.25, each level of 8 becomes 10.
        while (rivals.all.size() < picks_of_a_band) {
            const float factor = random().range(weakest_shadow, strongest_shadow);
            rivals.all.push_back(shadow_of(*GAMM, [factor] { return factor; }));
        }
    }
}

User_pvp Glogin::GAMM_setting() const {
    return shadow_of(*GAMM, [this] { return random().range(weakest_shadow, strongest_lone_shadow); });
}

void Glogin::show_arena_view(bool three_sided) {
    three_sided_view = three_sided;
    _text_context[0]->set(three_sided ? scene().tr("영웅", "Heros") : scene().tr("미니미", "Minimi"));
    _text_context[1]->set(three_sided ? scene().tr("미니미", "Minimi") : scene().tr("영웅", "Heros"));
    // Until the records have come, the rows of both views stay hidden.
    for (PVPinfo* row : PVPinfos_) row->set_shown(info_set && !three_sided);
    for (PVPinfo* row : Pvp_pvp_info) row->set_shown(info_set && three_sided);
}

void Glogin::pv_pvsetting() {
    show_arena_view(true);
    // The bands are still empty then, and `two_neighbours` cannot draw from an empty one. When the
    // records do come, `settiong_pvp` goes back to the two-sided view.
    if (!info_set) return;
    for (const Band band : all_bands) {
        const auto& picks = bands[band].three_sided = two_neighbours(bands[band].all, random());
        const PVPinfo& row = *Pvp_pvp_info[band];
        row.Nickname->set(picks[0].shown_nick(scene().korean) + "\n" + wave_text(picks[0]));
        row.Wave->set(power_text(scene(), picks[0], band));
        row.Score->set(picks[1].shown_nick(scene().korean) + "\n" + wave_text(picks[1]));
        row.btn->set(power_text(scene(), picks[1], band));
    }
}

void Glogin::PVP_btn(int num) {
    if (num < 0 || num >= set_up_count || !PVP_script->can_begin()) return;
    const Set_up& set_up = set_ups[num];
    const auto& picks = set_up.sides == 2 ? bands[set_up.band].two_sided : bands[set_up.band].three_sided;
    // There are no picks before the records have been sorted or, for three sides, before that view
    // has been opened with the records there.
    if (picks.empty()) return;
    if (GAMM->PVP_num[set_up.Pvp_kind] >= plays_a_day)
        return show_arena_message(StrInfo::message(Message::arena_plays_used_up, GAMM->Language));
    PVP_script->Setting_pvp1(picks[set_up.pick]);
    if (set_up.sides > 2) PVP_script->Setting_pvp2(picks[1]);
    PVP_script->setting_num(num);
}
