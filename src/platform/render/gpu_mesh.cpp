#include "platform/render/gpu_mesh.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

/// Near the camera a patch straddles the edge of the view with most of it out of sight, so patches are small; the
/// regions that hold them let the far side of a model be left out in a few tests.
constexpr float patch_side = 5;
constexpr float region_side = 20;
constexpr std::size_t fewest_corners_to_cut = 3000;

/// A box that grows round the points that it is given.
struct Extent {
    Vec3 low{1e9f};
    Vec3 high{-1e9f};

    void add(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    BoundingSphere sphere() const { return {(low + high) / 2.f, distance(low, high) / 2}; }
};

std::size_t hash_of(const Vertex& vertex) {
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(&vertex), sizeof vertex});
}
static_assert(sizeof(Vertex) == 32, "vertices are compared byte by byte, so they must have no padding");

/// Hands out one index for all equal vertices. Its table holds only places in the pool, and is kept under half full:
/// a few bytes a corner, where a map of whole vertices takes tens, and a landscape has hundreds of thousands.
class Welder {
public:
    explicit Welder(std::vector<Vertex>& pool) : pool_(pool), slots_(1024, empty) {}

    GLuint index_of(const Vertex& vertex) {
        GLuint& slot = slot_for(vertex);
        if (slot != empty) return slot;
        slot = GLuint(pool_.size());
        pool_.push_back(vertex);
        if (pool_.size() * 2 > slots_.size()) grow();
        return GLuint(pool_.size() - 1);
    }

private:
    static constexpr GLuint empty = ~GLuint{0};

    /// The slot that holds the vertex, or the empty one where it would go.
    GLuint& slot_for(const Vertex& vertex) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash_of(vertex) & mask;; at = (at + 1) & mask) {
            GLuint& slot = slots_[at];
            if (slot == empty || std::memcmp(&pool_[slot], &vertex, sizeof vertex) == 0) return slot;
        }
    }

    void grow() {
        slots_.assign(slots_.size() * 2, empty);
        for (GLuint index = 0; index < GLuint(pool_.size()); ++index) slot_for(pool_[index]) = index;
    }

    std::vector<Vertex>& pool_;
    std::vector<GLuint> slots_;  ///< a power of two of them
};

/// Rounds away the last bits, in which the normals of one flat face differ.
Vertex tidied(Vertex vertex) {
    vertex.normal = glm::round(vertex.normal * 256.f) / 256.f + 0.f;
    return vertex;
}

}  // namespace

GpuMesh::GpuMesh(const ModelData& model) {
    Extent extent;
    for (const Vertex& vertex : model.vertices) extent.add(vertex.position);
    if (!model.vertices.empty()) bounds_ = extent.sphere();
    upload(model.vertices, arrange_triangles(model.vertices));
}

/// Gives the first corner of each triangle in drawing order: patch after patch, region by region, and then the glass.
std::vector<int> GpuMesh::arrange_triangles(std::span<const Vertex> vertices) {
    const bool cut = vertices.size() >= fewest_corners_to_cut && bounds_.radius > region_side;
    // A triangle's place: its region, then its patch within the region.
    std::map<std::array<int, 4>, std::vector<int>> cells;
    std::vector<int> glass;
    for (int corner = 0; corner + 2 < int(vertices.size()); corner += 3) {
        const Vec3 at = cut ? vertices[corner].position : Vec3{};
        const glm::ivec3 region(glm::floor(at / region_side)), patch(glm::floor(at / patch_side));
        const bool see_through = std::ranges::any_of(vertices.subspan(corner, 3),
                                                     [](const Vertex& vertex) { return vertex.colour[3] < 255; });
        (see_through ? glass : cells[{region.x, region.z, patch.x, patch.z}]).push_back(corner);
    }

    std::vector<int> order;
    Extent region_extent;
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        Extent extent;
        for (const int first : cell->second) {
            for (const Vertex& vertex : vertices.subspan(first, 3)) extent.add(vertex.position);
        }
        patches_.push_back({{int(order.size()) * 3, int(cell->second.size()) * 3}, extent.sphere()});
        order.insert(order.end(), cell->second.begin(), cell->second.end());

        const auto region_of = [](const auto& entry) { return std::pair(entry.first[0], entry.first[1]); };
        if (regions_.empty() || region_of(*cell) != region_of(*std::prev(cell))) {
            regions_.push_back({.first_patch = int(patches_.size()) - 1});
            region_extent = {};
        }
        region_extent.add(extent.low);
        region_extent.add(extent.high);
        regions_.back().bounds = region_extent.sphere();
        ++regions_.back().patches;
    }
    solid_ = {0, int(order.size()) * 3};
    glass_ = {solid_.count, int(glass.size()) * 3};
    order.insert(order.end(), glass.begin(), glass.end());
    return order;
}

void GpuMesh::upload(std::span<const Vertex> vertices, std::span<const int> triangles) {
    std::vector<Vertex> pool;
    std::vector<GLuint> indices;
    indices.reserve(triangles.size() * 3 * 2);
    Welder welder(pool);
    for (const int first : triangles) {
        for (const Vertex& vertex : vertices.subspan(first, 3)) indices.push_back(welder.index_of(tidied(vertex)));
    }
    for (const int first : triangles) {
        for (const Vertex& vertex : vertices.subspan(first, 3)) {
            indices.push_back(welder.index_of({.position = vertex.position, .bone = vertex.bone}));
        }
    }

    bind();
    gl::upload(GL_ELEMENT_ARRAY_BUFFER, indices_, indices, GL_STATIC_DRAW);
    if (patches_.size() > 1) kept_indices_ = std::move(indices);
    gl::upload(GL_ARRAY_BUFFER, vertices_, pool, GL_STATIC_DRAW);
    gl::attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, colour));
    gl::attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, bone));
    glBindVertexArray(0);
}

void GpuMesh::draw(Run run, int instances) {
    glDrawElementsInstanced(GL_TRIANGLES, run.count, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(run.first * sizeof(GLuint)), instances);
}

int GpuMesh::draw(std::span<const Run> runs, Gathered& gathered, int instances) const {
    if (runs.size() == 1) {
        draw(runs.front(), instances);
        return runs.front().count;
    }
    // The bound layout keeps the index buffer that it draws from, so its own is bound again afterwards.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gathered.buffer_);
    if (!std::ranges::equal(runs, gathered.runs_)) {
        gathered.runs_.assign(runs.begin(), runs.end());
        gathered.indices_.clear();
        for (const Run& run : runs) {
            const auto first = kept_indices_.begin() + run.first;
            gathered.indices_.insert(gathered.indices_.end(), first, first + run.count);
        }
        gl::upload(GL_ELEMENT_ARRAY_BUFFER, gathered.buffer_, gathered.indices_, GL_STREAM_DRAW);
    }
    const int count = int(gathered.indices_.size());
    draw({0, count}, instances);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    return count;
}
