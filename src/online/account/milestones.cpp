/*
 * Turns what the game reports by number, such as a won round or a count of slimes, into unlocks at
 * the games service, and opens the service's achievement and leaderboard screens. Each unlock goes
 * through one scan of the table below, which `milestones()` also hands out with its Korean and
 * English texts. Nothing here remembers what was unlocked, so a milestone that is reported again
 * is sent again.
 */
#include "online/account/milestones.h"

#include "core/game_manger.h"
#include "online/account/glogin.h"
#include "platform/services/games_service.h"

namespace {

using enum Milestone::Table;

constexpr int last_achievement_round = 100;
constexpr int last_event_round = 10;
constexpr int red_slimes_wanted = 200;
constexpr int king_slimes_wanted = 10;

// A table and an index together name one milestone, since 5, 10, 100, 200, 250 and 300 occur in
// both tables. The service's id is built from the pair: `{event, 5}` becomes "event_5", so a
// changed index changes the id that is sent.
constexpr Milestone all_milestones[]{
    {achievement, 1, "웨이브 1 방어", "Hold wave 1"},
    {achievement, 5, "웨이브 5 방어", "Hold wave 5"},
    {achievement, 10, "웨이브 10 방어", "Hold wave 10"},
    {achievement, 20, "웨이브 20 방어", "Hold wave 20"},
    {achievement, 30, "웨이브 30 방어", "Hold wave 30"},
    {achievement, 40, "웨이브 40 방어", "Hold wave 40"},
    {achievement, 50, "웨이브 50 방어", "Hold wave 50"},
    {achievement, 100, "웨이브 100 방어", "Hold wave 100"},
    {achievement, 200, "산길 개척", "Open the mountain"},
    {achievement, 201, "목장 건설", "Build the ranch"},
    {achievement, 202, "산골 마을 건설", "Found the mountain village"},
    {achievement, 203, "호수 개발", "Reach the lake"},
    {achievement, 204, "신전 건설", "Raise the temple"},
    {achievement, 250, "해안 개척", "Open the coast"},
    {achievement, 251, "주점 건설", "Build the tavern"},
    {achievement, 252, "조선소 건설", "Build the shipyard"},
    {achievement, 253, "출항", "Set sail"},
    {achievement, 300, "빨간 슬라임 200마리 잡기", "Catch 200 red slimes"},
    {achievement, 400, "킹 슬라임 10마리 잡기", "Catch 10 king slimes"},
    {event, 200, "첫걸음", "Begin the tutorial"},
    {event, 250, "독학", "Skip the tutorial"},
    {event, 300, "졸업", "Finish the tutorial"},
    {event, 5, "신병: 웨이브 5", "Recruit: wave 5"},
    {event, 6, "보초: 웨이브 6", "Sentry: wave 6"},
    {event, 7, "수비병: 웨이브 7", "Guard: wave 7"},
    {event, 8, "하사: 웨이브 8", "Sergeant: wave 8"},
    {event, 9, "기사: 웨이브 9", "Knight: wave 9"},
    {event, 10, "대장: 웨이브 10", "Captain: wave 10"},
    {event, 100, "비밀 업적", "A secret"},
};

void unlock(GamesService& games, Milestone::Table table, int index) {
    for (const Milestone& milestone : all_milestones) {
        if (milestone.table == table && milestone.index == index) games.unlock(milestone.id());
    }
}

}  // namespace

std::span<const Milestone> milestones() {
    return all_milestones;
}

void Glogin::UnlockAchievement(int index) {
    unlock(games(), achievement, index);
}

void Glogin::UnlockEvent(int index) {
    unlock(games(), event, index);
}

// Round 5 unlocks one milestone in each table, round 7 the event alone, and round 12 neither,
// since the table lacks it. Round 100 stops at the achievement: event 100 is not for a round.
void Glogin::report_round(int won_round) {
    // The indices above these stand for other things.
    if (won_round <= last_achievement_round) UnlockAchievement(won_round);
    if (won_round <= last_event_round) UnlockEvent(won_round);
}

// The counts are compared with "at least", so one that jumps from 199 to 203 still unlocks.
void Glogin::report_slimes() {
    if (GAMM->Achievements[red_slimes_caught] >= red_slimes_wanted) UnlockAchievement(achievement_red_slimes);
    if (GAMM->Achievements[king_slimes_caught] >= king_slimes_wanted) UnlockAchievement(achievement_king_slimes);
}

// While signed out, the screen waits for a successful sign-in. That sign-in passes false, so
// looking at achievements leaves the stored key as it is.
void Glogin::ShowAchievementUI() {
    const auto open = [this] { games().show(GamesService::Screen::achievements); };
    isAuthenticated() ? open() : sign_in(false, open);
}

void Glogin::ShowLeaderBoard() {
    const auto open = [this] { games().show(GamesService::Screen::leaderboard); };
    isAuthenticated() ? open() : sign_in(false, open);
}

void Glogin::ReportLeaderBoardScore(int score) {
    games().report_score(score, lifetime(), [this](const Result<>& result) {
        if (result.ok()) ShowLeaderBoard();
    });
}
