#include "content/theme/layout.h"
#include "core/save_record.h"
#include "platform/widgets/inspect.h"
#include "support/played_game.h"
#include "ui/tutorial_guide.h"
#include "ui/tutorial_steps.h"

namespace {

/// A new player who does only what the guide's hand shows.
class Pupil : public Player {
public:
    using Player::Player;

    void follow_once() {
        step(2);
        dismiss();
        step(2);
        const TutorialLesson* lesson = lesson_from(state().Tutoindex);
        if (!lesson) return;
        const auto [target, drop] = sole<TutorialGuide>().aim_of(*lesson);
        if (drop) return drag(place_of(*target), place_of(*drop));
        if (target) tap(place_of(*target));
        if (lesson->has_next_button) tap("speech/next");
        if (!target && can_tap("close")) tap("close");
        wait_for([this] { return !state().round_running(); }, 120);
    }

    /// False when the tutorial is stuck.
    bool follow_to(int goal) {
        for (int actions = 0; actions < 60 && state().Tutoindex < goal; ++actions) follow_once();
        return state().Tutoindex >= goal;
    }

private:
    std::string place_of(Widget& widget) const {
        const Vec2 share = inspect(widget).rect.centre() / scene().input.screen;
        return fmt::format("{},{}", share.x, share.y);
    }
};

TEST(Tutorial, AnEnglishPlayerReadsEveryStepInEnglish) {
    Pupil pupil;
    std::set<std::string> korean;
    for (int actions = 0; actions < 60 && pupil.state().Tutoindex < step_finished; ++actions) {
        for (const std::string& text : pupil.korean_texts()) korean.insert(text);
        pupil.follow_once();
    }
    EXPECT_EQ(pupil.state().Tutoindex, step_finished);
    EXPECT_EQ(korean, std::set<std::string>{});
}

TEST(Tutorial, ANewPlayerFinishesItByTapsAndFindsEverythingAgain) {
    Pupil pupil;
    ASSERT_TRUE(pupil.follow_to(step_finished)) << pupil.state().Tutoindex;
    PlayerState finished = pupil.state();
    EXPECT_EQ(finished.round, 3);
    EXPECT_TRUE(finished.has_tower(tower_stone));
    EXPECT_EQ(finished.farminfo[0], minimi_sword);
    EXPECT_EQ(finished.tower_damage_up[castle_index], 2);
    EXPECT_EQ(finished.hero_util_up[minimi_sword], 2);
    EXPECT_EQ(finished.Town_int, (std::array{6, 0, 0, 0, 0, 1}));

    pupil.relaunch();

    finished.LogOutTime = pupil.state().LogOutTime;
    EXPECT_EQ(write_record(pupil.state()), write_record(finished));
    EXPECT_FALSE(pupil.sees("speech"));
    EXPECT_TRUE(pupil.can_tap("shop"));
}

TEST(Tutorial, NeitherARelaunchNorStrayInputAtAnyStepLeavesItStuck) {
    for (const bool relaunches : {true, false}) {
        Pupil pupil({.size = relaunches ? Vec2{1024, 768} : Vec2{1680, 720}});
        for (const TutorialLesson* lesson = lesson_from(0); lesson; lesson = lesson_from(lesson->step + 1)) {
            ASSERT_TRUE(pupil.follow_to(lesson->step)) << pupil.state().Tutoindex << " " << relaunches;
            pupil.sole<TutorialGuide>().object().find("skip")->hide();
            relaunches ? pupil.relaunch() : pupil.monkey(25);
        }
        EXPECT_TRUE(pupil.follow_to(step_finished));
    }
}

TEST(Tutorial, TheSpeechAtTheFootCoversNoButtonOnAnyShapeOfScreen) {
    for (const Vec2& size : {Vec2{1024, 768}, {1280, 720}, {1680, 720}}) {
        Pupil pupil({.size = size});
        ASSERT_TRUE(pupil.follow_to(step_place_tower));
        const Rect speech = inspect(*pupil.sole<TutorialGuide>().speech).rect;
        for (const char* button : {"upgrade", "placement", "start"}) {
            Widget& widget = theme::hud(pupil.scene()).object().find(button)->need<Widget>();
            EXPECT_TRUE(inspect(widget).rect.overlap(speech).empty()) << size.x << " " << button;
        }
        EXPECT_EQ(pupil.clipped_texts(), std::vector<std::string>{}) << size.x;
    }
}

TEST(Tutorial, BlocksRoundsUntilItAsksForOneOrIsSkipped) {
    Pupil pupil;
    ASSERT_TRUE(pupil.follow_to(step_open_placement));
    pupil.tap("start");
    pupil.tap("auto_wave");
    pupil.wait(6);
    EXPECT_FALSE(pupil.state().round_running());

    pupil.tap("skip");
    pupil.tap("start");
    EXPECT_TRUE(pupil.state().round_running());
    EXPECT_FALSE(pupil.sees("speech"));
}

}  // namespace
