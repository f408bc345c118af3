#include "content/world/land.h"

#include <gtest/gtest.h>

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
                const Vec2 point = kit::on_map(plot.centre) + plot.size * Vec2{x, z};
                const bool by_the_trail = distance(kit::on_map(kit::nearest_on(mountain_trail, point)), point) < 3.4f;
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
    for (const CameraPose& camera : {side_camera, front_camera}) {
        const Frustum view(Viewpoint{camera.position, euler(camera.angles), camera.field_of_view}.view_projection());
        std::size_t triangles = 0;
        for (const Model& chunk : models::landscape()) {
            const auto& vertices = chunk.data().vertices;
            const bool seen =
                std::ranges::any_of(vertices, [&](const Vertex& vertex) { return view.touches({vertex.position}); });
            if (seen) triangles += vertices.size() / 3;
        }
        EXPECT_GT(triangles, 10'000u);
        EXPECT_LT(triangles, 60'000u);
    }
}

}  // namespace
