/*
 * Drives a boss through three phases from one endless routine, which sends bats, advances
 * `Time_Attack` and then runs the current phase in each pass. Choosing a spell only plays a clip;
 * the harm comes when the clip's event calls the matching `Rich_Attack` method. `Attack_time`
 * doubles as the cue that a new phase still has its wave to raise. The boss's parts can be aimed
 * at only from phase 3 on.
 */
#include "battle/bosses/lich_boss.h"

#include "battle/allies/mateo.h"
#include "battle/bosses/dark_lightning.h"
#include "battle/bosses/move_fire.h"
#include "battle/defences/heal_beam.h"
#include "battle/defences/test_wall.h"
#include "battle/enemies/char_enemy.h"
#include "platform/animation/animator.h"
#include "platform/scene/pool.h"
#include "ui/frame.h"

namespace {

enum Spell { lightning, fire, meteors, spell_count };
constexpr const char* spell_clips[]{"Attack1", "Attack2", "Attack3"};
// Indexed by `Fase` - 1.
constexpr float spell_periods[]{10, 7, 5};  // by phase

constexpr float lightning_share = 0.0001f;
constexpr int giants_per_difficulty = 2;
constexpr int silencing_difficulty = 4;

}  // namespace

void LichBoss::on_wire() {
    Summoner::on_wire();
    // Taken at wiring, before any meteor has flown; `Rich_Attack3` relies on the indices matching
    // `Rich_Mateo`.
    for (const Mateo_shot* meteor : Rich_Mateo) Mateo_pos.push_back(meteor->position());
    aim_s->on("Rich_Attack1", [this] { Rich_Attack1(); });
    aim_s->on("Rich_Attack2", [this] { Rich_Attack2(); });
    aim_s->on("Rich_Attack3", [this] { Rich_Attack3(); });
}

void LichBoss::enter() {
    // This sets the cue, so it must precede the routine: without it the first pass would find no
    // warrior shown and go straight to phase 2.
    enter_out_of_reach();
    aim_s->play("Rise");
    start(Rich_Raid());
}

void LichBoss::clear_field() {
    Summoner::clear_field();
    for (Black_Ele* beam : Rich_ele) beam->close_chaing();
    hide_all(Rich_Mateo);
    hide_all(Rich_buha);
}

// The phases

Routine LichBoss::Rich_Raid() {
    for (;; co_await next_frame()) {
        send_bats();
        Time_Attack += frame_time();
        // While a phase waits between summons this loop is held up as well, so no bats are sent
        // and `Time_Attack` stands still.
        if (Fase == 1)
            co_await command_warriors();
        else if (Fase == 2)
            co_await command_giants();
        else if (due_after(spell_periods[2]))
            cast(random().range(0, spell_count));
    }
}

Routine LichBoss::command_warriors() {
    if (std::exchange(Attack_time, false)) {
        co_await raise_first_wave();
    } else if (first_wave_beaten()) {
        // Set again so that the first pass of `command_giants` raises the giants before it looks
        // at the last of them.
        Attack_time = true;
        Fase = 2;
    }
    if (due_after(spell_periods[0])) cast(lightning);
}

/// Only the pool's last giant holds the ward up, and only the hardest raid calls on that one.
Routine LichBoss::command_giants() {
    constexpr Minion giant{0.05f, 0.08f, Unit::large, 0.3f};
    if (std::exchange(Attack_time, false)) co_await raise(&Rich_buha, giants_per_difficulty * boss_difficulty, giant);
    if (Time_Attack > spell_periods[1]) {
        // It has no meteors yet: that draw brings only mages, and is made again.
        if (const int spell = random().range(0, spell_count); spell != meteors) {
            Time_Attack = 0;
            cast(spell);
        }
        co_await refill_mages();
    }
    // Reached in every pass, after any raising, so the ward cannot fall before the giants of this
    // raid have been called.
    if (Rich_buha.back()->shown()) co_return;
    Fase = 3;
    Layer_on();
    Sound->SkillSound(Sound_clip::shield_skill);
}

// The spells

void LichBoss::cast(int spell) {
    aim_s->play(spell_clips[spell]);
}

void LichBoss::Rich_Attack1() {
    Sound->Thunder_sound();
    for (Black_Ele* beam : Rich_ele) {
        beam->show();
        beam->Start_Beam(Damage * lightning_share);
    }
}

void LichBoss::Rich_Attack2() {
    // Choice 0 sends its flame at once, while a higher one only shows a warning here, choice 1
    // reading entry 0. With three warnings, the pool may hold at most four flames.
    const int choice = random().range(0, int(Rich_BlackFire.size()));
    if (boss_difficulty >= silencing_difficulty)
        for (LowPolyHear* beam : Tower_) beam->Stop_tower();
    if (choice > 0) Button_false();
    // A flame that is still walking is not started again, though the towers have been stopped and
    // the buttons hidden by then.
    if (Rich_BlackFire[choice]->shown()) return;
    const std::array warnings{Right_wave_Cnavas, left_wave_Cnavas, Middle_wave_Cnavas};
    choice == 0 ? Wave_Rich(choice) : warn(*warnings[choice - 1]);
}

void LichBoss::Rich_Attack3() {
    Sound->SkillSound(Sound_clip::meteor_cast);
    for (std::size_t index = 0; index < Rich_Mateo.size(); ++index) {
        // Meteors still in flight are passed over, so a cast soon after another drops only those
        // that have come back.
        if (Rich_Mateo[index]->shown()) continue;
        Rich_Mateo[index]->show();
        Rich_Mateo[index]->Enemy_init(Mateo_pos[index], Damage, Wall->position(), *Wall);
    }
}
