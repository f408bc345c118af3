/*
 * Plays the dragon through its buttons and reads what the enemies suffer. A DragonField starts the
 * game from a saved record that names the dragon's stage, then places Dummy enemies for the
 * attacks to find. A Dummy files the dragon's damage in the order dealt, so tests can compare
 * single hits, totals and the absence of hits. Time passes between the taps by steps and waits, so
 * the order of taps, waits and checks is part of what is tested.
 */
#include <fmt/format.h>

#include <numeric>

#include "battle/allies/dragons/dragon_attack.h"
#include "battle/allies/dragons/dragon_bolt.h"
#include "battle/allies/dragons/flight_controls.h"
#include "battle/allies/dragons/middle_dragon.h"
#include "battle/allies/dragons/select_dragon.h"
#include "platform/physics/collider.h"
#include "platform/visuals/camera.h"
#include "platform/widgets/canvas.h"
#include "support/battlefield.h"
#include "ui/frame.h"

namespace {

/// Notes the hits that it takes.
class Dummy : public EnemyUnit {
public:
    explicit Dummy(Kind kind) : EnemyUnit(kind) {}

    std::vector<float> hits;
    int slows = 0;

    float total() const { return std::accumulate(hits.begin(), hits.end(), 0.f); }

    void Damage_unit(float damage, int source) override {
        if (source == Damage_source::dragon) hits.push_back(damage);
    }
    // A slowing hit counts in slows and, through Damage_unit, in hits, so its damage is part of
    // total() too.
    void Slow(float, float damage, int, int source) override {
        ++slows;
        Damage_unit(damage, source);
    }
    void take_shot(const MagicHit&) override {}
    void take_beam(float) override {}
    int select_target(int, AllyUnit&) override { return 0; }

private:
    void die() override {}
};

/// A castle of level 10 with 50 citizens: the evolved dragon's damage is 228, the small one's 152.
class DragonField : public Battlefield {
public:
    explicit DragonField(int stage)
        : Battlefield(
              fmt::format(R"("SMock_num": [0, 0, 0, {}], "Stower_damage_up": [10], "Stown_int": [50])", stage)) {
        scene().time.scale = 1;
    }

    Select_Dragon& selection() const { return sole<Select_Dragon>(); }
    Middle_dragon& dragon() const { return *selection().Dragons_[selection().index]; }

    Dummy& add_dummy(float x, float z, EnemyUnit::Kind kind = EnemyUnit::Kind::walker) {
        Object& body = scene().add("dummy", {x, 1.18f, z}).set_layer(Battle_layer::enemy);
        body.add<Collider>(SphereCollider{0.3f});
        Dummy& dummy = body.add<Dummy>(kind);
        step();
        return dummy;
    }

    /// Holds the pointer off the stick's middle, in pixels with y down.
    void push_stick(Vec2 push, float duration) {
        sole<Canvas>().lay_out();
        // The rect is in canvas units, 1080 to the screen's height, while the pointer works in
        // pixels, hence the scaling. The layout above has to come first, as the rect is read from
        // it.
        const Vec2 middle = selection().joy->object().need<Widget>().rect().centre() * (scene().input.screen.y / 1080);
        scene().input.press(0, middle);
        step();
        // The press has had a step of its own, so the stick is caught at its middle before it is
        // pushed.
        scene().input.move(0, middle + push);
        wait(duration);
        scene().input.release(0, middle + push);
        step();
    }
};

TEST(SmallDragon, HasOneBreathARoundButNoneForTheGoldWave) {
    DragonField game(stage_small);
    Dummy& dummy = game.add_dummy(20, 26);
    game.tap("dragon_breath");
    game.wait(2);
    EXPECT_TRUE(dummy.hits.empty()) << "no charge between rounds";

    game.start_round();
    // The first tap spends the round's one breath and the second has to do nothing, which leaves a
    // single hit of 152.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.step();
        game.tap("dragon_breath");
        game.wait(2);
    }
    EXPECT_EQ(dummy.hits, std::vector{152.f});

    game.relaunch();
    game.start_round(gold_wave_code);
    EXPECT_EQ(game.sole<dragon_attack>().Breath_count, 0);
}

TEST(EvolvedDragon, KeepsItsTargetAndBlastsWhereItStood) {
    DragonField game(stage_fire_1);
    EXPECT_FALSE(game.sees("dragon_skill"));
    // DMG is 0 until init_dragon() has run, so the tests that expect damage from the evolved
    // dragon call it first.
    EXPECT_EQ(game.dragon().DMG, 0);
    game.dragon().init_dragon();
    game.tap("dragon_mode");
    game.wait(1.5f);

    Dummy& first = game.add_dummy(8, 9);
    Dummy& near_first = game.add_dummy(9, 11);
    game.tap("bolt");
    EXPECT_EQ(game.dragon().Target, &near_first.object()) << "the last one found";
    Dummy& apart = game.add_dummy(13, 7);
    // This second bolt keeps near_first as its target although apart has been added since. Both
    // bolts then strike around (9, 11), where near_first stood: first is about 2.2 away and takes
    // 228 / 4 = 57 from each, while apart, about 5.7 away, takes nothing.
    game.tap("bolt");
    near_first.object().set_position({20, 1.18f, 27});
    game.wait(1);
    EXPECT_EQ(first.hits, (std::vector{57.f, 57.f}));
    EXPECT_TRUE(near_first.hits.empty() && apart.hits.empty());

    game.wait(1);
    first.hits.clear();
    apart.hide();
    // Nine requests come with no step between them. near_first has been moved and apart hidden,
    // which leaves first to collect the hits.
    for (int request = 0; request < 9; ++request) game.dragon().Bolt_anim();
    game.wait(1);
    EXPECT_EQ(first.hits.size(), 6u) << "there are only six bolts";
}

TEST(EvolvedDragon, EachElementHasItsSkillOnceARound) {
    // A storm deals 228 * 0.3 a second for 8 seconds; an eruption 228 * 1.5..2, twice.
    const struct {
        int stage;
        EnemyUnit::Kind victim;
        // Bounds for the total damage. A full storm gives 228 * 0.3 * 8 = 547.2; from the ice
        // storm a walker takes 0.7 of that (383), a slime 0.8 (438) and a ram 0.6 (328).
        float least, most;
    } cases[]{{stage_fire_2, EnemyUnit::Kind::walker, 684, 912}, {stage_electric, EnemyUnit::Kind::walker, 546, 550},
              {stage_ice, EnemyUnit::Kind::walker, 382, 385},    {stage_ice, EnemyUnit::Kind::slime, 437, 440},
              {stage_ice, EnemyUnit::Kind::ram, 327, 330},       {stage_poison, EnemyUnit::Kind::ram, 546, 550},
              {stage_rock, EnemyUnit::Kind::slime, 684, 912},    {stage_shadow, EnemyUnit::Kind::walker, 684, 912}};
    for (const auto& [stage, victim, least, most] : cases) {
        SCOPED_TRACE(stage);
        DragonField game(stage);
        game.dragon().init_dragon();
        Dummy& dummy = game.add_dummy(12, 24, victim);  // beyond the bolts
        Dummy& outside = game.add_dummy(22, 27);
        game.tap("dragon_skill");

        game.scene().time.scale = 0;
        game.step();
        const float before_pause = dummy.total();
        game.wait(1);
        EXPECT_EQ(dummy.total(), before_pause);
        game.scene().time.scale = 1;

        // Outlasts the 8 seconds of a storm. The next tap comes before a new round, so Lather must
        // stay hidden until start_round() gives the skill back.
        game.wait(8.2f);
        game.tap("dragon_skill");
        EXPECT_FALSE(game.dragon().Lather->shown());
        EXPECT_TRUE(dummy.total() >= least && dummy.total() <= most) << dummy.total();
        EXPECT_EQ(dummy.slows > 0, stage == stage_ice);
        EXPECT_TRUE(outside.hits.empty());

        game.start_round();
        game.tap("dragon_skill");
        EXPECT_TRUE(game.dragon().Lather->shown());
    }
}

TEST(Flight, OnePointerMovesTurnsClimbsAndBites) {
    DragonField game(stage_ice);
    const Object& dragon = game.dragon().object();
    game.dragon().init_dragon();
    game.tap("dragon_mode");
    EXPECT_LT(distance(game.sole<frame>().cam->position(), Vec3{12, 5.6f, 0.4f}), 0.01f);

    // Each push starts where the last one ended, the first at (12, 4, 2). A second forwards or
    // sideways covers 3 units, a second back covers 2: z goes from 5 to 3.
    const std::pair<Vec2, Vec3> pushes[]{
        {{0, -60}, {12, 4, 5}}, {{60, 0}, {15, 4, 5}}, {{0, 60}, {15, 4, 3}}, {{-60, 0}, {12, 4, 3}}};
    for (const auto& [push, place] : pushes) {
        game.push_stick(push, 1);
        EXPECT_LT(distance(dragon.position(), place), 0.2f) << push.x << "," << push.y;
    }
    // Five seconds at 3 units each would lead from 12 to -3, so the dragon has to be held at 1.
    game.push_stick({-60, 0}, 5);
    EXPECT_EQ(dragon.position().x, 1);

    game.drag("0.5,0.3", "0.5,0.6");
    EXPECT_EQ(dragon.yaw(), 0) << "a vertical drag does not turn it";
    game.drag("0.5,0.4", "0.6,0.4");
    EXPECT_GT(dragon.yaw(), 45);

    const Vec3 ahead = dragon.position() + dragon.forward() * 2.f;
    Dummy& dummy = game.add_dummy(ahead.x, ahead.z);
    game.hold("climb", 2);
    game.hold("bite", 0.6f);
    EXPECT_EQ(dragon.position().y, 9);
    EXPECT_TRUE(dummy.hits.empty()) << "no bite from the air, and no bolts unasked";
    game.hold("descend", 3);
    game.hold("bite", 0.6f);
    EXPECT_EQ(dragon.position().y, 1.12f);
    EXPECT_EQ(dummy.hits, std::vector{228.f});

    game.tap("keep_firing");
    game.push_stick({0, 60}, 2);
    // The bite's hit is still in the list, so keep_firing has to add at least four while the
    // dragon flies backwards.
    EXPECT_GE(dummy.hits.size(), 5u);
}

TEST(Flight, EveryWayOutGivesTheCameraAndTheDragsBack) {
    DragonField game(stage_rock);
    frame& screen = game.sole<frame>();
    EXPECT_TRUE(screen.Drag_flag && !screen.dragon_rotation) << "after a load";
    for (const char* way_out : {"dragon_mode", "tools/view", "tools/kingdom"}) {
        SCOPED_TRACE(way_out);
        game.tap("dragon_mode");
        game.hold("climb", 0.5f);
        game.tap(way_out);
        game.step();
        EXPECT_TRUE(screen.Drag_flag && !screen.dragon_rotation);
        EXPECT_FALSE(screen.cam->object().parent());
        EXPECT_FALSE(game.sees("stick") || game.sees("bolt"));
        // The climb has lifted the dragon, so this shows that leaving the mode also puts it back
        // where it started.
        EXPECT_EQ(game.dragon().position(), (Vec3{12, 4, 2}));
        game.wait(0.6f);
        EXPECT_TRUE(game.dragon().Boltss[0]->shown() || game.dragon().Boltss[1]->shown()) << "it fires by itself";
    }
}

}  // namespace
