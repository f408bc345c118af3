/*
 * Lays out the nine development areas, with one plan for each. A plan hires workers, gives them
 * their obstacles and pieces as groups of child objects, and decorates the finished area with
 * figures and effects. What it puts under `wild` or `built` belongs to that state, while
 * neighbours and dockers hang from the area itself. `build_areas` runs the plans in turn and lets
 * growth cover each plot afterwards.
 */
#include "scenes/expansion/area_builder.h"

#include "battle/bosses/booms.h"
#include "content/allies/summons.h"
#include "content/allies/troops.h"
#include "content/effects/common.h"
#include "content/expansion/wilderness.h"
#include "content/town/folk.h"
#include "content/world/layout.h"
#include "kingdom/expansion/development.h"
#include "kingdom/expansion/work_sites.h"
#include "kingdom/expansion/workers.h"
#include "kingdom/population/developed_part.h"
#include "platform/scene/pool.h"
#include "platform/scene/scene.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/model_view.h"
#include "scenes/expansion/expansion.h"
#include "scenes/town/town.h"

namespace {

void add_bystander(Object& parent, const Model& model, Vec3 place, float yaw, Colour dye = {}) {
    add_prop(parent, model, place).set_yaw(yaw).need<ModelView>().dye = dye;
}

void add_smoke(Object& parent, Vec3 place) {
    parent.add_child("smoke", place).add<EffectView>(effects::smoke);
}

void plan_mountain_entrance(AreaBuilder& plan) {
    auto& worker = plan.hire<Forest_Devel>({3.4f, 0, -2});
    worker.Tree = plan.wild.add_child("trees");
    // Obstacles 0, 3 and 6 are oaks and the others pines, in a staggered row from x 4.4 down to
    // -4.7. They are added one by one because `add_obstacles` would mix in rocks.
    for (int index = 0; index < 8; ++index)
        plan.add_obstacle(*worker.Tree, index % 3 ? models::wild_pine : models::wild_oak,
                          {4.4f - 1.3f * float(index), 0, index % 2 ? -1.f : -0.2f});
    worker.Road = plan.add_pieces(0, 6);
    // The children are the waypoints, not the pieces below them. The dust has its own hidden
    // object, so showing a waypoint does not show its road dust as well.
    for (Object* piece : worker.Road->children()) {
        Object& dust = piece->add_hidden_child("road dust");
        dust.add<EffectView>(effects::rubble);
        piece->add<Road_sound>().particle = dust;
    }
    for (const float side : {-1.f, 1.f})
        add_bystander(plan.built, models::armed_minimi(minimi_shield, 1), {-0.3f, 0.05f, side * 0.9f}, -100);
    add_lumberjack(plan.built, {-1.6f, 0, -3.6f}, {-4.4f, 0, -3.2f});
}

void plan_ranch(AreaBuilder& plan) {
    auto& worker = plan.hire<Forest2_develope>({-2, 0, 4});
    // The order of the stands decides the kinds: pine, oak, rock, pine.
    worker.Tree = plan.add_obstacles({{-2.4f, 1.6f}, {-0.4f, 2.2f}, {-1.6f, 0.2f}, {1, 0.8f}});
    worker.Walk_2 = plan.add_pieces(0, 5);
    worker.last = true;
    add_stroller(plan.built, 2, {1, 0, 3.9f}, {1.6f, 1.4f});
}

void plan_village(AreaBuilder& plan) {
    auto& worker = plan.hire<Forest2_develope>({0, 0, -2});
    worker.Tree = plan.add_obstacles({{-2.2f, -0.6f}, {-3.8f, 0.2f}, {-3.2f, -1.6f}, {-1.2f, 0.6f}});
    // The six parts are split between two walks, 0 to 3 here and 4 and 5 in `Walk_3`.
    worker.Walk_2 = plan.add_pieces(0, 4);
    worker.Walk_3 = &plan.add_pieces(4, 2);
    // They also move in after a scene that was skipped.
    Object& neighbours = plan.area.add_child("neighbours");
    // The neighbours hang from the area rather than from `wild` or `built`, so hiding either of
    // those leaves them alone.
    neighbours.add<DevelopedPart>(project_mountain_village);
    worker.Citizen = {&add_stroller(neighbours, 1, {-3.6f, 0.04f, 0.5f}, {4, 0.9f}),
                      &add_stroller(neighbours, 4, {0, 0.04f, 1}, {2.6f, 1.4f})};
    // Strollers are made shown, so they have to be hidden once the list is complete.
    hide_all(worker.Citizen);
}

void plan_lake(AreaBuilder& plan) {
    auto& worker = plan.hire<Frest4_develp>({-5, 0, 2});
    // Trees and pieces share this one group, so the order of the calls below is the order of its
    // children: three oaks, parts 0 to 3, the shore, three oaks, then parts 4 and 5. That makes 13
    // children, and moving a call changes the sequence. `add_pieces` would not do here, as it
    // starts a group of its own.
    Object& route = plan.wild.add_child("route");
    worker.Tree = route;
    const auto add_trees = [&](std::initializer_list<Vec2> stands) {
        for (const Vec2& stand : stands)
            worker.setfalse.push_back(&plan.add_obstacle(route, models::wild_oak, {stand.x, 0, stand.y}));
    };
    add_trees({{-3.8f, 3.6f}, {-2.6f, 4.4f}, {-1.4f, 4}});
    for (int part = 0; part < 4; ++part) plan.add_piece(route, part, part >= 2);
    // This pine stands one level deeper than the oaks, at the origin of `shore`, so the route's
    // own child carries no `Forest_tree`. It is also left out of `setfalse`, which gets the six
    // oaks.
    plan.add_obstacle(route.add_child("shore", {1.8f, 0, 4.4f}), models::wild_pine, {});
    add_trees({{-3.4f, 2}, {-4, -1.4f}, {-5, -3}});
    for (int part = 4; part < 6; ++part) plan.add_piece(route, part);
    // Subtracting the lakeside's centre turns the lake's centre into a place measured from the
    // area.
    add_shoal(plan.built, layout::lake.centre - layout::lakeside.centre - axis_z * 1.6f, 2.6f, 4, 0.8f);
    add_bystander(plan.built, models::townsfolk(3), {2, 0.26f, -0.8f}, 200, models::townsfolk_dye(3));
    add_smoke(plan.built, {-3.8f, 0.4f, -5});
}

void plan_temple(AreaBuilder& plan) {
    auto& worker = plan.hire<Forest2_develope>({0, 0, -4});
    worker.Tree = plan.add_obstacles({{-1.6f, -1.4f}, {1.2f, -1}, {0, -2.2f}, {-0.4f, 0}});
    worker.Walk_2 = plan.wild.add_child("pieces");
    // Part 0 is an upper one, which `add_pieces` has no way to ask for, hence the loop.
    for (int part = 0; part < 6; ++part) plan.add_piece(*worker.Walk_2, part, part == 0);
    worker.heros = worker.last = true;
    add_bystander(plan.built, models::healer, {0, 0.75f, 1}, 180);
    add_stroller(plan.built, 5, {0, 0.05f, -2.7f}, {3.4f, 1.2f});
    plan.built.add_child("blessing", {0, 1, 1.4f}).add<EffectView>(effects::sparkle).scaled(2);
}

/// A crag across the road, the bomb that is planted before it, and the place to take cover from that.
void add_blasting(Sea_boom& bomber, float x) {
    // All places follow from the crag's x. For 1.8 the charge stands at 3.5, its bomb at 3 and the
    // cover at 5.6, so the bomb lies between the crag and the cover.
    Object& crag = add_prop(*bomber.Rock, models::wild_crag, {x, 0, 0});
    auto& rock = crag.add<Boom_RockFly>();
    rock.paircle = add_burst(crag, effects::rubble, axis_y).scaled(3);
    auto& blast =
        add_hidden_prop(bomber.place->add_child("charge", {x + 1.7f, 0, 0}), models::planted_bomb, {-0.5f, 0, 0})
            .add<Booms>();
    blast.Rock = {&rock};
    // The explosion hangs from the crag and not from the bomb, so it does not depend on the bomb
    // being shown.
    blast.particle = add_burst(crag, effects::explosion, axis_y * 0.5f).scaled(1.8f);
    // The cover is added after the charge, so the last child of `place` is always a cover. The
    // coast plan relies on this to place its builder.
    bomber.place->add_child("cover", {x + 3.8f, 0, -0.6f});
}

void plan_coast_entrance(AreaBuilder& plan) {
    auto& bomber = plan.hire<Sea_boom>({5.4f, 0, 0});
    bomber.boom = &models::worker_bomb;
    bomber.Rock = plan.wild.add_child("crags");
    bomber.place = plan.wild.add_child("charges");
    // Three crags leave six children in `charges`, a charge and a cover for each. The last cover,
    // for x -2.2, is at 1.6, and the builder starts from there, so this loop has to run first.
    for (const float x : {1.8f, -0.2f, -2.2f}) add_blasting(bomber, x);
    // Part of the wild scenery, so that a skip sends this one home too.
    auto& builder = plan.add_worker<sea1_devel>(plan.wild, bomber.place->children().back()->local_position());
    builder.Walk_2 = plan.add_pieces(0, 5);
    builder.last = true;
    // `add_worker` does not enter the builder in `projects.workers` as `hire` would. The bomber
    // holds it instead.
    bomber.worker = {&builder.object()};
    add_bystander(plan.built, models::wall_archer(1), {-2.9f, 2.3f, -2.4f}, 200);
    add_stroller(plan.built, 3, {-0.8f, 0.05f, 0}, {4.4f, 1.2f});
}

// Three workers share eight parts in ranges that do not overlap: 0 to 3, 4 and 5, 6 and 7. If a
// range changes, the others must change with it so that each part keeps one worker. Only the
// foreman is marked `last`.
void plan_tavern(AreaBuilder& plan) {
    auto& foreman = plan.hire<sea1_devel>({0.4f, 0, -4.6f});
    foreman.Walk_2 = plan.add_pieces(0, 4);
    foreman.last = true;
    plan.hire<sea1_devel>({1.8f, 0, -4.4f}).Walk_2 = plan.add_pieces(4, 2);
    plan.hire<sea1_devel>({1, 0, -5.4f}).Walk_2 = plan.add_pieces(6, 2);
    add_smoke(plan.built, {5.5f, 3.7f, -0.4f});
    add_smoke(plan.built, {-4, 5.2f, 1.6f});
    add_stroller(plan.built, 6, {-0.4f, 0.05f, -1.9f}, {2.4f, 1.2f});
    add_bystander(plan.built, models::trader, {-3.9f, 0.05f, -1.8f}, 200);
}

void plan_shipyard(AreaBuilder& plan) {
    auto& worker = plan.hire<sea1_devel>({0, 0, 2});
    worker.Walk_2 = plan.add_pieces(0, 4);
    worker.last = true;
    add_stroller(plan.built, 7, {3, 0, 4.6f}, {1.2f, 2.4f});
}

void plan_harbour(AreaBuilder& plan) {
    auto& worker = plan.hire<sea1_devel>({1, 0, 0});
    worker.Walk_2 = plan.wild.add_child("pieces");
    // Parts 2 and 3 are upper ones, so their waypoints are shown from the start.
    for (int part = 0; part < 4; ++part) plan.add_piece(*worker.Walk_2, part, part >= 2);
    worker.heros = worker.last = true;
    // Arranged like the village's neighbours: under the area, tied to a project by
    // `DevelopedPart`, and hidden until wanted.
    Object& dockers = plan.area.add_child("dockers");
    dockers.add<DevelopedPart>(project_departure);
    worker.work = {&add_stroller(dockers, 0, {-8.6f, 0.05f, 0}, {5, 0.5f}),
                   &add_stroller(dockers, 2, {-4.4f, 0.05f, 0}, {1.4f, 2.4f})};
    hide_all(worker.work);
}

}  // namespace

void build_areas(MoutienDevel_Manage& projects) {
    // Indexed by project, so the order must match `Development_project` and there must be a plan
    // for each value.
    constexpr std::array plans{plan_mountain_entrance, plan_ranch,  plan_village,  plan_lake,   plan_temple,
                               plan_coast_entrance,    plan_tavern, plan_shipyard, plan_harbour};
    for (int project = 0; project < project_count; ++project) {
        AreaBuilder plan(projects, Development_project(project));
        plans[project](plan);
        // Has to follow the plan: growth is shared out among the clearings that the plan's pieces
        // have recorded, and every plan adds some.
        plan.overgrow();
    }
}
