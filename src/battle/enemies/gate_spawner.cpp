/*
 * Sends the enemies of a wave onto the field. A spawner routine walks through the groups, and
 * send_group brings in one group at once and returns the wait before the next. The entry method it
 * is given decides which round number the strength is computed from, and spawn then takes a hidden
 * object from a pool and starts it. unit_s is shared state: spawn fills it, and Start_unit or
 * Start_Sige reads it straight afterwards, so nothing may change it in between.
 */
#include "battle/defences/test_wall.h"
#include "battle/enemies/char_enemy.h"
#include "battle/enemies/enemy_gate.h"
#include "battle/enemies/grandel_island.h"
#include "battle/enemies/siege_engines.h"
#include "battle/enemies/slime.h"
#include "battle/enemies/slime_gongsung.h"
#include "platform/widgets/image.h"

namespace {

constexpr int unscaled_rounds = waves::first_scaled_level - 1;
constexpr int early_large_round_num = 10;
constexpr int infinity_head_start = 150;
constexpr std::size_t island_group = 3;
constexpr float catapult_chance = 0.7f;
constexpr float walker_spread = 7.5f;
constexpr float engine_spread = 8;
constexpr float wall_line_gap = 2;

bool is_tower(Spawn_scale scale) {
    // Takes in each scale from tower upward, so the order of Spawn_scale matters.
    return scale >= Spawn_scale::tower;
}

}  // namespace

Routine Enemy_Gate::RunCoroutine() {
    const auto enter = level >= waves::first_tower_level ? &Enemy_Gate::SigeTower : &Enemy_Gate::Enemy_Enter;
    for (std::size_t group = 0; group < roundinfo.groups.size(); ++group) {
        // The islands come with the fourth group; a wave of three groups or fewer never raises
        // them.
        if (group == island_group) raise_islands();
        drain_gauge(group);
        co_await send_group(group, enter);
        // Runs after the group's wait, so a threat arrives just ahead of the next group.
        send_extra_threat();
    }
}

Routine Enemy_Gate::Crap_Boss() {
    // The crab's escort has its islands from the start, and neither gauge nor extra threats.
    raise_islands();
    for (std::size_t group = 0; group < roundinfo.groups.size(); ++group)
        co_await send_group(group, &Enemy_Gate::Enemy_Enter);
}

Routine Enemy_Gate::Infinity_round() {
    for (std::size_t group = 0; group < roundinfo.groups.size(); ++group)
        co_await send_group(group, &Enemy_Gate::Enemy_Enter2);
}

Routine Enemy_Gate::spawn_boss_party() {
    for (std::size_t group = 0; group < roundinfo.groups.size(); ++group) {
        drain_gauge(group);
        co_await send_group(group, &Enemy_Gate::Enemy_Enter);
    }
}

/// Spawns a whole group at once, and returns the wait that follows it.
Wait Enemy_Gate::send_group(std::size_t index, EnemyUnit* (Enemy_Gate::*enter)(Spawn_scale, int)) {
    // Both are copies, so what happens during spawning cannot change the loop or the returned
    // wait.
    const SpawnGroup group = roundinfo.groups[index];
    const float wait = Wait_second[index];
    for (int unit = 0; unit < group.Enemy_num; ++unit) (this->*enter)(group.Enemy_scale, group.Enemy_kind);
    // Set only after the last unit is out, and before check_cleared.
    wave_done = index + 1 == roundinfo.groups.size();
    check_cleared();  // a last group that brought nobody leaves no death to do it
    return seconds(wait);
}

void Enemy_Gate::drain_gauge(std::size_t index) {
    // The wait is taken off before it passes. With waits of 2, 3 and 5 seconds the gauge shows
    // 0.8, 0.5 and then 0.
    wave_time -= Wait_second[index];
    Wave_gage->set_fill(wave_time * Origin_wave_time);
}

// Past the unscaled rounds, strength counts from 1 again. Up to there, large enemies are computed
// as round 10 and small ones as round 0, while other scales bring nobody and return null.
EnemyUnit* Enemy_Gate::Enemy_Enter(Spawn_scale scale, int kind) {
    if (level > unscaled_rounds) return spawn(scale, kind, level - unscaled_rounds);
    if (scale == Spawn_scale::large) return spawn(scale, kind, early_large_round_num);
    return scale == Spawn_scale::small ? spawn(scale, kind, 0) : nullptr;
}

EnemyUnit* Enemy_Gate::SigeTower(Spawn_scale scale, int kind) {
    return spawn(scale, kind, level);
}

EnemyUnit* Enemy_Gate::Enemy_Enter2(Spawn_scale scale, int kind) {
    // Endless waves start far up the scale: infinity 10 is computed as round 160.
    EnemyUnit* enemy = spawn(scale, kind, infinity + infinity_head_start);
    // An exhausted pool returns null, and such an enemy must not be counted.
    if (enemy) ++Enemy_numm;
    return enemy;
}

EnemyUnit* Enemy_Gate::spawn(Spawn_scale scale, int kind, int round_num) {
    Object* taken = first_hidden(pool_of(scale, kind));
    // Objects are reused and not created here, so with none hidden the enemy is dropped without a
    // retry.
    if (!taken) return nullptr;
    const Unit& base = template_of(scale, kind);
    // Towers have a formula of their own that leaves round_num out.
    unit_s = is_tower(scale) ? strength_.Round_sigeTower(base, scale, random())
                             : strength_.Round_unitIncle(base, round_num, scale, kind, random());
    return Enemy_wave.emplace_back(is_tower(scale) ? &Start_Sige(*taken) : &Start_unit(*taken));
}

const Unit& Enemy_Gate::template_of(Spawn_scale scale, int kind) const {
    switch (scale) {
        // Kinds up to 35 share the first template, kind 40 uses index 5, and from 43 on the last
        // one serves.
        case Spawn_scale::small: return scale1_unit[std::clamp(kind - 35, 0, 8)];
        // Kinds 0 to 3 share the first template and kind 5 uses index 2; there is no upper limit,
        // so the table must reach the highest kind.
        case Spawn_scale::middle: return scale2_unit[std::max(kind - 3, 0)];
        case Spawn_scale::large: return scale3_unit[kind];
        case Spawn_scale::siege: return scale4_unit[kind];
        default: return scale1_unit[0];
    }
}

Enemy_pool& Enemy_Gate::pool_of(Spawn_scale scale, int kind) const {
    switch (scale) {
        case Spawn_scale::small: return *scale_1[kind];
        case Spawn_scale::middle: return *scale_2[kind];
        case Spawn_scale::large: return *scale_3[kind];
        case Spawn_scale::siege: return *scale_4[kind];
        // The comparison is the index: 1 for a great tower, 0 otherwise.
        default: return *SigeTower_info[scale == Spawn_scale::great_tower];
    }
}

// The components found on the pooled object decide how it starts. Slimes set out from their own
// home and walkers from a random point near the gate; anything else is taken as a holder whose
// first child is the engine.
EnemyUnit& Enemy_Gate::Start_unit(Object& temp) {
    if (auto* slime = temp.get<Slime>()) {
        slime->show();
        slime->initSlime(unit_s, wall_point(slime->home()), *Wall, *this, false);
        return *slime;
    }
    if (auto* walker = temp.get<CharEnemy>()) {
        start_walker(*walker, unit_s);
        return *walker;
    }
    Object& engine = temp.child(0).set_position(spawn_point(engine_spread));
    temp.show();
    if (auto* ram = engine.get<AttackWall_gongsung2>())
        ram->initUnit(unit_s, *Wall, *this, gate_unit);
    else
        engine.need<SiegeEngine>().initUnit(unit_s, *Wall, *this);
    return engine.need<EnemyUnit>();
}

EnemyUnit& Enemy_Gate::Start_Sige(Object& temp) {
    Unit crew = gate_unit;
    // A tower with 100 damage and 1000 HP carries a crew with 150 damage and 220 HP.
    crew.Damage = unit_s.Damage * 1.5f;
    crew.HP = unit_s.HP * 0.22f;
    auto& tower = temp.child(0).need<AttackWall_gongsung2>();
    tower.object().set_position({float(random().range(7, 17)), tower.position().y, random().range(23.5f, 26.5f)});
    temp.show();
    tower.initUnit(unit_s, *Wall, *this, crew);
    return tower;
}

void Enemy_Gate::start_walker(CharEnemy& walker, const Unit& stats) {
    walker.object().set_position(spawn_point(walker_spread)).show();
    walker.initUnit(stats, wall_point(walker.position()), *Wall, *this);
}

Vec3 Enemy_Gate::spawn_point(float spread) {
    return position() + Vec3{random().range(-spread, spread), 0, random().range(-2.f, 2.f)};
}

Vec3 Enemy_Gate::wall_point(Vec3 from) const {
    // Keeps x and height, so a unit heads straight down its own lane and stops short of the wall's
    // centre line.
    return {from.x, from.y, Wall->position().z + wall_line_gap};
}

void Enemy_Gate::raise_islands() {
    for (Grandel_Island* island : Sky_Island | std::views::take(threats_.island_num)) {
        island->object().set_position({random().range(3.f, 20.f), island->position().y, random().range(51.f, 65.f)});
        island->show();
        island->init_island(random().range(22.f, 28.f), level, *Wall, *this);
    }
}

void Enemy_Gate::send_extra_threat() {
    // Sends at most one threat per call. While catapults remain, each call has a 70% chance of
    // one; otherwise the stump pack goes out, and std::exchange clears its flag so that it comes
    // only once.
    if (catapults_sent_ < threats_.slime_gongsung && random().chance(catapult_chance)) {
        Slime_Gongsung& catapult = *islance_veh[catapults_sent_++];
        catapult.show();
        catapult.start_fire(*Wall, *this);
    } else if (std::exchange(threats_.stump_pack, false)) {
        for (CharEnemy* stump : stump_s) {
            count_in();
            start_walker(*stump, strength_.Round_unitIncle3(scale2_unit[0], level - unscaled_rounds, random()));
        }
    }
}
