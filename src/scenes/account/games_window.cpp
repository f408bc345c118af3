/*
 * Builds one window that serves both the achievements and the leaderboard. It has no title of its
 * own: `GamesWindow` gets the title, the summary and the list, along with two functions that add a
 * row of either sort, and fills them in by itself.
 */
#include "online/account/games_window.h"

#include "content/theme/theme.h"
#include "online/account/milestones.h"
#include "platform/text/numbers.h"
#include "scenes/account/account.h"

using namespace theme;

namespace {

constexpr float row_height = 116;

// An unlocked row differs in three ways: the card's skin, a prize in full colour and a check mark.
// A locked one shows its prize faded to 0.3.
void add_achievement_row(Widget& list, const Milestone& milestone, bool unlocked) {
    Image& row = add_list_row(list, milestone.id(), row_height);
    if (unlocked) row.skin = skins::chosen_card;
    const Icon& prize = milestone.table == Milestone::event ? icons::star : icons::trophy;
    add_icon(row, "prize", prize, sized(84, 84)).colour = unlocked ? colours::white : colours::locked.with_alpha(0.3f);
    add_label(row, "name", list.tr(milestone.korean, milestone.english), styles::body.aligned(Anchor::left), {});
    if (unlocked) add_icon(row, "unlocked", icons::check, sized(56, 56));
}

// The place is shown as given, so the caller decides at which number the ranking starts.
void add_score_row(Widget& list, int place, const LeaderboardEntry& entry) {
    Image& row = add_list_row(list, "score", row_height);
    add_heading(row, "place", std::to_string(place), wide(80));
    add_label(row, "name", entry.name, styles::body.aligned(Anchor::left).one_line(), {});
    add_price(row, "score", icons::star, grouped(entry.score), styles::body, wide(200));
}

}  // namespace

void build_games_window(Scene& scene) {
    GamesWindow& games = scene.add("Games service").add<GamesWindow>();
    Window& window = add_window(popups(scene), "games_service", {.icon = icons::trophy, .spot = sized(1500, 940)});
    games.window = window.object();
    games.title = window.title();
    games.summary = add_heading(window.body(), "summary");
    ScrollView& list = add_grid_list(window.body(), "entries", 2);
    games.list = list;
    // `std::bind_front` stores copies of its arguments. `std::ref` makes the rows go into the list
    // of this window.
    games.add_achievement = std::bind_front(add_achievement_row, std::ref(list));
    games.add_score = std::bind_front(add_score_row, std::ref(list));
}
