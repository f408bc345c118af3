/*
 * Measures how far the spots of a water sheet lie from its shores. The models under the water's
 * shore object are cut at the water level, triangle by triangle, which leaves a loose set of line
 * pieces. A grid is laid round these, and each piece lowers the cells within reach of it, so the
 * order of the pieces does not matter. A separate summary of the models in use lets a caller
 * notice cheaply that the measuring has to be done again.
 */
#include "platform/render/shore_map.h"

#include "platform/visuals/model_view.h"
#include "platform/visuals/water.h"

namespace {

constexpr float finest_cell = 0.25f;
constexpr float most_cells_across = 1400;

/// A stretch of the waterline, in x and z.
using ShoreEdge = std::array<Vec2, 2>;

template <class Visit>
void each_model_below(const Object* object, const Visit& visit) {
    // An inactive object hides its whole subtree, and a missing root simply has no models.
    if (!object || !object->active()) return;
    if (const ModelView* view = object->get<ModelView>(); view && view->model) visit(*view);
    for (const Object* child : object->children()) each_model_below(child, visit);
}

std::optional<ShoreEdge> cut(const std::array<Vec3, 3>& triangle, float level) {
    ShoreEdge edge;
    int found = 0;
    for (int side = 0; side < 3; ++side) {
        const Vec3 from = triangle[side], to = triangle[(side + 1) % 3];
        // A corner exactly at the level counts as above it. A triangle is therefore crossed on no
        // side or on two, so both ends get filled, and the division below never meets equal
        // heights.
        if ((from.y < level) == (to.y < level)) continue;
        const Vec3 point = blend(from, to, (level - from.y) / (to.y - from.y));
        edge[found++] = {point.x, point.z};
    }
    return found ? std::optional{edge} : std::nullopt;
}

std::vector<ShoreEdge> waterline(const Water& water) {
    const Vec3 centre = water.position();
    const auto on_the_sheet = [&](Vec2 point) {
        // The allowance for the shallows keeps shores just beside the sheet, whose shallows still
        // reach onto it.
        return glm::all(
            glm::lessThan(glm::abs(point - Vec2{centre.x, centre.z}), water.size / 2.f + water.shallows_width));
    };
    std::vector<ShoreEdge> edges;
    each_model_below(water.shores, [&](const ModelView& view) {
        const Mat4 matrix = view.matrix();
        const std::vector<Vertex>& vertices = view.model->data().vertices;
        const auto corner = [&](std::size_t index) { return Vec3{matrix * Vec4{vertices[index].position, 1}}; };
        // Vertices come in plain threes without an index. Testing first + 2 also copes with an
        // empty model, where size() - 3 would wrap round.
        for (std::size_t first = 0; first + 2 < vertices.size(); first += 3) {
            const auto edge = cut({corner(first), corner(first + 1), corner(first + 2)}, centre.y);
            if (edge && std::ranges::any_of(*edge, on_the_sheet)) edges.push_back(*edge);
        }
    });
    return edges;
}

void stamp(ShoreMap& map, const ShoreEdge& edge, float cell, float reach) {
    const auto [from, to] = edge;
    // Dividing by the squared length makes the dot product below a share of the edge: 0 at one
    // end, 1 at the other. The tiny minimum guards against edges of no length.
    const Vec2 along = (to - from) / std::max(dot(to - from, to - from), 1e-6f);
    const glm::ivec2 low = glm::max((glm::min(from, to) - reach - map.corner) / cell, 0.f);
    const glm::ivec2 high = (glm::max(from, to) + reach - map.corner) / cell;
    for (int row = low.y; row <= std::min(high.y, map.rows - 1); ++row) {
        for (int column = low.x; column <= std::min(high.x, map.columns - 1); ++column) {
            const Vec2 point = map.corner + (Vec2(column, row) + 0.5f) * cell;
            const float gap = distance(point, blend(from, to, dot(point - from, along)));
            std::uint8_t& nearest = map.cells[row * map.columns + column];
            // Keeps the nearest edge seen so far. With a reach of 4, a gap of 1 gives the root of
            // 0.25, stored as 127, and gaps of 4 or more give 255.
            nearest = std::min(nearest, std::uint8_t(std::sqrt(clamp01(gap / reach)) * 255));
        }
    }
}

}  // namespace

ShoreMap measure_shores(const Water& water) {
    const std::vector<ShoreEdge> edges = waterline(water);
    // The default map is a single cell of 255, which reads as far from any shore.
    if (edges.empty()) return {};
    Vec2 low = edges[0][0], high = low;
    for (const Vec2& point : edges | std::views::join) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }

    // The extra 2 leaves a border beyond the reach of every edge.
    const float margin = water.shallows_width + 2;
    const Vec2 wanted = high - low + 2 * margin;
    // A stretch 100 wide gets cells of 0.25. One 700 wide gets cells of 0.5, which holds it to
    // about 1400 across and bounds both memory and time.
    const float cell = std::max(finest_cell, std::max(wanted.x, wanted.y) / most_cells_across);
    const glm::ivec2 cells = glm::ceil(wanted / cell);
    ShoreMap map{low - margin, Vec2{cells} * cell, cells.x, cells.y, std::vector<std::uint8_t>(cells.x * cells.y, 255)};
    for (const ShoreEdge& edge : edges) stamp(map, edge, cell, water.shallows_width);
    return map;
}

std::size_t shores_summary(const Water& water) {
    std::size_t summary = 1;
    // A sum does not depend on the order of the visits. Only the identity of the models counts, so
    // moving one leaves the summary as it was.
    each_model_below(water.shores, [&](const ModelView& view) { summary += std::hash<const Model*>{}(view.model); });
    return summary;
}
