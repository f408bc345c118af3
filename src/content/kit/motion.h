#pragma once

#include <string>
#include <vector>

#include "platform/animation/clip.h"

// Tracks for the common motions. Tracks of one bone add up, so a clip is a list of these:
//
//     Clip{.name = "Run", .length = 0.6f, .when = "Run", .tracks = {swing("leg_r", {40, 0, 0}), bob("root", 0.1f, 2)}}
//
// Positive pitch tips a bone's top forwards (so a hanging arm goes back); positive roll lifts the +x side.
namespace kit {

using Tracks = std::vector<Track>;

/// Holds one pose for the whole clip.
Track hold(std::string bone, Vec3 turn, Vec3 move = {}, Vec3 scale = Vec3{1});

// Loops. `cycles` is how often the motion repeats in the clip, and `phase` delays it by a share of one cycle.
Track swing(std::string bone, Vec3 turn, int cycles = 1, float phase = 0);      ///< turns to and fro
Track drift(std::string bone, Vec3 move, int cycles = 1, float phase = 0);      ///< moves to and fro
Track bob(std::string bone, float height, int cycles = 1, float phase = 0);     ///< up from rest and down again
Track hop(std::string bone, float height, int cycles = 1, float phase = 0);     ///< the same with a hard landing
Track squash(std::string bone, float amount, int cycles = 1, float phase = 0);  ///< flat and wide, then tall and thin
Track pulse(std::string bone, float amount, int cycles = 1, float phase = 0);   ///< larger and smaller
Track spin(std::string bone, Vec3 axis, float turns = 1);

/// Where a blow begins and where it lands.
struct Blow {
    Vec3 wind_up{};  ///< turns
    Vec3 hit{};
    Vec3 wind_up_move{};
    Vec3 hit_move{};
};

/// Draws back slowly, snaps to the hit at `at`, lingers there and recovers to rest.
Track strike(std::string bone, const Blow& blow, float at = 0.5f);

/// Rests until `at`, is thrown back and recovers: guns and cannons.
Track recoil(std::string bone, Vec3 turn, Vec3 move, float at = 0.5f);

/// Goes from rest to a pose between two moments and stays there. The key's own `at` is the second moment.
Track settle(std::string bone, Key pose, float from = 0);

/// Shows a bone only between two moments: a muzzle flash, a nocked arrow.
Track shown(std::string bone, float from, float to);

/// For the bones of `ModelBuilder::pair`: the track as given for "<bone>_r", and its mirror image for "<bone>_l".
Tracks both(const Track& track);

/// Joins lists of tracks, so that `Tracks{...} + both(...)` reads as one.
Tracks operator+(Tracks first, const Tracks& second);

}  // namespace kit
