/*
 * Brings a sky island over the field and releases its flyers on arrival. init_island stores the
 * wall, gate and round that init_enemy needs later, then starts drift, which moves the island each
 * frame and calls init_enemy at the end.
 */
#include "battle/enemies/grandel_island.h"

#include "battle/enemies/char_enemy.h"
#include "battle/enemies/enemy_gate.h"

namespace {

constexpr float shadow_z = 30;

int round_enemy_num(int round) {
    return round < 2000 ? 2 : round < 2500 ? 3 : 4;
}

}  // namespace

void Grandel_Island::on_wire() {
    for (CharEnemy* flyer : Enemys_1) flyer->grand = this;
}

void Grandel_Island::init_island(float island_z, int round, TestWall& wall_go, Enemy_Gate& gate) {
    Wall_go = &wall_go;
    tr = &gate;
    round_num = round;
    start(drift_, drift({position().x, position().y, island_z}, random().range(1.f, 1.8f)));
}

Routine Grandel_Island::drift(Vec3 Point_pos, float Speed_n) {
    while (distance(position(), Point_pos) >= 0.1f) {
        // The shadow appears only once the island has come below z 30.
        shadow->set_shown(position().z < shadow_z);
        object().move_towards(Point_pos, Speed_n * frame_time());
        co_await next_frame();
    }
    init_enemy();
}

void Grandel_Island::init_enemy() {
    // Rounds below 2000 release two flyers, 2000 to 2499 three, and later ones all four.
    for (CharEnemy* flyer : Enemys_1 | std::views::take(round_enemy_num(round_num))) {
        flyer->object().set_local_position({random().range(-1.f, 1.f), 0.3f, 0}).show();
        tr->count_in();
        flyer->initUnit(Round_unitIncle2(gate_unit, round_num), tr->wall_point({random().range(5.f, 17.f), 0, 0}),
                        *Wall_go, *tr);
    }
}

Unit Grandel_Island::Round_unitIncle2(const Unit& unit, int round) const {
    constexpr AirborneBand bands[] = {{0, 120, {2.4f, 2.9f}, 0.3f},
                                      {2000, 350, {2.6f, 3.1f}, 0.35f},
                                      {2500, 410, {2.7f, 3.2f}, 0.4f},
                                      {3000, 650, {3, 3.9f}, 0.8f}};
    return band_at(bands, round).applied_to(unit, round, random());
}

void Grandel_Island::enemy_Death() {
    // A dying flyer may still be visible, so its Death flag must be set before this call for the
    // island to leave.
    if (std::ranges::none_of(Enemys_1, [](CharEnemy* flyer) { return flyer->shown() && !flyer->Death; })) hide();
}

void Grandel_Island::Round_end() {
    hide_all(Enemys_1);
    hide();
}
