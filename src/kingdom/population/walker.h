#pragma once

#include <vector>

#include "platform/scene/component.h"

using Waypoints = std::vector<Vec3>;

/// What everything that goes about the kingdom shares: it walks straight at a target, stands there a moment, and then
/// takes the next step of its errand. Nothing collides and nothing follows the ground, so the waypoints must lie along
/// open paths.
class Walker : public Component {
public:
    /// How long a walker stands at a target before it goes on.
    static constexpr float pause = 0.1f;

    Vec3 sel_target_pos{};
    int Step = 0;
    float Time_t = 0;        ///< Seconds stood at the target.
    float Random_speed = 1;  ///< Units a second.
    float distance = 0.05f;  ///< It has arrived when it is nearer than this, whatever the heights.

    /// The heading from one point to another: 0 towards +z, 90 towards +x.
    static float GetAngle(Vec3 vStart, Vec3 vEnd) { return yaw_towards(vStart, vEnd); }

protected:
    bool arrived() const { return level_distance(position(), sel_target_pos) < distance; }
    /// One frame's walk. It keeps its own height unless it is climbing.
    void walk(bool climbing = false);
    /// Walks or stands for one frame, and tells whether it has now stood for longer than `wait`.
    bool has_stood(float wait = pause, bool climbing = false);
    /// Ends the stand and sets off for a new target.
    void head_for(Vec3 target);

    virtual void turn_to(Vec3 point) { object().face(point); }
};
