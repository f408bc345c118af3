#pragma once

#include "battle/damage_source.h"
#include "battle/enemies/gate_widgets.h"
#include "battle/enemies/wave_stats.h"
#include "core/kinds.h"
#include "platform/scene/scene.h"

class AllyUnit;
class Archer_time;
class BoneDragon;
class CharEnemy;
class CrabBoss;
class DamageNumber;
class EnemyUnit;
class frame;
class GameManger;
class Grandel_Island;
class Island_attack;
class LichBoss;
class Slime_Gongsung;
class TestWall;
class TurtleBoss;
struct GoldBonuses;

/// A parent whose children are ready-made units of one kind, each hidden while it is free.
using Enemy_pool = Object;

/// The far end of the battlefield, and the referee of a round: it composes the wave, spawns it from its pools, pays for
/// each kill, and ends the round exactly once, in victory or defeat. Its jobs are spread over the gate_*.cpp files.
class Enemy_Gate : public Component, public GateWidgets {
public:
    using Info = WaveInfo;
    using Statistics = std::array<double, Damage_source::count>;

    // Starting a round. `horo` tells the wall archers that a ballista tower stands.

    void RoundStart(int Round, bool horo, int raid, int diff);
    void infinity_wave(bool horo, int infinity_);
    /// The caller sets `level` first.
    void Gold_start(bool horo);
    bool in_round() const { return phase_ != Phase::between_rounds; }

    // During a round.

    /// Spawns one unit of a normal wave, or nothing when its pool is empty.
    EnemyUnit* Enemy_Enter(Spawn_scale scale, int kind);
    /// One death: its gold weight and its size class, which is 0 for siege engines.
    void DDeath(int increse, int slime);
    /// The wave must also wait for the death of an enemy that came from outside its schedule.
    void count_in();
    /// The goal of an enemy that sets out from `from`.
    Vec3 wall_point(Vec3 from) const;
    /// Raises a pet where an enemy fell: a slime for `what`, else an undead.
    void Mypet_Awake(bool what, const Object& current_transform, float hp, float damage, bool Great);
    void Gold_damage(float Damage);
    void camera_change(int view);
    int view() const;
    /// A free damage number, or null.
    DamageNumber* return_Attack_text() const;
    DamageNumber* return_Cri_text() const;
    /// A damage number is free again, so a pool that was found full must be looked through once more.
    void number_freed() { full_pools_ = {}; }

    // Ending it. Neither does anything between rounds.

    void RoundVictory();
    void RoundDefeat();
    void Gold_End();

    // Buttons.

    void giveup_wave();
    void giveup_yes(bool selelct);
    void result_wave();
    void result_shutdown();
    void Currnet_Battle();
    void pre_Battle();
    void foor_gold();

    // The round.

    int level = 0;
    int Raid = normal_wave;  ///< a `Raid_code`
    int Difficult = 0;
    bool HORO = false;
    bool gang_jong = false;  ///< given up
    bool Boss_party = false;
    bool Big_totue = false;     ///< set by the boss driver when the big turtle comes on
    double Boss_realtime = 0;   ///< when the raid began
    int Time_stamp = 0;         ///< the seconds that the last won raid took
    int Glod_up = 0;            ///< the alliance's gold skill at the round's start
    double Damage_sum = 0;      ///< the gold wave's takings
    Statistics TDamage_rank{};  ///< by `Damage_source`
    Statistics TDamage_rank_pre{};

    // The wave.

    Info roundinfo;
    std::vector<float> Wait_second;  ///< after each group
    std::vector<EnemyUnit*> Enemy_wave;
    std::vector<AllyUnit*> Mypet_list;
    int E_count = 0;  ///< deaths, less the arrivals from outside the schedule
    bool wave_done = false;

    // Infinity mode.

    static constexpr int first_infinity_step = 50;
    bool infinity_wv = false;
    int infinity = 100;
    int incre_round = first_infinity_step;
    int Enemy_numm = 0;  ///< alive in this infinity wave
    double Infinity_scroe = 0;

    // Set by the builder.

    std::array<Enemy_pool*, 46> scale_1{};
    std::array<Enemy_pool*, 7> scale_2{};
    std::array<Enemy_pool*, 3> scale_3{};
    std::array<Enemy_pool*, 6> scale_4{};
    std::array<Enemy_pool*, 2> SigeTower_info{};
    std::array<Unit, 9> scale1_unit{};
    std::array<Unit, 4> scale2_unit{};
    std::array<Unit, 3> scale3_unit{};
    std::array<Unit, 6> scale4_unit{};
    Unit gate_unit;  ///< the slimes that a carrier holds
    std::vector<Grandel_Island*> Sky_Island;
    std::vector<Slime_Gongsung*> islance_veh;
    std::vector<CharEnemy*> stump_s;
    std::vector<DamageNumber*> Damage_T, cri_Damage_T;
    Required<CharEnemy> Gold_monster;
    Required<Object> Move_Island;
    Island_attack* Attack_island = nullptr;

    // Set by the builders of the allies, the dragon and the bosses.

    std::array<Enemy_pool*, 3> My_pet{};  ///< slimes, undead, great undead
    std::vector<Object*> Heros_Attack_btn;
    Object* Dragon = nullptr;
    CrabBoss* crab_boss = nullptr;
    std::array<TurtleBoss*, 3> Toutle_boss{};  ///< the two turtles, then the big one
    LichBoss* Rich_boss = nullptr;
    BoneDragon* Bone_boss = nullptr;

    Sole<GameManger> gameManger;
    Sole<::frame> frame;
    Sole<TestWall> Wall;
    Sole<Archer_time> archer_time;

    /// Hides the banner of victory or defeat.
    void Result_down();

private:
    enum class Phase {
        between_rounds,
        wave,     ///< the last death clears it
        no_wave,  ///< the island draws near, a boss fights, or the gold monster stands
    };

    /// Which pools of damage numbers were found full, and how much of each the options allowed then: a heavy battle
    /// hits far more often than numbers free up, and looking through a full pool at every hit is costly.
    struct FullPool {
        bool full = false;
        int allowed = 0;
    };
    mutable std::array<FullPool, 2> full_pools_{};  ///< plain, critical

    /// Its one large enemy counts for the slime record at the victory, not at its death.
    static constexpr int king_slime_level = 10;

    void on_create() override;

    // gate_round_start.cpp
    void open_round(Phase phase, bool horo);
    void prepare_battle();
    void start_normal_wave();
    void start_crab_escort();
    void start_raid();
    void schedule(Info wave, float shortest_wait, float longest_wait);
    void fill_gauge();

    // gate_spawner.cpp
    Routine RunCoroutine();
    Routine Crap_Boss();
    Routine Infinity_round();
    Routine spawn_boss_party();
    Wait send_group(std::size_t index, EnemyUnit* (Enemy_Gate::*enter)(Spawn_scale, int));
    void drain_gauge(std::size_t index);
    EnemyUnit* SigeTower(Spawn_scale scale, int kind);
    EnemyUnit* Enemy_Enter2(Spawn_scale scale, int kind);
    EnemyUnit* spawn(Spawn_scale scale, int kind, int round_num);
    EnemyUnit& Start_unit(Object& temp);
    EnemyUnit& Start_Sige(Object& temp);
    void start_walker(CharEnemy& walker, const Unit& stats);
    Vec3 spawn_point(float spread);
    const Unit& template_of(Spawn_scale scale, int kind) const;
    Enemy_pool& pool_of(Spawn_scale scale, int kind) const;
    void raise_islands();
    void send_extra_threat();

    // gate_kills.cpp
    GoldBonuses gold_bonuses() const;
    void add_score(double points);
    void check_cleared();
    void clear_wave();
    Routine move_islan();
    void start_boss_party();
    void send_island_back();
    void place_island(float z);

    // gate_round_end.cpp
    void close_round(bool won, float Rndom_gold, Object& banner);
    Routine RoundEnd(Object* game);
    Routine Death();
    void sweep_field();
    void end_boss(int boss);
    void end_all_bosses();

    // gate_raid_reward.cpp
    void reward_raid();
    void record_clear_time();

    // gate_panels.cpp
    void show_statistics(const Statistics& damage);

    Phase phase_ = Phase::between_rounds;
    WaveStrength strength_;
    Unit unit_s;  ///< the stats of the latest spawn
    float random_s = 0;
    float wave_time = 0;  ///< the waits still ahead
    float Origin_wave_time = 0;
    waves::ExtraThreats threats_;
    int catapults_sent_ = 0;
    RoutineHandle spawner_, approach_, round_end_, sweep_;
};
