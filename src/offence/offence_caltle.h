#pragma once

#include "offence/combat.h"

class Animator;
class FloatingText;
class Image;
class ModelView;
class Offence_Manager;
class Text;

/// The player's castle, with its health, its mana and the texts that rise when the purse changes. The battle is lost
/// only when its fall has played to the last burst.
class Offence_Caltle : public Component, public unit_Damage {
public:
    static constexpr int burst_count = 5;

    std::vector<FloatingText*> text;
    std::array<Required<Object>, burst_count> Deaths_par;
    Required<Animator> animator;
    Required<ModelView> figure;
    Required<Image> HP_bar, MP_bar;
    Required<Text> HP_text, MP_text;

    float Build_HP = 0;
    float Build_MP = 0;

    void init_Catles(float HP, float MP);
    void unit_damage(float Damage) override;
    /// Spends mana, if there is enough.
    void Mana_cep(float de_Mana);
    /// Shows a change of the purse.
    void start_anim(int value);

private:
    void on_wire() override;

    Routine Run_mana();
    void set_mana(float mana);
    void Death();
    void Death_particle(int burst);
    void Death_act() { hide(); }

    Sole<Offence_Manager> OFM;
    bool Death_b = false;
    float Origin_HP = 1;
    float Origin_MP = 1;
    RoutineHandle mana_;
};
