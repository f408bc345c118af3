/*
 * Gives a player's unit its attacks, its look and its end. `Init_mini` enters it into play with
 * the reach and the foe mask that suit its kind, and `set_Attack` then makes one attack on the
 * current opponent, by projectile or by hand. A projectile carries the damage with it, so a shot
 * hurts later than a blow. Death gives back the place in the population and hides the unit, which
 * makes it free for `first_hidden` to pick again.
 */
#include "offence/offence_ally.h"

#include "kingdom/population/riders.h"
#include "offence/lobbed_shots.h"
#include "offence/offence_bollet.h"
#include "offence/offence_manager.h"
#include "offence/offence_slime.h"
#include "platform/animation/animator.h"
#include "platform/visuals/effect_view.h"

void Offence_Ally::Init_mini(const Unit& stats, bool advance) {
    enter_play(stats, {.advance = advance,
                       .line = lane::castle_line,
                       .reach = Short_or_Long() ? shooting_reach : melee_reach,
                       .foes = Short_or_Long() ? masks::slime_side_at_range : masks::slime_side});
}

// Advancing drops `sel_target` and leaves `Defence_target`; holding does the reverse and clears
// `Defence_attack` too.
void Offence_Ally::advanceOn(bool advance) {
    advance_on = advance;
    if (advance) {
        sel_target = nullptr;
    } else {
        Defence_attack = false;
        Defence_target = nullptr;
    }
}

void Offence_Ally::show_motion(Motion motion) {
    animator->set("Run", motion == Motion::walking);
    animator->set("Attack", motion == Motion::striking);
    if (horse) motion == Motion::walking ? horse->Run() : horse->Idle();
}

void Offence_Ally::set_Attack() {
    if (short_particle) short_particle->play();
    Object* target = opponent();
    if (Skill || !target) return;
    Short_or_Long() ? shoot(*target) : strike(*target);
}

void Offence_Ally::shoot(Object& target) {
    const Vec3 muzzle = Weapone_pos->position();
    // A projectile that is shown is still in flight, so it isn't fired again and no sound is
    // played.
    if (Magic && !Magic->shown()) {
        offence->sound(OffenceClip::magic_shot);
        Magic->fly(muzzle, &target, unit.Damage, &object());
    } else if (bollet && !bollet->shown()) {
        offence->sound(OffenceClip::gun);
        SPlash->restart();
        bollet->fly(muzzle, target, unit.Damage, Skill, &object());
    } else if (Arrow && !Arrow->shown()) {
        offence->sound(OffenceClip::arrow);
        Arrow->fly(muzzle, &target, unit.Damage, &object());
    }
}

void Offence_Ally::strike(Object& target) {
    // A defending unit strikes slimes alone, whatever else `opponent` gives it.
    if (What_behavior == Behaviour::defending && !target.get<Offence_Slime>()) return;
    if (hurt_foe(target, unit.Damage, &object()))
        offence->sound(random().one_in(2) ? OffenceClip::melee_1 : OffenceClip::melee_2);
}

void Offence_Ally::unit_damage(float Damage) {
    if (health.take(Damage)) Death();
}

void Offence_Ally::Death() {
    offence->sound(OffenceClip::ally_death);
    play_over(*particle_Death, position());
    offence->Ally_sub();
    hide();
}
