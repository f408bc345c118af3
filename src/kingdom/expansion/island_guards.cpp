/*
 * Drives the guards in routines that advance once a frame. Fire and ice elementals wait for a clip
 * event, choose an enemy and send out their one reusable shot, while stone rolls between two
 * points and hurts what is near at intervals. The bunker needs no clip: it runs on its own clock
 * and hurts at the moment it fires. Damage is handed in beforehand, and the target and the clock
 * are shared between the events and the routines.
 */
#include "kingdom/expansion/island_guards.h"

#include "battle/battle_layers.h"
#include "battle/damage_source.h"
#include "battle/enemies/enemy_unit.h"
#include "platform/scene/scene.h"

namespace {

constexpr float sight = 30;
constexpr float shot_speed = 13;
constexpr float shot_reach = 1;
constexpr float longest_flight = 5;
constexpr float roll_speed = 5.5f;
constexpr float crush_radius = 8;
constexpr float crush_period = 1;
constexpr float bunker_period = 3;

/// Any enemy in sight but the last to have come, unless that one is alone.
Object* choose_enemy(const Component& guard) {
    const auto found = guard.scene().physics.overlap(guard.position(), sight, masks::ground_enemies);
    // Three enemies give the bounds 0 and 2, of which the upper is not drawn, leaving index 0 or
    // 1. One enemy gives 0 and 0, hence index 0.
    return found.empty() ? nullptr : found[guard.random().range(0, int(found.size()) - 1)];
}

void hurt(Object& target, float damage, int source) {
    if (auto* enemy = target.get<EnemyUnit>()) enemy->Damage_unit(damage, source);
}

}  // namespace

void animEvent::on_first_frame() {
    if (What_Elemantal == stone) return;
    // Home is wherever the shot stands on the first frame. Until then pos is empty and recall_shot
    // leaves the shot in place.
    pos = Explos->position();
    damage_type = What_Elemantal == fire ? Damage_source::fire_elemental : Damage_source::ice_elemental;
}

void animEvent::init_start(float damage) {
    // Routines from before must stop first, or a flight under way could move the recalled shot
    // again.
    stop_routines();
    recall_shot();
    show();
    Damage = damage;
}

void animEvent::recall_shot() {
    Explos->hide();
    if (pos) Explos->set_position(*pos);
    Time_Attack = 0;
}

// A target that has left play is replaced even while a shot is out. With a target still in play
// and a shot out, the call changes nothing.
void animEvent::El_Attack2() {
    if (!in_play(Target)) {
        Object* enemy = choose_enemy(*this);
        if (!enemy) return;
        Target = enemy;
    } else if (Explos->shown()) {
        return;
    }
    object().face(Target->position());
    // The shot can be out here only when the target was just replaced. The running routine reads
    // Target each frame, so it bends towards the new one and no second flight is started.
    if (Explos->shown()) return;
    Explos->show();
    start(Select, fly_shot());
}

/// A hit does not end it: the shot sets out again unseen, until the next attack shows it.
Routine animEvent::fly_shot() {
    while (true) {
        Time_Attack += frame_time();
        if (distance(Explos->position(), Target->position()) < shot_reach) {
            hurt(*Target, Damage, damage_type);
            recall_shot();
        } else {
            Explos->move_towards(Target->position(), shot_speed * frame_time());
        }
        // The clock measures one flight, since a hit has already set it to zero. Only a shot that
        // has chased for more than five seconds is brought home here.
        if (Time_Attack > longest_flight) recall_shot();
        co_await next_frame();
    }
}

void animEvent::Roll_start() {
    // The flag flips before it is used, so the first roll goes to index 1 and the next to index 0.
    swich = !swich;
    Target = Earth_cube[swich];
    object().face(Target->position());
    start(Select, roll());
}

/// It turns aside after the last enemy that it crushed, until the next roll.
Routine animEvent::roll() {
    while (true) {
        if (Time_Attack += frame_time(); Time_Attack > crush_period) {
            Time_Attack = 0;
            for (Object* enemy : scene().physics.overlap(position(), crush_radius, masks::ground_enemies)) {
                if (!enemy->active()) continue;
                Target = enemy;
                hurt(*enemy, Damage, Damage_source::rock_elemental);
            }
        }
        object().move_towards(Target->position(), roll_speed * frame_time());
        co_await next_frame();
    }
}

// The clock is left alone, so a call in the middle of a wait keeps the time already gathered
// towards the next strike.
void Elemantal::start_damage(float damage) {
    Damage = damage;
    Explos->hide();
    start(select, keep_watch());
}

Routine Elemantal::keep_watch() {
    while (true) {
        if (Time_attack += frame_time(); Time_attack > bunker_period) {
            // The clock restarts even when no enemy is in sight, so the next look comes a full
            // period later.
            Time_attack = 0;
            if (Object* enemy = choose_enemy(*this)) strike(*enemy);
        }
        co_await next_frame();
    }
}

void Elemantal::strike(Object& target) {
    const float heading = yaw_towards(rotation_object->position(), target.position());
    // The barrel lies along the x axis, so the heading is shifted by a quarter turn. A target
    // towards +x has a heading of 90, which becomes 0 for a barrel that already points along +x.
    rotation_object->set_local_rotation(euler(0, heading + (bande ? -90.f : 90.f), 0));
    Explos->restart();
    hurt(target, Damage, Damage_source::bunker);
}
