#pragma once

#include "platform/scene/component.h"

class ElectricBolt;
class frame;

// The great meteor and the thunder storm. They stand ready for two items that are still in preparation, so no control
// starts them yet.

/// Drops straight down, ever faster, and burns what it passes.
class Skill_Meteor : public Component {
public:
    void shot_init(float Damage);
    void exp();
    void waitFor();

    Required<Object> Meteo_shot;  ///< the blast; not its child

private:
    Routine fall(float Damage);

    Sole<frame> Sound;
};

class Skill_Meteo : public Component {
public:
    void Meteo_Shot() { Meteo->shot_init(1); }

    Required<Skill_Meteor> Meteo;
};

/// Strikes a random enemy five times a second for ten seconds, and then takes its chain of lightning away with it.
class Thunder : public Component {
public:
    void set_Damage(float damage);

    Required<ElectricBolt> Chain;

private:
    Routine rumble(float damage);
    void strike(float damage);

    Sole<frame> Sound;
};

/// The storm, which breaks each time that it is shown.
class Skill_Thunder : public Component {
public:
    void Holly() { show(); }

    std::vector<::Thunder*> Thunder;

private:
    void on_enable() override;
};
