/*
 * Keeps the wall's health through a round. RoundStart refills it and starts the slow repair if the
 * wall is awakened; blows go through Small_DMG, which reports the defeat at zero health and lets
 * RoundEnd follow a moment later. The Defeat flag ties this together: while it is set blows are
 * ignored, and once no delayed end is pending the health is refilled each frame.
 */
#include "battle/defences/test_wall.h"

#include <fmt/format.h>

#include "battle/defences/fortifications.h"
#include "battle/defences/passing_effect.h"
#include "battle/enemies/enemy_gate.h"
#include "core/game_manger.h"
#include "ui/frame.h"

namespace {

constexpr int base_health = 90, health_per_level = 10;
constexpr float armour_per_grade = 0.1f;
constexpr float fall_time = 0.21f;
constexpr float heal_per_alliance_level = 0.1f;
constexpr float repair_period = 15, repair_per_level = 0.003f;
constexpr int top_repair_level = 3;
constexpr Sound_clip hit_sounds[]{Sound_clip::wall_hit_1, Sound_clip::wall_hit_2, Sound_clip::wall_hit_3};

}  // namespace

void Catle_trap::on_frame() {
    // Strikes each frame with a thousandth of the damage: 500 gives 0.5 a frame.
    strike({.radius = 1, .source = Damage_source::cannon}, Damage * 0.001f);
}

void TestWall::RoundStart() {
    // A repair left from the last round would otherwise run beside the new one, and a delayed
    // RoundEnd would end the new round early.
    stop_routines();
    pending_end_.cancel();
    heal_button = gameManger->alliance_skill(alliance_wall_repair) > 0;
    able_heal = true;
    Defeat = false;
    refill();

    const int wakeup = gameManger->Tower_Wakeup[castle_index];
    fortifications->raise_castle_traps(wakeup, float(gameManger->tower_damage_up[castle_index]));
    if (wakeup > 0) start(repair(std::min(wakeup, top_repair_level)));
}

void TestWall::RoundEnd() {
    Defeat = true;
    heal_button = false;
    fortifications->lower();
    refill();
}

void TestWall::Damage(float amount, Vec3 hitpoint) {
    if (!Defeat) show_hit(hitpoint);
    Small_DMG(amount);
}

void TestWall::Small_DMG(float amount) {
    if (Defeat) return;
    const float armour = armour_per_grade * float(gameManger->tower_util_up[castle_index]);
    // Armour takes off a tenth per grade: at grade 3 a blow of 50 costs (1 - 0.3) * 50 = 35.
    // Health stops at 0.
    Health = std::max(0.f, Health - (1 - armour) * amount);
    if (Health > 0) return;
    // Set before the delay, so that further blows in the 0.21 seconds of the fall cannot report
    // the defeat again.
    Defeat = true;
    pending_end_ = after(fall_time, [this] { RoundEnd(); });
    Enemy_gate->RoundDefeat();
}

void TestWall::Heal_wall() {
    if (!able_heal || gameManger->Aliance_me.empty()) return;
    // At alliance skill 2 this restores 0.2 of full health, capped at full by mend.
    mend(heal_per_alliance_level * float(gameManger->alliance_skill(alliance_wall_repair)));
    able_heal = false;
}

std::string TestWall::health_text() const {
    constexpr float million = 1e6f;
    return Health > million ? fmt::format("{:.0f}M", std::round(Health / million))
                            : fmt::format("{:.0f}", std::round(Health));
}

/// Between rounds the health follows the castle's level, so that a purchase shows at once.
void TestWall::on_frame() {
    // The pending check keeps the health at zero until the delayed RoundEnd has run.
    if (Defeat && !pending_end_.pending()) refill();
}

void TestWall::refill() {
    // In floats: a level bought in bulk can pass what an int of 10 x level holds.
    const float by_level = base_health + health_per_level * float(gameManger->tower_damage_up[castle_index]);
    Health = origin = by_level * gameManger->wall_health_factor();
}

void TestWall::mend(float share) {
    Health = std::min(origin, Health + origin * share);
}

void TestWall::show_hit(Vec3 hitpoint) {
    for (std::size_t i = 0; i < Wallhit.size(); ++i) {
        // The first free effect also chooses the sound by its index. With all three still playing,
        // the hit shows and sounds nothing.
        if (Wallhit[i]->shown()) continue;
        Wallhit[i]->play_at({hitpoint.x, hitpoint.y, Wallhit[i]->position().z});
        return Sound->Sound(hit_sounds[i]);
    }
}

Routine TestWall::repair(int heal_scale) {
    // The timer is cleared after a repair, not at the start, so time left from an earlier round
    // counts towards the first one. At scale 3 a repair gives 0.003 * 3 = 0.9% of full health.
    for (;; Time_t = 0) {
        while (Time_t <= repair_period) {
            co_await next_frame();
            Time_t += frame_time();
        }
        mend(repair_per_level * float(heal_scale));
    }
}
