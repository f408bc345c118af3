/*
 * Builds the 3D scenery behind the two loading scenes. Both backdrops start from the same seascape
 * of sky, swaying camera, island, sea and gulls, and differ in the island model and the air they
 * pass in. They then stand their own figures on the lawn object that the seascape returns, so
 * those positions are relative to the lawn and not to the sea.
 */
#include "content/effects/common.h"
#include "content/kit/palette.h"
#include "content/loading/dioramas.h"
#include "platform/visuals/camera.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/model_view.h"
#include "platform/visuals/sky.h"
#include "platform/visuals/water.h"
#include "scenes/loading/loading_scenes.h"

namespace {

constexpr Atmosphere morning{
    .towards_sun = {0.62f, 0.56f, 0.55f}, .horizon = rgb(0xdff1f7), .fog_start = 60, .fog_end = 380};
constexpr Atmosphere evening{.towards_sun = {0.72f, 0.42f, 0.55f},
                             .sun = rgb(0xffc184),
                             .sky_light = rgb(0x968cc8),
                             .zenith = rgb(0x5a5fc0),
                             .horizon = rgb(0xffc49a),
                             .fog_start = 50,
                             .fog_end = 300,
                             .cloud_colour = rgb(0xffe0d8)};

/// Sways about an island that stands in the right half of the picture, which leaves the left to the words.
class DriftingCamera : public Component {
    // Eye and target are turned by the same rotation about the vertical axis through the origin,
    // so the view swings round as one piece and the distance between them stays the same.
    static constexpr Vec3 eye{14, 12, 39};
    static constexpr Vec3 target{9.2f, 3.6f, 0};
    static constexpr float sway_degrees = 5;
    // Multiplied by the age inside the sine, this repeats the sway each time age_ grows by 2π /
    // 0.25, about 25. The swing reaches 5 degrees to either side.
    static constexpr float sway_rate = 0.25f;

    // Places the camera at once, so that it never stands at its default position before the first
    // frame.
    void on_create() override { on_frame(); }
    void on_frame() override {
        age_ += frame_time();
        const Quat turn = euler(0, sway_degrees * std::sin(age_ * sway_rate), 0);
        object().set_position(turn * eye).look_at(turn * target);
    }

    float age_ = 0;
};

// Returns the view so that a caller can go on to set its dye or turn off its shadow in the same
// statement.
ModelView& place(Object& parent, const Model& model, Vec3 position, float yaw = 0) {
    return parent.add_child("prop", position).set_yaw(yaw).add<ModelView>(model);
}

/// Returns the island's lawn, to stand things on.
Object& build_seascape(Scene& scene, const Model& island, const Atmosphere& air) {
    Object& backdrop = scene.add("Backdrop");
    backdrop.add<Sky>(air);
    Object& camera = backdrop.add_child("Camera");
    camera.add<Camera>(38.f);
    camera.add<DriftingCamera>();

    // Holds the island alone, because this object is what the sea is given as its land. The far
    // shores, the gulls and the props are kept out of it, and it must exist before the sea does.
    Object& land = backdrop.add_child("Land");
    place(land, island, {});
    place(backdrop, models::far_shores, {}).casts_shadow = false;
    backdrop.add_child("Sea").add<Water>(Vec2{700, 700}, &land).shallows_width = 5;
    place(backdrop, models::diorama_gulls, {0, 12, 0}).casts_shadow = false;
    return backdrop.add_child("Lawn", {0, models::diorama_lawn, 0});
}

}  // namespace

void build_castle_backdrop(Scene& scene) {
    Object& lawn = build_seascape(scene, models::castle_island, morning);
    place(lawn, models::diorama_windmill, {8.4f, 0, 0.6f}, 15);
    // Cancels the lawn's own height: the lawn stands at diorama_lawn, so a child at -diorama_lawn
    // ends up at height 0 of the backdrop, beside the island and not on its grass.
    place(lawn, models::diorama_boat, {5.6f, -models::diorama_lawn, 12.8f}, 10);
    place(lawn, models::diorama_king, {0, 0, 6}, 20);
    for (const float x : {-2.2f, 2.2f}) place(lawn, models::diorama_guard, {x, 0, 4.2f}, 15);
    place(lawn, models::diorama_slime, {5, 0, 5.6f}, -20).dye = palette::ice;
    place(lawn, models::diorama_slime, {-4.6f, 0, 6}, 50).dye = palette::red;
}

void build_war_backdrop(Scene& scene) {
    Object& lawn = build_seascape(scene, models::war_island, evening);
    place(lawn, models::diorama_boat, {5.6f, -models::diorama_lawn, 12.8f}, 10);
    place(lawn, models::diorama_king, {1.2f, 0, 5}, -40);
    // Three ranks of two: x is 3.2, 4.8 and 6.4, each with one marcher at z 3.8 and one at 5.6.
    for (int rank = 0; rank < 3; ++rank) {
        for (const float z : {3.8f, 5.6f}) place(lawn, models::diorama_marcher, {3.2f + 1.6f * rank, 0, z}, -70);
    }
    for (const Vec3& post : {Vec3{-2.6f, 0, 3.2f}, Vec3{-3.6f, 0, 5}, Vec3{-5.4f, 0, 4}})
        place(lawn, models::diorama_orc, post, 65);
    lawn.add_child("camp_fire", {5, 0.2f, 1.6f}).add<EffectView>(effects::fire);
}
