/*
 * Finds a viewpoint from which given points fill a fixed lens, then lights and draws models from
 * there onto a private target. `posed_corners` can supply the points, `frame` turns them into a
 * view, and `draw` reads the distance of the subject back out of that view's near plane. A view
 * made in another way must keep its near plane at a tenth of that distance.
 */
#include "platform/render/studio.h"

namespace {

constexpr float field_of_view = 24;
// Yaw 180 looks along -z, into the face of a model that looks along +z; the other 32 degrees turn
// the view to a three-quarter one.
constexpr float yaw = 180 + 32;
constexpr float margin = 1.06f;
constexpr Atmosphere studio_light{.towards_sun = {0.1f, 0.72f, 0.68f}, .fog_start = 1e5f, .fog_end = 2e5f};

}  // namespace

Studio::Studio(PixelSize size) : stage_(size, 4) {}

Viewpoint Studio::frame(std::span<const Vec3> points, float pitch) const {
    Viewpoint view{.rotation = euler(pitch, yaw, 0), .field_of_view = field_of_view, .aspect = stage_.size().aspect()};
    if (points.empty()) return view;

    // In the lens's own axes, each side of the view is a plane that is slid in until it touches a point.
    const Vec2 slope = std::tan(radians(field_of_view) / 2) / margin * Vec2{view.aspect, 1};
    // Where the sloping sides cross depth 0. Starting inside out lets the first point set both
    // ends.
    Vec2 low{1e9f}, high{-1e9f};
    float furthest = -1e9f;
    for (const Vec3& point : points) {
        const Vec3 local = glm::conjugate(view.rotation) * point;
        low = glm::min(low, Vec2{local} + slope * local.z);
        high = glm::max(high, Vec2{local} - slope * local.z);
        furthest = std::max(furthest, local.z);
    }
    // The distance at which both sides touch. Points 1 above and 1 below the middle at depth 0,
    // with a slope of 0.2126 / 1.06 = 0.2005, need 2 / 0.401, or about 5. The larger of the two
    // distances fits both axes.
    const Vec2 back = (high - low) / (2.f * slope);
    const Vec3 eye{(low + high) / 2.f, -std::max(back.x, back.y)};
    view.position = view.rotation * eye;
    view.near_plane = std::max(furthest - eye.z, 0.01f) / 10;
    view.far_plane = view.near_plane * 100;
    return view;
}

void Studio::draw(std::span<const ModelDraw> models, const Viewpoint& view, Colour background) {
    const float range = view.near_plane * 10;
    // The sphere that gets shadows spans 0.51 to 1.23 of the range.
    const SunView sun =
        shadows_.around({view.position + view.forward() * range * 0.87f, range * 0.36f}, studio_light.towards_sun);
    lighting_.set(view, studio_light, sun, 0);
    models_.prepare(models, view, sun);
    gl::set_for_solids();
    models_.draw_shadows(shadows_);
    shadows_.bind_for_reading();

    stage_.bind();
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    models_.draw_solids();
    // Glass blends with what is behind it, so the solids must be there first.
    glEnable(GL_BLEND);
    models_.draw_glass();
    gl::set_for_sprites();
}

std::vector<Vec3> posed_corners(const ModelData& model, const Playback& playback) {
    std::array<Mat4, most_bones> pose;
    pose_bones(model, playback, pose);
    std::vector<Vec3> corners;
    for (const Vertex& vertex : model.vertices) corners.emplace_back(pose[vertex.bone] * Vec4{vertex.position, 1});
    return corners;
}

Playback rest_playback(const ModelData& model) {
    // The playback points into `model`, which must outlive it.
    return {model.clips.empty() ? nullptr : &model.clips.front()};
}
