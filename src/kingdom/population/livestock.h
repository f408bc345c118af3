#pragma once

#include "kingdom/population/animal_switches.h"
#include "kingdom/population/walker.h"

class GameManger;

/// An animal that lives on its own: again and again it chooses to wander, rest, eat or drink, goes to a spot and stays
/// there a while. The kinds differ in their gait and in the spots that they know.
class Livestock : public Walker, public AnimalSwitch {
public:
    enum Behaviour : int { wandering, resting, eating, drinking, behaviour_count };

    std::array<Vec3, 2> around{};  ///< Opposite corners of its pen.
    Waypoints Fodds, water;
    bool siiit = true;  ///< It lies down to rest.
    int Random_behavior = wandering;

protected:
    void choose_gait(float walking_speed, float running_speed);
    void choose_only_gait(Anim gait);
    Vec3 anywhere_in_pen();
    /// Its food or water spot, or else anywhere in the pen.
    Vec3 usual_spot();
    /// What it does once it is there.
    virtual Anim pastime() const;

    Random rand;
    Anim gait_ = Anim::Walk;
    std::span<const Vec3> behavior;  ///< A path to walk out and back, climbing; empty on the way to a single spot.

private:
    void on_create() override;
    void on_enable() override;

    /// Sets the gait and the target for the behaviour just drawn.
    virtual void plan() = 0;

    void Havior();
    Routine Behavior();
    Routine go_to_target();
    Routine stay();
};

/// Once the mountain village is built, a cow also goes up there to eat and drink.
class CowScript : public Livestock {
public:
    Waypoints rest, food_3, food_4, water_3;

private:
    void plan() override;
    void choose_among(const Waypoints& spots, const Waypoints& first_path, const Waypoints& other_path);

    Sole<GameManger> gameManger;
};

class PigScript : public Livestock {
private:
    void plan() override;
};

/// Swims about its pond, and drinks where it floats.
class DuckScript : public Livestock {
private:
    void plan() override;
    Anim pastime() const override;
};

/// Whatever scurries: chicks and goats.
class RabbitScript : public Livestock {
private:
    void plan() override;
};
