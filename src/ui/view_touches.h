#pragma once

#include "platform/scene/component.h"
#include "platform/scene/input.h"

class CameraRig;
class Canvas;
class KingdomStops;
class frame;

/// The touches that land on the world and not on a control: a drag moves the camera or turns the flown dragon, and a
/// double tap in the kingdom goes to the area under it.
class ViewTouches : public Component {
private:
    void on_frame() override;

    /// The only finger, or the second of two, if it is on the world.
    const Touch* world_touch() const;
    void turn_dragon(const Touch& touch);
    void note_tap(Vec2 place);

    Sole<frame> screen;
    Sole<CameraRig> rig;
    Sole<KingdomStops> stops;
    Sole<Canvas> canvas;
    int finger_on_world_ = -1;
    Vec2 last_tap_{};
    double last_tap_time_ = -1;
};
