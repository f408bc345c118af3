#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/colour.h"
#include "platform/scene/math.h"

inline constexpr float endless = std::numeric_limits<float>::infinity();

/// The picture of a particle. All face the camera unless they say otherwise.
enum class Sprite {
    dot,    ///< a soft glow
    ball,   ///< a hard, shaded bead
    spark,  ///< a streak along its flight
    ring,
    smoke,
    star,
    flame,  ///< stays upright
    shard,
    coin,
    bubble,
    plus,
    snowflake,
    slash,        ///< the crescent of a blade
    bolt,         ///< a crooked thread of lightning
    pillar,       ///< a shaft of light that stands on its place, four times as tall as its size
    ground_ring,  ///< lies flat
    ground_glow,  ///< lies flat
    ground_rune,  ///< lies flat: a magic circle
};

/// Where particles are born, about the emitter's `offset`.
enum class Birthplace {
    ball,  ///< anywhere within `radius`
    disc,  ///< on the level disc of `radius`
    ring,  ///< on the rim of that disc
    box,   ///< within `box`, which gives the full sides
};

/// A number that each particle draws for itself: `.life = 1` or `.life = {0.5f, 1}`.
struct Between {
    constexpr Between(float only = 0) : low(only), high(only) {}
    constexpr Between(float low, float high) : low(low), high(high) {}
    float low, high;
};

/// One kind of particle in an effect: a burst (`count`), or a stream (`rate`). Lengths are in the space of the object
/// that shows the effect, times in seconds. Name the fields in this order.
struct Emitter {
    Sprite sprite = Sprite::dot;
    int count = 0;             ///< born at once
    float rate = 0;            ///< born each second
    float delay = 0;           ///< before the first is born
    float duration = endless;  ///< of a stream
    Between life = 0.6f;

    Between size = 0.5f;  ///< across, at birth
    float grow = 1;       ///< the size at death, in sizes at birth
    Colour colour;
    std::optional<Colour> end_colour;
    bool additive = false;  ///< shines, in place of covering what is behind

    Birthplace from = Birthplace::ball;
    float radius = 0;
    Vec3 box{};
    Vec3 offset{};

    Between speed = 0;
    Vec3 direction = axis_y;
    float cone = 180;     ///< degrees that a flight may stray from `direction`; 180 is anywhere
    Between outward = 0;  ///< level speed away from the y axis; negative draws in
    float gravity = 0;    ///< always the world's down; negative rises
    float drag = 0;       ///< per second
    float swirl = 0;      ///< degrees a second round the y axis
    float spin = 0;       ///< the most that a picture turns, in degrees a second

    float fade_in = 0.08f;  ///< shares of the life
    float fade_out = 0.4f;
};

using Emitters = std::vector<Emitter>;

Emitters operator+(Emitters first, const Emitters& second);

/// The same emitters with every length and speed multiplied.
Emitters scaled(Emitters emitters, float factor);

/// A named particle effect. Nothing of it is simulated: what it looks like follows from its age alone. Define each as
/// a constant of `namespace effects`; it lists itself for the gallery, whose sheets go by the name's folder.
///
///     const Effect embers{"towers/embers", {{.rate = 9, .life = {1, 2}, .colour = rgb(0xffa040), .gravity = -1}}};
class Effect {
public:
    Effect(std::string name, Emitters emitters);
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;
    ~Effect();

    const std::string& name() const { return name_; }
    const Emitters& emitters() const { return emitters_; }

    /// The age at which the last particle is gone, when births end at the age `stopped_at`. May be `endless`.
    float length(float stopped_at = endless) const;

    /// No particle gets further from the effect's origin than this.
    float reach() const { return reach_; }

    static std::span<const Effect* const> all();

private:
    std::string name_;
    Emitters emitters_;
    float reach_ = 0;
};

/// How far a particle of unit speed has come after `time` against `drag`.
inline float dragged_distance(float time, float drag) {
    return drag > 0 ? (1 - std::exp(-drag * time)) / drag : time;
}
