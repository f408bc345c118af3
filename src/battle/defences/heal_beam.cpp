/*
 * Steers a healing beam towards the ally in greatest need and holds it there until a periodic
 * check or a touch finds the ally well enough. Searching ranks everyone in reach; holding follows
 * the target and, when awakened, also heals those around the tower. Setting the damage clears the
 * target and brings out the healers.
 */
#include "battle/defences/heal_beam.h"

#include "battle/allies/char_ally.h"
#include "ui/frame.h"

namespace {

// Shares of full health.
constexpr float wounded = 0.9f, well_enough = 0.7f, whole = 0.92f;

constexpr float check_period = 3;
constexpr float blast_radius = 5, blast_per_level = 0.1f;
constexpr int last_level_without_healers = 3, healers_per_level = 2;

bool has_health(const CharAlly& ally, float share) {
    return ally.unit.HP >= share * ally.ori_HP;
}

/// Lower is more urgent.
enum class Need { golem, hero, untended, none };

// Exactly 90% health still counts as wounded. Allies marked `Heal` that are neither golem nor hero
// rank as `none` even when wounded, as do units without a `CharAlly`.
Need need_of(const Object* unit) {
    const auto* ally = unit->get<CharAlly>();
    if (!ally || ally->unit.HP > wounded * ally->ori_HP) return Need::none;
    return ally->Golem ? Need::golem : ally->Giant ? Need::hero : !ally->Heal ? Need::untended : Need::none;
}

}  // namespace

void LowPolyHear::setDamage(float dmg, int wakeup) {
    target = nullptr;
    Damage = dmg;
    Wake_up = wakeup;
    // Level 5 brings (5 - 3) * 2 = 4 healers, as far as the list reaches.
    const int healers = std::max(0, wakeup - last_level_without_healers) * healers_per_level;
    for (CharAlly* healer : Heal_unit | std::views::take(healers)) {
        healer->Setup_heall(3 * dmg + 100, 0.8f * dmg);
        healer->show();
    }
}

void LowPolyHear::Multi_on(int num) {
    TowerBeam::Multi_on(num);
    // Passes on the values last set, so `setDamage` has to come before this call.
    for (TowerBeam* beam : Multishot) beam->setDamage(Damage, Wake_up);
}

void LowPolyHear::Stop_bpb() {
    time_t = 0;
    let_go();
}

void LowPolyHear::on_trigger_enter(Object& other) {
    TowerBeam::on_trigger_enter(other);
    // Any ally at 92% or more that the beam touches ends the hold, whether or not it was the
    // target.
    if (const auto* ally = other.get<CharAlly>(); ally && has_health(*ally, whole)) target = nullptr;
}

void LowPolyHear::let_go() {
    TowerBeam::let_go();
    if (sharpe_heal) sharpe_heal->hide();
}

void LowPolyHear::search() {
    const auto found = scene().physics.overlap(position(), tower_reach, layerMask);
    if (found.empty()) return;
    const Object* neediest = *std::ranges::min_element(found, {}, need_of);
    const bool needed = need_of(neediest) != Need::none;
    // With nobody in need the beam still picks someone at random, but without the lock sound.
    target = (needed ? neediest : random().pick(found))->get<AllyUnit>();
    if (needed) Sound->Sound(Sound_clip::beam_lock);
}

void LowPolyHear::hold() {
    follow(0.7f, 0.5f, 0.5f);
    // Runs before the check below, which may clear the target that the blast's effect is placed
    // on.
    if (Wake_up > 0) heal_blast();
    time_t += frame_time();
    if (time_t <= check_period) return;
    time_t = 0;
    // 70% is less than the 90% that a search looks for, so an ally released at 80% can be chosen
    // again.
    if (const auto* ally = target->object().get<CharAlly>(); !ally || has_health(*ally, well_enough)) target = nullptr;
}

void LowPolyHear::heal_blast() {
    if (sharpe_heal) sharpe_heal->set_position(body_point(*target, 0.5f)).show();
    // Negative damage heals: 20 at level 2 gives back 4 to each ally. The circle is centred on
    // this beam, though the effect appears on the target.
    for (CharAlly* ally : scene().physics.overlap<CharAlly>(position(), blast_radius, layerMask))
        ally->Damage_unit(-Damage * float(Wake_up) * blast_per_level);
}
