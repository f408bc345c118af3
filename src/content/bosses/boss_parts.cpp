/*
 * Supplies the clips, motions and face parts that the bosses' models share. The clip helpers fix
 * how a clip ends, so a model passes just its tracks, events and timing. The shapes are built
 * around the origin for the caller to scale, place and mirror.
 */
#include "content/bosses/boss_parts.h"

namespace kit {

// The arguments are taken by value and moved on, so a caller's temporaries are not copied again.
Clip deed(std::string name, float length, std::vector<ClipEvent> events, Tracks tracks, std::string when) {
    return {.name = std::move(name),
            .length = length,
            .end = ClipEnd::leave,
            .when = std::move(when),
            .finish = true,
            .events = std::move(events),
            .tracks = std::move(tracks)};
}

Clip dying(Tracks tracks) {
    return {.name = "Die", .length = 1.6f, .end = ClipEnd::hold, .when = "Die", .tracks = std::move(tracks)};
}

// Starts at depth below the ground, overshoots to 0.25 above it and settles at rest by 0.7. The
// depth is given as a positive number.
Tracks rising(float depth) {
    return {{"root", {{0, {}, {0, -depth, 0}}, {0.55f, {}, {0, 0.25f, 0}}, {0.7f}}}, swing("root", {0, 0, 2}, 7)};
}

// The lid's radius of 1.16 clears the ball of radius 1, and its roll of 24 degrees gives the
// slant. Mirror the finished eye to get the other side.
Shape glaring_eye(Colour iris, Colour brow) {
    const Shape pupil = ball(0.5f, palette::black).scaled(0.6f, 1.2f, 0.5f).at(-0.05f, -0.05f, 0.82f);
    const Shape lid = dome(1.16f, brow).turned({-4, 0, 24}).at(0, 0.22f, 0);
    return ball(1, iris).glowing(0.75f) + pupil + lid;
}

Shape grim_skull(Colour eyes) {
    const Shape socket =
        decal({{-0.27f, 0.08f}, {0.3f, 0.3f}, {0.33f, -0.08f}, {0.12f, -0.27f}, {-0.2f, -0.2f}}, palette::black) +
        gem(0.13f, 0.34f, eyes).glowing().at(0.03f, -0.02f, 0.01f);
    const Shape brow = beam({0.04f, 0.17f, 0.88f}, {0.76f, 0.42f, 0.78f}, 0.17f, palette::bone_dark);
    const Shape cheek = blob({0.26f, 0.2f, 0.36f}, palette::bone).at(0.66f, -0.46f, 0.52f);
    const Shape tooth = spike({0, -0.72f, 0.8f}, {0, -1.05f, 0.82f}, 0.12f, palette::white);
    // The face of the big box lies at z 0.86 and that of the muzzle at 0.92. The black decals sit
    // 0.01 in front of each, or they would flicker or sink in.
    return box({1.84f, 1.5f, 1.72f}, palette::bone, 0.28f).at(0, 0.2f, 0) +
           dome(0.86f, palette::bone).scaled(1, 0.45f, 1).at(0, 0.85f, 0) +
           box({1.04f, 0.5f, 1}, palette::bone, 0.1f).at(0, -0.58f, 0.42f) + tooth.row(5, {0.2f, 0, 0}) +
           decal({{-0.13f, 0}, {0.13f, 0}, {0, 0.22f}}, palette::black).at(0, -0.6f, 0.93f) +
           (socket.at(0.36f, -0.03f, 0.87f) + brow + cheek).mirrored();
}

Shape grim_jaw() {
    // These teeth stand 0.1 behind the upper ones, so the rows can overlap in height.
    const Shape tooth = spike({0, -1.16f, 0.72f}, {0, -0.94f, 0.72f}, 0.1f, palette::white);
    return box({0.96f, 0.26f, 0.95f}, palette::bone, 0.08f).at(0, -1.25f, 0.38f) + tooth.row(4, {0.2f, 0, 0}) +
           beam({0.5f, -1.25f, 0.05f}, {0.66f, -0.5f, -0.1f}, 0.2f, palette::bone_dark).mirrored();
}

}  // namespace kit
