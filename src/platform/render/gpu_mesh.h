#pragma once

#include "platform/animation/model.h"
#include "platform/render/gl.h"
#include "platform/visuals/viewpoint.h"

/// A model's triangles as the graphics driver holds them. Equal corners are shared, and a large model is cut into
/// patches so that what is out of sight can be left out.
class GpuMesh {
public:
    /// A run of the index buffer.
    struct Run {
        int first = 0;
        int count = 0;
    };
    struct Patch {
        Run run;
        BoundingSphere bounds;
    };

    /// The shader inputs below this one are the mesh's own.
    static constexpr GLuint first_free_input = 4;

    explicit GpuMesh(const ModelData& model);

    const BoundingSphere& bounds() const { return bounds_; }
    std::span<const Patch> patches() const { return patches_; }
    Run solid() const { return solid_; }  ///< all the patches
    Run glass() const { return glass_; }  ///< the triangles that can be seen through
    Run whole() const { return {0, solid_.count + glass_.count}; }

    /// The same triangles over corners that are shared by place alone, which is all that a shadow needs.
    Run outline_of(Run run) const { return {run.first + whole().count, run.count}; }

    void bind() const { glBindVertexArray(layout_); }
    static void draw(Run run, int instances);

private:
    std::vector<int> arrange_triangles(std::span<const Vertex> vertices);
    void upload(std::span<const Vertex> vertices, std::span<const int> triangles);

    BoundingSphere bounds_;
    std::vector<Patch> patches_;
    Run solid_;
    Run glass_;
    gl::VertexArray layout_;
    gl::Buffer vertices_;
    gl::Buffer indices_;
};
