#pragma once

#include "battle/defences/tower_beam.h"

class CharAlly;

/// The heal tower's beam, which tends wounded golems first, then heroes, then the rest. An ally that it touches heals
/// itself by half its `Damage`. Awakened, it also heals everyone near the tower, and from level 4 it brings healers.
class LowPolyHear : public TowerBeam {
public:
    LowPolyHear() : TowerBeam(tower_heal, masks::allies, 5) {}

    void setDamage(float dmg, int wakeup) override;
    void Multi_on(int num) override;
    void round_end() override { Stop_bpb(); }
    void Stop_bpb();

    std::vector<CharAlly*> Heal_unit;
    Object* sharpe_heal = nullptr;

private:
    void on_trigger_enter(Object& other) override;

    void let_go() override;
    void search() override;
    void hold() override;
    void heal_blast();

    float time_t = 0;
    int Wake_up = 0;
};
