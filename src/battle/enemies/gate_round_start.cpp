/*
 * Opens a numbered wave, a raid, an endless wave or the gold wave. The entry points set the mode
 * and call open_round, which stops routines left from the last round and resets the shared
 * counters, before they start their own enemies. Where groups are to be spawned, schedule has to
 * run before the spawner routine, which reads roundinfo and Wait_second by the same index. Raids
 * other than the crab's start their boss directly and use no spawner.
 */
#include "battle/allies/dragons/dragon_attack.h"
#include "battle/bosses/bone_dragon.h"
#include "battle/bosses/lich_boss.h"
#include "battle/bosses/turtle_boss.h"
#include "battle/defences/wall_archer.h"
#include "battle/enemies/char_enemy.h"
#include "battle/enemies/enemy_gate.h"
#include "core/game_manger.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {

constexpr int last_level_without_giveup = 5;
constexpr int last_unhurried_level = 500;

/// What is added to the waits between groups: nothing at first, then a little, and from level 501 a negative draw.
float wait_offset(int level, float least, float most, Random& rand) {
    if (level > last_unhurried_level) return rand.range(least, most);
    return level < 200 ? 0 : 0.5f;
}

}  // namespace

void Enemy_Gate::on_create() {
    place_island(gameManger->Move_island_z);
}

void Enemy_Gate::RoundStart(int Round, bool horo, int raid, int diff) {
    infinity_wv = false;
    Raid = raid;
    Difficult = diff;
    level = Round;
    strength_ = WaveStrength::of_level(level);
    // Of the raids, only the crab's brings groups of enemies along.
    const bool has_wave = raid == normal_wave || boss_of_raid(raid) == boss_crab;
    open_round(has_wave ? Phase::wave : Phase::no_wave, horo);
    prepare_battle();
    if (has_wave) TDamage_rank = {};
    raid == normal_wave ? start_normal_wave() : start_raid();
}

void Enemy_Gate::infinity_wave(bool horo, int infinity_) {
    infinity_wv = true;
    infinity = infinity_;
    ++incre_round;
    // Reads infinity and level, so both must be set by now.
    strength_ = WaveStrength::of_infinity(infinity, level);
    open_round(Phase::wave, horo);
    prepare_battle();
    TDamage_rank = {};
    Infinity_image->show();
    wave_giveup->set_shown(infinity > last_level_without_giveup);

    random_s = wait_offset(infinity, -0.45f, -0.4f, random());
    // At infinity 10 the offset is 0 and waits run from 1 to 2 seconds; at 200 it is 0.5, giving
    // 1.5 to 2.6.
    schedule(waves::endless_wave(infinity, level, random()), random_s + 1, random_s * 1.2f + 2);
    start(spawner_, Infinity_round());
}

void Enemy_Gate::Gold_start(bool horo) {
    infinity_wv = false;
    Damage_sum = 0;
    open_round(Phase::no_wave, horo);
    Infinity_image->show();
    Gold_monster->show();
    Gold_monster->initUnit(unit_s, wall_point(Gold_monster->position()), *Wall, *this);
}

void Enemy_Gate::open_round(Phase phase, bool horo) {
    // Has to come first: a sweep still pending from the last round would hide the new enemies.
    for (RoutineHandle* routine : {&spawner_, &approach_, &sweep_}) routine->stop();
    phase_ = phase;
    HORO = horo;
    E_count = 0;
    Glod_up = gameManger->alliance_skill(alliance_gold);
    result_shutdown();
    Result_down();
    archer_time->round_start(horo);
}

void Enemy_Gate::prepare_battle() {
    Big_totue = gang_jong = false;
    // Keeps the last round's damage totals. RoundStart and infinity_wave clear TDamage_rank only
    // after this call, and the other order would lose them.
    TDamage_rank_pre = TDamage_rank;
    Dragon->need<dragon_attack>().init_dragon();
}

void Enemy_Gate::start_normal_wave() {
    random_s = wait_offset(level, -0.7f, -0.5f, random());
    // Level 100 waits 1.5 to 3 seconds between groups. Past level 500 an offset of -0.7 shortens
    // that to 0.8 to 2.16.
    schedule(waves::normal_wave(level, random()), random_s + 1.5f, random_s * 1.2f + 3);
    threats_ = waves::extra_threats(level, random());
    catapults_sent_ = 0;

    fill_gauge();
    wave_text->set(fmt::format("WAVE : {}", level));
    Wave_time->show();
    wave_giveup->set_shown(level > last_level_without_giveup);
    start(spawner_, RunCoroutine());
}

void Enemy_Gate::start_raid() {
    // The start of the clear time that record_clear_time measures.
    Boss_realtime = scene().time.real;
    if (!is_raid(Raid)) return;
    wave_giveup->show();
    switch (boss_of_raid(Raid)) {
        case boss_crab: return start_crab_escort();
        case boss_turtles:
            Toutle_boss[0]->Toutle(difficulty_of_raid(Raid), level);
            return Toutle_boss[1]->Toutle(difficulty_of_raid(Raid), level);
        case boss_lich: return Rich_boss->Start_Rich(difficulty_of_raid(Raid), level);
        case boss_bone_dragon: return Bone_boss->Start_Bones(difficulty_of_raid(Raid), level);
    }
}

void Enemy_Gate::start_crab_escort() {
    random_s = 0.8f;
    schedule(waves::getCrab_info(level, Difficult, random()), random_s + 2, random_s * 1.2f + 4);
    // Difficulty 3 asks for five islands and 4 for six; lower ones get none.
    threats_ = {.island_num = Difficult > 2 ? Difficult + 2 : 0};
    start(spawner_, Crap_Boss());
}

void Enemy_Gate::schedule(Info wave, float shortest_wait, float longest_wait) {
    roundinfo = std::move(wave);
    wave_done = false;
    Enemy_wave.clear();
    Wait_second.resize(roundinfo.groups.size());
    // Adds up to the length of the whole wave, which the gauge then counts down.
    wave_time = 0;
    for (float& wait : Wait_second) {
        wait = random().range(shortest_wait, longest_wait);
        wave_time += wait;
    }
}

void Enemy_Gate::fill_gauge() {
    // Stored as a reciprocal so that draining only multiplies. It needs a schedule with at least
    // one group, since the total is the divisor.
    Origin_wave_time = 1 / wave_time;
    Wave_gage->set_fill(1);
}
