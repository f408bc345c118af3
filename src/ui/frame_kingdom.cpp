/*
 * Switches the screen in and out of the kingdom and records and shows which of its land is
 * developed. Kingdom_update passes its requests on to the stops or the panels. Projects are
 * numbered in one run that splits at first_coast_project, and both the marking of a project and
 * the showing of its areas depend on that split.
 */
#include "battle/allies/dragons/select_dragon.h"
#include "core/game_manger.h"
#include "platform/scene/scene.h"
#include "ui/frame.h"
#include "ui/kingdom_stops.h"
#include "ui/panels.h"
#include "ui/tutorial_manger.h"

void frame::Go_Kingdom() {
    if (!scene().sole<tutorialManger>().allows_kingdom()) return;
    in_kingdom_ = !in_kingdom_;
    gameManger->CloseList(keep_none);
    CloseCanvas();
    if (gameManger->Mock_num[ranch_dragon] >= stage_fire_1) scene().sole<Select_Dragon>().Sel_change();
    Drag_flag = true;
    // in_kingdom_ was flipped above and already holds the new state, so entering picks the opening
    // sound.
    SoundUi(in_kingdom_ ? Sound_clip::window_open : Sound_clip::window_close);
    release_camera();
    gameManger->apply_speed();
}

void frame::CloseCanvas() {
    panels->hide_all();
}

void frame::Kingdom_update(int request) {
    if (request == open_dragon_evolution) stops->open(layout::Panel::dragon_evolution);
    if (request == close_windows) panels->close();
}

void frame::Forest_develing(int project) {
    // Rejects numbers that would index outside the arrays below. From the split on, the split is
    // subtracted, so first_coast_project itself marks Sea_devel[0].
    if (project < 0 || project >= project_count) return;
    developing = false;
    CloseCanvas();
    (project < first_coast_project ? gameManger->Forest_devel[project]
                                   : gameManger->Sea_devel[project - first_coast_project]) = 1;
}

void frame::set_Moutien_Devel() {
    show_areas(0, first_coast_project);
}

void frame::set_Sea_Devel() {
    show_areas(first_coast_project, project_count);
}

void frame::show_areas(int first_project, int end_project) {
    for (int project = first_project; project < end_project; ++project) {
        const bool developed = gameManger->developed(project);
        // The two pictures are opposites, and an area may lack either one.
        if (areas[project].wild) areas[project].wild->set_shown(!developed);
        if (areas[project].built) areas[project].built->set_shown(developed);
    }
}
