/*
 * Sets up a battlefield without a wave for the ally tests. A test fields or poses a unit at spot,
 * puts straws at offsets from there, lets game time pass and then reads which blows each Straw has
 * noted. The fixture's references all lead into the one PlayedGame it owns.
 */
#pragma once

#include "battle/allies/char_ally.h"
#include "battle/allies/troops.h"
#include "battle/enemies/enemy_unit.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "support/played_game.h"

/// An enemy that never moves or rolls, and notes each blow as it was dealt.
class Straw : public EnemyUnit {
public:
    explicit Straw(Kind kind) : EnemyUnit(kind) {}

    void Damage_unit(float Damage, int damage_what) override {
        blows.push_back(Damage);
        source = damage_what;
        if (!brittle) return;
        // The ally it was engaged with is given a null target before the straw is hidden.
        if (sel_target) sel_target->turn_tar(nullptr);
        hide();
    }
    // A throw is noted as a blow too, and the straw stays where it is.
    void fly_death(Vec3, float Damage, int what) override {
        thrown = true;
        Damage_unit(Damage, what);
    }
    void take_shot(const MagicHit&) override {}
    void take_beam(float) override {}
    int select_target(int, AllyUnit& who) override {
        sel_target = &who;
        return 1;
    }

    std::vector<float> blows;
    int source = -1;
    bool thrown = false;
    bool brittle = false;  ///< falls at the first blow

private:
    void die() override {}
};

/// The real main scene with no wave, at one game second to the real second.
struct ParadeGround : testing::Test {
    using Kind = EnemyUnit::Kind;

    static constexpr Vec3 spot{12, 1.18f, 10};

    ParadeGround() { scene.time.scale = 1; }

    Straw& straw(Vec3 offset, Kind kind = Kind::walker, Unit::Scale size = Unit::small) {
        Object& object = scene.add("straw", spot + offset).set_layer(Battle_layer::enemy);
        object.add<Collider>(SphereCollider{0.5f, {0, 0.3f, 0}});
        auto& enemy = *straws.emplace_back(&object.add<Straw>(kind));
        enemy.unit = {.HP = 1, .move_Speed = 2, .scale_type = size};
        // Equal to move_Speed, so a slow can be read from get_Speed() as a value below 2.
        enemy.origin_speed = 2;
        enemy.Wall = object.position();
        scene.wire();
        return enemy;
    }
    void crowd(int count, Vec3 offset) {
        while (count-- > 0) straw(offset);
    }
    int struck() const {
        return int(std::ranges::count_if(straws, [](const Straw* enemy) { return !enemy->blows.empty(); }));
    }
    void clear_field() {
        // Hidden before they are forgotten, or they would stay on the field while struck() no
        // longer counts them.
        hide_all(straws);
        straws.clear();
    }

    /// With 1000 HP and 100 damage.
    CharAlly& field(CharAlly& unit) {
        unit.SetUp(1000, 100, 1);
        unit.object().set_position(spot).set_yaw(0).restart();
        return unit;
    }
    /// The same, but he does nothing unless he is told to.
    CharAlly& pose(CharAlly& unit) {
        field(unit).stop_ham();
        unit.object().need<Animator>().set("Attack", false);
        return unit;
    }
    CharAlly& hero(int troop, int grade) {
        CharAlly& unit = *troops.Hero[troop];
        // The grade is set before pose() sets the unit up, and the cooldown is ended so that one
        // hero can serve several cases.
        unit.Heros_up = grade;
        unit.end_cooldown();
        return pose(unit);
    }
    CharAlly& minimi(int troop, int index = 0) { return *troops.squads[troop][index]; }

    // Has to be declared before the references below, which are initialised from it.
    PlayedGame game;
    Scene& scene = game.scene();
    GameManger& state = game.state();
    Troops& troops = game.sole<Troops>();
    std::vector<Straw*> straws;
};

/// The blows, rounded to hundredths.
inline std::vector<float> blows_on(const Straw& enemy) {
    std::vector<float> rounded;
    // Lets a product such as 0.7999 equal the 0.8f that a test writes down.
    for (const float blow : enemy.blows) rounded.push_back(std::round(blow * 100) / 100);
    return rounded;
}

using Blows = std::vector<float>;
