/*
 * Walks trainees and miners up to their target and switches between running and striking by
 * distance; the clips then call back for blows and casts. A miner's blows are counted up to a
 * drawn number, at which a find pays gems or gold and the next number is drawn. A caster's first
 * cast starts a loop that goes on by its own clock.
 */
#include "kingdom/expansion/training.h"

#include "core/game_manger.h"
#include "kingdom/population/riders.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene.h"
#include "platform/visuals/effect_view.h"

namespace {

constexpr float walking_speed = 1;
constexpr float shot_speed = 3;
constexpr float shot_time = 2;
constexpr float gold_per_find = 10;

int draw_blows(Random& random, bool rare) {
    return rare ? random.range(36, 51) : random.range(10, 15);
}

}  // namespace

void TrainingShort::on_create() {
    Random_pick = draw_blows(random(), false);
    // Home must be read before the first cast moves the shot, since each later flight starts from
    // it.
    if (Magic) origin_magic_pos = Magic->position();
}

void TrainingShort::on_enable() {
    if (Pick) {
        // So that the miners do not swing in step.
        after(random().range(0.f, 1.f), [this] { set_Pick(); });
        return;
    }
    // set_Magic starts the loop only once, so a caster that is enabled again has to resume it
    // here.
    if (Magic_play) start(repeat_shot());
    start(approaching_, approach());
}

void TrainingShort::set_Pick() {
    start(approaching_, approach());
}

Routine TrainingShort::approach() {
    while (in_play(sel_target)) {
        // The goal is taken at the figure's own height, so a taller or lower target neither adds
        // to the distance nor lifts the figure off its level.
        const Vec3 goal = with_y(sel_target->position(), position().y);
        const bool far = distance(position(), goal) >= Damage_range;
        animator->set("Run", far);
        animator->set("Attack", !far);
        if (rider) far ? rider->Run() : rider->Idle();
        if (far) object().move_towards(goal, walking_speed * frame_time());
        co_await next_frame();
    }
}

void TrainingShort::set_Attack() {
    // Only a miner's blows are counted, since the test of Pick comes first. With 12 drawn, the
    // twelfth blow makes the find.
    if (Pick && ++JEM_num >= Random_pick) make_find();
    exp->play();
}

/// The pickaxe decides the amount, but it is the spear's grade that adds to the chance of gems.
void TrainingShort::make_find() {
    const float yield = Rules::weapon_inc[GAMM->weapon_up[pickaxe_weapon]];
    // A spear grade of 5 and a Pick_num of 10 give a chance of 15 in 100. The fraction is cut off
    // last, so a yield of 1.55 pays 1 gem or 15 gold.
    if (random().range(0, 100) < GAMM->weapon_up[minimi_spear] + Pick_num)
        GAMM->Stay_gem(int(yield));
    else
        GAMM->gold += int(yield * gold_per_find);
    Random_pick = draw_blows(random(), inapp_pick);
    JEM_num = 0;
}

void TrainingShort::set_Magic() {
    if (Magic_play || !Magic) return;
    Magic_play = true;
    Magic->show();
    start(repeat_shot());
}

Routine TrainingShort::repeat_shot() {
    while (true) {
        // Time ends a flight, not arrival: two seconds at speed 3 cover about 6 units, and a shot
        // that arrives sooner waits at the target.
        for (; Magic_time < shot_time; co_await next_frame()) {
            Magic_time += frame_time();
            Magic->move_towards(sel_target->position(), shot_speed * frame_time());
        }
        Magic_time = 0;
        Magic->set_position(origin_magic_pos);
        if (splsh) splsh->play();
        co_await next_frame();
    }
}

void Trainig_Bow::on_enable() {
    start(repeat_flight());
}

Routine Trainig_Bow::repeat_flight() {
    while (true) {
        arc_.launch(*shooter, position(), Target->position(), flight_time);
        // The first advance comes a frame after the launch. When the arc ends, the next launch
        // follows without a pause.
        do co_await next_frame();
        while (arc_.advance(*shooter, frame_time()));
    }
}
