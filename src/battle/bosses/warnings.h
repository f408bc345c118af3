#pragma once

#include "platform/scene/component.h"

class CrabBoss;
class Summoner;

/// Marks the ground that an attack will cover, and calls the attack in when the player has had time to move.
class AttackWarning : public Component {
public:
    float duration = 3;
    Object* caption = nullptr;  ///< on the screen for as long as the mark is on the ground

protected:
    virtual void run_out() = 0;

private:
    void on_enable() override;
    void on_disable() override;
    Routine count_down();
};

/// Announces one of the crab's two waves.
class Thnami : public AttackWarning {
public:
    void GO_Thanmi_right();
    void GO_Thanmi_Left();

    Required<CrabBoss> Shells;

private:
    void run_out() override;
};

/// Announces one of the lich's lane fires or, with both flags set, one of the bone dragon's blizzards.
class Rich_wave : public AttackWarning {
public:
    void Wave();
    void Wave_disable() { hide(); }

    bool Breath = false;
    bool Blizzard = false;
    int Rich_wa = 0;  ///< which fire or blizzard
    Required<Summoner> Rich;

private:
    void run_out() override { Wave(); }
};
