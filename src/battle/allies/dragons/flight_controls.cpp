/*
 * Lets the player steer an evolved dragon with a stick, climb and dive buttons and a bolt trigger.
 * The stick and the buttons work on the dragon and animator that `Selet_Dragon` stores. Input only
 * records a direction and raises `MoveFlag`; the movement itself happens in `on_frame` until the
 * flag is lowered. The camera rides as the dragon's child, and is placed again in the late frame.
 */
#include "battle/allies/dragons/flight_controls.h"

#include "battle/allies/dragons/dragon_look.h"
#include "battle/allies/dragons/middle_dragon.h"
#include "platform/animation/animator.h"
#include "platform/visuals/camera.h"
#include "platform/widgets/widget.h"
#include "ui/frame.h"

namespace {

/// By `JoyStick::Direction`, along the dragon's own axes.
constexpr Vec3 velocities[]{{0, 0, 3}, {-3, 0, 0}, {3, 0, 0}, {0, 0, -2}};
constexpr float climb_speed = 3;
constexpr float turn_step = 4;
constexpr Vec3 box_low{1, 0, 1}, box_high{22, 0, 28};
constexpr float ceiling = 9;

constexpr Vec3 camera_seat{0, 1.6f, -1.6f};
constexpr float camera_tilt = 30;
constexpr float camera_field_of_view = 75;

constexpr float held_bolt_interval = 0.35f;

/// None for a push between two directions.
std::optional<JoyStick::Direction> direction_of(Vec2 push) {
    // The ranges do not overlap for a push of length 1, so the order of the tests is free. A
    // diagonal such as (0.7, 0.7) matches none.
    if (push.x < -0.9f && push.y < 0.3f) return JoyStick::left;
    if (push.x > -0.2f && push.y > 0.8f) return JoyStick::forward;
    if (push.x > 0.8f && push.y > -0.3f) return JoyStick::right;
    if (push.x < 0.3f && push.y < -0.8f) return JoyStick::back;
    return {};
}

}  // namespace

void FlightControl::Selet_Dragon(int num) {
    asdasdasdPlayer = Dragons[num];
    anims = &asdasdasdPlayer->need<Animator>();
}

void FlightControl::let_go() {
    set_motion(*anims, DragonMotion::none);
    MoveFlag = false;
    screen->Drag_flag = true;
}

void JoyStick::set_Dragon() {
    screen->release_camera();
    screen->get_Dragon(*asdasdasdPlayer, *this);
    screen->Drag_flag = false;
    screen->cam->object().set_parent(*asdasdasdPlayer);
    screen->cam->field_of_view = camera_field_of_view;
    screen->cam->lean = 0;
    // Comes after the change of parent, because the seat is given in the dragon's own axes.
    place_camera();
}

void JoyStick::set_Dragon_fail() {
    screen->change_view(side_view);
}

bool JoyStick::carries_camera() const {
    return screen->cam->object().parent() == asdasdasdPlayer;
}

/// The camera swings round with the body, and so is spared the jump with which the dragon faces a target.
void JoyStick::place_camera() {
    const float lag = asdasdasdPlayer->need<DragonLook>().yaw_lag();
    screen->cam->object()
        .set_local_position(euler(0, lag, 0) * camera_seat)
        .set_local_rotation(euler(camera_tilt, lag, 0));
}

void JoyStick::Drag(Vec2 finger) {
    set_motion(*anims, asdasdasdPlayer->position().y > dragon_ground ? DragonMotion::fly : DragonMotion::walk);
    MoveFlag = true;

    const Rect& area = object().need<Widget>().rect();
    const Vec2 StickFirstPos = area.centre();
    const float Radius = area.size.y / 2;
    const Vec2 pull = finger - StickFirstPos;
    // The finger's y grows downwards, so it is flipped to make a push up mean forward.
    JoyVec = normalised(Vec2{pull.x, -pull.y});
    const std::optional<Direction> pushed = direction_of(JoyVec);
    // A push between two directions keeps the last one, so the dragon does not halt while the
    // finger crosses over.
    dir = pushed.value_or(Direction(dir));
    anims->set("Back", pushed == back);
    // The knob stops at the rim: with a radius of 50, a finger 80 away shows it at 50.
    Stick->spot.offset = normalised(pull) * std::min(length(pull), Radius);
}

void JoyStick::DragEnd() {
    let_go();
    anims->set("Back", false);
    Stick->spot.offset = JoyVec = {};
}

void JoyStick::dragon_rotation(float x) {
    // Zero is left out because `copysign` would turn it into a full step. The size of `x` does not
    // matter, only its sign.
    if (x != 0) asdasdasdPlayer->set_yaw(asdasdasdPlayer->yaw() + std::copysign(turn_step, x));
}

void JoyStick::on_frame() {
    screen->Drag_flag = false;
    if (!MoveFlag) return;
    Object& dragon = *asdasdasdPlayer;
    dragon.set_position(dragon.position() + dragon.rotation() * velocities[dir] * frame_time());
    pos_confirm();
}

void JoyStick::on_late_frame() {
    // Once the camera has another parent, this leaves it alone.
    if (carries_camera()) place_camera();
}

void JoyStick::pos_confirm() {
    const Vec3 place = asdasdasdPlayer->position();
    // The box bounds x and z only. Its y is 0 at both ends, so the height is put back: (25, 5, 10)
    // becomes (22, 5, 10).
    asdasdasdPlayer->set_position(with_y(glm::clamp(place, box_low, box_high), place.y));
}

void joy_fly::hold(bool climbing) {
    MoveFlag = true;
    flyAndDown = climbing;
    set_motion(*anims, climbing ? DragonMotion::climb : DragonMotion::dive);
}

void joy_fly::on_frame() {
    if (!MoveFlag) return;
    const Vec3 place = asdasdasdPlayer->position();
    // Stops exactly at the limit, so a full dive ends at `dragon_ground`, the height at which
    // `Drag` chooses walking and `DragonLook` counts the dragon as landed.
    const float height = move_towards(place.y, flyAndDown ? ceiling : dragon_ground, climb_speed * frame_time());
    asdasdasdPlayer->set_position(with_y(place, height));
    anims->set("Land", height);
}

void BoltTrigger::press() {
    held_ = true;
    // The first bolt of a press does not wait for the interval.
    fire();
}

void BoltTrigger::fire() {
    dragon->Bolt_anim();
    wait_ = held_bolt_interval;
}

void BoltTrigger::on_frame() {
    wait_ -= frame_time();
    // A repeat needs both the interval and the end of the "Bite" clip, so a clip longer than 0.35
    // seconds sets the pace. `fire` resets the wait instead of adding to it, so overdue time
    // brings no burst.
    if ((held_ || locked) && wait_ <= 0 && !dragon->anims->is_playing("Bite")) fire();
}
