/*
 * Buys the nine developments through the kingdom's own buttons and checks what each leaves behind,
 * before and after a relaunch. `develop_everything` holds the shared course and takes the way of
 * ending a scene as a callback, so watching to the end and skipping must lead to the same result.
 * The last test bypasses the buttons and calls `Develp` with hand-set citizens, smiths and gold,
 * to pin down what stops a purchase and what it costs.
 */
#include "kingdom/expansion/development.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/sounds/sounds.h"
#include "core/game_manger.h"
#include "kingdom/expansion/workers.h"
#include "platform/sound/audio_source.h"
#include "support/played_game.h"
#include "ui/frame.h"
#include "ui/kingdom_stops.h"

namespace {

// Indexed by project: projects 0 to 4 lie at stops of the same number, while project 5 is at stop
// 12 and project 8 at stop 15.
constexpr int stop_of_project[]{0, 1, 2, 3, 4, 12, 13, 14, 15};
/// Exactly the price of all nine, and the people for both first projects.
constexpr const char* ready_town = R"("Sround": 40, "Sgold": 1403000, "Stown_int": [30, 0, 0, 2, 0, 0])";

// The search ends at an inactive object, so a worker beneath a hidden parent does not count,
// whatever its own state.
bool anyone_at_work(const Object& object) {
    return object.active() &&
           (object.get<DevelopmentWorker>() ||
            std::ranges::any_of(object.children(), [](Object* child) { return anyone_at_work(*child); }));
}

// Moves to the right alone, so projects have to be bought in rising order of their stops, as the
// loop in `develop_everything` does.
void buy_by_taps(PlayedGame& game, int project) {
    while (game.sole<KingdomStops>().stop() != stop_of_project[project]) game.tap("Right");
    game.tap(fmt::format("open_project_{}", project));
    game.tap("develop");
    game.step();
}

void expect_finished(PlayedGame& game, int project) {
    const frame::Area& area = game.sole<frame>().areas[project];
    EXPECT_TRUE(area.built->active());
    EXPECT_FALSE(area.wild->active());
}

/// `see_out` brings each project's scene to its end.
void develop_everything(const std::function<void(PlayedGame&, int project)>& see_out) {
    // The gold covers the nine prices exactly, so a single overcharge leaves a later project
    // unaffordable and its skip button missing.
    PlayedGame game(ready_town);
    game.tap("tools/kingdom");
    for (int project = 0; project < project_count; ++project) {
        SCOPED_TRACE(project);
        EXPECT_FALSE(game.sole<frame>().areas[project].built->active());
        buy_by_taps(game, project);
        // Asserted, because `see_out` has nothing to watch or skip unless the purchase has started
        // a scene.
        ASSERT_TRUE(game.sees("skip_development"));
        EXPECT_FALSE(game.sees("Right"));

        see_out(game, project);
        game.step(2);
        ASSERT_TRUE(game.can_tap("Right"));
        EXPECT_TRUE(game.can_tap("tools/kingdom"));
        EXPECT_FALSE(game.sees("skip_development"));
        EXPECT_FALSE(game.sees(fmt::format("open_project_{}", project)));
        EXPECT_FALSE(anyone_at_work(game.sole<MoutienDevel_Manage>().object()));
        expect_finished(game, project);
    }
    // From here on the areas can be built only because the purchases were saved.
    game.relaunch();
    game.step(2);
    for (int project = 0; project < project_count; ++project) expect_finished(game, project);
}

TEST(Development, EveryProjectCanBeWatchedToItsEnd) {
    develop_everything([](PlayedGame& game, int project) {
        game.scene().time.scale = 8;
        const AudioSource& effects = *game.sole<frame>().audioSource[effects_channel];
        bool crashed = false;
        EXPECT_TRUE(game.wait_for(
            [&] {
                // Looked at on each check, because a later sound takes the place of the last one
                // shot; `crashed` remembers that the wreck was heard.
                crashed |= effects.last_one_shot() == &sounds::clip(Sound_clip::wreck);
                // `developing` turning true marks the end of the scene here, not its start: right
                // afterwards the skip button must be gone.
                return game.sole<frame>().developing;
            },
            12));
        if (project == project_mountain_entrance) {
            EXPECT_TRUE(crashed) << "a felled tree is heard to hit the ground";
        }
    });
}

TEST(Development, EveryProjectCanBeSkipped) {
    develop_everything([](PlayedGame& game, int project) {
        // By then the bomber of the coast's entrance has handed over to a builder.
        game.scene().time.scale = 8;
        game.wait(project == project_coast_entrance ? 5.5f : 0.5f);
        game.tap("skip_development");
    });
}

TEST(Development, AProjectNeedsItsPrerequisiteAndItsPrice) {
    enum Outcome { started, unmet, too_poor };
    struct Case {
        int project, citizens, smiths;
        double gold;
        Outcome outcome;
    };
    // The rows share one game, so refusals of a project come before the row that starts it. The
    // first three each miss project 0's needs of 10 citizens, 1 smith and 8000 gold by one.
    // Project 7 reports the price at 299999 and the unmet need at 300000, so a lack of gold is
    // what shows when both fail.
    const Case cases[]{{0, 9, 1, 8000, unmet},      {0, 10, 0, 8000, unmet},      {0, 10, 1, 7999, too_poor},
                       {7, 30, 2, 300000, unmet},   {7, 30, 2, 299999, too_poor}, {5, 29, 2, 150000, unmet},
                       {5, 30, 2, 150000, started}, {6, 5, 0, 210000, started},   {0, 10, 1, 8000, started}};
    PlayedGame game(R"("Sround": 40)");
    auto& projects = game.sole<MoutienDevel_Manage>();
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        game.state().Town_int[town_citizens] = test.citizens;
        game.state().Town_int[town_smiths] = test.smiths;
        game.state().gold = test.gold;
        // A warning left over from the row before would otherwise pass for this row's.
        projects.Waring->hide();
        projects.Develp(test.project);
        EXPECT_EQ(game.state().developed(test.project), test.outcome == started);
        // A started project had exactly its price to spend, so nothing may remain; a refused one
        // must not touch the gold.
        EXPECT_EQ(game.state().gold, test.outcome == started ? 0 : test.gold);
        EXPECT_EQ(projects.Waring->shown(), test.outcome == unmet);
    }
}

}  // namespace
