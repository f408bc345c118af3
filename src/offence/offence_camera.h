#pragma once

#include "platform/scene/scene.h"

class Camera;
class Canvas;

/// Glides along the lane while one finger is held away from where it went down, and zooms while two are held apart or
/// together. Fingers on the controls do neither.
class offence_camera : public Component {
public:
    Required<Camera> cam;

private:
    void on_frame() override;

    void glide(const Touch& touch);
    void pinch(float spread);

    Sole<Canvas> canvas;
    float preDistance = 0;  ///< between the fingers when the pinch began
};
