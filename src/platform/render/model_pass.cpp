/*
 * Draws the frame's models with instancing, one batch for each model. The prepare step culls the
 * draws, sorts their instances into solid, faded and shadow-casting lists, and uploads these with
 * the bones in one go; the shadow, solid and glass steps then only walk in_frame_ and those lists,
 * so prepare must come first. Batches outlive the frame, which lets the shadow step notice models
 * that stand still and redraw their shadows only when something about them or the sun's view
 * changes.
 */
#include "platform/render/model_pass.h"

#include "platform/render/model_shaders.h"

namespace {

constexpr std::string_view rigid_form = "";
constexpr std::string_view posed_form = "#define POSED\n";

/// Clips swing limbs beyond the bounds of the rest pose.
constexpr float posed_slack = 1.6f;

/// What is smaller than this share of its distance covers about a pixel.
constexpr float smallest_seen = 0.0012f;

/// A model none of whose showings has moved for this many frames is taken for scenery.
constexpr int frames_to_settle = 20;

// The form leads the vertex text, and the shadow form the fragment text, because a #define acts
// only on what follows it.
gl::Program colour_shader(std::string_view form, bool soft_shadows) {
    return {{form, FrameLighting::frame_glsl, model_shaders::placing, model_shaders::colour_vertex},
            {FrameLighting::shadow_form(soft_shadows), FrameLighting::frame_glsl, FrameLighting::shadow_glsl,
             model_shaders::colour_fragment}};
}

gl::Program shadow_shader(std::string_view form) {
    return {{form, FrameLighting::frame_glsl, model_shaders::placing, model_shaders::shadow_vertex},
            {model_shaders::shadow_fragment}};
}

// The fourth row of an affine matrix is 0, 0, 0, 1, so three rows carry all of it. GLM stores
// columns, hence the transpose.
std::array<Vec4, 3> rows_of(const Mat4& matrix) {
    const Mat4 rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

BoundingSphere moved(const BoundingSphere& sphere, const std::array<Vec4, 3>& rows) {
    const Vec4 centre{sphere.centre, 1};
    // Each component sums the squares down one column, giving the squared scale along that axis.
    // The largest one keeps the sphere big enough: scales of 2, 1 and 1 turn radius 3 into 6.
    const Vec4 squares = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
    return {{dot(rows[0], centre), dot(rows[1], centre), dot(rows[2], centre)},
            sphere.radius * std::sqrt(std::max({squares.x, squares.y, squares.z}))};
}

// Hashes raw bytes, so the type must have no padding, or equal values could hash differently.
template <class Plain>
std::size_t hash_of(const Plain& value) {
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(&value), sizeof value});
}

}  // namespace

ModelPass::ModelPass(bool soft_shadows)
    : colour_shaders_{colour_shader(rigid_form, soft_shadows), colour_shader(posed_form, soft_shadows)},
      shadow_shaders_{shadow_shader(rigid_form), shadow_shader(posed_form)} {
    // Sampler units are kept by the program, so setting them once is enough.
    colour_shaders_.rigid.sample("shadow_map", shadow_unit);
    colour_shaders_.posed.sample("shadow_map", shadow_unit);
    colour_shaders_.posed.sample("bones", bones_unit);
    shadow_shaders_.posed.sample("bones", bones_unit);
    gl::bind(bones_unit, bone_texture_);
    // Float textures of this format cannot be filtered in OpenGL ES 3.0, and the default shrinking
    // filter would want mipmaps that are not made.
    gl::filter(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
}

void ModelPass::prepare(std::span<const ModelDraw> draws, const Viewpoint& view, const SunView& sun) {
    // Only last frame's batches can hold instances, so they are emptied before in_frame_ forgets
    // them.
    for (Batch* batch : in_frame_) {
        for (Instances* instances : {&batch->solid, &batch->faded, &batch->casters}) instances->list.clear();
        batch->listed = false;
    }
    in_frame_.clear();
    bones_.clear();
    calls_ = triangles_ = 0;
    // The eye and both frustums must be set before add, which culls against them.
    eye_ = view.position;
    seen_ = Frustum(view.view_projection());
    sun_projection_ = sun.view_projection;
    sunlit_ = Frustum(sun_projection_);

    for (const ModelDraw& draw : draws) add(draw);
    // Near things first, so that what they hide is not shaded.
    std::ranges::stable_sort(in_frame_, {}, &Batch::nearest);
    upload();
}

// Batches are found by the model's address and held by pointer, so the pointers in in_frame_ stay
// good while batches_ grows.
ModelPass::Batch& ModelPass::batch_of(const Model& model) {
    std::unique_ptr<Batch>& batch = batches_[&model];
    if (!batch) batch = std::make_unique<Batch>(model.data());
    return *batch;
}

void ModelPass::add(const ModelDraw& draw) {
    Batch& batch = batch_of(*draw.model);
    const Rows rows = rows_of(draw.matrix);
    BoundingSphere bounds = moved(batch.mesh.bounds(), rows);
    if (batch.posed) bounds.radius *= posed_slack;

    const float range = distance(eye_, bounds.centre);
    // At range 100 a radius of 0.12 or less is dropped.
    const bool seen = bounds.radius > range * smallest_seen && seen_.touches(bounds);
    // Rigid casters are tested against the sun's box alone, so turning the camera does not by
    // itself change their list and upset the settled scenery. Posed ones must also be near the
    // view, within three times their widened radius.
    const bool casts = draw.casts_shadow && draw.tint.a > 0.5f && sunlit_.touches(bounds) &&
                       (!batch.posed || seen_.touches({bounds.centre, bounds.radius * 3}));
    // Leaving here spares hidden models the work of posing their bones.
    if (!seen && !casts) return;

    const Instance instance{rows, as_vector(draw.dye.with_alpha(draw.glow)), as_vector(draw.tint),
                            as_vector(draw.flash), batch.posed ? add_bones(draw) : 0};
    if (seen) (draw.tint.a < 1 ? batch.faded : batch.solid).list.push_back(instance);
    if (casts) batch.casters.list.push_back(instance);

    if (!std::exchange(batch.listed, true)) {
        in_frame_.push_back(&batch);
        // Measured to the far side of the sphere, so a landscape round the eye (range 10, radius
        // 100) sorts at 110, behind a figure at range 20 with radius 1, which sorts at 21.
        batch.nearest = range + bounds.radius;
    }
    batch.nearest = std::min(batch.nearest, range + bounds.radius);
}

// Appends the model's bones, already multiplied by its matrix, and gives the index of the first,
// as a float because it travels with the instance data. The pose is scratch space shared by all
// calls, so they must not overlap, and a model may have at most most_bones bones.
float ModelPass::add_bones(const ModelDraw& draw) {
    static std::array<Mat4, most_bones> pose;
    const ModelData& model = draw.model->data();
    pose_bones(model, draw.playback, pose);
    const std::size_t first = bones_.size();
    for (const Mat4& bone : std::span(pose).first(model.bones.size())) bones_.push_back(rows_of(draw.matrix * bone));
    return float(first);
}

void ModelPass::upload() {
    instances_.clear();
    for (Batch* batch : in_frame_) {
        for (Instances* instances : {&batch->solid, &batch->faded, &batch->casters}) {
            // The place in the shared buffer, from which bind works out its byte offset.
            instances->first = instances_.size();
            instances_.insert(instances_.end(), instances->list.begin(), instances->list.end());
        }
    }
    gl::upload(GL_ARRAY_BUFFER, instance_buffer_, instances_, GL_STREAM_DRAW);

    using model_shaders::bones_per_row;
    // The added row keeps the texture from having no height when there are no bones; a count that
    // fills its rows exactly gets a spare one. The list is then padded, because glTexImage2D reads
    // whole rows.
    const int rows = int(bones_.size()) / bones_per_row + 1;
    bones_.resize(std::size_t(rows) * bones_per_row);
    gl::bind(bones_unit, bone_texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, bones_per_row * 3, rows, 0, GL_RGBA, GL_FLOAT, bones_.data());
}

/// Marks the batches that have settled, and sums them up with the sun's view.
std::size_t ModelPass::sort_out_scenery() {
    // Starting from the sun's projection makes any change of it redraw the scenery. Hashes are
    // added up, so the order of batches, which shifts with the camera, does not matter.
    std::size_t summary = hash_of(sun_projection_);
    const bool same_sun = std::exchange(last_sun_projection_, sun_projection_) == sun_projection_;
    for (Batch* batch : in_frame_) {
        if (batch->posed) continue;
        // The batch's address goes in too, so that two models trading places do not look
        // unchanged.
        std::size_t hash = hash_of(batch);
        for (const Instance& caster : batch->casters.list) hash += hash_of(caster.rows);
        const bool unmoved = std::exchange(batch->casters_hash, hash) == hash;
        // While the sun's view changes the count is held, since culling against it can alter the
        // list though nothing moved. Otherwise one changed frame sets it back to 0.
        if (same_sun) batch->frames_unmoved = unmoved ? std::min(batch->frames_unmoved + 1, frames_to_settle) : 0;
        batch->is_scenery = batch->frames_unmoved == frames_to_settle && !batch->casters.list.empty();
        if (batch->is_scenery) summary += hash;
    }
    return summary;
}

// Call once per prepared frame, as each call counts as a frame towards settling.
void ModelPass::draw_shadows(const ShadowMap& map) {
    const std::size_t scenery = sort_out_scenery();
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, so that surfaces do not shade themselves.
    glPolygonOffset(1, 2);
    if (std::exchange(drawn_scenery_, scenery) != scenery) {
        map.begin_scenery();
        draw_casters(true);
    }
    map.begin_moving();
    draw_casters(false);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ModelPass::draw_casters(bool scenery) {
    for (Batch* batch : in_frame_) {
        if (batch->is_scenery != scenery || batch->casters.list.empty()) continue;
        bind(*batch, batch->casters, shadow_shaders_);
        draw_patches(*batch, batch->casters, sunlit_, true);
    }
}

void ModelPass::draw_solids() {
    for (Batch* batch : in_frame_) {
        if (batch->solid.list.empty()) continue;
        bind(*batch, batch->solid, colour_shaders_);
        draw_patches(*batch, batch->solid, seen_, false);
    }
}

// Goes from far to near, as blending needs. Faded instances draw the whole mesh, while solid ones
// add only the glass that draw_solids left out.
void ModelPass::draw_glass() {
    for (const Batch* batch : in_frame_ | std::views::reverse) {
        if (!batch->faded.list.empty()) {
            bind(*batch, batch->faded, colour_shaders_);
            draw(batch->mesh.whole(), batch->faded);
        }
        if (!batch->solid.list.empty() && batch->mesh.glass().count > 0) {
            bind(*batch, batch->solid, colour_shaders_);
            draw(batch->mesh.glass(), batch->solid);
        }
    }
}

void ModelPass::bind(const Batch& batch, const Instances& instances, const Shaders& shaders) const {
    (batch.posed ? shaders.posed : shaders.rigid).use();
    // The mesh's vertex array must be bound first, because it records the attributes set below.
    batch.mesh.bind();
    glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
    constexpr GLuint vectors = sizeof(Instance) / sizeof(Vec4);
    // Six vectors are followed by one float, the first bone: inputs 0 to 5 read four components
    // each, and input 6 reads one.
    for (GLuint input = 0; input <= vectors; ++input) {
        const GLuint location = GpuMesh::first_free_input + input;
        gl::attribute(location, input < vectors ? 4 : 1, GL_FLOAT, sizeof(Instance),
                      instances.first * sizeof(Instance) + input * sizeof(Vec4));
        // Moves on once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
}

/// A model that is shown once is drawn without its patches that are out of sight.
void ModelPass::draw_patches(Batch& batch, const Instances& instances, const Frustum& frustum, bool as_outline) {
    const GpuMesh& mesh = batch.mesh;
    // Patch bounds describe the rest pose, and a patch hidden in one showing may be in sight in
    // another, so these cases draw every patch.
    if (batch.posed || instances.list.size() > 1)
        return draw(as_outline ? mesh.outline_of(mesh.solid()) : mesh.solid(), instances);

    const Rows& rows = instances.list.front().rows;
    runs_.clear();
    for (const GpuMesh::Region& region : mesh.regions()) {
        if (!frustum.touches(moved(region.bounds, rows))) continue;
        for (const auto& [patch, bounds] : mesh.patches(region)) {
            if (!frustum.touches(moved(bounds, rows))) continue;
            const GpuMesh::Run run = as_outline ? mesh.outline_of(patch) : patch;
            // Neighbouring runs are joined: 0 with 30 indices and 30 with 60 become 0 with 90. If
            // one run is left, the mesh draws it without gathering.
            if (!runs_.empty() && runs_.back().first + runs_.back().count == run.first) {
                runs_.back().count += run.count;
            } else {
                runs_.push_back(run);
            }
        }
    }
    // Shadows and colours gather separately; sharing one would make their differing runs replace
    // each other.
    if (!runs_.empty())
        count(mesh.draw(runs_, as_outline ? batch.in_sun : batch.in_sight, int(instances.list.size())), instances);
}

void ModelPass::draw(GpuMesh::Run run, const Instances& instances) {
    if (run.count == 0) return;
    GpuMesh::draw(run, int(instances.list.size()));
    count(run.count, instances);
}

void ModelPass::count(int indices, const Instances& instances) {
    ++calls_;
    // For example, 36 indices shown 5 times count as 12 * 5 = 60 triangles.
    triangles_ += indices / 3 * int(instances.list.size());
}
