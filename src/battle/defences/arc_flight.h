#pragma once

#include "platform/scene/scene.h"

/// The timed parabola of every lobbed shot: it leaves `start` and is at `aim` when its time is up.
///
///     arc.launch(object(), bow, aim, 2);
///     while (arc.advance(object(), frame_time())) co_await next_frame();
///     hit_whatever_is_here();
class Arc_flight {
public:
    enum class Heading { along_path, tumble, fixed };

    /// The height falls by `gravity` times the square of the time flown.
    explicit Arc_flight(float gravity = 2, Heading heading = Heading::along_path)
        : gravity_(gravity), heading_(heading) {}

    /// Shown under the shot while it flies, at the shadow's own height. It must not be the shot's child.
    Object* Shadow = nullptr;

    /// Puts the shot at `start`.
    void launch(Object& shot, Vec3 start, Vec3 aim, float flight_time);
    /// Moves the shot on. False once the time is up: the shot then stays where its last frame put it.
    bool advance(Object& shot, float frame_time);
    /// Hides the shadow of a flight that is cut short.
    void end();

    Vec3 position_at(float time) const;
    Vec3 aim() const { return predic; }
    float progress() const { return fly_time / time; }

    /// An arrow's flight time: 0.5 s up to 10 units, 1 s below 17, else 2 s.
    static float arrow_time(float distance);

private:
    void place(Object& shot) const;

    float gravity_;
    Heading heading_;
    Vec3 fly_dir{};  ///< the launch point
    Vec3 predic{};
    Vec3 velocity_{};
    float fly_time = 0;
    float time = 1;
};
