/*
 * Builds the objects of one development area and links the growth on its plot to the pieces that
 * displace it. The constructor makes the finished state at once, while a plan fills the wild one
 * through the other methods. Each call of `add_piece` records a `Clearing` in `clearings_`, and
 * `overgrow` later gives every plant to the nearest of them. The builder itself is only needed
 * while the area is made.
 */
#include "scenes/expansion/area_builder.h"

#include <algorithm>

#include "content/effects/common.h"
#include "content/world/land.h"
#include "content/world/layout.h"
#include "content/world/terrain.h"
#include "kingdom/expansion/work_sites.h"
#include "platform/visuals/effect_view.h"
#include "scenes/expansion/expansion.h"
#include "ui/frame.h"

namespace {

/// A worker stands this far from what it fells.
constexpr Vec3 arms_length{0.35f, 0, 0.65f};

}  // namespace

// `area` is initialised first because the other two objects are made as its children. This follows
// the order of declaration in the class, which must stay so.
AreaBuilder::AreaBuilder(MoutienDevel_Manage& projects, Development_project project)
    : area(projects.object().add_child("area", layout::development_areas[project].centre)),
      wild(area.add_child("wild")),
      built(area.add_hidden_child("built")),
      projects_(projects),
      project_(project),
      parts_(parts_of_area(project)) {
    // `wild` and `built` are references, so these are the addresses of the objects themselves and
    // stay good once the builder is gone.
    area.scene().sole<frame>().areas[project] = {&wild, &built};
    for (const AreaPart& part : parts_) add_prop(built, part.model, part.place);
}

// The waypoint lies where the worker stands, and the piece hangs from it by the difference. With a
// stand at x 2 and a place at x 5, the piece sits at 3 within the waypoint and so at 5 in the
// group. The group must therefore have no offset from the area's centre. `upper` shows the
// waypoint alone: the piece stays hidden.
Object& AreaBuilder::add_piece(Object& group, int index, bool upper) {
    const AreaPart& part = parts_[index];
    Object& waypoint = group.add_hidden_child("piece", part.stand);
    waypoint.set_shown(upper);
    Object& piece = add_hidden_prop(waypoint, part.model, part.place - part.stand);
    piece.add_child("dust", axis_y * 0.6f).add<EffectView>(effects::building_dust);
    clearings_.push_back(&piece.add<Clearing>());
    return waypoint;
}

// `first + count` must not go beyond the parts of the area, as `parts_` is indexed without a
// check.
Object& AreaBuilder::add_pieces(int first, int count) {
    Object& group = wild.add_child("pieces");
    for (int index = first; index < first + count; ++index) add_piece(group, index);
    return group;
}

Object& AreaBuilder::add_obstacle(Object& group, const Model& model, Vec3 stand) {
    Object& spot = group.add_child("obstacle", stand);
    auto& obstacle = spot.add<Forest_tree>();
    // Compared by address, so only `wild_rock` itself counts as a rock, not a copy of it.
    obstacle.is_rock = &model == &models::wild_rock;
    obstacle.tree = add_figure(spot, model, arms_length).set_yaw(50);
    obstacle.particle = add_burst(spot, obstacle.is_rock ? effects::rubble : effects::falling_leaves, arms_length);
    if (obstacle.is_rock) return spot;
    obstacle.anim = obstacle.tree->get<Animator>();
    add_prop(spot, models::tree_stump, arms_length);
    return spot;
}

Object& AreaBuilder::add_obstacles(std::initializer_list<Vec2> stands) {
    Object& group = wild.add_child("obstacles");
    const std::array kinds{&models::wild_pine, &models::wild_oak, &models::wild_rock};
    // The count is taken before the new obstacle joins the group, so four stands give pine, oak,
    // rock, pine.
    for (const Vec2& stand : stands) add_obstacle(group, *kinds[group.child_count() % 3], {stand.x, 0, stand.y});
    return group;
}

void AreaBuilder::overgrow() {
    constexpr float spacing = 1.9f;
    const Vec2 half = layout::development_areas[project_].size / 2.f;
    int seed = project_ * 100;
    for (float x = 0.6f - half.x; x < half.x; x += spacing) {
        // The seed goes up for every cell, grown or bare, so that a cell's plant does not depend
        // on how many cells before it were left out.
        for (float z = 0.6f - half.y; z < half.y; z += spacing, ++seed) {
            const Vec3 place{x + 0.6f * kit::noise(seed, 1), 0, z + 0.6f * kit::noise(seed, 2)};
            if (can_grow_at(area.to_world(place))) add_growth(place, seed);
        }
    }
}

// Ground more than 0.15 below the point is refused, and so is a point within 0.7 of a road's width
// from its line: 1.4 for a road 2 wide.
bool AreaBuilder::can_grow_at(Vec3 point) {
    const auto crosses = [point](const land::Road& road) {
        return level_distance(kit::nearest_on(road.line, kit::on_map(point)), point) < road.width * 0.7f;
    };
    return land::height_at(kit::on_map(point)) > point.y - 0.15f && std::ranges::none_of(land::roads(), crosses);
}

void AreaBuilder::add_growth(Vec3 place, int seed) {
    using namespace models;
    // The trees come after the fourth entry, so a draw from the first four cannot give one. An
    // entry that is listed twice is drawn more often.
    static const std::array mountain{&wild_bush, &wild_brambles, &wild_rock, &wild_bush,
                                     &wild_pine, &wild_oak,      &wild_pine};
    static const std::array coast{&wild_bush, &wild_reeds, &wild_rock, &wild_brambles,
                                  &wild_palm, &wild_rock,  &wild_palm};
    // Trees keep to the north, where they hide no worker from the camera.
    const int choices = place.z > 1.5f ? 7 : 4;
    // `abs` keeps the index from going negative. A noise of 0.5 gives 50, which picks entry 1 of
    // seven or entry 2 of four.
    const int choice = int(std::abs(kit::noise(seed, 3)) * 100) % choices;
    Object& growth = add_prop(wild, *(project_ < first_coast_project ? mountain : coast)[choice], place);
    growth.set_yaw(180 * kit::noise(seed, 4)).set_local_scale(1 + 0.25f * kit::noise(seed, 5));
    const auto distance_to = [&growth](Clearing* piece) {
        return level_distance(piece->position(), growth.position());
    };
    // `min` needs at least one clearing, since it is undefined for an empty range.
    std::ranges::min(clearings_, {}, distance_to)->growth.push_back(&growth);
}
