/*
 * Keeps at most one of the registered windows open, and ties the opening and closing sounds and
 * the camera drag to it.
 */
#include "ui/panels.h"

#include "core/game_manger.h"
#include "ui/frame.h"

void Panels::open(Object& window) {
    gameManger->CloseList(keep_none);
    hide_all();
    screen->Drag_flag = false;
    screen->SoundUi(Sound_clip::window_open);
    // Must follow hide_all, which clears opened_; otherwise on_frame could not notice the window
    // hiding itself.
    opened_ = &window;
    window.show();
}

void Panels::close() {
    hide_all();
    // Dragging stays off while dragon_rotation is set.
    screen->Drag_flag = !screen->dragon_rotation;
    screen->SoundUi(Sound_clip::window_close);
}

void Panels::hide_all() {
    opened_ = nullptr;
    for (Object* window : windows_) window->hide();
}

/// A window that hid itself has been closed as well.
void Panels::on_frame() {
    if (opened_ && !opened_->shown()) close();
}
