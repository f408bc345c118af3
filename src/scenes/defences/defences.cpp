/*
 * Builds the castle and everything that fights from it, storing the pieces in one Defences
 * component. A single armoury under the castle supplies the towers and their shots, and each
 * builder takes it by reference. Towers of every kind and grade are made in advance and hidden, so
 * an upgrade can pick one that exists. The places where towers may stand are separate, empty
 * objects.
 */
#include "scenes/defences/defences.h"

#include "battle/defences/defences.h"
#include "battle/defences/set_upgread.h"
#include "battle/defences/test_wall.h"
#include "battle/defences/tower_skil.h"
#include "content/defences/castle.h"
#include "content/defences/effects.h"
#include "content/defences/garrison.h"
#include "platform/physics/collider.h"
#include "platform/visuals/model_view.h"
#include "scenes/defences/armoury.h"
#include "scenes/defences/defence_hud.h"
#include "scenes/defences/garrison.h"

namespace {

constexpr float tower_scale = 1.1f, lesser_tower_scale = 0.85f;

void build_wall(Object& castle, Defences& defences, const Armoury& armoury) {
    defences.Wall = castle.add_child("masonry", on_wall({})).add<ModelView>(models::castle_wall(1));
    defences.keep =
        castle.add_child("keep", layout::keep.centre).add<ModelView>(models::castle(1)).turned(90).scaled(0.92f);

    // The sun stands behind the castle, and the face that the battle is seen against would be dull without this.
    defences.Wall->glow = defences.keep->glow = 0.16f;

    // The object that is hit is apart from the masonry that is seen, so a change to the look of
    // the wall leaves its collider and health alone.
    Object& wall = castle.add_child("Wall", layout::wall).set_layer(Battle_layer::wall);
    wall.add<Collider>(BoxCollider{{layout::wall_plot.size.x, 4, 3}, {0, 1.5f, 0}});
    // Each slot gets a burst of its own at the same spot, half a unit out from the wall, so one
    // hit can show while another is still playing.
    for (PassingEffect*& hit : wall.add<TestWall>().Wallhit)
        hit = &armoury.burst(effects::wall_hit, 1, on_wall({0, 0, 0.5f}));
}

void build_towers(Object& castle, Defences& defences, const Armoury& armoury) {
    for (int slot = 0; slot < tower_slot_count; ++slot) {
        // The slots' x values are world coordinates but on_wall takes offsets from the wall, so
        // the wall's own x comes off first.
        const Vec3 top =
            on_wall({layout::tower_slot_x[slot] - layout::wall.x, wall_plan::bastion_y, wall_plan::bastion_z});
        defences.tower_place[slot] = &castle.add_child("tower_place", top);
    }
    // The two places mirror each other in x, and slot 0 is not filled here.
    defences.second_place[1] = &castle.add_child("second_place", on_wall(wall_plan::rear_bastion * Vec3{-1, 1, 1}));
    defences.second_place[2] = &castle.add_child("second_place", on_wall(wall_plan::rear_bastion));

    Object& towers = castle.add_child("towers");
    auto& skills = towers.add<Tower_skil>();
    for (int kind = 0; kind < tower_kind_count; ++kind) {
        // Each tower goes into two tables at once. Grade 1 lands in slot 0 of both, and the
        // smaller bonus tower added below comes after the top grade in the skills' list. That
        // order matters to whoever indexes the list by grade.
        for (int grade = 1; grade <= Rules::top_grade; ++grade)
            skills.towers[kind].push_back(defences.tower_prep[kind][grade - 1] =
                                              &armoury.tower(towers, kind, grade, tower_scale));
        skills.towers[kind].push_back(defences.tower_prep_bonus[kind] =
                                          &armoury.tower(towers, kind, 1, lesser_tower_scale));
    }
}

/// The catapults that a stone tower supplies stand on timber stages behind the wall.
void build_light_catapults(Object& castle, Defences& defences, const Armoury& armoury) {
    for (int grade = 1; grade <= Rules::top_grade; ++grade) {
        for (const float x : {-8.3f, 8.3f}) {
            setUpgread& catapult = armoury.tower(castle, tower_catapult, grade, lesser_tower_scale);
            catapult.object().set_position(on_wall({x, models::stage_height, -3.2f}));
            // As a child, the stage appears and disappears with its catapult. It is lowered by the
            // same height that the catapult was raised, which brings it back to the foot of the
            // wall. The tower's scale is set on its model view, so the stage is not shrunk with
            // it.
            catapult.object().add_child("stage", -axis_y * models::stage_height).add<ModelView>(models::catapult_stage);
            defences.Plus_Tusuc[grade - 1].push_back(&catapult);
        }
    }
}

}  // namespace

void build_defences(Scene& scene) {
    Object& castle = scene.add("Castle");
    auto& defences = castle.add<Defences>();
    // The armoury is a local that holds just a reference to "shots", so it can go once building is
    // done while the things it made stay.
    const Armoury armoury(castle.add_child("shots"));
    build_wall(castle, defences, armoury);
    build_fortifications(castle, armoury);
    build_towers(castle, defences, armoury);
    build_light_catapults(castle, defences, armoury);
    build_garrison(castle, defences, armoury);
    // Comes last because the buttons look up the wall and the tower skills in the scene.
    build_defence_hud(scene);
}
