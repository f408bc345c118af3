/*
 * Gives a boss its pools of bats, minions, flames and blizzards. For bats and minions, being
 * hidden is what marks a pool member as free, so shown ones are passed over and no other
 * bookkeeping is kept. Raising minions is a routine that the boss awaits, with a pause after each
 * summon. `first_wave_beaten` means something only once `raise_first_wave` has run, as a warrior
 * not yet raised looks the same as a fallen one.
 */
#include "battle/bosses/summoner.h"

#include <ranges>

#include "battle/allies/ally_unit.h"
#include "battle/bosses/bat_attack.h"
#include "battle/bosses/lava_attack.h"
#include "battle/bosses/move_fire.h"
#include "battle/defences/test_wall.h"
#include "battle/enemies/char_enemy.h"
#include "battle/enemies/enemy_gate.h"
#include "battle/enemies/slime.h"
#include "platform/scene/pool.h"
#include "ui/frame.h"

namespace {

constexpr int bats_per_difficulty = 6;

}  // namespace

void Summoner::on_wire() {
    // Must run before `send_bats`, which reads these places by bat index; a derived `on_wire`
    // therefore has to call this one.
    for (const bat_attack* bat : Rich_magic) init_magic_pos.push_back(bat->position());
}

void Summoner::enter_out_of_reach() {
    Attack_time = true;
    // The parts are shown but, through `Layer_off`, cannot be aimed at until the boss calls
    // `Layer_on`.
    for (Slime* part : Fase2) part->show();
    Layer_off();
    Raid_reset();
}

void Summoner::clear_field() {
    hide_all(Rich_magic);
    hide_all(Rich_Skel_Magic);
    hide_all(Rich_Skel_warrior);
    hide_all(Rich_BlackFire);
    hide_all(Blizzards);
}

void Summoner::send_bats() {
    // The pool needs at least six bats per level of difficulty, so 24 at difficulty 4.
    for (int index = 0; index < bats_per_difficulty * boss_difficulty; ++index) {
        bat_attack& bat = *Rich_magic[index];
        if (bat.shown()) continue;
        const float damage = Damage * random().range(0.5f, 1.f);
        bat.show();
        // Sought again for each bat, so one sent when no ally is in reach flies at the wall
        // instead.
        if (AllyUnit* prey = any_ally_near(scene(), search_centre(), reach))
            bat.Crab_fly(init_magic_pos[index], *prey, damage);
        else
            bat.fly(init_magic_pos[index], Wall->position(), damage, *Wall);
    }
}

// Minions

Routine Summoner::raise_first_wave() {
    co_await raise(&Rich_Skel_Magic, mage_count(), mage);
    co_await raise(&Rich_Skel_warrior, warrior_count(), warrior);
}

Routine Summoner::raise(const std::vector<CharEnemy*>* pool, int count, Minion kind) {
    // Only the first `count` members are looked at, and a shown one uses up its place: with a
    // count of 4 and one of them shown, three are raised. The pool must outlive the routine, which
    // reads it again after each pause.
    for (CharEnemy* minion : *pool | std::views::take(count)) {
        if (minion->shown()) continue;
        summon(*minion, kind);
        co_await real_seconds(kind.pause);
    }
}

/// Unlike the first wave, this looks through the whole pool, so mages that are left alive pile up.
Routine Summoner::refill_mages() {
    int raised = 0;
    for (CharEnemy* minion : Rich_Skel_Magic) {
        if (minion->shown()) continue;
        summon(*minion, mage);
        co_await real_seconds(mage.pause);
        // Counts only those raised here, so with a count of 4 and one mage alive, four more come
        // if the pool has them.
        if (++raised == mage_count()) break;
    }
}

void Summoner::summon(CharEnemy& minion, Minion kind) {
    const Vec3 goal = Em_gate->wall_point(minion.position());
    minion.show();
    // The health is a share of what the boss has left, not of its whole: 0.05 of 100000 gives
    // 5000.
    minion.Rich_init(float(Boss_HP) * kind.health_share, Damage * kind.damage_share, kind.scale, goal, *Wall, *Em_gate);
}

bool Summoner::first_wave_beaten() const {
    // Only the last warrior of the wave is looked at, so the count must be at least 1 and no
    // larger than the pool.
    return !Rich_Skel_warrior[warrior_count() - 1]->shown();
}

// Attacks across the field

void Summoner::warn(Object& warning) {
    warning.restart();
    for (Object* button : Button_move) button->show();
    Sound->SkillSound(Sound_clip::roar);
}

void Summoner::Wave_Rich(int count) {
    Rich_BlackFire[count]->show();
    Rich_BlackFire[count]->Enemy_fire_Move(Damage);
    Sound->SkillSound(Sound_clip::breath);
}

void Summoner::wave_Blizzard(int num) {
    // Hidden whichever is chosen, so the first blizzard does not stay on when the second starts.
    // Number 1 picks the first, any other the second.
    Blizzards[0]->hide();
    Lava_Attack& blizzard = *Blizzards[num == 1 ? 0 : 1];
    blizzard.object().restart();
    blizzard.Blizzard(Damage);
    Sound->SkillSound(Sound_clip::tornado);
}
