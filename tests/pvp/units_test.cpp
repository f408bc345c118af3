/*
 * Plays single attacks, skills, throws and deaths of arena units against an opposing army that
 * stands still on one spot, then compares what each foe lost. Sparring prepares that field,
 * attacker() puts one unit beside the pile, and wounds() reads the result, mostly after game time
 * has been passed. The cases of a table share one game, so each begins by restoring the health or
 * the unit that the case before it changed. The last test plays an unfrozen match instead, to see
 * who casts unprompted.
 */
#include "arena_game.h"
#include "platform/widgets/image.h"
#include "pvp/arena_shots.h"
#include "pvp/arena_skills.h"

namespace {

constexpr Vec3 middle{12, 1.18f, 14};
constexpr float full_health = 10000;

/// Two armies that stand still. The opponent's is all on one spot, with the same health.
struct Sparring : ArenaGame {
    // The units are touched only after begin_frozen() has fielded them. Side 1 is moved and given
    // equal health; side 0 stays where it is until attacker() moves one of it.
    explicit Sparring(std::string_view fields = "") : ArenaGame(100, fields) {
        begin_frozen(two_hero_minimi);
        for (Player_script* foe : units(1)) {
            foe->object().set_position(middle);
            foe->unit.HP = full_health;
        }
    }

    /// What each wounded foe has lost, in the order in which they entered.
    std::vector<float> wounds() const {
        // Rounding to a tenth lets the tests compare floats exactly: health of 9912.5 gives 10 *
        // 87.5 = 875, and so 87.5. Foes at full health are left out, so the length of the list is
        // the number of foes hurt.
        std::vector<float> lost;
        for (const Player_script* foe : units(1))
            if (foe->unit.HP < full_health) lost.push_back(std::round(10 * (full_health - foe->unit.HP)) / 10);
        return lost;
    }

    Player_script& attacker(Player_script& unit) const {
        // One step along x from the pile. With Damage at 100 the expected wounds read as
        // percentages of it: 35 is 35% of the blow.
        unit.object().set_position(middle + axis_x);
        unit.unit.Damage = 100;
        unit.sel_target = &hero(1, minimi_sword);
        return unit;
    }
};

using Wounds = std::vector<float>;

TEST(ArenaUnit, AttacksHurtWhomTheyShould) {
    const struct {
        const char* name;
        bool hero;
        int kind;
        bool skill;
        int gun_buff;
        Wounds wounds;  ///< the target entered first
    } cases[]{{"melee", true, minimi_sword, true, 0, {5}},
              {"falling sword", false, minimi_sword, true, 0, {5, 50}},
              {"quake", false, minimi_shield, true, 0, {35, 30, 30, 30}},
              {"sweep", false, minimi_spear, true, 0, {5}},
              {"bolt and meteor", false, minimi_magic, true, 0, {150}},
              {"hero's bolt", true, minimi_magic, false, 0, {70, 70}},
              {"bullet", false, minimi_gun, false, 1, {110}},
              {"lightning bullet", false, minimi_gun, true, 0, {172}},
              {"no lightning bullet", false, minimi_gun, true, 2, {125}},
              {"charged bullet", false, minimi_gun, false, 3, {252}},
              {"hero's charged bullet", true, minimi_gun, false, 2, {100, 87.5f, 87.5f}}};
    Sparring game;
    for (const auto& attack : cases) {
        // Written for every case, since the game is shared: a level of 5 left by one case would
        // otherwise reach the next, which expects 0.
        game.state().minimi_skill.fill(attack.skill ? 5 : 0);
        for (Player_script* foe : game.units(1)) foe->unit.HP = full_health;
        Player_script& unit = game.attacker(attack.hero ? game.hero(0, attack.kind) : game.minimi(0, attack.kind));
        unit.Gun_manbuff = attack.gun_buff;
        attack.kind == minimi_gun     ? unit.Fire_gun()
        : attack.kind == minimi_magic ? unit.set_Magic()
                                      : unit.set_Attack();
        // The wounds are read only after this time, as a hit need not land within the call that
        // starts the attack.
        game.pass(2.2f);
        EXPECT_EQ(game.wounds(), attack.wounds) << attack.name;
    }
}

TEST(ArenaUnit, FallsAtTheHitAfterItsHealthRanOutAndLeavesNoLightning) {
    Sparring game;
    Player_script& victim = game.hero(1, minimi_sword);
    // This takes all of its health, yet the unit stays active. It falls only at the next hit,
    // which is the gunner's bullet below.
    victim.Damage_unit(full_health);
    EXPECT_TRUE(victim.active());

    Player_script& gunner = game.attacker(game.minimi(0, minimi_gun));
    gunner.Gun_manbuff = 3;
    gunner.Fire_gun();
    game.pass(0.5f);
    // The reference is kept because the same component is looked at twice: shown half a second
    // after the shot, hidden a second later.
    const Component& lightning = *gunner.Hero_Shooter[0]->need<vs_bollet>().Lightning_off;
    EXPECT_FALSE(victim.active());
    EXPECT_EQ(game.match().pvp_1num, 49);
    EXPECT_TRUE(lightning.shown());
    game.pass(1);
    EXPECT_FALSE(lightning.shown());
}

TEST(ArenaUnit, IsThrownWithinTheArenaAndUnhurt) {
    // A push of one step carries a unit three steps: z goes from 10 to 13. The last two cases
    // would reach x 23 and z -1, but stop at the arena's edges, 20.5 and 1.3. Without a push the
    // unit lands where it stood.
    const struct {
        Vec3 from, push, landing;
    } cases[]{{{10, 1.18f, 10}, axis_z, {10, 1.18f, 13}},
              {{10, 1.18f, 10}, {}, {10, 1.18f, 10}},
              {{20, 1.18f, 10}, axis_x, {20.5f, 1.18f, 10}},
              {{10, 1.18f, 2}, -axis_z, {10, 1.18f, 1.3f}}};
    Sparring game;
    Player_script& unit = game.minimi(0, minimi_sword);
    for (const auto& [from, push, landing] : cases) {
        // Sets the same unit up again with 50 health, so that the 50 checked after landing shows
        // the throw took none.
        unit.init_unit(50, 1, 0, duel_player, {}, game.match());
        unit.object().set_position(from);
        // The first argument is the point the throw comes from, so `from - push` sends the unit
        // along `push`.
        unit.fly_death(from - push, 99);
        game.pass(0.9f);
        EXPECT_GT(unit.position().y, 2);
        ASSERT_TRUE(game.wait_for([&] { return !unit.fly; }, 1));
        EXPECT_LT(distance(unit.position(), landing), 0.001f);
        EXPECT_EQ(unit.unit.HP, 50);
    }
    // A hero is not thrown at all.
    game.hero(0, minimi_sword).fly_death({}, 1);
    EXPECT_FALSE(game.hero(0, minimi_sword).fly);
}

TEST(ArenaSkills, BuffsLastFifteenSecondsAndSkillsCoolForThirty) {
    Sparring game(R"("Shero_util_up": [3,1,1,1,2,3])");
    Player_script& sword = game.hero(0, minimi_sword);
    Player_script& swordsman = game.minimi(0, minimi_sword);
    // Noted before the casts, because the buffs change `unit.Damage` itself. The same values must
    // be back exactly once the buffs have ended.
    const float hero_damage = sword.unit.Damage, damage = swordsman.unit.Damage;
    game.step();
    // The sword is tapped twice, yet its damage below is raised by 3.9 once, not by that factor
    // twice over.
    for (const char* hero : {"sword", "sword", "spear", "gun"}) game.tap(std::string(hero) + "_hero_cast");

    game.pass(14);
    EXPECT_FLOAT_EQ(sword.unit.Damage, 3.9f * hero_damage);
    EXPECT_FLOAT_EQ(swordsman.unit.Damage, 3 * damage);
    EXPECT_FLOAT_EQ(game.hero(0, minimi_spear).ori_SP, 3.9f * 1.4f);
    EXPECT_FLOAT_EQ(game.minimi(0, minimi_spear).ori_SP, 3.9f * 1.3f);
    EXPECT_EQ(game.minimi(0, minimi_gun, 8).Gun_manbuff, 3);
    EXPECT_EQ(game.wounds().size(), 11);

    // Now 16 seconds after the casts: the buffs of 15 seconds are over, while the cooling of 30 is
    // about half done, hence the fill of 16 / 30. The tolerance of 0.03 is 0.9 seconds. The next
    // 14.2 seconds bring the total to 30.2, just past the cooling.
    game.pass(2);
    EXPECT_EQ(sword.unit.Damage, hero_damage);
    EXPECT_EQ(swordsman.unit.Damage, damage);
    EXPECT_FALSE(swordsman.Mini_skill->shown());
    EXPECT_TRUE(swordsman.Hero_Magic[0]->shown());
    EXPECT_EQ(game.minimi(0, minimi_spear).ori_SP, 3.9f);
    EXPECT_EQ(game.minimi(0, minimi_gun, 8).Gun_manbuff, 0);
    EXPECT_NEAR(sword.Skill_image->fill(), 16.f / 30, 0.03f);
    game.pass(14.2f);
    EXPECT_FALSE(sword.Skill_Cool);
}

TEST(ArenaSkills, TheBlastSlowsEveryoneAndTheShowerHitsAFew) {
    constexpr std::string_view second_grade = R"("Shero_util_up": [2,2,2,1,2,2])";
    Sparring blast(second_grade);
    blast.attacker(blast.hero(0, minimi_shield)).Shelid();
    // No time passes before this check, so the blast has to hurt all 50 foes within the call. The
    // parentheses matter: braces would make a list of the two numbers 50 and 500.
    EXPECT_EQ(blast.wounds(), Wounds(50, 500));
    // The two waits lie on either side of 5 seconds: slowed at 4.9, back to a speed of 3 at 5.1.
    blast.pass(4.9f);
    EXPECT_LE(blast.minimi(1, minimi_gun).unit.move_Speed, 0.5f);
    blast.pass(0.2f);
    EXPECT_EQ(blast.minimi(1, minimi_gun).unit.move_Speed, 3);

    Sparring shower(second_grade);
    shower.attacker(shower.hero(0, minimi_magic)).Mateo();
    shower.pass(5);
    EXPECT_EQ(shower.wounds(), Wounds(2, 6 * 35));
}

TEST(ArenaSkills, EachTroopBurstsByTheAwakeningOfItsOwnWeapon) {
    const struct {
        int kind, weapon;
        Wounds wounds;
        bool throws;
    } cases[]{{minimi_sword, 0, Wounds(6, 400)},
              {minimi_shield, 1, Wounds(6, 350)},
              {minimi_magic, 2, Wounds(6, 500)},
              {minimi_spear, 3, {}, true},
              {minimi_gun, 4, Wounds(6, 500)}};
    Sparring game;
    for (const auto& [kind, weapon, wounds, throws] : cases) {
        for (Player_script* foe : game.units(1)) foe->unit.HP = full_health;
        ByMinimi<int> awakenings{};
        // Only the troop's own weapon is awakened and the other entries stay 0, so the burst can
        // be laid to this one.
        awakenings[weapon] = 10;
        Player_script& unit = game.minimi(0, kind);
        unit.init_unit(50, 100, 0, duel_player, awakenings, game.match());
        unit.unit.Damage_Range = unit.ori_SP = 0;
        ASSERT_TRUE(game.wait_for([&] { return unit.Weapon_Awake->child(0).shown(); }, 11 / 1.2f)) << kind;
        EXPECT_EQ(game.wounds(), wounds) << kind;
        // The spear's burst throws six foes and hurts none, which is why its expected wounds are
        // empty.
        if (throws) {
            EXPECT_EQ(std::ranges::count_if(game.units(1), &Player_script::fly), 6);
        }
        // Hidden before the next troop's turn, whose wounds are read from the same foes.
        unit.hide();
    }
}

TEST(ArenaSkills, OnlyTheOpponentsHeroesCastByThemselves) {
    ArenaGame game(100000);
    game.begin(two_hero);
    // Nobody taps during these 17 seconds, so a skill that is cooling was cast by the unit itself.
    game.pass(17);
    EXPECT_TRUE(std::ranges::none_of(game.units(0), &Player_script::Skill_Cool));
    EXPECT_TRUE(std::ranges::any_of(game.units(1), &Player_script::Skill_Cool));
}

}  // namespace
