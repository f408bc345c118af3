#pragma once

#include "battle/allies/skill_motions.h"

class CharAlly;

/// A sword of the sword hero's roar. It cuts the enemies around it once, as it lands.
class Swroid_Skill : public GiantSword {
public:
    void Down_of_Swrod(float damage, float speed, float stop_time, int grade);

private:
    void cut() override;

    float Damage = 0;
    int heros_up = 1;
};

/// A tornado of the spear hero's charge, which tosses the enemies about.
class Tornado_skill : public Whirlwind {
public:
    void Tonado(int heros, float Damage);

private:
    void churn() override;

    float damage = 0;
    int Heros = 1;
};

/// Passes the sword hero's roar on to those of his squad who are on the field.
class Road : public Component {
public:
    void Road_shot(int evolution);
    void Road_end(int evolution);

    std::vector<CharAlly*> My_Ally;
};
