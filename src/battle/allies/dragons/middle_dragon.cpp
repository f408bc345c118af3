/*
 * Runs one dragon's fighting, both on its own timer and while it is flown. `AUTO_ON` gathers time
 * and calls `Bolt_anim`, which picks a target, turns the dragon and launches a bolt at once; the
 * animation's events only end the attack pose and release the breath. Bolts, breath and skill all
 * draw on the damage that `init_dragon` works out, so it has to run before they can hurt.
 */
#include "battle/allies/dragons/middle_dragon.h"

#include "battle/allies/dragons/dragon_bolt.h"
#include "battle/allies/dragons/dragon_skills.h"
#include "core/game_manger.h"
#include "kingdom/population/citizen_manager.h"
#include "platform/animation/animator.h"
#include "platform/widgets/button.h"
#include "ui/frame.h"

namespace {

constexpr float citizens_to_double = 25;
constexpr float bolt_share = 0.25f;
constexpr float bolt_interval = 0.5f;
constexpr float search_radius = 8;
constexpr float biting_height = 1.2f;
constexpr float breath_radius = 2.5f;

}  // namespace

void Middle_dragon::on_wire() {
    anims->on("Bolt_end", [this] { Bolt_end(); });
    anims->on("Btreah", [this] { Btreah(); });
}

// The skill's buttons are enabled here and disabled by `Lather_On`, so they offer the skill once
// for each call of this.
void Middle_dragon::init_dragon() {
    enable_skill(true);
    DMG = dragon_damage(GAMM->tower_damage_up[0], city_manager->man_num(), citizens_to_double);
    bolt_DMG = DMG * bolt_share;
    Lather->hide();
}

void Middle_dragon::Roundend() {
    object().set_position(dragon_post).set_yaw(0);
}

void Middle_dragon::Auto_set() {
    Times = 0;
    Roundend();
    start(auto_fire_, AUTO_ON());
}

Routine Middle_dragon::AUTO_ON() {
    while (true) {
        // The frame that fires adds no time. With frames of 0.25 s, `Times` goes 0.25, 0.5, 0.75,
        // and the fourth frame after a bolt fires the next.
        if (Times > bolt_interval) {
            Bolt_anim();
            Times = 0;
        } else {
            Times += frame_time();
        }
        co_await next_frame();
    }
}

void Middle_dragon::Bolt_anim() {
    set_motion(*anims, DragonMotion::none);
    anims->set("Attack", true);
    Bolts();
}

void Middle_dragon::Bolt_end() {
    set_motion(*anims, DragonMotion::none);
    anims->set("Attack", false);
}

void Middle_dragon::choose_target() {
    Dir_p->set_position(with_y(Dir_p->position(), dragon_ground));
    const Found<EnemyUnit> found = enemies_near(scene(), Dir_p->position(), search_radius, layerMask);
    if (found.empty()) {
        // With nobody in reach the bolt still flies, at the aim point on the ground. Otherwise a
        // target that is still in reach is kept, so that successive bolts do not hop between
        // enemies.
        Target = Dir_p;
    } else if (std::ranges::none_of(found, [this](EnemyUnit* enemy) { return &enemy->object() == Target; })) {
        Target = &found.back()->object();
    }
}

void Middle_dragon::Bolts() {
    choose_target();
    Dragon_bolt* bolt = first_hidden(Boltss);
    // With all six bolts in flight the shot is dropped: no turn and no sound, though the attack
    // pose has already begun.
    if (!bolt) return;
    object().set_yaw(GetAngle(position(), Target->position()));
    // A dragon that passes the time between rounds keeps quiet.
    if (Target != Dir_p.get() || !auto_fire_.running()) Sound->week_sound(Sound_clip::magic_shot);
    bolt->show();
    bolt->set_Start(Target->position(), *bolt_pos, bolt_DMG);
}

bool Middle_dragon::can_bite() const {
    return position().y < biting_height;
}

void Middle_dragon::Bite() {
    if (can_bite()) set_motion(*anims, DragonMotion::bite);
}

void Middle_dragon::Bite_cancel() {
    anims->set("Bite", false);
}

/// Worth four bolts, for the trouble of landing among the enemy.
void Middle_dragon::Btreah() {
    Breath->restart();
    Sound->SkillSound(Sound_clip::breath);
    // The circle's centre lies one radius ahead, so it starts at the dragon and ends 5 in front of
    // it.
    hurt_enemies_near(scene(), position() + object().forward() * breath_radius, breath_radius, layerMask, DMG,
                      Damage_source::dragon);
}

void Middle_dragon::Lather_On() {
    Lather->restart();
    enable_skill(false);
    Sound->SkillSound(Sound_clip::monster_roar);
    Lather->need<DragonSkill>().Start_tonado(DMG);
}

void Middle_dragon::enable_skill(bool enabled) {
    Lathers->enabled = Lathers_Min->enabled = enabled;
}
