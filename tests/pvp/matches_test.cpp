/*
 * Plays arena matches from start to reward and checks who wins, what is paid, and that the scene
 * and its units come back as they were. The matches run on one scene with reused shots and units,
 * so most checks concern what one match could leave behind for the next or for an ordinary round.
 * Army 0 is the player's. Where an ending must be exact, begin_frozen() stops the units and
 * wipe_out() decides the match; elsewhere the armies fight it out.
 */
#include "arena_game.h"
#include "battle/allies/dragons/middle_dragon.h"
#include "battle/allies/dragons/select_dragon.h"
#include "platform/visuals/camera.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/model_view.h"
#include "ui/frame.h"

namespace {

// A run of save fields without braces, so that it can be joined by commas to the fields ArenaGame
// writes itself.
constexpr std::string_view veterans = R"("Shero_util_up": [3,3,3,1,3,3], "Sweapon_up": [3,3,3,1,3,3,1],
    "SMinimi_skill": [2,2,2,0,2,2], "SWeapon_Awake": [4,4,4,4,4,0])";

/// Whatever of the arena has its own flag on, and so would turn up in the next match.
int leftovers(const Object& parent) {
    // Goes by each child's own flag, so a shot left on beneath a hidden parent still counts. The
    // object passed in is not counted itself.
    int count = 0;
    for (const Object* child : parent.children())
        count += (child->shown() && (child->get<EffectView>() || child->get<ModelView>())) + leftovers(*child);
    return count;
}

TEST(ArenaMatch, EverySetUpEndsPaysOnceAndGivesTheSceneBack) {
    ArenaGame game(
        10,
        fmt::format(R"({}, "Stowerinfo": [0, 1, 2, 3], "Stower_damage_up": [9000, 9000, 9000, 9000, 9000])", veterans));
    GameManger& state = game.state();
    const Object& furniture = *game.scene().find("World")->find("Area");
    const Camera& camera = *game.sole<frame>().cam;
    // Rows are set-ups and columns are armies. 5 stands for heroes alone, 45 for minimi alone and
    // 50 for both; the third army appears from row 6 on.
    const int sizes[set_up_count][army_count]{{45, 45, 0}, {45, 45, 0}, {5, 5, 0},    {5, 5, 0},   {50, 50, 0},
                                              {50, 50, 0}, {5, 5, 5},   {45, 45, 45}, {50, 50, 50}};

    for (int num = 0; num < set_up_count; ++num) {
        SCOPED_TRACE(num);
        // A copy, since state goes on changing: the rewards below are differences over this one
        // match.
        const PlayerState before = state;
        game.open_panel();
        game.tap(num < two_hero3 ? "views/two_sided" : "views/three_sided");
        game.tap(fmt::format("fight_{}", num));
        for (int army = 0; army < army_count; ++army) EXPECT_EQ(game.match().armies[army].standing(), sizes[num][army]);
        EXPECT_FALSE(furniture.shown() || game.sees("start") || game.sees("arena_panel"));
        EXPECT_EQ(game.sees("gun_hero_cast"), sizes[num][0] != 45);

        game.until("start", 300);
        const bool won = game.sees("victory");
        EXPECT_NE(won, game.sees("defeat"));
        game.wait(4);
        EXPECT_FALSE(game.sees("victory") || game.sees("defeat"));
        // Two plays of a kind are allowed. Set-ups 0 to 5 share a count in pairs, so 1, 3 and 5
        // use up the second play, while 6, 7 and 8 have a count each and still have one left. This
        // adds up to the 2, 2, 2, 1, 1, 1 checked after the loop.
        const char* left = num < two_hero3 && num % 2 ? "0 left today\n" : "1 left today\n";
        EXPECT_TRUE(game.caption("body/message").starts_with(std::string(left) + (won ? "Victory!" : "Defeated...")))
            << game.caption("body/message");
        game.dismiss();

        EXPECT_EQ(state.gem - before.gem, won ? 10 : 6);
        EXPECT_EQ(state.Pvp_reward - before.Pvp_reward, won ? 5 : 2);
        EXPECT_EQ(state.item_material[material_coupon] - before.item_material[material_coupon], 1);
        EXPECT_TRUE(furniture.shown());
        EXPECT_FALSE(game.match().PVP_Area->shown());
        EXPECT_EQ(leftovers(*game.match().shots), 0);
        EXPECT_EQ(camera.position(), Vec3(29, 9, 7));
        EXPECT_EQ(camera.field_of_view, 65);
        EXPECT_EQ(game.scene().time.scale, 1);
    }
    EXPECT_EQ(state.PVP_num, (std::array{2, 2, 2, 1, 1, 1}));

    // An ordinary round must still start and finish after all these matches, taking the round from
    // 100 to 101.
    game.tap("start");
    ASSERT_TRUE(game.finish_round());
    EXPECT_EQ(state.round, 101);
}

TEST(ArenaMatch, TheFirstDecidedEndingStands) {
    ArenaGame game(10);
    game.begin_frozen(two_hero);
    // The opponents fall first, which settles a win. Losing the player's own army straight
    // afterwards must not overturn it, although the match is still running 2.9 seconds later. The
    // reward is the 5 of a win.
    game.wipe_out(1);
    game.wipe_out(0);
    game.pass(2.9f);
    EXPECT_TRUE(game.match().running());
    game.pass(5);
    EXPECT_EQ(game.state().Pvp_reward, 5);

    game.begin_frozen(two_hero3);
    // With three armies the match goes on after one opponent falls. Losing army 0 then ends it at
    // once, and the late deaths reported for the other opponent cannot turn that into a win: 5 + 2
    // = 7.
    game.wipe_out(1);
    EXPECT_TRUE(game.match().running());
    game.wipe_out(0);
    EXPECT_FALSE(game.match().running());
    for (int late = 0; late < 10; ++late) game.match().Death(second_opponent);
    game.pass(5);
    EXPECT_EQ(game.state().Pvp_reward, 7);
}

TEST(ArenaMatch, AFlownDragonGivesUpTheCameraAndComesBackFiring) {
    ArenaGame game(10, R"("SMock_num": [0, 0, 0, 4], "SMountien": [1, 1, 0, 0, 0])");
    auto& dragons = game.sole<Select_Dragon>();
    const Middle_dragon& dragon = *dragons.Dragons_[dragons.index];
    dragons.Auto_set();
    game.state().set_auto_start(true);
    game.begin_frozen(two_hero3);
    // Automatic start is on, so these five seconds also show that no round begins while a match is
    // being played. The dragon is hidden and the main camera is in use.
    game.wait(5);
    EXPECT_FALSE(dragon.shown());
    EXPECT_FALSE(game.state().round_running());
    EXPECT_TRUE(game.sole<frame>().active());
    EXPECT_EQ(game.sole<frame>().position(), Vec3(34, 8.2f, 12.6f));

    // Losing the player's army ends a three-sided match immediately, so ten steps are enough to
    // see exactly one dragon back with its Times running.
    game.wipe_out(0);
    game.step(10);
    EXPECT_EQ(std::ranges::count_if(dragons.Dragons_, &Component::shown), 1);
    EXPECT_GT(dragon.Times, 0.1f);
}

TEST(ArenaMatch, NothingCarriesOverIntoTheNextMatch) {
    ArenaGame game(1000, veterans);
    game.begin(two_hero_minimi3);
    // These references are read again after the second begin(), which relies on a new match
    // resetting the same units and not building others.
    Player_script& gunner = game.minimi(0, minimi_gun);
    Player_script& rider = game.minimi(0, minimi_spear);
    // Taken before any step has passed, so that the second begin() can be compared with an
    // untouched first one.
    const Vec3 post = gunner.position();
    const float damage = game.minimi(0, minimi_sword).unit.Damage;
    // Casts, a deadly throw, poison and slowing leave as many effects and altered figures as
    // possible in progress when the army is wiped out.
    for (Player_script* hero : game.match().armies[0].Heros) hero->cast_skill();
    gunner.fly_death({}, 1);
    gunner.poison_start(5, 3);
    rider.Slow(0.1f, 0, 5);
    game.pass(1);
    game.wipe_out(0);

    game.begin(two_hero_minimi3);
    EXPECT_EQ(leftovers(*game.match().shots), 0);
    // A rider's horse is a visible model of its own, so one is expected there and none on other
    // units.
    for (const Player_script* unit : game.units(0)) EXPECT_EQ(leftovers(unit->object()), unit->horse ? 1 : 0);
    EXPECT_EQ(gunner.position(), post);
    EXPECT_FALSE(gunner.fly || gunner.Gun_manbuff || gunner.Poison_damage || gunner.sel_target || rider.slow);
    EXPECT_EQ(rider.ori_SP, 3.9f);
    EXPECT_EQ(game.minimi(0, minimi_sword).unit.Damage, damage);
    EXPECT_FALSE(game.hero(0, minimi_sword).Skill_Cool);
}

}  // namespace
