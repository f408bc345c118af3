/*
 * Ends a round in victory or defeat and clears the field behind it. Both outcomes are ignored
 * outside a round; otherwise they change the phase, and close_round stops the spawner, settles the
 * result with the game manager and starts two routines, one for the banner and one for the sweep.
 * In infinity mode a victory only adds score and the round goes on.
 */
#include "battle/allies/ally_unit.h"
#include "battle/allies/dragons/dragon_attack.h"
#include "battle/bosses/bone_dragon.h"
#include "battle/bosses/crab_boss.h"
#include "battle/bosses/lich_boss.h"
#include "battle/bosses/turtle_boss.h"
#include "battle/defences/test_wall.h"
#include "battle/defences/wall_archer.h"
#include "battle/enemies/damage_number.h"
#include "battle/enemies/enemy_gate.h"
#include "battle/enemies/enemy_missiles.h"
#include "battle/enemies/enemy_unit.h"
#include "battle/enemies/grandel_island.h"
#include "battle/enemies/slime_gongsung.h"
#include "core/game_manger.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/frame.h"

namespace {

constexpr double infinity_boss_score = 20;
constexpr float banner_duration = 3;
constexpr float second_sweep_delay = 0.3f;

}  // namespace

void Enemy_Gate::RoundVictory() {
    if (!in_round()) return;
    if (infinity_wv) return add_score(infinity_boss_score);
    phase_ = Phase::between_rounds;
    if (Raid == normal_wave) {
        if (level == king_slime_level) ++gameManger->Achievements[king_slimes_caught];
        frame->Sound(Sound_clip::upgrade);
        // The upper bound is exclusive: 1 or 2 with auto start on, 1 to 3 without it.
        gameManger->Stay_gem(random().range(1, gameManger->Auto_start ? 3 : 4));
    } else if (is_raid(Raid)) {
        reward_raid();
    }
    close_round(true, random().range(3.5f, 4.1f), *Victory);
    Wall->RoundEnd();
}

void Enemy_Gate::RoundDefeat() {
    if (!in_round()) return;
    phase_ = Phase::between_rounds;
    // Infinity mode is not tied to a single boss, so all are ended; a raid ends its own, and a
    // normal wave has none to end.
    if (infinity_wv)
        end_all_bosses();
    else if (is_raid(Raid))
        end_boss(boss_of_raid(Raid));
    ++gameManger->Defeat_stack;
    gameManger->win_stack = 0;
    if (Boss_party) send_island_back();
    close_round(false, random().range(2.f, 4.f), *Defeat);
}

void Enemy_Gate::close_round(bool won, float Rndom_gold, Object& banner) {
    // Must come before the sweep, or further groups would walk onto the cleared field.
    spawner_.stop();
    approach_.stop();
    hide_all(Heros_Attack_btn);
    gameManger->RoundEnd(won, random().range(0, 2), Rndom_gold, gang_jong, Wave_gage->fill(),
                         won && Raid != normal_wave);
    archer_time->round_stop();
    start(round_end_, RoundEnd(&banner));
    start(sweep_, Death());
}

Routine Enemy_Gate::RoundEnd(Object* game) {
    hide_all(std::array{Wave_time.get(), Infinity_image.get(), wave_giveup.get(), wave_giveup_yes.get()});
    Wave_result_button->show();
    game->show();
    Dragon->need<dragon_attack>().delete_breat();
    // The score has to be saved before the next line sets it back to zero.
    if (infinity_wv) gameManger->Infinity_scoreSave(Infinity_scroe);
    Infinity_scroe = 0;
    Infinity_scroes->set("0");
    incre_round = first_infinity_step;
    co_await seconds(banner_duration);
    Result_down();
}

// open_round calls this too, so a round started within the three seconds does not keep the old
// banner.
void Enemy_Gate::Result_down() {
    Victory->hide();
    Defeat->hide();
}

Routine Enemy_Gate::Death() {
    sweep_field();
    co_await seconds(second_sweep_delay);
    // Only infinity mode sweeps twice. open_round stops this routine, so the second sweep cannot
    // hide the enemies of a new round.
    if (!infinity_wv) co_return;
    end_all_bosses();
    sweep_field();
}

/// Hiding an enemy ends its life without a death, so nothing that is swept can be killed or paid for later.
void Enemy_Gate::sweep_field() {
    for (EnemyUnit& enemy : scene().active<EnemyUnit>())
        if (enemy.EnemyGate == this) enemy.leave_field();
    for (EnemyMissile& missile : scene().active<EnemyMissile>()) missile.hide();
    for (Grandel_Island* island : Sky_Island) island->Round_end();
    for (Slime_Gongsung* catapult : islance_veh) catapult->Round_reset();
    hide_all(Damage_T);
    hide_all(cri_Damage_T);
    // free_number goes on refusing a pool that it found full, so the gate has to be told that
    // numbers were hidden.
    number_freed();
    hide_all(Mypet_list);
    Mypet_list.clear();
}

void Enemy_Gate::end_boss(int boss) {
    switch (boss) {
        case boss_crab: return crab_boss->End_Crap();
        case boss_turtles: Toutle_boss[0]->End_toutle(); return Toutle_boss[2]->End_big_Toutle();
        case boss_lich: return Rich_boss->End_rich();
        case boss_bone_dragon: return Bone_boss->End_Bones();
    }
}

void Enemy_Gate::end_all_bosses() {
    // Counts on the boss constants running from 0 to boss_count - 1; a boss without a case in
    // end_boss would be skipped silently.
    for (int boss = 0; boss < boss_count; ++boss) end_boss(boss);
}
