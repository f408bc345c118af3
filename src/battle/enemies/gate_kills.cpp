/*
 * Turns each reported death into gold, score and achievements, and decides when a wave is over.
 * `DDeath` updates the counts and then calls `check_cleared`, which starts the next infinity wave
 * or passes a normal one to `clear_wave`. From there a raid begins, a beaten boss party ends in
 * victory, or the enemy's island moves closer. That approach ends in victory too, or in a boss
 * party whose deaths come back through `DDeath`.
 */
#include "battle/bosses/crab_boss.h"
#include "battle/defences/wall_archer.h"
#include "battle/enemies/enemy_gate.h"
#include "battle/enemies/kill_gold.h"
#include "core/game_manger.h"
#include "kingdom/expansion/vessels.h"
#include "platform/text/numbers.h"
#include "platform/widgets/text.h"
#include "ui/frame.h"

namespace {

constexpr double score_per_size_class = 1.6;
constexpr int last_level_without_approach = 48;
constexpr float approach_duration = 1;
constexpr float landing_z = 33;
constexpr float kite_raid_chance = 0.2f;
constexpr float gauge_time_per_enemy = 0.003f;

}  // namespace

void Enemy_Gate::count_in() {
    // Infinity mode counts the living, while a normal wave counts deaths up to its size. An extra
    // enemy therefore lowers `E_count`: in a wave of 10, one extra means that 11 must fall.
    infinity_wv ? ++Enemy_numm : --E_count;
}

void Enemy_Gate::DDeath(int increse, int slime) {
    if (!in_round()) return;
    if (infinity_wv) {
        add_score(slime * score_per_size_class);
        gameManger->gold += infinity_kill_gold(increse, infinity, gold_bonuses(), random());
        --Enemy_numm;
    } else {
        gameManger->gold += wave_kill_gold(increse, level, gold_bonuses(), random());
        if (slime == Unit::small) ++gameManger->Achievements[red_slimes_caught];
        if (slime == Unit::large && level != king_slime_level) ++gameManger->Achievements[king_slimes_caught];
        ++E_count;
    }
    // Has to follow the counting, as it compares the new totals and may start the next wave inside
    // this call.
    check_cleared();
}

GoldBonuses Enemy_Gate::gold_bonuses() const {
    return {.win_stack = gameManger->win_stack,
            .Glod_up = Glod_up,
            .alliance_skill = gameManger->alliance_skill(alliance_gold),
            .double_gold = gameManger->Pakage_inapp[pack_double_gold],
            .auto_start = gameManger->Auto_start};
}

void Enemy_Gate::add_score(double points) {
    Infinity_scroe += points;
    Infinity_scroes->set(fixed(Infinity_scroe));
}

void Enemy_Gate::check_cleared() {
    // Until `wave_done` is set, even a count that has reached its goal ends nothing.
    if (phase_ != Phase::wave || !wave_done) return;
    if (!infinity_wv && E_count >= int(Enemy_wave.size()))
        clear_wave();
    else if (infinity_wv && Enemy_numm <= 0)
        infinity_wave(HORO, infinity + incre_round);
}

void Enemy_Gate::clear_wave() {
    // Leaving the wave phase first keeps `check_cleared` from clearing the same wave twice.
    phase_ = Phase::no_wave;
    spawner_.stop();
    // Must be reset before the approach starts, so that enemies who arrive during it are counted
    // from 0 downwards.
    E_count = 0;
    ++gameManger->win_stack;
    gameManger->Defeat_stack = 0;
    if (Raid != normal_wave) {
        crab_boss->Start_Raid(Raid, level);
    } else if (Boss_party) {
        frame->Sound(Sound_clip::upgrade);
        gameManger->Stay_gem(gameManger->Auto_start ? 5 : random().range(5, 11));
        send_island_back();
        RoundVictory();
    } else {
        start(approach_, move_islan());
    }
}

/// After each cleared wave the enemy's island comes a little nearer, and once it is near enough a boss party lands.
Routine Enemy_Gate::move_islan() {
    if (level > last_level_without_approach) {
        const float speed = random().range(0.5f, 1.f);
        // One speed holds for the whole approach of about a second, so the island moves roughly
        // 0.5 to 1 closer.
        for (float Move_Time = frame_time(); Move_Time < approach_duration; Move_Time += frame_time()) {
            place_island(Move_Island->position().z - speed * frame_time());
            co_await next_frame();
        }
        // Skips the kites and the victory below, which comes from `clear_wave` once the party is
        // beaten.
        if (Move_Island->position().z <= landing_z) co_return start_boss_party();
        if (random().chance(kite_raid_chance) && gameManger->developed(project_departure))
            scene().sole<Kite_system>().Kite_attack(level);
    }
    RoundVictory();
}

/// `E_count` is left as it is: it already holds whoever arrived through the air during the approach.
void Enemy_Gate::start_boss_party() {
    phase_ = Phase::wave;
    Boss_party = true;
    schedule(waves::boss_pary(level, random()), random_s + 2, 1.6f * random_s + 4);
    // A group of 100 enemies lengthens `wave_time` by 0.3.
    for (const SpawnGroup& group : roundinfo.groups) wave_time += gauge_time_per_enemy * float(group.Enemy_num);
    fill_gauge();
    archer_time->round_start(HORO);
    start(spawner_, spawn_boss_party());
}

void Enemy_Gate::send_island_back() {
    Boss_party = false;
    place_island(Rules::island_start_z);
}

// Writes the island's place and the copy in `gameManger` together, so that the two cannot drift
// apart when it is moved through here.
void Enemy_Gate::place_island(float z) {
    const Vec3 place = Move_Island->position();
    Move_Island->set_position({place.x, place.y, z});
    gameManger->Move_island_z = z;
}
