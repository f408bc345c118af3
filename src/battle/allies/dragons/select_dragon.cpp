/*
 * Switches the selected dragon between fighting by itself and being flown. Each change goes
 * through `take_reins` or `drop_reins`, which keep `Auto`, the visible controls and the dragon's
 * firing routine in step. `show_controls` reads `Auto` and `index`, so both must be set before it
 * runs.
 */
#include "battle/allies/dragons/select_dragon.h"

#include "battle/allies/dragons/flight_controls.h"
#include "battle/allies/dragons/middle_dragon.h"
#include "kingdom/population/citizen_manager.h"
#include "ui/frame.h"

void Select_Dragon::inits(int nums) {
    if (nums != stage_small) select_dragong(element_of_stage(nums));
}

void Select_Dragon::select_dragong(int num) {
    joy->Selet_Dragon(num);
    joy_fly->Selet_Dragon(num);
    // Set before `Sel_change`, which restarts the automatic fire of `Dragons_[index]`.
    index = num;
    Sel_change();
}

void Select_Dragon::Auto_set() {
    Auto ? Sel_change() : take_reins();
}

void Select_Dragon::Sel_change() {
    joy->set_Dragon_fail();
    drop_reins();
}

/// Whatever else takes the camera, such as the view button or a hero, ends the flight.
void Select_Dragon::on_frame() {
    // Unlike `Sel_change`, this leaves out `set_Dragon_fail`, which would pull the camera to the
    // side view and away from whatever has just taken it.
    if (Auto && !joy->carries_camera()) drop_reins();
}

void Select_Dragon::take_reins() {
    Auto = true;
    joy->set_Dragon();
    show_controls();
    Dragons_[index]->stop_routines();
}

void Select_Dragon::drop_reins() {
    Auto = false;
    show_controls();
    frames->Drag_flag = true;
    frames->dragon_rotation = false;
    Dragons_[index]->Auto_set();
}

void Select_Dragon::show_controls() {
    const bool has_skill = citys->get_mocknum()[ranch_dragon] > stage_fire_1;
    joy->set_shown(Auto);
    joy_fly->set_shown(Auto);
    for (int element = 0; element < element_count; ++element) {
        const bool selected = element == index;
        Attack[element]->set_shown(selected && Auto);
        Latehr[element]->set_shown(selected && has_skill && Auto);
        Lather_main[element]->set_shown(selected && has_skill && !Auto);
    }
}
