/*
 * Poses and animates the figure rig as lists of tracks keyed to bone names. A stance picks the
 * arms at rest; the idle, striding and riding clips and several of the attacks start from that
 * list and join their own motion to it with +. Attacks and strokes of work draw on the same
 * tracks, and both put their event at `blow_moment`, so motion and effect stay in step. Bone names
 * here must match those of the figure, and apart from Idle a clip is called for by the parameter
 * of its own name.
 */
#include "content/kit/figure_clips.h"

namespace kit {
namespace {

/// The arms at rest. A hand undoes most of its arm's pitch, so that what it holds stays upright.
Tracks ready(Stance stance) {
    // The hand's pitch of 35 cancels the arm's -35, which leaves the shield upright, and its yaw
    // turns the shield's face. Slash, smash and thrust share this arm; cast leaves the left arm
    // without a track.
    const Tracks shield_arm{hold("arm_l", {-35, 15, 0}), hold("hand_l", {35, -35, 0})};
    switch (stance) {
        case Stance::slash:
        // The hand gives back more than the arm took: -25 and 52 leave 27 degrees, so the weapon
        // leans forward instead of standing straight up.
        case Stance::smash: return shield_arm + Tracks{hold("arm_r", {-25, 0, 0}), hold("hand_r", {52, 0, -16})};
        case Stance::thrust: return shield_arm + Tracks{hold("arm_r", {-20, 0, 10}), hold("hand_r", {46, 0, -22})};
        case Stance::cast: return {hold("arm_r", {-35, 0, 8}), hold("hand_r", {56, 0, -28})};
        case Stance::bow:
            // The first hand track undoes the arm's -55 exactly, and the second then tilts the
            // bow. Kept apart, the tilt can be tuned without upsetting the cancelling pair.
            return {hold("arm_l", {-55, -15, 0}), hold("hand_l", {55, 0, 0}), hold("hand_l", {30, 0, 25})};
        case Stance::gun:
            return {hold("arm_r", {-45, -20, 0}), hold("hand_r", {32, 5, 0}), hold("arm_l", {-70, 55, 0})};
        case Stance::unarmed:
        // Empty hands need no resting pose, so these two stances yield an empty list, which
        // callers can still add to.
        case Stance::hurl: break;
    }
    return {};
}

/// Out of a fight a blade leans clear of the head and is turned a little, so that it shows from every side.
Tracks at_ease(Stance stance) {
    if (stance != Stance::slash && stance != Stance::smash) return ready(stance);
    return ready(stance) + Tracks{hold("hand_r", {6, 0, -3}), hold("hand_r", {0, -18, 0})};
}

// One gait serves running, walking and carrying: `vigour` scales its main swings, and is 1 for a
// run, 0.6 for a walk and 0.55 under a load.
Tracks stride(Stance stance, float vigour) {
    // Armed figures swing their arms far less, so that the weapon stays under control: at a walk
    // 12 * 0.6 = 7.2 degrees against 42 * 0.6 = 25.2 for empty hands.
    const float arms = (stance == Stance::unarmed || stance == Stance::hurl ? 42 : 12) * vigour;
    // An arm has the opposite sign to the leg on its own side, as in a natural walk. The head's -7
    // takes back most of the body's 9 degrees of lean, so the figure goes on looking ahead.
    return at_ease(stance) + Tracks{swing("leg_r", {52 * vigour, 0, 0}), swing("leg_l", {-52 * vigour, 0, 0}),
                                    swing("arm_r", {-arms, 0, 0}),       swing("arm_l", {arms, 0, 0}),
                                    hop("root", 0.07f * vigour, 2),      hold("body", {9 * vigour, 0, 0}),
                                    swing("body", {0, 7 * vigour, 3}),   hold("head", {-7 * vigour, 0, 0}),
                                    swing("head", {3, 0, 0}, 2, 0.2f),   hold("cape", {28 * vigour, 0, 0}),
                                    swing("cape", {9, 0, 0}, 2, 0.3f)};
}

/// The weight thrown behind a blow.
Tracks lunge(float twist, float bend) {
    // The body turns by `twist` to wind up and as far the other way at the hit, while the head
    // turns back 0.7 of it to keep facing the target. With lunge(30, 14) the body leans back 8.4
    // degrees, then forward 14, and the head's counter-turn is 21.
    return {strike("body", {.wind_up = {-bend * 0.6f, twist, 0}, .hit = {bend, -twist, 0}}),
            strike("head", {.wind_up = {0, -twist * 0.7f, 0}, .hit = {-bend * 0.5f, twist * 0.7f, 0}}),
            strike("root", {.wind_up_move = {0, 0.02f, -0.04f}, .hit_move = {0, 0, 0.1f}}),
            strike("leg_l", {.wind_up = {10, 0, 0}, .hit = {-22, 0, 0}}),
            strike("leg_r", {.wind_up = {-8, 0, 0}, .hit = {26, 0, 0}}),
            strike("cape", {.wind_up = {10, 0, 0}, .hit = {30, 0, 0}})};
}

Tracks archery() {
    // Times are shares of the clip. The arm draws back until `blow_moment`, then springs from yaw
    // -30 to 50 within 0.08 of the clip, which reads as the release. First and last keys are equal
    // so that repeated shots join without a jump. `blow_moment` has to stay between 0.15 and 0.92
    // for the keys to remain in order.
    const Track draw{"arm_r",
                     {{0, {-70, -45, 0}},
                      {0.15f, {-85, -50, 0}, {0, 0, 0.05f}},
                      {blow_moment, {-80, -30, 0}, {0.02f, 0, -0.1f}},
                      {blow_moment + 0.08f, {-60, 50, 0}, {0.02f, 0, -0.06f}},
                      {1, {-70, -45, 0}}}};
    // The body stands side-on at 40 degrees and the head turns back 36, leaving the eyes 4 degrees
    // off the target. The left hand cancels its arm's -85 so that the bow stays upright, then
    // takes a slant of its own.
    return {draw,
            hold("body", {0, 40, 0}),
            hold("head", {0, -36, 0}),
            hold("arm_l", {-85, -12, 0}, {0, 0, 0.04f}),
            hold("hand_l", {85, 0, 0}),
            hold("hand_l", {-6, -28, 0}),
            recoil("body", {-7, 0, 0}, {0, 0, -0.02f})};
}

Tracks gunfire() {
    // The right hand undoes first the pitch and then the yaw of its arm, 75 against -75 and 15
    // against -15, so the gun points straight ahead. The recoil tracks then kick arm, body, root
    // and cape together.
    return {hold("arm_r", {-75, -15, 0}),
            hold("hand_r", {75, 0, 0}),
            hold("hand_r", {0, 15, 0}),
            hold("arm_l", {-80, 60, 0}, {0.04f, 0, 0.08f}),
            recoil("arm_r", {-24, 0, 0}, {0, 0, -0.05f}),
            recoil("body", {-13, 0, 0}, {}),
            recoil("root", {}, {0, 0, -0.07f}),
            recoil("cape", {22, 0, 0}, {})};
}

// Also supplies the strokes of `work_clip`, by way of the smash stance, so a change to that case
// shows in both.
Tracks attack_tracks(Stance stance) {
    switch (stance) {
        case Stance::slash:
            return ready(stance) + lunge(30, 14) +
                   Tracks{strike("arm_r", {.wind_up = {-115, 25, 0}, .hit = {-40, 5, 0}}),
                          strike("hand_r", {.wind_up = {35, 0, 0}, .hit = {85, 0, 12}})};
        case Stance::smash:
            return ready(stance) + lunge(10, 24) +
                   Tracks{strike("arm_r", {.wind_up = {-130, 0, 10}, .hit = {-40, -15, 0}}),
                          strike("arm_l", {.wind_up = {-50, 0, -10}, .hit = {10, 0, 0}}),
                          strike("hand_l", {.wind_up = {50, 0, 0}, .hit = {-25, 0, 0}}),
                          strike("hand_r", {.wind_up = {50, 0, 0}, .hit = {68, 0, 12}})};
        case Stance::thrust:
            // Thrust sets its own arms instead of starting from `ready`, because the spear must
            // lie forward rather than stand up.
            return lunge(18, 8) + Tracks{hold("arm_l", {-35, 15, 0}),
                                         hold("hand_l", {35, -35, 0}),
                                         hold("arm_r", {-20, 0, 0}),
                                         hold("hand_r", {108, 0, 0}),
                                         strike("arm_r", {{40, -18, 0}, {-50, 14, 0}, {0, 0, -0.06f}, {0, 0, 0.1f}}),
                                         strike("hand_r", {.wind_up = {-40, 0, 0}, .hit = {50, 0, 0}})};
        case Stance::cast:
            return ready(stance) + lunge(12, 10) +
                   Tracks{strike("arm_r", {.wind_up = {-85, 15, 0}, .hit = {-50, 0, 0}, .wind_up_move = {0, 0.05f, 0}}),
                          strike("hand_r", {.wind_up = {65, 0, 0}, .hit = {85, 0, 10}}),
                          strike("arm_l", {.wind_up = {-30, 0, -60}, .hit = {-80, 0, 0}})};
        case Stance::bow: return archery();
        case Stance::gun: return gunfire();
        case Stance::hurl:
            return lunge(32, 16) + Tracks{strike("arm_r", {.wind_up = {-200, 0, 25}, .hit = {-65, 0, 0}}),
                                          strike("arm_l", {.wind_up = {-70, 0, 0}, .hit = {30, 0, 0}})};
        case Stance::unarmed: break;
    }
    return lunge(28, 12) +
           Tracks{strike("arm_r", {.wind_up = {45, 0, 10}, .hit = {-90, 0, 0}, .hit_move = {0, 0, 0.1f}}),
                  strike("arm_l", {.wind_up = {-60, 0, 0}, .hit = {25, 0, 0}})};
}

std::vector<ClipEvent> event_at(float at, std::string name) {
    // An empty name gives no event at all, rather than an event without a name.
    if (name.empty()) return {};
    return {{at, std::move(name)}};
}

}  // namespace

Clip idle_clip(Stance stance) {
    // Idle sets no `when`, unlike the clips that follow, so no parameter calls for it.
    return {.name = "Idle",
            .length = 3.2f,
            .tracks = at_ease(stance) + both(swing("arm", {2, 0, 4}, 2, 0.15f)) +
                      Tracks{squash("body", 0.025f, 2), swing("head", {0, 13, 0}), swing("head", {2.5f, 0, 0}, 2, 0.2f),
                             hold("cape", {5, 0, 0}), swing("cape", {4, 0, 2}, 2)}};
}

Clip run_clip(Stance stance) {
    return {.name = "Run", .length = 0.52f, .when = "Run", .tracks = stride(stance, 1)};
}

Clip walk_clip(Stance stance) {
    return {.name = "Run", .length = 0.7f, .when = "Run", .tracks = stride(stance, 0.6f)};
}

Clip ride_clip(Stance stance) {
    // Length and hop equal those of the Run clip in four_legged.cpp, 0.56 seconds and 0.13, so the
    // rider rises and falls with the mount. Change one without the other and the rider drifts out
    // of the saddle. There are no leg tracks, since the legs stay astride.
    return {.name = "Run",
            .length = gallop_length,
            .when = "Run",
            .tracks = ready(stance) + Tracks{hop("root", 0.13f), hold("body", {12, 0, 0}), swing("body", {6, 0, 0}),
                                             hold("head", {-10, 0, 0}), hold("cape", {35, 0, 0}),
                                             swing("cape", {12, 0, 0}, 2)}};
}

Clip attack_clip(const Fighting& fighting) {
    return {.name = "Attack",
            .length = fighting.period,
            .when = "Attack",
            .speed = "Attack_speed",
            .finish = true,
            .events = event_at(blow_moment, fighting.event),
            .tracks = attack_tracks(fighting.stance)};
}

Clip death_clip(std::string end_event) {
    // The figure topples to -86 degrees by 0.55, bounces up to -78 and comes to rest at -84, with
    // the height rising from 0.14 to 0.18 and back in the same rhythm.
    const Track fall{"root",
                     {{0},
                      {0.25f, {-25, 0, 0}, {0, 0.2f, -0.1f}},
                      {0.55f, {-86, 0, 0}, {0, 0.14f, -0.15f}},
                      {0.7f, {-78, 0, 0}, {0, 0.18f, -0.15f}},
                      {0.85f, {-84, 0, 0}, {0, 0.14f, -0.15f}}}};
    return {.name = "Death",
            .length = 0.9f,
            .end = ClipEnd::hold,
            .when = "Death",
            .events = event_at(1, std::move(end_event)),
            .tracks = Tracks{fall, settle("head", {0.7f, {10, 30, 0}})} + both(settle("arm", {0.4f, {0, 0, 65}})) +
                      both(settle("leg", {0.5f, {-20, 0, 14}}))};
}

Clip work_clip(std::string event, float period) {
    // Has no `speed` parameter, so "Attack_speed" does not touch it: the tempo comes from `period`
    // alone, and at 1.1 seconds the stroke lands after 0.55.
    return {.name = "Work",
            .length = period,
            .when = "Work",
            .events = event_at(blow_moment, std::move(event)),
            .tracks = attack_tracks(Stance::smash)};
}

Clip carry_clip() {
    Tracks tracks = stride(Stance::unarmed, 0.55f);
    // The gait's arm swings are taken out before the fixed arms go in; left there, they would pull
    // the hands away from the load. The prefix matches arm_r and arm_l but not the hands.
    std::erase_if(tracks, [](const Track& track) { return track.bone.starts_with("arm"); });
    return {.name = "Carry",
            .length = 0.76f,
            .when = "Carry",
            .tracks = tracks + both(hold("arm", {-60, -18, 0})) + both(hold("hand", {60, 0, 0})) +
                      Tracks{hold("body", {-10, 0, 0})}};
}

Clip cheer_clip() {
    return {.name = "Cheer",
            .length = 0.6f,
            .when = "Cheer",
            .tracks = Tracks{hop("root", 0.24f), squash("root", 0.07f), hold("head", {-12, 0, 0}),
                             swing("cape", {18, 0, 0}), hold("cape", {20, 0, 0})} +
                      both(hold("arm", {-20, 0, 85})) + both(swing("arm", {0, 0, 18}, 1, 0.25f)) +
                      both(hold("hand", {0, 0, -105})) + both(swing("leg", {0, 0, 10}, 1, 0.25f))};
}

Clip renamed(Clip clip, const std::string& name) {
    // Name and parameter change together, so they cannot drift apart. The clip is a copy, and its
    // events and `speed` stay as they were: a renamed attack still follows "Attack_speed".
    clip.name = clip.when = name;
    return clip;
}

}  // namespace kit
