#include "battle/enemies/enemy_hp.h"

#include "battle/enemies/damage_number.h"
#include "battle/enemies/enemy_gate.h"

/// Every number of the gate's pools may float over one enemy at once, as over a boss that all the towers hit: the
/// canvas has room for them all, so that no hit makes it allocate.
void EnemyHP::on_wire() {
    object().reserve_children(object().child_count() +
                              int(Enemys_gate->Damage_T.size() + Enemys_gate->cri_Damage_T.size()));
}

void EnemyHP::Damage(float damage, bool cri) {
    if (latest_ && latest_->is_fresh_on(object()) && (!cri || damage < latest_->amount())) return latest_->add(damage);
    unshown_ += damage;
    if (unshown_ < 1) return;
    const float amount = std::exchange(unshown_, 0);
    DamageNumber* number = cri ? Enemys_gate->return_Cri_text() : Enemys_gate->return_Attack_text();
    if (!number) return;
    const float size = cri ? random().range(0.022f, 0.033f) : random().range(0.011f, 0.022f);
    number->pop(object(), {random().range(-1.5f, 1.5f), random().range(1.f, 1.5f), 0}, size, amount);
    latest_ = number;
}
