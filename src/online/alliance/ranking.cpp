/*
 * Writes the player's results to the ranking boards and shows those boards in the ranking window.
 * Each board holds one row per player key, with a nickname under "id" and the figure under "wave",
 * even where that figure is a time. A reading hides the panels, fetches and sorts the rows, keeps
 * them in My_Rank and then fills the panel of the chosen list. Since the panels share My_Rank and
 * board_request_, only the latest reading counts.
 */
#include "online/alliance/ranking.h"

#include <fmt/format.h>

#include <climits>

#include "battle/enemies/raid_rewards.h"
#include "core/game_manger.h"
#include "core/row_limits.h"
#include "online/account/glogin.h"
#include "online/alliance/row_list.h"
#include "online/alliance/rows.h"
#include "online/alliance/stored_records.h"
#include "online/failed_read.h"
#include "platform/scene/scene.h"
#include "platform/services/database.h"
#include "platform/services/games_service.h"
#include "platform/widgets/text.h"

namespace {

constexpr int places_shown = 100;
constexpr const char* wave_board = "WaveRank";
constexpr const char* infinity_board = "infinity";

// Decides both the sort direction and the display: for times the lowest comes first and is shown
// in minutes and seconds.
bool ranks_times(Ranking_list list) {
    return list != wave_list && list != infinity_list;
}

/// A row that another program wrote may hold anything: only a whole number from 0 up is a round, a score or a time.
std::vector<My_Srank> best_first(const Snapshot& board, bool lowest_wins) {
    std::vector<My_Srank> rows;
    for (const Snapshot& row : board.children()) {
        const std::optional<int> value = row.child("wave").integer();
        if (value && *value >= 0) {
            // The row's key is kept beside the nickname because list_board() finds the player's
            // own row by it; nicknames may repeat.
            rows.push_back({row.key(), stored::nickname(row.child("id")), *value});
        } else if (DbPath::is_name(row.key())) {
            note_other_kind(DbPath{board.key(), row.key()}, row.tree());
        }
    }
    const auto is_better = [lowest_wins](int a, int b) { return lowest_wins ? a < b : a > b; };
    // Equal figures keep the order in which the board gave them, yet still get successive ranks.
    std::ranges::stable_sort(rows, is_better, &My_Srank::wave);
    return rows;
}

}  // namespace

// Seconds are not padded and minutes do not roll over into hours: 125 gives "2m5s" and 3600 gives
// "60m0s".
std::string clear_time_text(int seconds) {
    return fmt::format("{}m{}s", seconds / 60, seconds % 60);
}

// Writing.

void Glogin::OnClickSave() {
    write_rank(wave_board, GAMM->round);
    // The games service's leaderboard is told the same wave, without opening it.
    if (!player_key().empty() && isAuthenticated()) games().report_score(GAMM->round, lifetime(), {});
}

void Glogin::infinity_Rank() {
    // Clamped while still a double, because converting a double beyond the range of int is
    // undefined; 3e9 is written as 2147483647.
    write_rank(infinity_board, int(std::clamp<double>(GAMM->infinity_value, 0, INT_MAX)));
}

void Glogin::Boss_Rank(const std::string& Boss, int time) {
    write_rank(Boss, time);
}

// The new value is not compared with the one already stored, so a caller that wants to keep a best
// result must decide that before calling. Without a player key nothing is written.
void Glogin::write_rank(const std::string& board, int value) {
    const std::string key = player_key();
    if (key.empty()) return;
    const std::string nickname = stored::nickname(GAMM->save_nick);
    const std::string id = nickname.empty() ? "Player" : nickname;
    database().set({board, key}, DbValue::record({{"id", id}, {"wave", value}}));
}

// The window.

void Glogin::OnClickOrderBy() {
    show_boss_choice(false);
    read_board(wave_board, wave_list);
}

void Glogin::Infinity_rank() {
    infinity_Rank();
    show_boss_choice(false);
    read_board(infinity_board, infinity_list);
}

void Glogin::Boss_nando(int boss) {
    boss_n = boss;
    hide_boards();
    show_boss_choice(true);
    boss_what->set(ranked_bosses[boss].title);
}

// The check on boss guards the index into ranked_bosses and the panel index derived from it. nan
// counts from 0 while raid_code() is given a count from 1, so nan 0 asks for 1.
void Glogin::Rank_oderby(int boss, int nan) {
    if (boss < 0 || boss >= boss_count) return;
    read_board(Boss_rank_key(raid_code(ranked_bosses[boss].boss, nan + 1)), Ranking_list(first_boss_list + boss));
}

void Glogin::show_boss_choice(bool shown) {
    boss_what->set_shown(shown);
    nando_->set_shown(shown);
}

void Glogin::hide_boards() {
    // Lets go of the reading in progress, so that a late answer does not open a panel the player
    // has left.
    board_request_.reset();
    for (RowList<Ranking_data>* panel : Ranking_panel) {
        panel->view->clear();
        panel->view->parent()->hide();
    }
}

void Glogin::read_board(const std::string& board, Ranking_list list) {
    hide_boards();
    mark_list(list);
    // Must follow hide_boards(), which resets it. This token stands in for lifetime() in the
    // request, tying the answer to this reading rather than to the whole object.
    board_request_ = std::make_shared<Nothing>();
    const auto digest = [list](const Snapshot& rows) { return best_first(rows, ranks_times(list)); };
    const auto on_read = [this, list](const Result<std::vector<My_Srank>>& read) {
        if (read.outcome == Outcome::faulted) {
            Ranking_panel[list]->show_empty(failed_read_text(database(), scene().korean, read.error));
            return Ranking_panel[list]->view->parent()->show();
        }
        // Any other failure leaves the panel hidden, without a message.
        if (!read.ok()) return;
        My_Rank = read.value;
        list_board(list);
    };
    database().get<std::vector<My_Srank>>({board}, row_limits::ranking, digest, board_request_, on_read);
}

void Glogin::list_board(Ranking_list list) {
    RowList<Ranking_data>& panel = *Ranking_panel[list];
    const auto add_row = [&](int index, bool own) {
        const My_Srank& entry = My_Rank[index];
        Ranking_data& row = panel.add();
        row.Name->set(entry.id);
        row.wave->set(ranks_times(list) ? clear_time_text(entry.wave) : std::to_string(entry.wave));
        row.rank->set(std::to_string(index + 1));
        row.dress(index + 1, own);
    };
    panel.clear();
    const auto own = std::ranges::find(My_Rank, player_key(), &My_Srank::key);
    // The player's own row goes on top, looked up in the whole sorted list: someone in place 250
    // sees that row and then the first 100. A player within the first 100 is listed twice, the
    // second time as an ordinary row.
    if (own != My_Rank.end()) add_row(int(own - My_Rank.begin()), true);
    for (int index = 0; index < std::min(int(My_Rank.size()), places_shown); ++index) add_row(index, false);
    panel.view->scroll_to_start();
    panel.view->parent()->show();
}
