#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "content/expansion/areas.h"
#include "content/expansion/wilderness.h"
#include "core/kinds.h"
#include "kingdom/expansion/development.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"
#include "scenes/town/town.h"

class Clearing;

/// Makes one development area twice over: finished, and wild with the hidden pieces that its workers put up. Places
/// are measured from the area's centre.
class AreaBuilder {
public:
    AreaBuilder(MoutienDevel_Manage& projects, Development_project project);

    /// A worker that the purchase sets going.
    template <class Worker>
    Worker& hire(Vec3 place) {
        auto& worker = add_worker<Worker>(area, place);
        projects_.workers[project_].push_back(&worker.object());
        return worker;
    }

    template <class Worker>
    static Worker& add_worker(Object& parent, Vec3 place) {
        Object& figure = add_hidden_figure(parent, "worker", models::site_worker, place);
        auto& worker = figure.add<Worker>();
        worker.anim = figure.get<Animator>();
        worker.axe = &models::worker_axe;
        worker.pic = &models::worker_pick;
        worker.Hammer = &models::worker_hammer;
        return worker;
    }

    /// The waypoint of a part. That of an upper part is there from the start.
    Object& add_piece(Object& group, int index, bool upper = false);
    Object& add_pieces(int first, int count);

    static Object& add_obstacle(Object& group, const Model& model, Vec3 stand);
    /// Trees, with a rock for every third.
    Object& add_obstacles(std::initializer_list<Vec2> stands);

    /// Covers the plot with growth, each bit of which gives way to the nearest piece. Comes after the pieces.
    void overgrow();

    Object &area, &wild, &built;

private:
    static bool can_grow_at(Vec3 point);
    void add_growth(Vec3 place, int seed);

    MoutienDevel_Manage& projects_;
    Development_project project_;
    std::span<const AreaPart> parts_;
    std::vector<Clearing*> clearings_;
};
