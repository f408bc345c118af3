/*
 * Counts health down and shows it as a share: 30 damage out of 100 leaves the bar at 0.7.
 */
#include "offence/hit_points.h"

#include "platform/visuals/health_bar.h"
#include "platform/visuals/model_view.h"

void HitPoints::restore(float full) {
    HP = ori_HP = full;
    HP_bar->fill = 1;
}

bool HitPoints::take(float damage) {
    if (HP <= 0) return false;
    HP -= damage;
    HP_bar->fill = HP / ori_HP;
    figure->flash();
    return HP <= 0;
}
