/*
 * Draws a scene in a fixed order: the world as the current camera sees it, then the canvas on top.
 * The frame's models and sprites are first gathered into lists, and then shadows, solids, water,
 * sky, glass and sprites are drawn from them and from the scene. With multisampling the world goes
 * to a target of its own and is copied over before the canvas is painted.
 */
#include "platform/render/renderer.h"

#include "platform/render/scene_sprites.h"
#include "platform/visuals/camera.h"
#include "platform/visuals/camera_shaker.h"
#include "platform/visuals/model_view.h"
#include "platform/visuals/sky.h"

namespace {

// With several active skies the last one counts, and with none the defaults hold.
Atmosphere atmosphere_of(const Scene& scene) {
    Atmosphere air;
    for (const Sky& sky : scene.active<Sky>()) air = sky.atmosphere;
    return air;
}

Viewpoint drawn_view(const Camera& camera) {
    const CameraShaker* shaker = camera.object().get<CameraShaker>();
    return shaker ? shaker->shaken(camera.viewpoint()) : camera.viewpoint();
}

}  // namespace

// Needs a current GL context, since glGetString gives null without one.
RenderQuality RenderQuality::for_this_driver() {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool in_software = driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
    return in_software ? RenderQuality{.shadow_side = 1536, .soft_shadows = false, .flush_after_solids = true}
                       : RenderQuality{};
}

Renderer::Renderer(const RenderQuality& quality)
    : quality_(quality), shadows_(quality.shadow_side), models_(quality.soft_shadows) {}

// From the next frame on, the world is drawn straight into the caller's framebuffer.
void Renderer::stop_multisampling() {
    quality_.samples = 1;
    multisampled_.reset();
}

void Renderer::draw(const Scene& scene, GLuint framebuffer, PixelSize size) {
    cost_ = {};
    if (const Camera* camera = Camera::current(scene)) {
        draw_world(scene, drawn_view(*camera), framebuffer, size);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.width, size.height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    canvas_.paint(scene, {size.width, size.height});
}

void Renderer::draw_world(const Scene& scene, Viewpoint view, GLuint framebuffer, PixelSize size) {
    const Atmosphere air = atmosphere_of(scene);
    const float time = float(scene.time.game);
    view.aspect = size.aspect();
    // Has to be set before the shadows are fitted and the models prepared, as both work from this
    // view.
    view.far_plane = air.fog_end;
    const SunView sun = shadows_.fit(view, air.towards_sun);

    list_models(scene);
    models_.prepare(draws_, view, sun);
    sprites_.begin(view);
    add_clouds(sprites_, air, time);
    add_scene_sprites(sprites_, scene);

    lighting_.set(view, air, sun, time);
    gl::set_for_solids();
    models_.draw_shadows(shadows_);
    shadows_.bind_for_reading();

    if (quality_.samples > 1 && (!multisampled_ || multisampled_->size() != size))
        multisampled_.emplace(size, quality_.samples);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_ ? multisampled_->framebuffer() : framebuffer);
    glViewport(0, 0, size.width, size.height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    models_.draw_solids();
    if (quality_.flush_after_solids) glFlush();
    const int sheets = water_.draw(scene, Frustum(view.view_projection()));
    sky_.draw(view, air);
    glEnable(GL_BLEND);
    models_.draw_glass();
    gl::set_for_sprites();
    sprite_pass_.draw(sprites_);
    // Leaves the caller's framebuffer bound, which the canvas relies on.
    if (multisampled_) multisampled_->copy_to(framebuffer);

    constexpr int sky_and_sprite_calls = 2;
    // With 40 model calls and 1 sheet of water this reports 43. The canvas is not counted.
    cost_ = {models_.calls() + sheets + sky_and_sprite_calls, models_.triangles()};
}

void Renderer::list_models(const Scene& scene) {
    draws_.clear();
    for (const ModelView& view : scene.active<ModelView>()) {
        // A view that is skipped here takes its attachments with it.
        if (!view.model || view.tint.a <= 0) continue;
        draws_.push_back({view.model, view.matrix(), view.playback(), view.dye, view.tint, view.present_flash(),
                          view.glow, view.casts_shadow});
        if (!view.attachments().empty()) list_attachments(view, draws_.back());
    }
}

// The carrier is taken by value because it comes from draws_, and adding to that list may move its
// elements.
void Renderer::list_attachments(const ModelView& view, ModelDraw carrier) {
    // One array serves all calls, so this must not run on two threads at once.
    static std::array<Mat4, most_bones> pose;
    const ModelData& model = carrier.model->data();
    pose_bones(model, carrier.playback, pose);
    for (const Attachment& attachment : view.attachments()) {
        const int bone = model.bone_index(attachment.bone);
        if (bone < 0) continue;
        // Starting from a copy gives the attachment its carrier's dye, tint, flash, glow and
        // shadow setting.
        ModelDraw& carried = draws_.emplace_back(carrier);
        carried.model = attachment.model;
        carried.playback = view.playback_of(attachment);
        // Read from the right: the attachment is scaled, turned and put at the bone's pivot, then
        // follows the bone's pose, then the carrier's matrix. A pivot at height 1 with an offset
        // of 0.2 puts it at 1.2 before posing.
        carried.matrix *= pose[bone] * placement(model.bones[bone].pivot + attachment.offset, attachment.turn,
                                                 Vec3{attachment.scale});
    }
}
