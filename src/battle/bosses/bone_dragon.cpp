/*
 * Runs the dragon's fight as a loop that looks at Fase once a frame: 1 hovers, 2 holds the ground
 * and 3 rampages. The landing is a second routine running beside the loop, which hands control
 * back by setting Fase to 2. Attack_time is a one-shot flag that opens the hovering and the ground
 * phase. The breaths are started and ended by clip events, so whatever cuts a clip short must end
 * its breath too.
 */
#include "battle/bosses/bone_dragon.h"

#include <ranges>

#include "battle/allies/ally_unit.h"
#include "battle/bosses/drake_breath.h"
#include "battle/bosses/lava_attack.h"
#include "battle/defences/test_wall.h"
#include "platform/animation/animator.h"
#include "platform/scene/pool.h"
#include "platform/visuals/model_view.h"
#include "ui/frame.h"

namespace {

constexpr float first_yaw = -179.473f;
constexpr float least_hover_time = 30, landing_speed = 7, landing_distance = 1;
constexpr float hover_period = 10, ground_period = 3, rampage_period = 8;
constexpr int difficulties_without_drakes = 2;
constexpr float drake_pause = 0.3f;
constexpr float lava_chance = 0.2f, breath_chance = 0.4f;
constexpr const char* blows[]{"Attack1", "Attack2"};

}  // namespace

void BoneDragon::on_wire() {
    Summoner::on_wire();
    aim_s->on("OneHand_Attack", [this] { OneHand_Attack(); });
    aim_s->on("Breath_start", [this] { Breath_start(); });
    aim_s->on("Breath_end", [this] { Breath_end(); });
    aim_s->on("FlyBreath_start", [this] { FlyBreath_start(); });
    aim_s->on("FlyBreath_end", [this] { FlyBreath_end(); });
}

void BoneDragon::enter() {
    object().set_position(first_place).set_yaw(first_yaw);
    // The offset is worked out from the dragon's position, so this must follow the move to
    // first_place.
    keep_body_ahead();
    aim_s->set("Walk", false);
    aim_s->play("Arrive");
    enter_out_of_reach();
    start(Bone_Raid());
}

void BoneDragon::clear_field() {
    Summoner::clear_field();
    hide_all(lava_pools);
    hide_all(drakes);
    Breath_end();
    FlyBreath_end();
}

// The phases

Routine BoneDragon::Bone_Raid() {
    // The wait stands in the loop's own step, so the `continue` below also lets a frame pass.
    for (;; co_await next_frame()) {
        Dmage_attackTime += frame_time();
        send_bats();
        // Bats and Dmage_attackTime go on during the landing, but Time_Attack stands still, so the
        // ground phase counts from the zero set in hover().
        if (Fase == landing) continue;
        Time_Attack += frame_time();
        if (Fase == 1)
            co_await hover();
        else if (Fase == 2)
            co_await hold_ground();
        else if (due_after(rampage_period))
            rampage();
    }
}

Routine BoneDragon::hover() {
    // The exchange reads the flag and clears it in one step, so the wave is raised once for each
    // time the flag is set.
    if (std::exchange(Attack_time, false)) {
        co_await raise_first_wave();
    } else if (first_wave_beaten() && Dmage_attackTime > least_hover_time) {
        // Fase must change here, or the next frame would find the same conditions and start a
        // second landing.
        Fase = landing;
        Time_Attack = 0;
        start(Bone_Pases2());
    }
    if (due_after(hover_period)) random().one_in(3) ? aim_s->play("FlyBreath") : warn_of_blizzard();
}

Routine BoneDragon::Bone_Pases2() {
    // The breath's own end would never come once its clip is cut short.
    FlyBreath_end();
    aim_s->cross_fade("Hover");
    while (distance(position(), dockack->position()) >= landing_distance) {
        object().move_towards(dockack->position(), landing_speed * frame_time());
        keep_body_ahead();
        co_await next_frame();
    }
    // The loop stops less than 1 short of the place, and this closes the gap.
    object().set_position(dockack->position()).look_at(with_y(Wall->position(), 0));
    keep_body_ahead();
    aim_s->set("Walk", true);
    for (Object* dust : one_hand) dust->restart();
    Sound->SkillSound(Sound_clip::monster_roar);
    // This makes the first pass of hold_ground() launch the drakes.
    Attack_time = true;
    Fase = 2;
    Layer_on();
}

void BoneDragon::keep_body_ahead() {
    // The share is 1 at first_place and 0 at dockack. Halfway in, the body hangs at (0, -2.15,
    // 8.25) from its object.
    const float way_left = distance(position(), dockack->position()) / distance(first_place, dockack->position());
    body->object().set_local_position(hover_lead * way_left);
}

/// Only the last drake holds this phase, and only the hardest raid launches that one.
Routine BoneDragon::hold_ground() {
    if (std::exchange(Attack_time, false)) co_await launch_drakes();
    if (due_after(ground_period)) {
        aim_s->play(random().pick(blows));
        if (random().chance(lava_chance)) pour_lava();
        co_await refill_mages();
    }
    // `drakes` must not be empty, since back() needs an element. With the last drake hidden the
    // phase ends on this pass; with it shown, it ends once health drops under half.
    if (!drakes.back()->shown() || Boss_HP < 0.5 * orgin_health) Fase = 3;
}

Routine BoneDragon::launch_drakes() {
    // Difficulty 3 sends one drake and 4 sends two. The floor of 0 matters for difficulty 1, as
    // take() must not be given a negative count.
    for (Thank* drake : drakes | std::views::take(std::max(0, boss_difficulty - difficulties_without_drakes))) {
        if (drake->shown()) continue;
        drake->show();
        drake->EXP_start(Damage);
        co_await real_seconds(drake_pause);
    }
}

void BoneDragon::rampage() {
    // Each turn pairs a spell with a clip: lava one time in three, otherwise a blizzard, and then
    // breath at 0.4 or one of the blows.
    random().one_in(3) ? pour_lava() : warn_of_blizzard();
    aim_s->play(random().chance(breath_chance) ? "Breath" : random().pick(blows));
}

// The attacks

void BoneDragon::breathe(Drake_Breath& breath) {
    Sound->SkillSound(Sound_clip::breath);
    breath.object().restart();
    breath.Start_Breath(Damage);
}

void BoneDragon::Breath_end() {
    Breath->hide();
}

void BoneDragon::FlyBreath_end() {
    FlyBreath->hide();
}

void BoneDragon::pour_lava() {
    const auto allies = allies_near(scene(), search_centre(), reach);
    // The pools are placed among these allies, so with nobody in reach there is neither lava nor
    // sound.
    if (allies.empty()) return;
    Sound->Sound(Sound_clip::tower_fire);
    for (Lava_Attack* pool : lava_pools | std::views::take(boss_difficulty)) {
        pool->appear_among(allies);
        pool->start_Lava(Damage);
    }
}

void BoneDragon::warn_of_blizzard() {
    warn(random().one_in(2) ? *left_wave_Cnavas : *Right_wave_Cnavas);
}
