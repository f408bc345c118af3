#pragma once

#include "platform/animation/model.h"
#include "platform/render/gl.h"
#include "platform/visuals/viewpoint.h"

/// A model's triangles as the graphics driver holds them. Equal corners are shared, and a large model is cut into
/// small patches, in regions of a few, so that what is out of sight can be left out.
class GpuMesh {
public:
    /// A run of the index buffer.
    struct Run {
        int first = 0;
        int count = 0;

        bool operator==(const Run&) const = default;
    };
    struct Patch {
        Run run;
        BoundingSphere bounds;
    };
    /// A square of neighbouring patches, which can be left out at once.
    struct Region {
        BoundingSphere bounds;
        int first_patch = 0;
        int patches = 0;
    };

    /// Runs gathered into an index buffer of their own, so that they take one call. It is kept while the same runs
    /// are asked for, as they are while the view stands still.
    class Gathered {
        friend class GpuMesh;
        std::vector<Run> runs_;
        std::vector<GLuint> indices_;
        gl::Buffer buffer_;
    };

    /// The shader inputs below this one are the mesh's own.
    static constexpr GLuint first_free_input = 4;

    explicit GpuMesh(const ModelData& model);

    const BoundingSphere& bounds() const { return bounds_; }
    std::span<const Region> regions() const { return regions_; }
    std::span<const Patch> patches(const Region& region) const {
        return std::span(patches_).subspan(std::size_t(region.first_patch), std::size_t(region.patches));
    }
    Run solid() const { return solid_; }  ///< all the patches
    Run glass() const { return glass_; }  ///< the triangles that can be seen through
    Run whole() const { return {0, solid_.count + glass_.count}; }

    /// The same triangles over corners that are shared by place alone, which is all that a shadow needs.
    Run outline_of(Run run) const { return {run.first + whole().count, run.count}; }

    void bind() const { glBindVertexArray(layout_); }
    static void draw(Run run, int instances);
    /// Draws runs of this mesh in one call, and gives the number of indices drawn. The mesh must be bound.
    int draw(std::span<const Run> runs, Gathered& gathered, int instances) const;

private:
    std::vector<int> arrange_triangles(std::span<const Vertex> vertices);
    void upload(std::span<const Vertex> vertices, std::span<const int> triangles);

    BoundingSphere bounds_;
    std::vector<Region> regions_;
    std::vector<Patch> patches_;
    std::vector<GLuint> kept_indices_;  ///< of a model cut into patches, for gathering
    Run solid_;
    Run glass_;
    gl::VertexArray layout_;
    gl::Buffer vertices_;
    gl::Buffer indices_;
};
