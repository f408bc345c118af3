#include "platform/visuals/camera.h"

Camera* Camera::current(const Scene& scene) {
    Camera* newest = nullptr;
    for (Camera& camera : scene.active<Camera>()) newest = &camera;
    return newest;
}

Viewpoint Camera::viewpoint() const {
    const Vec2 screen = scene().input.screen;
    return {position(), object().rotation(), field_of_view, screen.x / screen.y};
}

Ray Camera::screen_ray(Vec2 pixel) const {
    return viewpoint().ray_through(pixel / scene().input.screen);
}

std::optional<Vec2> Camera::world_to_screen(Vec3 point) const {
    const std::optional<Vec2> share = viewpoint().to_screen(point);
    if (!share) return std::nullopt;
    return *share * scene().input.screen;
}
