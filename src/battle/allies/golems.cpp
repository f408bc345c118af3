/*
 * Gives `CharAlly` its golem behaviour: the strike, the awakened powers and the tower's damage
 * boost. Each strike hits the target first, and then the kind decides what follows: fire hits once
 * more, while stone and ice reach the enemies around and taunt them. `Golem_Inifinit` holds auras
 * for fire and ice but spikes for stone, so code that walks it must know the kind.
 */
#include "battle/allies/area_strikes.h"
#include "battle/allies/char_ally.h"
#include "battle/allies/golem_awakenings.h"
#include "platform/animation/animator.h"
#include "ui/frame.h"

namespace {

constexpr float strike_factor = 2;
constexpr Reach splash{3, masks::all_enemies, 6};
constexpr ClassShares stone_shares{0.3f, 0.6f, 0.4f};
constexpr ClassShares fire_shares{4, 4, 3};
constexpr ClassShares ice_shares{0.3f, 0.3f, 0.2f};
constexpr ClassShares ice_speeds{0.2f, 0.2f, 0.4f};
constexpr ClassShares ice_seconds{3, 4, 3, 4};

// Shares of its damage, for each level.
constexpr float aura_share = 0.01f, spike_share = 0.5f, tower_skill_share = 0.2f;

}  // namespace

void CharAlly::wake_golem() {
    animator->set("Death", false);
    if (Golem_kind == golem_of_stone || Golem_wake_up == 0) return;
    for (Object* aura : Golem_Inifinit) {
        aura->show();
        // At 200 damage and level 3 the aura gets 6, which is applied in every frame. It is a
        // copy, so a later change of `unit.Damage` does not reach the aura by itself.
        aura->need<GolemAura>().Gacksung(unit.Damage * float(Golem_wake_up) * aura_share, what_setAttack);
    }
}

void CharAlly::Golem_Attack() {
    Golem_skill->hide();
    end_attack();
    EnemyUnit* target = foe();
    if (!target) return;
    // Taken before any damage is dealt, so the effects stay where the target stood even if the
    // first hit kills it.
    const Vec3 point = with_y(target->position(), post.y);
    Golem_skill->set_position(point).show();
    if (Sound_ok) Sound->Sound(melee_sound());
    target->Damage_unit(strike_factor * unit.Damage, what_setAttack);

    if (Golem_kind == golem_of_fire) {
        // A kill may have handed it the next enemy of the group.
        if (EnemyUnit* next = foe()) next->Damage_unit(unit.Damage * fire_shares.of(*next), what_setAttack);
        return;
    }
    if (Golem_kind == golem_of_stone && Golem_wake_up > 0) raise_spikes(point);
    for_each_enemy(scene(), point, splash, [&](EnemyUnit& enemy) {
        if (Golem_kind == golem_of_stone)
            enemy.Damage_unit(unit.Damage * stone_shares.of(enemy), what_setAttack);
        else
            enemy.Slow(ice_speeds.of(enemy), unit.Damage * ice_shares.of(enemy), int(ice_seconds.of(enemy)),
                       what_setAttack);
        taunt(enemy, *this);
    });
}

/// Those before the first free one are put away, so a strike that finds them all in use raises none.
void CharAlly::raise_spikes(Vec3 point) {
    // If nothing else hides them, the first strike shows the first spikes, the second hides those
    // and shows the second, and the third shows the first again beside the second.
    for (Object* spikes : Golem_Inifinit) {
        if (spikes->shown()) {
            spikes->hide();
            continue;
        }
        spikes->set_position(point).show();
        return spikes->need<Stone_Golem_Gacksung>().Gacksung(float(Golem_wake_up) * spike_share * unit.Damage,
                                                             what_setAttack);
    }
}

void CharAlly::Golem_skill_on(int num) {
    if (!active()) return;
    Golem_buff->restart();
    // Worked out from `ori_DM`, so repeated calls do not pile up: an `ori_DM` of 50 at level 3
    // gives 80.
    unit.Damage = ori_DM + float(num) * tower_skill_share * ori_DM;
}

void CharAlly::Golem_skill_off() {
    if (!active()) return;
    Golem_buff->hide();
    unit.Damage = ori_DM;
}
