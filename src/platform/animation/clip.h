#pragma once

#include <string>
#include <vector>

#include "platform/scene/math.h"

/// A bone's pose at one moment of a clip, relative to its rest pose and about its pivot.
struct Key {
    float at = 0;  ///< share of the clip's length, 0..1
    Vec3 turn{};   ///< Euler angles
    Vec3 move{};
    Vec3 scale{1};
};

/// The keys of one bone, in order. A track for a bone that the model lacks is ignored, so rigs can share clips.
struct Track {
    std::string bone;
    std::vector<Key> keys;
    bool linear = false;  ///< constant speed between keys (wheels, sails) in place of easing
};

struct ClipEvent {
    float at = 0;  ///< share of the clip's length, 0..1
    std::string name;
};

enum class ClipEnd {
    loop,   ///< starts over
    leave,  ///< hands back to the state machine
    hold,   ///< stays in its last pose
};

/// One motion of a model. A model's list of clips is also its state machine: the first clip is the rest state, and
/// of the clips whose `when` parameter is true the last in the list plays.
struct Clip {
    std::string name;
    float length = 1;  ///< seconds
    ClipEnd end = ClipEnd::loop;
    std::string when;     ///< the bool parameter that calls for this clip, if any
    std::string speed;    ///< the float parameter that scales its speed, if any
    bool finish = false;  ///< once begun it runs to its end, unless a clip later in the list is called for
    std::vector<ClipEvent> events;
    std::vector<Track> tracks;
};
