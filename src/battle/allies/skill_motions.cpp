/*
 * Moves shots, meteors, swords and whirlwinds, and leaves what they do to their victims to virtual
 * calls. A launch sets the place, restarts the object and only then starts its routine, because a
 * restart ends routines that are already running. The routine moves the object frame by frame and
 * calls the hook on arrival. Most then hide the object themselves, but a meteor's blast sets a
 * timer for that.
 */
#include "battle/allies/skill_motions.h"

#include "content/world/layout.h"
#include "platform/visuals/camera_shaker.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/model_view.h"
#include "ui/frame.h"

void StraightShot::shoot(Vec3 from, float speed) {
    object().set_position(from).restart();
    start(travel(speed));
}

Routine StraightShot::travel(float speed) {
    constexpr float near_enough = 0.1f;
    for (;;) {
        // Asked anew each time, so the path bends after a moving target. At a speed of 15, a frame
        // of 0.02 seconds covers 0.3 units.
        const Vec3 tar_pos = aim();
        object().look_at(tar_pos);
        object().move_towards(tar_pos, speed * frame_time());
        if (distance(position(), tar_pos) < near_enough) break;
        co_await next_frame();
    }
    arrive();
    hide();
}

float LobbedSpell::flight_time(float distance) {
    return distance > 17 ? 2 : distance > 10 ? 1.5f : 1;
}

void LobbedSpell::lob(Vec3 from, Vec3 aim, float time) {
    arc_.launch(object(), from, aim, time);
    object().restart();  // ends an earlier flight, and its trail
    start(flyArrow());
}

Routine LobbedSpell::flyArrow() {
    while (arc_.advance(object(), frame_time())) co_await next_frame();
    land();
    hide();
}

Vec3 Meteor::low_start(Random& random) {
    return {random.range(4.f, 18.f), random.range(13.f, 16.f), random.range(5.f, 20.f)};
}

void Meteor::fall_to(Vec3 aim, float flight_time) {
    // The timer of the last landing would otherwise put the meteor away in the middle of this
    // flight. The arc begins at the present position, so callers must place the meteor first.
    return_.cancel();
    Explosion->hide();
    arc_.launch(object(), position(), aim, flight_time);
    object().restart();
    play(Sound_clip::meteor_fall);
    start(flyArrow());
}

Routine Meteor::flyArrow() {
    while (arc_.advance(object(), frame_time())) co_await next_frame();
    // Nothing is hidden here: land calls exp, whose timer puts the meteor away 1.5 seconds later.
    land();
}

void Meteor::exp() {
    constexpr float smoulder_time = 1.5f;
    play(Sound_clip::meteor_blast);
    Explosion->set_position(with_y(arc_.aim(), layout::field_y)).restart();
    stop_routines();
    // One landing may call exp for each victim. The blast then starts afresh, but the first timer
    // stands.
    if (!return_.pending()) return_ = after(smoulder_time, [this] { wait_mateo(); });
}

void Meteor::play(Sound_clip clip) {
    Sound->week_sound(clip);
}

void MeteorShower::rain(int count) {
    // A new shower replaces one that is still sending.
    stop_routines();
    start(send(count));
}

Routine MeteorShower::send(int count) {
    for (int i = 0; i < count; ++i) {
        launch(i, {random().range(4.f, 18.f), random().range(20.f, 25.f), random().range(-5.f, 14.f)});
        // Nine meteors have eight pauses between the first and the last, so the last sets out
        // about 0.8 to 2.4 seconds after the first.
        co_await seconds(random().range(0.1f, 0.3f));
    }
}

void FallingSword::on_enable() {
    // The last fall left the blade faded out, so its tint is reset whenever it is shown again.
    object().need<ModelView>().tint = {};
}

Sound_clip FallingSword::impact_sound() const {
    constexpr Sound_clip clips[]{Sound_clip::sword_fall_1, Sound_clip::sword_fall_2, Sound_clip::sword_fall_3};
    return random().pick(clips);
}

Routine FallingSword::stick(float stay) {
    constexpr float fading_share = 0.3f;
    for (EffectView* effect : {Particle.get(), Particle2.get()})
        effect->object().set_position(with_y(position(), layout::field_y)).restart();
    cut();
    ModelView& blade = object().need<ModelView>();
    for (float time_t = frame_time(); time_t <= stay; time_t += frame_time()) {
        // Opaque until 30% of the stay is left, then an even fade: with a stay of 5 it begins at
        // 3.5 seconds and reaches one half at 4.25.
        blade.tint = Colour{}.with_alpha(clamp01((1 - time_t / stay) / fading_share));
        co_await next_frame();
    }
    hide();
}

void SmallSword::drop(Vec3 from, Vec3 onto, float speed) {
    // The sword comes to rest at this height, whatever the height of the spot it is aimed at.
    constexpr float landing_height = 2;
    object().set_position(from).restart();
    start(DwonSword(with_y(onto, landing_height), speed));
}

Routine SmallSword::DwonSword(Vec3 landing, float speed) {
    while (distance(position(), landing) >= 0.05f) {
        object().move_towards(landing, speed * frame_time());
        co_await next_frame();
    }
    Sound->week_sound(impact_sound());
    co_await stick(1);
}

void GiantSword::drop(float speed, float stop_time) {
    // Returns to the place it had when it was wired, since the last fall left it down by the
    // marker.
    object().set_local_position(first_pos).restart();
    cube->show();
    start(fall(speed, stop_time));
}

Routine GiantSword::fall(float Speed, float Stop_time) {
    for (float StopStop = frame_time(); StopStop <= Stop_time; StopStop += frame_time()) co_await next_frame();
    while (distance(position(), cube->position()) >= 0.5f) {
        object().move_towards(cube->position(), Speed * frame_time());
        co_await next_frame();
    }
    cube->hide();
    Sound->object().need<CameraShaker>().shake_here();
    Sound->SoundDeath(impact_sound());
    co_await stick(5);
}

void Whirlwind::whirl() {
    object().restart();
    start(spin());
}

Routine Whirlwind::spin() {
    constexpr float life = 4, swelling_time = 0.3f;
    for (float cooltime = frame_time(); cooltime < life && frame_time() > 0; cooltime += frame_time()) {
        // Measures from the nearer end of its life, so it swells in the first 0.3 seconds and
        // shrinks in the last: 0.15 seconds from either end gives 0.5 to smooth.
        const float girth = smooth(std::min(cooltime, life - cooltime) / swelling_time);
        object().need<ModelView>().scale = {girth, 0.5f + girth / 2, girth};
        churn();
        co_await next_frame();
    }
    hide();
}

void ElementBurst::appear_over(Vec3 point) {
    // Takes only x and z from the point and keeps the burst's own height.
    object().set_position(with_y(point, position().y)).restart();
    start(Disable());
}

Routine ElementBurst::Disable() {
    co_await seconds(float(disable_num));
    hide();
}
