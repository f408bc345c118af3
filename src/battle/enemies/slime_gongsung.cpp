/*
 * Throws one batch of slimes from the enemy's island and then hides itself. start_fire must come
 * before the clip's Fire event, since it sets the wall and the gate that Fire uses and draws the
 * size of the batch. The slimes come from a reused pool, and their stats are scaled to the gate's
 * level.
 */
#include "battle/enemies/slime_gongsung.h"

#include "battle/enemies/enemy_gate.h"
#include "battle/enemies/level_bands.h"
#include "battle/enemies/slime.h"
#include "content/world/layout.h"
#include "platform/animation/animator.h"

namespace {

struct Batch {
    int from;
    Spread<int> extra_slimes;
};

constexpr Batch batches[] = {{0, {0, 1}},   {90, {0, 3}},    {180, {3, 5}},   {300, {5, 7}},
                             {600, {7, 9}}, {1000, {9, 12}}, {2000, {12, 15}}};

constexpr float landing_share = 0.2222222f;  // of the island's z
constexpr float landing_depth = 5;

}  // namespace

void Slime_Gongsung::on_wire() {
    Animator& animator = object().need<Animator>();
    animator.on("Fire", [this] { Fire(); });
    animator.set("Attack", true);
}

void Slime_Gongsung::start_fire(TestWall& wall_go, Enemy_Gate& gate) {
    Wall_go = &wall_go;
    tr = &gate;
    // The upper bound is left out and Fire counts from zero: at level 180 the draw is 3 or 4,
    // which makes four or five slimes.
    const auto [fewest, too_many] = band_at(batches, gate.level).extra_slimes;
    RR_sum = random().range(fewest, too_many);
}

void Slime_Gongsung::Fire() {
    // With trans at a z of 90 the slimes land at about 20 to 25.
    const float nearest = trans->position().z * landing_share;
    for (int thrown = 0; thrown <= RR_sum; ++thrown) {
        Slime* slime = first_hidden(realRock);
        // The batch is cut short when the pool has no hidden slime left.
        if (!slime) break;
        const Vec3 landing{random().range(5.f, 17.f), layout::unit_y, random().range(nearest, nearest + landing_depth)};
        slime->object().set_position(Slime_pos->position()).show();
        tr->count_in();
        // The wall point is taken from the landing place, not from the cup where the slime still
        // is.
        slime->initSlime(Round_unitIncle2(gate_unit, tr->level), tr->wall_point(landing), *Wall_go, *tr, true);
        slime->fly_slime(landing);
    }
    hide();
}

Unit Slime_Gongsung::Round_unitIncle2(const Unit& unit, int round) const {
    constexpr AirborneBand bands[] = {{0, 20, {1.2f, 1.4f}, 0.07f},
                                      {200, 40, {1.4f, 1.6f}, 0.19f},
                                      {500, 60, {1.6f, 1.9f}, 0.25f},
                                      {1000, 110, {2.4f, 2.9f}, 0.3f}};
    return band_at(bands, round).applied_to(unit, round, random());
}

void Slime_Gongsung::Round_reset() {
    hide_all(realRock);
    hide();
}
