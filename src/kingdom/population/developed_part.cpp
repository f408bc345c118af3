/*
 * Polls frame by frame until both the project is recorded as developed and `developing` is set,
 * then shows each child.
 */
#include "kingdom/population/developed_part.h"

#include "core/game_manger.h"
#include "ui/frame.h"

void DevelopedPart::on_create() {
    start(await_project());
}

Routine DevelopedPart::await_project() {
    while (!gameManger->developed(project_) || !screen->developing) co_await next_frame();
    for (Object* part : object().children()) part->show();
}
