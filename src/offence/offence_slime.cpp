/*
 * Fights from the other end of the lane, with its line at the negative of the allies'.
 * `init_Slime` enters the slime into play, and `Offence_Attack` hurts the current opponent if that
 * can take damage. A hit may first change whom the slime is after, and then counts against its
 * health. Death reports to the enemy manager and leaves its effects on the spot before the slime
 * hides.
 */
#include "offence/offence_slime.h"

#include "battle/enemies/slime_splatter.h"
#include "content/offence/figures.h"
#include "offence/ally_build.h"
#include "offence/enemy_manager.h"
#include "platform/animation/animator.h"

void Offence_Slime::init_Slime(const Unit& stats, bool advance) {
    enter_play(stats,
               {.advance = advance, .line = -lane::castle_line, .reach = melee_reach, .foes = masks::player_side});
}

void Offence_Slime::advanceOn(bool advance) {
    // A slime with a target in play ignores the order, which isn't kept for later.
    if (!in_play(Defence_target) && !in_play(sel_target)) advance_on = advance;
}

void Offence_Slime::show_motion(Motion motion) {
    if (motion != Motion::standing)
        animations->cross_fade(motion == Motion::walking ? slime_clips::walk : slime_clips::strike);
}

void Offence_Slime::on_intruder() {
    for (Offence_Slime* neighbour : scene().physics.overlap<Offence_Slime>(position(), sight, masks::ground_enemies))
        if (!neighbour->Defence_target) neighbour->Defence_target = Defence_target;
}

void Offence_Slime::Offence_Attack() {
    const Object* target = opponent();
    if (auto* victim = target ? target->get<unit_Damage>() : nullptr) victim->unit_damage(unit.Damage);
}

void Offence_Slime::unit_damage(float Damage, Object* Attack_me) {
    turn_on(Attack_me);
    if (health.take(Damage)) Death();
}

void Offence_Slime::turn_on(Object* attacker) {
    if (!Defence_attack) {
        if (!in_play(Defence_target)) Defence_target = attacker;
        return;
    }
    // With `Defence_attack` set, the attacker replaces a missing target or a barrack whose
    // `Attack` is unset; another target is kept.
    const auto* barrack = sel_target ? sel_target->get<Ally_Build>() : nullptr;
    if (!sel_target || (barrack && !barrack->Attack)) sel_target = attacker;
}

void Offence_Slime::Death() {
    enemy_manager->Slime_minus();
    play_over(*particle_Death, position());
    play_over(Decal->object(), position());
    Decal->ApplyStyle(particle_Death);
    hide();
}
