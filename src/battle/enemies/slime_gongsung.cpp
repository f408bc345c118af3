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
    const auto [fewest, too_many] = band_at(batches, gate.level).extra_slimes;
    RR_sum = random().range(fewest, too_many);
}

void Slime_Gongsung::Fire() {
    const float nearest = trans->position().z * landing_share;
    for (int thrown = 0; thrown <= RR_sum; ++thrown) {
        Slime* slime = first_hidden(realRock);
        if (!slime) break;
        const Vec3 landing{random().range(5.f, 17.f), layout::unit_y, random().range(nearest, nearest + landing_depth)};
        slime->object().set_position(Slime_pos->position()).show();
        tr->count_in();
        slime->initSlime(catapult_slime_stats(gate_unit, tr->level, random()), tr->wall_point(landing), *Wall_go, *tr,
                         true);
        slime->fly_slime(landing);
    }
    hide();
}

void Slime_Gongsung::Round_reset() {
    hide_all(realRock);
    hide();
}
