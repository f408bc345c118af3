/*
 * Fills the town panel's training and slime pages and runs the one-minute trainings. TrainingStart
 * asks for an ad, TrainingStart2 begins a training, and TrainingContinue resumes a recorded one.
 * Both of the latter start ADrun, a coroutine that counts down on the troop's row and then raises
 * its training level. TrainingB marks the troops under way and TrainingT keeps when each began.
 */
#include "menus/training.h"

#include <fmt/format.h>

#include "content/theme/theme.h"
#include "core/game_manger.h"
#include "kingdom/population/town_window.h"
#include "menus/subject.h"
#include "online/account/store/reward_ads.h"
#include "platform/services/clock.h"
#include "platform/services/services.h"
#include "platform/text/numbers.h"
#include "ui/frame.h"

using namespace std::chrono_literals;

namespace {

constexpr auto training_time = 1min;
constexpr float countdown_period = 0.1f;
constexpr float million = 1'000'000;

std::string figure(float value) {
    return value >= million ? general(value / million) + "M" : general(value);
}

/// The second under way does not count: a fresh minute reads "0:59", and its last second "0:0".
std::string countdown(std::chrono::microseconds left) {
    // With 9.5 seconds left this rounds up to 10 and takes 1 off, giving "0:9"; the seconds are
    // not padded.
    const auto whole = (std::chrono::ceil<std::chrono::seconds>(left) - 1s).count();
    return fmt::format("{}:{}", whole / 60, whole % 60);
}

/// Shows the time left on a troop's row, if it has one; no time puts the row at rest.
void show_training(Scene& scene, int kind, std::chrono::microseconds left) {
    const bool running = left > 0s;
    // The mark may be missing, and a kind may have no row; each is checked on its own so that the
    // other still updates.
    if (Object* mark = scene.sole<RewardADS>().adrun[kind]) mark->set_shown(running);
    const auto& rows = scene.sole<TownList>().TownTraining;
    if (kind >= std::ssize(rows)) return;
    Button& button = *rows[kind]->AD;
    button.enabled = !running;
    button.caption->set(running ? countdown(left) : TrainingObj::idle_caption);
    button.caption->icon = running ? icons::clock : icons::video;
}

void write_slime_counts(GameManger& game) {
    for (const Subject::Hunt& hunt : Subject::weapon_hunts) {
        // Capped at the goal: 4000 red slimes caught still read 3333.
        const int caught = std::min(game.Achievements[hunt.record], hunt.needed);
        game.scene().sole<TownList>().Achievements_t[hunt.record]->set(std::to_string(caught));
    }
}

}  // namespace

void TownPage::on_enable() {
    gameManger->Townpage = page_;
    if (page_ == town_training) gameManger->SetTList(page_);
    if (page_ == town_slimes) write_slime_counts(*gameManger);
}

void TownPage::on_disable() {
    // When pages change, the new one may already have set Townpage, and that value must not be
    // wiped.
    if (gameManger->Townpage == page_) gameManger->Townpage = town_closed;
}

void GameManger::OpenTownList(int page) {
    // Indexed by Town_page, so the order must match it. Townpage itself is not set here; the page
    // does that when it is enabled.
    constexpr TownWindow::Page tabs[]{TownWindow::townsfolk_page, TownWindow::training_page, TownWindow::slime_page};
    if (!scene().sole<TownWindow>().shown()) return BGMcontrol->Kingdom_Town(TownWindow::open);
    if (page == town_closed || page == Townpage) return BGMcontrol->Kingdom_Town(TownWindow::close);
    BGMcontrol->Kingdom_Town(TownWindow::show_page + int(tabs[page]));
}

// The argument is ignored: every row is filled on each call.
void GameManger::SetTList(int) {
    const auto& rows = scene().sole<TownList>().TownTraining;
    for (int kind = 0; kind < std::ssize(rows); ++kind) {
        const Subject squad(*this, tab_squads, kind);
        TrainingObj& row = *rows[kind];
        row.dmg->set(figure(float(squad.level()) * unitDMGrate[kind] + unitDMGbase[kind]));
        row.hp->set(kind == minimi_archer ? "-" : figure(squad.health()));
        row.up->set(std::to_string(squad.level()));
        row.obj->artwork = squad.picture();
        row.Star->set(squad.stars());
    }
}

void GameManger::TrainingStart(int kind) {
    if (minimi_skill2[kind] >= top_training_level) return scene().sole<TownList>().mini_tra_stop->show();
    if (!TrainingB[kind]) scene().sole<RewardADS>().Traning_start(kind);
}

void GameManger::TrainingStart2(int kind) {
    // Both conditions are tested again, since time may have passed since TrainingStart. The flag
    // is set before the coroutine starts, so a second call finds it and returns.
    if (TrainingB[kind] || minimi_skill2[kind] >= top_training_level) return;
    TrainingB[kind] = true;
    start(ADrun(kind, false));
}

void GameManger::TrainingContinue(int kind) {
    start(ADrun(kind, true));
}

// A true `first` resumes from the recorded time; false begins now and records it.
Routine GameManger::ADrun(int kind, bool first) {
    const Clock& clock = scene().services().clock();
    // The record keeps whole seconds. A training begun here counts from the very moment, so that its minute is whole
    // wherever in a second it began.
    const Clock::Instant began = first ? Clock::Instant(TrainingT[kind]) : clock.local_instant();
    if (!first) TrainingT[kind] = std::chrono::floor<std::chrono::seconds>(began);
    // Measured against the clock, not by counting ticks, so time away counts too. A training
    // resumed more than a minute after it began skips the loop and finishes at once.
    const auto left = [&] { return began + training_time - clock.local_instant(); };
    while (left() > 0s) {
        show_training(scene(), kind, left());
        co_await seconds(countdown_period);
    }
    TrainingB[kind] = false;
    minimi_skill2[kind] = std::min(minimi_skill2[kind] + 1, top_training_level);
    show_training(scene(), kind, 0s);

    // An open upgrade list is asked for no tab, then towers, then squads, one frame apart. A round
    // may begin between those frames, so that is checked before each request.
    if (Listpage == no_tab) co_return;
    OpenUpgradeList(no_tab);
    for (const Upgrade_tab tab : {tab_towers, tab_squads}) {
        co_await next_frame();
        if (!round_running()) OpenUpgradeList(tab);
    }
}
