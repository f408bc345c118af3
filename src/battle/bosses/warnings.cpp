/*
 * Showing a warning starts its countdown, and when that runs out the boss makes the announced
 * attack.
 */
#include "battle/bosses/warnings.h"

#include "battle/bosses/crab_boss.h"
#include "battle/bosses/summoner.h"

void AttackWarning::on_enable() {
    if (caption) caption->show();
    start(count_down());
}

void AttackWarning::on_disable() {
    if (caption) caption->hide();
}

Routine AttackWarning::count_down() {
    co_await seconds(duration);
    run_out();
}

void Thnami::GO_Thanmi_right() {
    Shells->Shell_wave_Right();
}

void Thnami::GO_Thanmi_Left() {
    Shells->Shell_wave_left();
}

// The side depends on which object carries this component: Right_wave_Cnavas sends the right wave,
// any other object the left.
void Thnami::run_out() {
    &object() == Shells->Right_wave_Cnavas ? GO_Thanmi_right() : GO_Thanmi_Left();
}

void Rich_wave::Wave() {
    Breath&& Blizzard ? Rich->wave_Blizzard(Rich_wa) : Rich->Wave_Rich(Rich_wa);
    Wave_disable();
}
