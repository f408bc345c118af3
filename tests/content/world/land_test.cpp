/*
 * Checks the landscape against what stands on it and looks at it. Plots must be level at their
 * stated height, ships need depth and cameras need clearance, all read from land::height_at. The
 * last test counts the triangles that the battle cameras would have drawn.
 */
#include "content/world/land.h"

#include <gtest/gtest.h>

#include <map>

#include "content/world/scenery.h"
#include "content/world/terrain.h"
#include "platform/visuals/viewpoint.h"

namespace {

using namespace layout;

TEST(Land, EveryPlotIsLevelAwayFromItsRoad) {
    std::vector<Plot> plots{field, wall_plot,       keep,       square,       market,  farm,
                            mine,  training_ground, slime_farm, trading_post, woodlot, quarry};
    plots.insert(plots.end(), development_areas.begin(), development_areas.end());
    for (const Plot& plot : plots) {
        for (const float x : {-0.45f, 0.f, 0.45f}) {
            for (const float z : {-0.45f, 0.f, 0.45f}) {
                // Nine points per plot, at most 0.45 of its size from the centre. A plot 20 wide
                // is sampled 9 to either side, which leaves the outermost twentieth free to slope.
                const Vec2 point = kit::on_map(plot.centre) + plot.size * Vec2{x, z};
                const bool by_the_trail = distance(kit::on_map(kit::nearest_on(mountain_trail, point)), point) < 3.4f;
                // Points within 3.4 of the mountain trail or inside the lake are left out, since
                // the ground there may differ from the plot's height.
                if (by_the_trail || kit::distance_to(lake, point) == 0) continue;
                EXPECT_NEAR(land::height_at(point), plot.centre.y, 0.02f) << "at " << point.x << ", " << point.y;
            }
        }
    }
}

TEST(Land, ShipsHaveWaterAndCamerasHaveAir) {
    for (const Plot& waters : {harbour, fishing_grounds, patrol_waters})
        EXPECT_LT(land::height_at(kit::on_map(waters.high_corner())), sea_y - 1);
    for (const Stop& stop : stops())
        EXPECT_GT(stop.camera.position.y, land::height_at(kit::on_map(stop.camera.position)) + 3) << stop.english;
}

TEST(Land, ABattleCameraSeesNoMoreThanItsBudgetOfScenery) {
    // The renderer cuts the landscape into square patches of this side, and draws those that the camera sees.
    constexpr float patch_side = 5;
    const auto& vertices = models::landscape.data().vertices;
    for (const CameraPose& camera : {side_camera, front_camera}) {
        const Frustum view(Viewpoint{camera.position, euler(camera.angles), camera.field_of_view}.view_projection());
        std::map<std::pair<int, int>, std::pair<std::size_t, bool>> patches;  // triangles, and whether it is seen
        for (std::size_t first = 0; first + 2 < vertices.size(); first += 3) {
            // Rounds down rather than towards zero, so x = -2 falls in cell -1 and x = 2 in cell
            // 0. The first corner decides for the whole triangle, and height plays no part.
            const Vec3 cell = glm::floor(vertices[first].position / patch_side);
            // A patch met for the first time starts with zero triangles and unseen.
            auto& [triangles, seen] = patches[{int(cell.x), int(cell.z)}];
            ++triangles;
            // One corner in view marks the whole patch as seen, and then all its triangles count,
            // including those outside the view.
            for (std::size_t corner = first; corner < first + 3; ++corner)
                seen = seen || view.touches({vertices[corner].position});
        }
        std::size_t triangles = 0;
        for (const auto& [cell, patch] : patches)
            if (patch.second) triangles += patch.first;
        // The lower limit catches a camera that sees hardly any land, which would otherwise meet
        // the budget with ease.
        EXPECT_GT(triangles, 10'000u);
        EXPECT_LT(triangles, 60'000u);
    }
}

}  // namespace
