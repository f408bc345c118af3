/*
 * Works out particles afresh from the effect's age, with nothing kept between frames. An emitter's
 * particles are numbered, and the number seeds the dice, so a particle gets the same life, path
 * and size whenever it is asked for. Emission finds which numbers can be alive, computes each
 * one's state by formula, and adds a quad to the batch. What the dice are asked, and in which
 * order, must therefore not depend on age, or particles would jump between frames.
 */
#include "platform/render/particles.h"

#include "platform/render/dice.h"
#include "platform/visuals/trail_view.h"

namespace {

/// A spark is as long as its flight over this time.
constexpr float streak_time = 0.05f;

/// A stream that is strung out along a path needs more particles to look whole.
constexpr float trail_density = 3;

/// The golden angle, of a turn of 2^32. Bearings this far apart spread even a few particles all round.
constexpr std::uint32_t golden_turn = 0x61c88647;

/// A particle as it is now, in the world.
struct Mote {
    Vec3 position;
    Vec3 velocity;
    float radius;
    float roll;  ///< radians
    SpritePaint paint;
};

Vec3 level_direction(float angle) {
    return {std::sin(angle), 0, std::cos(angle)};
}

// Gives a unit vector around +z, at most cone degrees away from it. A cone of 0 gives z itself,
// and 180 reaches all round, as the cosine then runs from -1 to 1. The max keeps rounding from
// putting a negative number under the root.
Vec3 direction_within(float cone, float angle, SeededDice& dice) {
    const float ahead = dice.between({std::cos(radians(cone)), 1});
    const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.f));
    return {aside * std::cos(angle), aside * std::sin(angle), ahead};
}

// Disc and ring lie level, because outwards has no height. The root spreads the disc's particles
// evenly over its area, where a plain share would crowd them at the centre.
Vec3 birthplace(const Emitter& emitter, Vec3 outwards, SeededDice& dice) {
    switch (emitter.from) {
        case Birthplace::disc: return outwards * emitter.radius * std::sqrt(dice.share());
        case Birthplace::ring: return outwards * emitter.radius;
        case Birthplace::box: return dice.in_cube() * emitter.box / 2.f;
        case Birthplace::ball: break;
    }
    const Vec3 direction = direction_within(180, dice.share() * 2 * pi, dice);
    return direction * emitter.radius * std::sqrt(dice.share());
}

// Expects lived from 0 up to but not including 1, so a fade of 0 is never divided by. With a
// fade_out of 0.25, a particle at 0.9 of its life keeps 0.1 / 0.25 = 0.4 of its alpha.
Colour colour_at(const Emitter& emitter, float lived) {
    const Colour colour = emitter.colour.mixed(emitter.end_colour.value_or(emitter.colour), lived);
    const float risen = lived < emitter.fade_in ? lived / emitter.fade_in : 1;
    const float left = 1 - lived < emitter.fade_out ? (1 - lived) / emitter.fade_out : 1;
    return colour.with_alpha(colour.a * risen * left);
}

Stamp stamp_of(Sprite sprite) {
    switch (sprite) {
        case Sprite::ball: return Stamp::ball;
        case Sprite::ring:
        case Sprite::ground_ring: return Stamp::ring;
        case Sprite::smoke: return Stamp::smoke;
        case Sprite::star: return Stamp::star;
        case Sprite::flame: return Stamp::flame;
        case Sprite::shard: return Stamp::shard;
        case Sprite::coin: return Stamp::coin;
        case Sprite::bubble: return Stamp::bubble;
        case Sprite::plus: return Stamp::plus;
        case Sprite::snowflake: return Stamp::snowflake;
        case Sprite::slash: return Stamp::slash;
        case Sprite::bolt: return Stamp::bolt;
        case Sprite::pillar: return Stamp::pillar;
        case Sprite::ground_rune: return Stamp::rune;
        case Sprite::dot:
        case Sprite::spark:
        case Sprite::ground_glow: break;
    }
    return Stamp::dot;
}

/// Half the quad's sides, for a particle of radius 1.
std::pair<Vec3, Vec3> axes_of(Sprite sprite, const Mote& mote, float age, const SpriteBatch& batch) {
    const float cosine = std::cos(mote.roll), sine = std::sin(mote.roll);
    switch (sprite) {
        case Sprite::ground_ring:
        case Sprite::ground_glow:
        case Sprite::ground_rune: return {{cosine, 0, sine}, {-sine, 0, cosine}};
        case Sprite::pillar: return {batch.right(), axis_y * 4.f};
        case Sprite::flame: return {batch.right() * 1.1f, batch.up() * 1.1f};
        // The cosine narrows the quad and mirrors it, which looks like a spin, and the position
        // puts neighbouring coins out of step.
        case Sprite::coin: return {batch.right() * std::cos(age * 11 + mote.position.x), batch.up()};
        case Sprite::spark: {
            const Vec2 flight{dot(mote.velocity, batch.right()), dot(mote.velocity, batch.up())};
            // The small upward push gives a direction even to a spark that is still or flies
            // straight along the view.
            const Vec2 along = normalised(flight + Vec2{0, 0.001f});
            // The caller multiplies by the radius again, so only the 1.5 grows with it. At speed 4
            // and radius 0.1 the stretch is 3.5 and the half length 0.35. The radius must not be
            // 0, which add() sees to.
            const float stretch = 1.5f + length(flight) * streak_time / mote.radius;
            return {batch.right() * along.y - batch.up() * along.x,
                    (batch.right() * along.x + batch.up() * along.y) * stretch};
        }
        default: return {batch.right() * cosine + batch.up() * sine, batch.up() * cosine - batch.right() * sine};
    }
}

/// Adds the particles of one emitter of one showing.
class Emission {
public:
    // The scale is read from the first column alone, so the matrix is taken to scale evenly. The
    // draw and emitter are kept by reference and must outlive this object.
    Emission(SpriteBatch& batch, const EffectDraw& draw, const Emitter& emitter, std::uint32_t seed)
        : batch_(batch),
          draw_(draw),
          emitter_(emitter),
          seed_(seed),
          rate_(emitter.rate * (draw.trail ? trail_density : 1)),
          aim_(look_rotation(emitter.direction)),
          scale_(length(Vec3{draw.matrix[0]})) {}

    void add_all() {
        const float running = draw_.age - emitter_.delay;
        const float longest = std::max(emitter_.life.low, emitter_.life.high);
        // Stopping an effect before an emitter's delay is over means that the emitter never
        // starts. A later stop only ends births, and living particles finish their lives.
        if (running < 0 || emitter_.delay > draw_.stopped_at) return;
        if (running < longest) {
            // The burst is born all at once. Its inverted numbers count down from the top of the
            // range, to keep clear of the stream's, which count up from 0.
            for (int index = 0; index < emitter_.count; ++index) add(~std::uint32_t(index), running);
        }
        if (rate_ <= 0) return;
        const float last_birth = std::min({running, emitter_.duration, draw_.stopped_at - emitter_.delay});
        // Skips births too old to be alive. At rate 10, running 2.5, longest life 1 and duration
        // 2, the loop covers 15 to 20, aged 1.0 down to 0.5.
        const int first = int(std::ceil(std::max(running - longest, 0.f) * rate_));
        for (int index = first; index <= int(last_birth * rate_); ++index) {
            add(std::uint32_t(index), std::max(running - float(index) / rate_, 0.f));
        }
    }

private:
    void add(std::uint32_t number, float age) {
        SeededDice dice(seed_ + number * 7919);
        const float life = dice.between(emitter_.life);
        if (age >= life) return;
        // The product wraps round as a turn does, and its top 16 bits become the share of a
        // circle. From a seed of 0, numbers 1 and 2 land near 137.5 and 275 degrees before the
        // dice nudge them.
        const float bearing = float((seed_ + number * golden_turn) >> 16) / 0x10000 * 2 * pi + dice.either_way() * 0.3f;
        const Mote mote = mote_at(age, age / life, bearing, dice);
        if (mote.radius <= 0) return;

        const auto [right, up] = axes_of(emitter_.sprite, mote, age, batch_);
        const bool lies_flat = right.y == 0 && up.y == 0;
        // A pillar is raised by half its height, so that its foot stands at the particle's
        // position.
        const Vec3 centre = emitter_.sprite == Sprite::pillar ? mote.position + up * mote.radius : mote.position;
        batch_.quad(stamp_of(emitter_.sprite), centre, right * mote.radius, up * mote.radius, mote.paint,
                    lies_flat ? 0.3f : mote.radius);
    }

    Mote mote_at(float age, float lived, float bearing, SeededDice& dice) const {
        const Vec3 outwards = level_direction(bearing);
        const Vec3 start = birthplace(emitter_, outwards, dice);
        const Vec3 heading = aim_ * direction_within(emitter_.cone, pi / 2 + bearing, dice);
        Vec3 velocity = heading * dice.between(emitter_.speed);
        velocity += outwards * dice.between(emitter_.outward);

        Vec3 local = start + velocity * dragged_distance(age, emitter_.drag);
        // The speed is brought up to the present age too, since sparks are stretched by it.
        velocity *= std::exp(-emitter_.drag * age);
        if (emitter_.swirl != 0) {
            const Quat swirled = euler(0, emitter_.swirl * age, 0);
            local = swirled * local;
            // Turning adds a sideways speed of its own, which grows with the distance from the
            // axis.
            velocity = swirled * velocity + cross(axis_y, local) * radians(emitter_.swirl);
        }

        // Falling is added after the matrix, so it goes straight down in the world however the
        // effect is tilted. With gravity 10 and scale 1, after 0.5 the speed is 5 and the drop 5 *
        // 0.5 / 2 = 1.25.
        const Vec3 fall_speed = -axis_y * emitter_.gravity * scale_ * age;
        Vec3 position = Vec3{draw_.matrix * Vec4{emitter_.offset + local, 1}} + fall_speed * age / 2.f;
        // Swaps the object's present place for the one it had at the particle's birth. Turn and
        // scale stay those of the present matrix.
        if (draw_.trail) position += draw_.trail->position_before(age) - Vec3{draw_.matrix[3]};

        // Growth is quick at first and then slows, reaching 0.75 at half of life. Shrinking stays
        // linear.
        const float eased = lived * (2 - lived);
        const float size = dice.between(emitter_.size) * blend(1.f, emitter_.grow, emitter_.grow > 1 ? eased : lived);
        const float first_roll = emitter_.spin != 0 ? dice.share() * 2 * pi : 0;
        return {position,
                Vec3{draw_.matrix * Vec4{velocity, 0}} + fall_speed,
                size * scale_ / 2,
                first_roll + radians(emitter_.spin) * dice.either_way() * age,
                {colour_at(emitter_, lived) * draw_.dye, emitter_.additive}};
    }

    SpriteBatch& batch_;
    const EffectDraw& draw_;
    const Emitter& emitter_;
    std::uint32_t seed_;
    float rate_;
    Quat aim_;
    float scale_;
};

}  // namespace

void add_particles(SpriteBatch& batch, const EffectDraw& draw) {
    // Unsigned arithmetic may wrap here. The step gives each emitter its own seed, so that two
    // alike do not put their particles in the same places.
    std::uint32_t seed = draw.seed * 2654435761u;
    for (const Emitter& emitter : draw.effect->emitters()) Emission(batch, draw, emitter, seed += 104729).add_all();
}
