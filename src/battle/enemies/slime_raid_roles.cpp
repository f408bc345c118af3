/*
 * Holds the two other roles of Slime. As a boss part it has its routines stopped and serves as a
 * target with health of its own, with an optional laser run through LCrab. As a drake it waits,
 * flies one lane picked at random and waits again, while clip events switch its breath on and off.
 */
#include "battle/bosses/drake_breath.h"
#include "battle/bosses/lasor_crab.h"
#include "battle/enemies/slime.h"
#include "platform/animation/animator.h"

namespace {

constexpr float breath_pause = 15;
constexpr float drake_speed = 6;

}  // namespace

// The boss part

void Slime::init_crap(float crap_HP, float Damage, float Damage_range, bool laser) {
    stop_routines();
    object().set_layer(Battle_layer::enemy);
    origin_hp = unit.HP = crap_HP;
    // LCrab is not touched without a laser, so just the laser parts need one.
    if (!laser) return;
    unit.Damage = Damage;
    unit.Damage_Range = Damage_range;
    Crap_damage(Damage);
}

void Slime::Crap_damage(float Damge) {
    LCrab->setDamage(Damge);
}

void Slime::init_Laser() {
    LCrab->init_Laser();
}

// The drake

void Slime::Bone_init(float HPs, float Damages, TestWall& wall_go, Enemy_Gate& tr) {
    object().set_position(origin_pos);
    // Health and damage are new, while speed, range and weapon type carry over from the present
    // unit.
    revive({HPs, Damages, unit.move_Speed, unit.Damage_Range, unit.Weapons_type, Unit::boss_part}, Wall, wall_go, tr);
    live([this] { Bones(); });
}

void Slime::Bones() {
    Time_breath += frame_time();
    if (!what_breath && Time_breath > breath_pause) what_breath = random().pick(std::array{&left, &Right, &Middle});
    if (!what_breath) return;

    // The lane and the waypoint survive between frames. Reaching the second waypoint clears both
    // and the clock, so the pause of 15 seconds starts after the run.
    const Vec3 waypoint = (*what_breath)[balian];
    if (distance(position(), waypoint) > 0.1f) {
        if (animator) animator->set("Fly", balian > 0);
        object().face(waypoint);
        object().move_towards(waypoint, drake_speed * frame_time());
    } else if (++balian == what_breath->size()) {
        balian = 0;
        Time_breath = 0;
        what_breath = nullptr;
    }
}

void Slime::Breath_On() {
    Breath->show();
    Breath->need<Drake_Breath>().Start_Breath(unit.Damage);
}

void Slime::Breath_off() {
    Breath->hide();
}
