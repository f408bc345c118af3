/*
 * Each frame the beast looks for a target if it has none in play; otherwise it turns to it and
 * either fights or flies closer. These choices only set animator flags, while the damage comes
 * from the clip events hooked up in on_wire: the claws strike around the beast, and a drake's fire
 * is a separate object that is started and hidden by its own events.
 */
#include "battle/defences/waking_archer.h"

#include "battle/bosses/drake_breath.h"
#include "platform/animation/animator.h"

namespace {

constexpr float beast_factor = 1.8f, drake_factor = 4;
constexpr float griffin_speed = 10, drake_speed = 15;
constexpr float drake_reach_factor = 3, drake_lowest = 3;
constexpr AreaHit claws{.radius = 2.5f, .source = Damage_source::archer_mini};

}  // namespace

void Waking_Archer::setup_Damage(float damage) {
    Target = nullptr;
    // Archer damage of 100 gives a griffin 180 and a drake 100 * 1.8 * 4 = 720.
    Dmamage = damage * beast_factor * (dragon ? drake_factor : 1);
}

void Waking_Archer::Attack() {
    strike(claws, Dmamage);
}

void Waking_Archer::Drake_Breath() {
    Dragon_Breah->restart();
    // The leading :: is needed, because inside this class the plain name means the method.
    Dragon_Breah->need<::Drake_Breath>().Start_Breath(Dmamage);
}

void Waking_Archer::on_wire() {
    // The position at wiring is kept as home, where on_enable puts the beast back.
    home_ = position();
    Anim = &object().need<Animator>();
    Anim->on("Attack", [this] { Attack(); });
    if (!dragon) return;
    Anim->on("Breath", [this] { Drake_Breath(); });
    Anim->on("Breath_End", [this] { Dragon_Breah->hide(); });
}

void Waking_Archer::on_enable() {
    object().set_position(home_).set_yaw(0);
    if (Dragon_Breah) Dragon_Breah->hide();
}

void Waking_Archer::on_frame() {
    if (!in_play(Target)) return choose_target();
    object().face(Target->position());
    // Reach is the x scale, tripled for a drake: at scale 2 a griffin fights within 2 and a drake
    // within 6.
    within(Target, object().scale().x * (dragon ? drake_reach_factor : 1)) ? fight() : chase();
}

void Waking_Archer::choose_target() {
    act(Act::hover);
    const auto found = enemies_within(archer_reach);
    const auto flyer =
        std::ranges::find(found, Battle_layer::flyer, [](const EnemyUnit* enemy) { return enemy->object().layer(); });
    // The first flyer found wins; without one, any_or_last decides.
    Target = flyer != found.end() ? *flyer : any_or_last(found);
}

/// A drake chooses between claws and fire only when it has finished with both.
void Waking_Archer::fight() {
    if (!dragon) return act(Act::strike);
    // Hovering clears both attack flags while a clip plays, so the next choice waits until it is
    // over.
    if (Anim->is_playing("Attack") || Anim->is_playing("Breath")) return act(Act::hover);
    act(random().one_in(2) ? Act::strike : Act::breathe);
}

void Waking_Archer::chase() {
    act(Act::fly);
    object().move_towards(Target->position(), (dragon ? drake_speed : griffin_speed) * frame_time());
    // Chasing a low target would pull the drake down with it, so its height is held at 3 or more.
    if (dragon && position().y < drake_lowest) object().set_position(with_y(position(), drake_lowest));
}

void Waking_Archer::act(Act what) {
    // Setting the three flags together leaves at most one true, and hover clears them all.
    Anim->set("fly", what == Act::fly);
    Anim->set("Attack", what == Act::strike);
    Anim->set("Breath", what == Act::breathe);
}
