/*
 * Mirrors the games service's current screen in one window, polling it each frame and asking for
 * the matching list when it changes. Answers come back through `begin_list`, which drops those for
 * a screen that is no longer the current one.
 */
#include "online/account/games_window.h"

#include <fmt/format.h>

#include "online/account/milestones.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "platform/widgets/text.h"

using Screen = GamesService::Screen;

void GamesWindow::on_frame() {
    GamesService& games = scene().services().games();
    // A window that was closed is reported to the service first, so that the comparison below sees
    // the change and the list is cleared.
    if (screen_ != Screen::none && !window->shown()) games.show(Screen::none);
    // `screen_` takes the new value while the old one is compared, so the rest runs once per
    // change and not every frame.
    if (games.screen() == std::exchange(screen_, games.screen())) return;
    window->set_shown(screen_ != Screen::none);
    list->clear();
    summary->set(tr("잠시만 기다려 주세요.", "Please wait."));
    if (screen_ == Screen::achievements) {
        title->set(tr("업적", "Achievements"));
        games.unlocked(lifetime(), std::bind_front(&GamesWindow::list_achievements, this));
    } else if (screen_ == Screen::leaderboard) {
        title->set(tr("리더보드", "Leaderboard"));
        games.leaderboard(lifetime(), std::bind_front(&GamesWindow::list_scores, this));
    }
}

/// False when there is nothing to list, or the window has moved on since the request.
bool GamesWindow::begin_list(Screen screen, bool was_read) {
    if (screen != screen_) return false;
    list->clear();
    summary->set(was_read ? "" : tr("불러오기 실패", "Failed to load."));
    return was_read;
}

void GamesWindow::list_achievements(const Result<std::set<std::string>>& unlocked) {
    if (!begin_list(Screen::achievements, unlocked.ok())) return;
    summary->set(fmt::format("{} / {}", unlocked.value.size(), milestones().size()));
    for (const Milestone& milestone : milestones()) add_achievement(milestone, unlocked.value.contains(milestone.id()));
}

void GamesWindow::list_scores(const Result<std::vector<LeaderboardEntry>>& scores) {
    if (!begin_list(Screen::leaderboard, scores.ok())) return;
    if (scores.value.empty()) summary->set(tr("아직 기록이 없습니다.", "No scores yet."));
    int place = 0;
    // Places count from 1 in the order delivered, so equal scores still get different places.
    for (const LeaderboardEntry& entry : scores.value) add_score(++place, entry);
}
