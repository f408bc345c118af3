#pragma once

#include "platform/scene/component.h"
#include "platform/visuals/viewpoint.h"

/// One shake of the view. The defaults are those of a heavy impact.
struct Shake {
    float magnitude = 1;
    float roughness = 6.7f;  ///< swings a second
    float fade_in = 1.7f;    ///< seconds
    float fade_out = 2.8f;
    Vec3 position_influence{0.12f, 0.25f, 0.12f};
    Vec3 rotation_influence{0.4f, 0.8f, 0.4f};  ///< degrees
};

/// Shakes what the camera on the same object shows. Only the drawn view is offset, never the object, so a shake
/// cannot leave the camera out of place or fight whoever moves it.
class CameraShaker : public Component {
public:
    /// Notes the camera's rest pose and allows shaking.
    void default_pos(Vec3 pos, Vec3 rot);
    void shake_once(const Shake& shake = {});
    /// Both of the above, resting where the camera now is.
    void shake_here(const Shake& shake = {});

    Viewpoint shaken(Viewpoint view) const;

    bool shakeshake = false;  ///< while false the view is still
    Vec3 DefaultPosInfluence{};
    Vec3 DefaultRotInfluence{};

private:
    struct Running {
        Shake shake;
        double began;
    };

    std::vector<Running> running_;
};
