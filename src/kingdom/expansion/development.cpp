/*
 * Buying a project runs from the prerequisite check through payment to the scene of its workers,
 * and the later steps read the project number that the purchase stored. Skipping hides those
 * workers and then takes the ending of the scene. Projects below the first coast number use the
 * mountain's milestones and ending, the rest the coast's.
 */
#include "kingdom/expansion/development.h"

#include "core/game_manger.h"
#include "kingdom/population/citizen_manager.h"
#include "online/account/glogin.h"
#include "online/account/milestones.h"
#include "platform/widgets/text.h"
#include "ui/frame.h"
#include "ui/str_info.h"

namespace {

constexpr int unmet_prerequisite_text = 200;

// Coast milestones count from zero again, so the first coast project maps to the first coast
// milestone itself.
int milestone_of(int project) {
    return project < first_coast_project ? achievement_first_mountain_project + project
                                         : achievement_first_coast_project + project - first_coast_project;
}

}  // namespace

bool MoutienDevel_Manage::is_ready_for(int project) const {
    const auto town_has = [&counts = city_manager->get_data()](int citizens, int smiths) {
        return counts[town_citizens] >= citizens && counts[town_smiths] >= smiths;
    };
    // Each entrance asks for citizens and smiths instead of an earlier project, so it must be
    // caught before the last line, which asks for the project numbered one lower.
    if (project == project_mountain_entrance) return town_has(10, 1);
    if (project == project_coast_entrance) return town_has(30, 2);
    return gm->developed(project - 1);
}

void MoutienDevel_Manage::Develp(int project) {
    if (project < 0 || project >= project_count) return;
    // A missing prerequisite is announced only to a player who has the gold; otherwise the payment
    // below decides.
    if (gm->gold >= prices[project] && !is_ready_for(project)) {
        text_waring->set(StrInfo::Mountien(unmet_prerequisite_text, gm->Language));
        Waring->show();
        return;
    }
    if (!gm->spend_gold(prices[project])) return;

    // Stored before the scene starts, because Skip and end_scene take the project from here.
    set_num = project;
    for (Object* worker : workers[project]) worker->show();
    screen->Kingdom_update(frame::close_windows);
    screen->Forest_develing(project);
    Skip_button->show();
    glogin->UnlockAchievement(milestone_of(project));
}

void MoutienDevel_Manage::Skip() {
    for (Object* worker : workers[set_num]) worker->hide();
    end_scene();
}

void MoutienDevel_Manage::end_scene() {
    screen->developing = true;
    Skip_false();
    set_num < first_coast_project ? screen->set_Moutien_Devel() : screen->set_Sea_Devel();
}
