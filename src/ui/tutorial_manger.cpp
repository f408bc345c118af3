#include "ui/tutorial_manger.h"

#include "core/game_manger.h"

int tutorialManger::Tutoindex() const {
    return gameManger->Tutoindex;
}

void tutorialManger::TutoStart(int step) {
    gameManger->Tutoindex = step;
}

void tutorialManger::TutoSkip() {
    gameManger->TutoSkip = true;
}

bool tutorialManger::admits(Tutorial_step step) {
    if (!gameManger->in_tutorial()) return true;
    if (Tutoindex() != step) return false;
    complete(step);
    return true;
}

void tutorialManger::complete(Tutorial_step step) {
    if (gameManger->in_tutorial() && Tutoindex() == step) TutoStart(step + 1);
}

// PENDING(core): the steps, their pointer and their texts
bool tutorialManger::allows_round() const {
    return true;
}

bool tutorialManger::allows_kingdom() const {
    return true;
}

void tutorialManger::begin() {
    begun_ = true;
}

void tutorialManger::on_late_frame() {}
