/*
 * Plays the game through scripted taps and drags, and through calls on its one `frame`, to check
 * where the camera stands, what the back key and the kingdom's stops show, and what sounds and
 * moves during a round. Each test builds its own game from a save, acts on it, and steps or waits
 * where the effect needs time to pass. The position (29, 9, 7) recurs: the side view starts there
 * and returns there after a round.
 */
#include "ui/frame.h"

#include "kingdom/population/citizen_manager.h"
#include "platform/sound/audio_source.h"
#include "platform/visuals/camera.h"
#include "support/battlefield.h"
#include "ui/kingdom_stops.h"

namespace {

Vec3 camera_of(const Player& game) {
    return game.sole<frame>().position();
}

TEST(Frame, DragsMoveTheCameraWithinLimitsAndOnlyFromTheWorld) {
    PlayedGame game;
    // A drag that begins on the `speed` control must not reach the world, so the camera is still
    // where it started.
    game.drag("speed", "0.2,0.5");
    EXPECT_EQ(camera_of(game), (Vec3{29, 9, 7}));

    // Three long drags run into the limit: z goes from 7 to 27 and stays there, while x and y do
    // not change.
    for (int drag = 0; drag < 3; ++drag) game.drag("0.8,0.5", "0.2,0.5");
    EXPECT_NEAR(distance(camera_of(game), Vec3{29, 9, 27}), 0, 0.01f);

    game.tap("view");
    EXPECT_EQ(game.sole<frame>().camera_view, front_view);
    EXPECT_EQ(game.sole<Camera>().field_of_view, 70);
    // The same drag that moved the side view must do nothing once the flag is down.
    game.sole<frame>().Drag_flag = false;
    game.drag("0.8,0.5", "0.2,0.5");
    EXPECT_EQ(camera_of(game), layout::front_camera.position);
}

TEST(Frame, BothViewsShowTheFieldFromTheWallToTheGateOnEveryShapeOfScreen) {
    for (const Vec2& screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}}) {
        PlayedGame game("", {.size = screen});
        for (const int view : {side_view, front_view}) {
            game.sole<frame>().change_view(view);
            for (const Vec3& point :
                 {layout::on_field(4, 1), layout::on_field(20, 1), layout::on_field(4, 27), layout::on_field(17, 25)}) {
                // The point comes as shares of the screen, so one pair of margins serves 16:9, 4:3
                // and 20:9 alike: 2% at the sides, 10% above and below.
                const Vec2 share = *game.sole<Camera>().viewpoint().to_screen(point);
                EXPECT_TRUE(share.x > 0.02f && share.x < 0.98f && share.y > 0.1f && share.y < 0.9f)
                    << screen.x << "x" << screen.y << ", view " << view << " at " << point.x << ", " << point.z << ": "
                    << share.x << ", " << share.y;
            }
        }
    }
}

TEST(Frame, TheBackKeyOpensAndClosesTheOptionsOverAnyPanel) {
    PlayedGame game;
    game.tap("open_raids");
    // The first press closes the raids and lowers the drag flag; the second raises it again and
    // leaves `start` within reach.
    game.back();
    EXPECT_FALSE(game.sees("raids"));
    EXPECT_FALSE(game.sole<frame>().Drag_flag);
    game.back();
    EXPECT_TRUE(game.sole<frame>().Drag_flag);
    EXPECT_TRUE(game.can_tap("start"));
}

TEST(Frame, TheCameraFollowsAUnitUntilTheRoundEnds) {
    Battlefield game;
    Object& unit = game.scene().add("unit");
    game.start_round();
    game.sole<frame>().Char_zoom(unit);
    unit.set_position({5, 1, 15});
    game.step();
    // The camera keeps 12 above the unit and 10 before it in z: (5, 1, 15) gives (5, 13, 5).
    EXPECT_EQ(camera_of(game), (Vec3{5, 13, 5}));

    game.gate().RoundDefeat();
    game.step();
    EXPECT_EQ(camera_of(game), (Vec3{29, 9, 7}));
    EXPECT_EQ(game.sole<frame>().camera_view, side_view);
}

TEST(Frame, ArrowsAndDoubleTapsReachTheStops) {
    PlayedGame game;
    auto& stops = game.sole<KingdomStops>();
    game.tap("tools/kingdom");
    for (int taps = 0; taps < 8; ++taps) game.tap("Left");
    game.wait(1);
    EXPECT_NEAR(distance(camera_of(game), layout::stops()[16].camera.position), 0, 0.01f);

    stops.go_to(layout::home_stop);
    game.wait(1);
    // A scripted tap takes shares of the screen, so the pixels are divided by its size.
    const Vec2 smithy = *game.sole<Camera>().world_to_screen(layout::smithy.centre) / game.scene().input.screen;
    const std::string tap = fmt::format("tap {},{}\n", smithy.x, smithy.y);
    // Two taps with a wait between them are no double tap. The second still counts as a first one,
    // so the single tap played next completes a pair.
    game.play(tap + "wait 1\n" + tap);
    EXPECT_EQ(stops.stop(), layout::home_stop) << "too slow";
    game.play(tap);
    EXPECT_STREQ(layout::stops()[stops.stop()].english, "Smithy");
}

TEST(Frame, APanelIsOfferedOnlyWhereItsAreaIsDeveloped) {
    PlayedGame game(R"("SSea": [1, 1, 1, 0])");
    game.tap("tools/kingdom");
    game.sole<KingdomStops>().go_to(14);
    game.step();
    EXPECT_FALSE(game.sees("open_tower_lab"));

    game.sole<frame>().Forest_develing(project_departure);
    game.step();
    EXPECT_FALSE(game.sees("Left")) << "the scene has the screen";
    // With this set, the scene gives the screen back; the finished project brings its own panel
    // and not the temple's.
    game.sole<frame>().developing = true;
    game.step(2);
    EXPECT_TRUE(game.sees("open_tower_lab"));
    EXPECT_FALSE(game.sees("open_temple"));
}

TEST(Frame, TheSavedSwitchesMuteTheirChannelsAndRoundsChangeTheTune) {
    Battlefield game(R"("Sbgm": [true, false])");
    const auto& sources = game.sole<frame>().audioSource;
    EXPECT_FALSE(sources[music_channel]->mute);
    // The second switch of `Sbgm` governs two channels, effects and electric.
    EXPECT_TRUE(sources[effects_channel]->mute && sources[electric_channel]->mute);

    game.start_round();
    EXPECT_EQ(sources[music_channel]->clip, &sounds::clip(Sound_clip::battle_music));
    game.gate().RoundDefeat();
    EXPECT_EQ(sources[music_channel]->clip, &sounds::clip(Sound_clip::calm_music));
}

TEST(Frame, TheKingdomGoesOnLivingDuringARound) {
    Battlefield game;
    const Object& town = *game.sole<Citizen_Manager>().CityZens;
    const auto places = [&town] {
        std::vector<Vec3> places;
        for (int child = 0; child < town.child_count(); ++child) places.push_back(town.child(child).position());
        return places;
    };
    game.start_round();
    // Taken after the round has begun, so that what moved before it does not count. One citizen
    // who walks is enough to make the lists differ.
    const std::vector<Vec3> before = places();
    game.wait(3);
    EXPECT_TRUE(town.active());
    EXPECT_NE(places(), before) << "nobody walked while the wave came";
}

}  // namespace
