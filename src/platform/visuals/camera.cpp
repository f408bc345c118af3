/*
 * Chooses a scene's camera and fits its view to the shape of the screen. Rays and screen positions
 * both go through `viewpoint`, which works in shares of the screen, so pixels are divided by the
 * screen's size on the way in and multiplied on the way out.
 */
#include "platform/visuals/camera.h"

namespace {

constexpr float narrow_screen = 4.f / 3, wide_screen = 16.f / 9;

}  // namespace

Camera* Camera::current(const Scene& scene) {
    Camera* newest = nullptr;
    // Runs to the end on purpose: the last one listed wins.
    for (Camera& camera : scene.active<Camera>()) newest = &camera;
    return newest;
}

Viewpoint Camera::viewpoint() const {
    const Vec2 screen = scene().input.screen;
    const float aspect = screen.x / screen.y;
    if (aspect >= wide_screen) {
        return {position(), object().rotation(), field_of_view, aspect, lean * (wide_screen - narrow_screen) / aspect};
    }
    // Down to 4:3 a narrower screen sees what a 16:9 one sees from side to side, and more above and below.
    const float widening = wide_screen / std::max(aspect, narrow_screen);
    // At 4:3 `widening` is 4/3, which turns 60 degrees into about 75.
    const float kept_field = degrees(2 * std::atan(std::tan(radians(field_of_view) / 2) * widening));
    return {position(), object().rotation(), kept_field, aspect, lean * (wide_screen - narrow_screen) / wide_screen};
}

Ray Camera::screen_ray(Vec2 pixel) const {
    return viewpoint().ray_through(pixel / scene().input.screen);
}

std::optional<Vec2> Camera::world_to_screen(Vec3 point) const {
    const std::optional<Vec2> share = viewpoint().to_screen(point);
    if (!share) return std::nullopt;
    return *share * scene().input.screen;
}
