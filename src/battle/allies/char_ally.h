#pragma once

#include "battle/allies/ally_unit.h"
#include "battle/defences/heal_beam.h"

/// Every allied soldier, hero, golem, healer and undead pet.
// PENDING(allies): so far only what the towers need of it.
class CharAlly : public AllyUnit {
public:
    void Damage_unit(float Damage) override { unit.HP = std::min(unit.HP - Damage, ori_HP); }

    /// Readies a golem for a round.
    void setDamage(float /*Damage*/, int /*wake_up*/) {}
    /// Readies a healer.
    void Setup_heall(float /*tHP*/, float /*tDMG*/) {}
    void Golem_skill_on(int /*num*/) {}
    void Golem_skill_off() {}

    float ori_HP = 0;
    bool Golem = false;
    bool Giant = false;  ///< a hero
    bool Heal = false;   ///< in a heal beam

private:
    void on_trigger_stay(Object& other) override {
        const auto* beam = other.get<LowPolyHear>();
        if (!beam) return;
        Heal = true;
        Damage_unit(-0.5f * beam->Damage);
    }
    void on_trigger_exit(Object& other) override {
        if (other.get<LowPolyHear>()) Heal = false;
    }
};
