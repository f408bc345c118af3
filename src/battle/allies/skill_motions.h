#pragma once

#include "battle/defences/arc_flight.h"
#include "content/sounds/sounds.h"

class EffectView;
class frame;

// How shots and skills move, sound and end, apart from whom they hurt: each game mode derives its own classes and says
// what happens on arrival. All are pooled. A launch shows them afresh, and they hide themselves when they are done.
// scenes/allies/skill_looks.h dresses them.

/// Flies straight at a point that may move.
class StraightShot : public Component {
protected:
    void shoot(Vec3 from, float speed);
    /// Asked in every frame.
    virtual Vec3 aim() = 0;
    virtual void arrive() = 0;

private:
    Routine travel(float speed);
};

/// A spell on a flat arc.
class LobbedSpell : public Component {
public:
    /// 1 s up to 10 units, 1.5 s up to 17, else 2 s.
    static float flight_time(float distance);

protected:
    void lob(Vec3 from, Vec3 aim, float time);
    virtual void land() = 0;

private:
    Routine flyArrow();

    Arc_flight arc_{1};
};

/// Comes down from where it stands, and lies smouldering for a moment after its blast.
class Meteor : public Component {
public:
    static constexpr float usual_flight_time = 2;
    /// Takes in the whole field.
    static constexpr float search_radius = 300;

    /// A place in the sky for a minimi's meteor.
    static Vec3 low_start(Random& random);

    /// The blast, which ends the flight.
    void exp();
    virtual void wait_mateo() { hide(); }

    Required<Object> Explosion;

protected:
    void fall_to(Vec3 aim, float flight_time = usual_flight_time);
    /// Must call `exp`.
    virtual void land() = 0;
    virtual void play(Sound_clip clip);

    Sole<frame> Sound;

private:
    Routine flyArrow();

    Arc_flight arc_{2.5f};
    CallHandle return_;
};

/// Sends meteors one after the other from high above the field.
class MeteorShower : public Component {
public:
    static constexpr int meteors_per_grade = 3;

protected:
    void rain(int count);
    virtual void launch(int index, Vec3 from) = 0;

private:
    Routine send(int count);
};

/// A sword that falls point first and sticks in the ground.
class FallingSword : public Component {
public:
    static float GetAngle(Vec3 vStart, Vec3 vEnd) { return yaw_towards(vStart, vEnd); }
    static float GetAngle2(Vec3 vStart, Vec3 vEnd) { return degrees(std::atan2(vEnd.x - vStart.x, vEnd.y - vStart.y)); }

    Required<EffectView> Particle;
    Required<EffectView> Particle2;

protected:
    virtual void cut() = 0;
    /// The flash, the dust and the cut; then it stands for `stay` seconds, and fades as it goes.
    Routine stick(float stay);
    Sound_clip impact_sound() const;

    Sole<frame> Sound;

private:
    void on_enable() override;
};

/// A minimi's sword, which drops onto one spot.
class SmallSword : public FallingSword {
public:
    static constexpr float start_height = 5;
    static constexpr float usual_speed = 7;

protected:
    void drop(Vec3 from, Vec3 onto, float speed);

private:
    Routine DwonSword(Vec3 landing, float speed);
};

/// One of a hero's nine swords. It hangs in the sky for its turn, falls onto its marker and shakes the camera.
class GiantSword : public FallingSword {
public:
    struct Timing {
        float speed;
        float stop_time;
    };

    static constexpr Timing timings[]{{5, 0},        {5.5f, 0.3f},  {5.5f, 0.4f},  {6.7f, 0.7f}, {9.2f, 0.8f},
                                      {12.1f, 1.2f}, {13.2f, 1.3f}, {13.4f, 1.5f}, {15, 1.5f}};

    static constexpr int count_at(int grade) { return grade == 3 ? 9 : grade == 2 ? 5 : 0; }
    static constexpr float cut_radius(int grade) { return 3 * float(grade); }
    static constexpr int most_cut(int grade) { return 4 * grade - 1; }

    Required<Object> cube;  ///< the marker, a sibling of the sword

protected:
    void drop(float speed, float stop_time);

private:
    void on_wire() override { first_pos = object().local_position(); }
    void on_disable() override { cube->hide(); }

    Routine fall(float Speed, float Stop_time);

    Vec3 first_pos{};
};

/// Churns on its spot in every frame for four seconds. A pause blows it out.
class Whirlwind : public Component {
public:
    static constexpr float radius = 3.5f;

protected:
    void whirl();
    virtual void churn() = 0;

private:
    Routine spin();
};

/// The elemental burst of an awakened weapon, which strikes at once and stays on show for a while.
class ElementBurst : public Component {
public:
    static constexpr float search_radius = 40;
    static constexpr float radius = 10;
    static constexpr int most_struck = 6;

    int What_weapon = 0;  ///< a `Weapon_kind`
    int disable_num = 2;  ///< seconds

protected:
    void appear_over(Vec3 point);

private:
    Routine Disable();
};
