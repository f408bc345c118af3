/*
 * Decides which view the camera shows and tells the game manager and the enemy gate when it
 * changes. The camera itself is moved through the rig.
 */
#include "ui/frame.h"

#include "battle/enemies/enemy_gate.h"
#include "core/game_manger.h"
#include "platform/scene/scene.h"
#include "ui/camera_rig.h"
#include "ui/kingdom_stops.h"

namespace {

constexpr PanRange side_range{{-5, 0}, {20, 5}};
constexpr PanRange front_range{{-7, -3}, {7, 16}};

}  // namespace

void frame::on_create() {
    rig->jump_to(layout::side_camera, side_range);
    apply_sound_switches();
    play_music(Sound_clip::calm_music);
}

void frame::on_frame() {
    if (scene().input.back && !staged()) gameManger->OpenOption();
}

void frame::cam_chage() {
    change_view(camera_view == side_view ? front_view : side_view);
}

void frame::change_view(int view) {
    camera_view = view;
    // Must follow the assignment above, since releasing reads the view to choose the camera.
    release_camera();
    announce_view();
}

void frame::announce_view() {
    gameManger->camera_change(camera_view);
    scene().sole<Enemy_Gate>().camera_change(camera_view);
}

// Sets the view directly, because change_view would release the camera and end the follow just
// begun.
void frame::Char_zoom(Object& unit) {
    rig->follow(unit);
    camera_view = front_view;
    announce_view();
}

void frame::release_camera() {
    gameManger->clear_joystics();
    // In the kingdom the camera returns to the current stop, and the battle view is left unused.
    if (in_kingdom_) return stops->go_to(stops->stop());
    camera_view == side_view ? rig->jump_to(layout::side_camera, side_range)
                             : rig->jump_to(layout::front_camera, front_range);
}

void frame::get_Dragon(Object& dragon, JoyStick& stick) {
    MiddleDragon = &dragon;
    joys = &stick;
    dragon_rotation = true;
}
