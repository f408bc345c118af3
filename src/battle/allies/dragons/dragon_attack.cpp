/*
 * Carries the small dragon's charge from the button to the blow. `Breath_on` takes the charge and
 * starts a clip, the clip's `Time_set` event lights the flames, and a timer then calls `Attack_k`,
 * which hurts the enemies and fades back to the waiting clip. The count and its label change
 * together in `set_charges`.
 */
#include "battle/allies/dragons/dragon_attack.h"

#include "core/game_manger.h"
#include "kingdom/population/citizen_manager.h"
#include "platform/animation/animator.h"
#include "platform/widgets/text.h"
#include "ui/frame.h"

namespace {

constexpr float citizens_to_double = 50;
constexpr float breath_radius = 40;
constexpr float flames_to_hit_seconds = 1;

}  // namespace

void dragon_attack::on_wire() {
    animations = &object().need<Animator>();
    animations->on("Time_set", [this] { Time_set(); });
}

void dragon_attack::on_enable() {
    Breath->show();
    set_charges(0);
}

void dragon_attack::on_disable() {
    Breath->hide();
}

void dragon_attack::init_dragon() {
    if (!shown()) return;
    Breath->show();
    set_charges(1);
}

void dragon_attack::delete_breat() {
    if (shown()) set_charges(0);
}

void dragon_attack::set_charges(int count) {
    Breath_count = count;
    Breat_charging->set(std::to_string(count));
}

void dragon_attack::Breath_on() {
    if (Breath_count <= 0) return;
    // Taken before the clip starts, so a second press during the clip finds no charge.
    set_charges(Breath_count - 1);
    animations->cross_fade("sj001_skill2");
}

void dragon_attack::Time_set() {
    for (Object* flames : particle) flames->restart();
    Sound->SkillSound(Sound_clip::breath);
    after(flames_to_hit_seconds, [this] { Attack_k(); });
}

void dragon_attack::Attack_k() {
    // Castle level and citizens are read at the hit, not at the press.
    const float damage = dragon_damage(GAMM->tower_damage_up[0], city_manager->man_num(), citizens_to_double);
    for_enemies_near(*this, breath_radius, layerMask,
                     [damage](EnemyUnit& enemy) { enemy.Damage_unit(damage, Damage_source::dragon); });
    animations->cross_fade("sj001_wait");
}
