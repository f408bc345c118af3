#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/visuals/camera_shaker.h"

class EffectView;
class frame;

/// A rock that a blast takes away. Its object stays, without its model.
class Boom_RockFly : public Component {
public:
    void Boom();
    /// Stills the camera.
    void Stop() { camera_shsh->shakeshake = false; }

    Required<EffectView> paircle;

private:
    Sole<::frame> frame;
    Sole<CameraShaker> camera_shsh;
};

/// A planted charge: seven seconds after it is shown it bursts its rocks and shakes the camera. It then hides itself,
/// so neither the rocks nor its effect may be its children.
class Booms : public Component {
public:
    static constexpr float fuse = 7;

    void Booming();

    Required<EffectView> particle;
    std::vector<Boom_RockFly*> Rock;
    Shake shake{.fade_in = 0.1f, .fade_out = 1.9f};

private:
    void on_enable() override;

    Sole<CameraShaker> camera_shsh;
};
