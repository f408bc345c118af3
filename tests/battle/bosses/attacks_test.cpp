/*
 * Checks what single boss attacks, golem flames and a scenery blast do over counted frames and
 * game seconds. Range opens a turtle round, takes the boss out of it and leaves one motionless
 * soldier, so a test can start one attack by hand and read the loss from his health or the wall's.
 * The other tests use a plain RaidField, because they need a full army, a wave or just a scene.
 * The time scale matters to them all: run and run_until leave the game at six times its speed, and
 * a scale of 0 stops game time while frames still go by.
 */
#include "battle/bosses/booms.h"
#include "battle/bosses/crab_tornado.h"
#include "battle/bosses/dark_lightning.h"
#include "battle/bosses/drake_breath.h"
#include "battle/bosses/lasor_crab.h"
#include "battle/bosses/lava_attack.h"
#include "battle/bosses/move_fire.h"
#include "battle/defences/fortifications.h"
#include "content/bosses/boss_effects.h"
#include "content/bosses/boss_models.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/model_view.h"
#include "raid_field.h"

namespace {

// Outlasts the hardest case: lightning takes 1417 a frame, about 22,700 over the sixteen frames
// before the pause. A float of this size still resolves steps below 0.01, so small losses can be
// measured too.
constexpr float full = 1e5f;

/// A round with no boss in it, and one soldier who stands still.
class Range : public RaidField {
public:
    Range() {
        meet(boss_turtles, 1);
        turtle(0).End_toutle();
        // army() lists active allies only, so the soldier has to be picked before the whole army
        // is hidden.
        soldier = army().back();
        hide_all(army());
        soldier->show();
        soldier->stop_ham();
        soldier->unit.HP = soldier->ori_HP = wall().Health = full;
        stand_at(12, 10);
        scene().time.scale = 1;
    }

    void stand_at(float x, float z) const { soldier->object().set_position(with_y({x, 0, z}, soldier->position().y)); }
    /// What the soldier loses in so many steps.
    float loss_in(int steps) {
        const float before = soldier->unit.HP;
        step(steps);
        return before - soldier->unit.HP;
    }

    CharAlly* soldier;
};

TEST(BossAttacks, HurtByTheirShareInEachFrameButNotDuringAPause) {
    // Each case begins one attack on a fresh field and gives the health it must take per frame.
    // The strength is 1000 in all of them, so the tornado's 100 is a tenth of it and the
    // blizzard's 10 a hundredth.
    const struct {
        const char* name;
        void (*begin)(Range&);
        float each_frame;
    } cases[]{
        {"a tornado right on top of him",
         [](Range& game) {
             crab_tornado& tornado = *game.crab().Crab_Toarnado[0];
             tornado.object().set_position(game.soldier->position()).show();
             tornado.Crab_tornado(1000);
         },
         100},
        {"lightning and its three hops",
         [](Range& game) {
             game.lich().Rich_ele[0]->show();
             game.lich().Rich_ele[0]->Start_Beam(1000);
         },
         1417},
        {"lava",
         [](Range& game) {
             game.dragon().lava_pools[0]->appear_among({game.soldier});
             game.dragon().lava_pools[0]->start_Lava(1000);
         },
         10},
        {"a blizzard",
         [](Range& game) {
             game.stand_at(18, 12);
             game.dragon().Damage = 1000;
             game.dragon().wave_Blizzard(2);
         },
         10},
        {"the far zone of a breath",
         [](Range& game) {
             game.dragon().show();
             game.dragon().Damage = 1000;
             game.stand_at(12, game.dragon().Breath->Breath_pos[2]->position().z - 1);
             game.dragon().Breath_start();
         },
         3},
    };
    for (const auto& [name, begin, each_frame] : cases) {
        SCOPED_TRACE(name);
        Range game;
        begin(game);
        // Six frames let the attack get under way before the ten that are measured.
        game.step(6);
        EXPECT_NEAR(game.loss_in(10), 10 * each_frame, 0.5f);
        // Frames go on while game time stands still, so damage dealt by the frame without heed to
        // the time scale would show up here.
        game.scene().time.scale = 0;
        const float wall = game.wall().Health;
        EXPECT_EQ(game.loss_in(10), 0);
        EXPECT_EQ(game.wall().Health, wall);
    }
}

TEST(BossAttacks, ASecondBlizzardOnTheSameSideIsSeenAndEndsAfterFifteenSeconds) {
    Range game;
    game.stand_at(18, 12);
    game.dragon().Damage = 100;
    // wave_Blizzard counts from one and this array from zero, so index 1 belongs to wave 2.
    const auto& snow = game.dragon().Blizzards[1]->lava[0]->need<EffectView>();
    // The snow must still fall at 14 seconds and be gone at 18. The second pass proves that both
    // the effect and the damage start afresh.
    for (int time = 0; time < 2; ++time) {
        game.dragon().wave_Blizzard(2);
        game.run(14);
        EXPECT_TRUE(snow.playing());
        EXPECT_GT(game.loss_in(1), 0);
        game.run(4);
        EXPECT_FALSE(snow.playing());
        EXPECT_EQ(game.loss_in(1), 0);
    }
}

TEST(BossAttacks, WithNobodyOnTheFieldTheyTurnOnTheWallAndEnd) {
    Range game;
    game.soldier->hide();
    // Reads the loss and refills the wall in one go, so each attack is measured on its own.
    const auto wall_loss = [&] { return full - std::exchange(game.wall().Health, full); };

    crab_tornado& tornado = *game.crab().Crab_Toarnado[0];
    tornado.object().set_position({12, 3, 5}).show();
    tornado.Crab_tornado(100);
    EXPECT_TRUE(game.run_until([&] { return !tornado.shown(); }, 21));
    EXPECT_GT(wall_loss(), 0);

    game.lich().Damage = 100;
    game.lich().Wave_Rich(1);
    EXPECT_TRUE(game.run_until([&] { return !game.lich().Rich_BlackFire[1]->shown(); }, 5));
    EXPECT_NEAR(wall_loss(), 0.9f * 250, 0.9f * 50);  // the first castle keeps off a tenth

    // The fourth drop finds both explosions in use.
    Thank& drake = *game.dragon().drakes[0];
    drake.EXP_start(100);
    // Three drops of the four count: 100 less the castle's tenth is 90, so the wall loses 270 and
    // not 360.
    for (int drop = 0; drop < 4; ++drop) drake.EXPs();
    EXPECT_NEAR(wall_loss(), 3 * 90, 0.1f);
}

TEST(CrabLaser, PrefersAGolemToAHeroAndAHeroToASoldier) {
    RaidField game;
    Slime& part = *game.meet(boss_crab, 1).Fase2[0];
    game.step(2);
    EXPECT_TRUE(part.LCrab->target->need<CharAlly>().Giant);

    CharAlly& golem = *game.sole<Troops>().golems[0];
    golem.setDamage(1, 0);
    golem.object().detach();
    golem.object().set_position({12, 1.2f, 4}).show();
    // The laser already has a hero as its target, so it is reset and its part restarted to make it
    // choose again with the golem in place.
    part.init_Laser();
    part.object().restart();
    EXPECT_EQ(part.LCrab->target, &golem.object());
}

TEST(GolemFlames, PatrolAndBurnOnlySixEnemiesAtOnce) {
    RaidField game;
    game.meet(boss_lich, 2);
    game.wait(2);
    game.sole<Fortifications>().raise(tower_fire_golem, 4, 1000);
    const auto* flame = game.sole<Fortifications>().Fire_Golem->get_below<Move_fire>();
    const Vec3 start = flame->position();
    const auto crowd = game.enemies();
    // With six enemies or fewer, a count of six would not prove the limit.
    ASSERT_GT(crowd.size(), 6u);
    for (EnemyUnit* enemy : crowd) enemy->object().set_position(start);
    const auto burnt = [&] {
        return std::ranges::count_if(crowd, [](EnemyUnit* enemy) { return enemy->unit.HP < 1e4f - 20; });
    };
    for (EnemyUnit* enemy : crowd) enemy->unit.HP = 1e4f;
    game.step();
    EXPECT_EQ(burnt(), 6);
    game.wait(1);
    EXPECT_GT(flame->position().x, start.x + 1);
    EXPECT_EQ(flame->position().z, start.z);
}

TEST(SceneryBlast, BurstsItsRocksAfterSevenSecondsAndShakesTheCameraForTwo) {
    RaidField game;
    Object& rock = game.scene().add("rock");
    const auto& look = rock.add<ModelView>(models::boss_skull);
    auto& burst = rock.add<Boom_RockFly>();
    burst.paircle = rock.add<EffectView>(effects::boss_slam).on_demand();
    auto& blast = game.scene().add("blast").add<Booms>();
    blast.particle = burst.paircle.get();
    blast.Rock = {&burst};

    // The rock must be whole at 6.5 seconds and gone at 7.5. By 9.5 the shaking has to be over.
    game.run(6.5f);
    EXPECT_NE(look.model, nullptr);
    game.run(1);
    EXPECT_EQ(look.model, nullptr);
    EXPECT_FALSE(blast.shown());
    EXPECT_TRUE(game.sole<CameraShaker>().shakeshake);
    game.run(2);
    EXPECT_FALSE(game.sole<CameraShaker>().shakeshake);
}

}  // namespace
