#pragma once

#include <memory>
#include <unordered_map>

#include "platform/animation/pose.h"
#include "platform/render/gpu_mesh.h"
#include "platform/render/shadow_map.h"

/// One showing of a model.
struct ModelDraw {
    const Model* model = nullptr;
    Mat4 matrix{1};
    Playback playback;
    Colour dye;
    Colour tint;
    Colour flash{1, 1, 1, 0};
    float glow = 0;
    bool casts_shadow = true;
};

/// Draws models, all showings of each in one instanced call. Only what the camera or the sun can see is posed.
class ModelPass {
public:
    explicit ModelPass(bool soft_shadows);

    /// Culls and poses the frame's models, and hands them to the driver.
    void prepare(std::span<const ModelDraw> draws, const Viewpoint& view, const SunView& sun);

    void draw_shadows(const ShadowMap& map);
    void draw_solids();
    /// What can be seen through; after everything solid.
    void draw_glass();

    int calls() const { return calls_; }
    int triangles() const { return triangles_; }

private:
    /// The first three rows of a matrix.
    using Rows = std::array<Vec4, 3>;

    struct Instance {
        Rows rows;
        Vec4 dye_and_glow;
        Vec4 tint;
        Vec4 flash;
        float first_bone;
    };

    struct Instances {
        std::vector<Instance> list;
        std::size_t first = 0;  ///< in the frame's buffer
    };

    /// A model's mesh with this frame's showings of it.
    struct Batch {
        explicit Batch(const ModelData& model) : mesh(model), posed(!model.clips.empty()) {}

        GpuMesh mesh;
        bool posed;
        Instances solid, faded, casters;
        GpuMesh::Gathered in_sight, in_sun;  ///< of a model shown once
        bool listed = false;
        float nearest = 0;
        std::size_t casters_hash = 0;
        int frames_unmoved = 0;
        bool is_scenery = false;
    };

    /// A shader in its two forms.
    struct Shaders {
        gl::Program rigid;
        gl::Program posed;
    };

    Batch& batch_of(const Model& model);
    void add(const ModelDraw& draw);
    float add_bones(const ModelDraw& draw);
    void upload();
    std::size_t sort_out_scenery();

    void draw_casters(bool scenery);
    void bind(const Batch& batch, const Instances& instances, const Shaders& shaders) const;
    void draw_patches(Batch& batch, const Instances& instances, const Frustum& frustum, bool as_outline);
    void draw(GpuMesh::Run run, const Instances& instances);
    void count(int indices, const Instances& instances);

    Shaders colour_shaders_;
    Shaders shadow_shaders_;
    std::unordered_map<const Model*, std::unique_ptr<Batch>> batches_;
    std::vector<Batch*> in_frame_;
    std::vector<Instance> instances_;
    std::vector<Rows> bones_;
    std::vector<GpuMesh::Run> runs_;
    gl::Buffer instance_buffer_;
    gl::Texture bone_texture_;

    Vec3 eye_{};
    Mat4 sun_projection_{0};
    Mat4 last_sun_projection_{0};
    Frustum seen_;
    Frustum sunlit_;
    std::size_t drawn_scenery_ = 0;
    int calls_ = 0;
    int triangles_ = 0;
};
