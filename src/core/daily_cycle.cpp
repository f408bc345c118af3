/*
 * Keeps the game clock and opens each new day. The network's answer sets the clock's base in
 * `set_game_clock`, and `game_clock` adds the time since launch to it. `check_the_day` then
 * compares the day number with the saved `DayCheck`; a later day leads to `begin_new_day`, which
 * resets the daily counts, pays the passes and goes on to the attendance reward.
 */
#include "core/attendance.h"
#include "core/game_manger.h"
#include "platform/scene/scene.h"
#include "platform/services/clock.h"
#include "platform/services/network_clock.h"
#include "platform/services/services.h"
#include "ui/attendance_panel.h"
#include "ui/str_info.h"

namespace {

constexpr std::chrono::hours game_time_zone{9};

struct DailyPass {
    Month_pass_slot slot;
    int gems;
    int coupons;
};

constexpr DailyPass daily_passes[]{{pass_daily_small, 100, 5}, {pass_daily_large, 220, 11}};

std::chrono::seconds since_launch(Scene& scene) {
    return std::chrono::seconds(std::int64_t(scene.services().clock().elapsed()));
}

/// Pays the running passes and counts all of them down. Returns the notice, or nothing to tell.
std::string pay_passes(PlayerState& state, int language) {
    std::string notice;
    for (const DailyPass& pass : daily_passes) {
        if (state.month_pakage[pass.slot] == 0) continue;
        state.gem += pass.gems;
        state.item_material[material_coupon] += pass.coupons;
        notice += fmt::format(fmt::runtime(StrInfo::message(Message::pass_payment, language)), pass.gems, pass.coupons);
    }
    // Follows the payments, so a pass with 1 day left still pays before it reaches 0.
    for (int& days_left : state.month_pakage) days_left = std::max(days_left - 1, 0);
    return notice.empty() ? notice : StrInfo::message(Message::passes_paid, language) + notice;
}

}  // namespace

DateTime GameManger::game_clock() const {
    return clock_at_launch_ + since_launch(scene());
}

void GameManger::set_game_clock(DateTime utc) {
    // Takes off the time already played, which `game_clock` adds back: an answer 10 seconds after
    // launch is stored 10 seconds earlier.
    clock_at_launch_ = utc + game_time_zone - since_launch(scene());
}

/// No day begins before the network has had its say, so that setting the device's date earns nothing.
void GameManger::ask_for_the_day() {
    scene().services().network_clock().utc_time(lifetime(), [this](const Result<DateTime>& time) {
        if (time.ok()) set_game_clock(time.value);
        knows_the_time_ = true;
        if (!round_running_) check_the_day();
        if (!scene().sole<AttendancePanel>().shown()) StartTuto();
    });
}

void GameManger::check_the_day() {
    // Days since the epoch on the shifted clock, so the number changes at 15:00 UTC. An absence of
    // several days still begins just one new day.
    const int today = int(std::chrono::floor<std::chrono::days>(game_clock()).time_since_epoch().count());
    if (!knows_the_time_ || today <= DayCheck) return;
    // A record that names no day may well be today's.
    const bool day_changed = DayCheck != 0 || !has_record_;
    DayCheck = today;
    if (day_changed) begin_new_day();
    Local_save();
}

void GameManger::begin_new_day() {
    BossKill = {};
    PVP_num = {};
    Gold_time = 0;
    if (std::string notice = pay_passes(*this, Language); !notice.empty()) notify(std::move(notice));
    Setting_pack();
    day_c();
}

void GameManger::day_c() {
    // The first 0 marks the next unpaid day, so missed days delay rewards without losing them. Its
    // index also picks the reward, so `day_item` must not outgrow `attendance_rewards`.
    const auto unpaid = std::ranges::find(day_item, 0);
    if (unpaid == day_item.end()) return;
    *unpaid = 1;
    const int day = int(unpaid - day_item.begin());
    const AttendanceReward& reward = attendance_rewards[day];
    gold += reward.gold;
    gem += reward.gems;
    item_material[material_coupon] += reward.coupons;
    if (reward.item) iteminfo[*reward.item] = bonus_factor;
    scene().sole<AttendancePanel>().open(day);
}
