/*
 * Plays the tutorial as a newcomer would and checks the saved state it ends with and what the
 * guide leaves in sight on the way. A Pupil looks up the lesson for the state's Tutoindex, asks
 * the guide where that lesson aims, and taps or drags there until a goal step is reached. Tests
 * that look closer hang a callback on watch; GuideWatcher is one, and gathers faults as text in a
 * set owned by the test. The set is compared with an empty one, so a failure prints each distinct
 * fault once.
 */
#include <set>

#include "content/theme/theme.h"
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

    /// Called between the pupil's actions, and at each step while a wave runs or the pupil looks on.
    std::function<void()> watch = [] {};
    /// How long the pupil looks on after each action.
    float lingering = 0;

    // Takes one action for the current lesson, which is looked up afresh from the state on each
    // call. Past the last lesson it returns without acting.
    void follow_once() {
        step(2);
        dismiss();
        step(2);
        watch();
        const TutorialLesson* lesson = lesson_from(state().Tutoindex);
        if (!lesson) return;
        const auto [target, drop] = sole<TutorialGuide>().aim_of(*lesson);
        // A lesson with a drop place is a drag and nothing else: it skips the taps, the wait for a
        // round and the lingering below.
        if (drop) return drag(place_of(*target), place_of(*drop));
        if (target) tap(place_of(*target));
        if (lesson->has_next_button) tap("speech/next");
        // With nothing to point at, a window left open may be what holds the pupil up, so its
        // close button is tried.
        if (!target && can_tap("close")) tap("close");
        wait_for(
            [this] {
                // Looks before asking about the round, so even a lesson that starts no wave gets a
                // look here.
                watch();
                return !state().round_running();
            },
            120);
        // The condition is never true, so the wait lasts the whole of lingering, and watch is
        // called each time it is tested.
        wait_for([this] { return watch(), false; }, lingering);
    }

    /// False when the tutorial is stuck.
    bool follow_to(int goal) {
        // The limit of 60 actions turns a stuck tutorial into a false result instead of an endless
        // loop. If the goal is already reached, no action is taken.
        for (int actions = 0; actions < 60 && state().Tutoindex < goal; ++actions) follow_once();
        return state().Tutoindex >= goal;
    }

private:
    // Gives the widget's centre as fractions of the screen, the form in which taps and drags take
    // a place: a centre at 640,360 on a 1280x720 screen becomes "0.5,0.5".
    std::string place_of(Widget& widget) const {
        const Vec2 share = inspect(widget).rect.centre() / scene().input.screen;
        return fmt::format("{},{}", share.x, share.y);
    }
};

TEST(Tutorial, AnEnglishPlayerReadsEveryStepInEnglish) {
    Pupil pupil;
    std::set<std::string> korean;
    // The loop of follow_to is written out here because the texts must be gathered before every
    // action.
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
    // A copy, taken before the relaunch, to compare with the state that is loaded afterwards.
    PlayerState finished = pupil.state();
    EXPECT_EQ(finished.round, 3);
    EXPECT_TRUE(finished.has_tower(tower_stone));
    EXPECT_EQ(finished.farminfo[0], minimi_sword);
    EXPECT_EQ(finished.tower_damage_up[castle_index], 2);
    EXPECT_EQ(finished.hero_util_up[minimi_sword], 2);
    EXPECT_EQ(finished.Town_int, (std::array{6, 0, 0, 0, 0, 1}));

    pupil.relaunch();

    // The logout time may differ after a relaunch, so it is evened out first. The records are then
    // compared whole, and a change in any other saved field fails the test.
    finished.LogOutTime = pupil.state().LogOutTime;
    EXPECT_EQ(write_record(pupil.state()), write_record(finished));
    EXPECT_FALSE(pupil.sees("speech"));
    EXPECT_TRUE(pupil.can_tap("shop"));
}

// Plays twice, disturbing each step once: by relaunching on a 4:3 screen, then by random input on
// a 21:9 one. The next follow_to shows whether the pupil can still go on, and the one after the
// loop does so for the last lesson.
TEST(Tutorial, NeitherARelaunchNorStrayInputAtAnyStepLeavesItStuck) {
    for (const bool relaunches : {true, false}) {
        Pupil pupil({.size = relaunches ? Vec2{1024, 768} : Vec2{1680, 720}});
        for (const TutorialLesson* lesson = lesson_from(0); lesson; lesson = lesson_from(lesson->step + 1)) {
            ASSERT_TRUE(pupil.follow_to(lesson->step)) << pupil.state().Tutoindex << " " << relaunches;
            // Random input could otherwise tap skip, which ends the tutorial and would let the
            // test pass without playing it.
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

// A widget counts as drawn only if no drawn_while on it or on any ancestor says no. Objects
// without a widget, and widgets without a condition, do not stop the walk.
bool drawn(const Widget& widget) {
    for (const Object* part = &widget.object(); part; part = part->parent())
        if (const auto* each = part->get<Widget>(); each && each->drawn_while && !each->drawn_while()) return false;
    return true;
}

/// The drawn words of the shown texts in a branch, in canvas pixels.
void add_words(Widget& widget, std::vector<Rect>& words) {
    // Ends the whole branch, since children of an undrawn widget are not drawn either.
    if (!drawn(widget)) return;
    // The block's bounds are relative to the text's box, so they are moved by its corner to be
    // comparable with other rects.
    if (auto* text = dynamic_cast<Text*>(&widget); text && !text->text().empty())
        words.push_back(text->block().bounds.moved(text->box().corner));
    for (Widget* child : widget.shown_children()) add_words(*child, words);
}

/// What the speech must leave in sight, by path: the titles and close buttons of the open windows, the placement
/// cards in view, the battle's banners and the menu buttons.
std::vector<std::pair<std::string, Rect>> fixtures(Scene& scene) {
    std::vector<std::pair<std::string, Rect>> found;
    const auto add = [&found](const Widget& widget, Rect rect) { found.emplace_back(widget.object().path(), rect); };
    for (theme::Window* window : theme::open_windows(scene)) {
        add(*window->title().parent(), window->title().parent()->rect());
        if (Button* close = window->close_button(); close && drawn(*close)) add(*close, close->rect());
        if (window->object().name() != "place_list") continue;
        auto& cards = window->object().find("cards")->need<Widget>();
        // Only the part of a card inside the list counts: a card from 500 to 700 in a list that
        // ends at 600 is noted as 500 to 600, and one scrolled out entirely is left out.
        for (Widget* card : cards.shown_children())
            if (const Rect seen = card->rect().overlap(cards.rect()); !seen.empty()) add(*card, seen);
    }
    for (const char* name : {"victory", "defeat", "upgrade", "placement", "start"}) {
        const Object* found_object = theme::hud(scene).object().find(name);
        // A banner or button may be absent or inactive at this moment, and then there is nothing
        // to keep in sight.
        if (!found_object || !found_object->active()) continue;
        if (const auto& widget = found_object->need<Widget>(); drawn(widget)) add(widget, widget.rect());
    }
    return found;
}

/// Looks at the guide as a player would, and notes what it hides.
class GuideWatcher {
public:
    GuideWatcher(Pupil& pupil, std::set<std::string>& faults) : pupil_(pupil), faults_(faults) {}

    void operator()() {
        TutorialGuide& guide = pupil_.sole<TutorialGuide>();
        const TutorialLesson* lesson = lesson_from(pupil_.state().Tutoindex);
        if (!guide.object().active() || !lesson) return;
        // Rects are read below, so the layout is brought up to date first; otherwise they could
        // describe an earlier frame.
        pupil_.sole<Canvas>().lay_out();
        const std::string step = fmt::format("step {}: ", lesson->step);

        const Rect speech = guide.speech->rect();
        if (guide.words->block().clipped) faults_.insert(step + "the speech's words are cut off");
        for (const auto& [path, rect] : fixtures(pupil_.scene()))
            if (!speech.overlap(rect).empty()) faults_.insert(step + "the speech covers " + path);

        const Image& hand = *guide.hand;
        // The hand is judged only when it has the same rect and step as at the previous look, so
        // words it merely passes over are no fault. The memory is updated before the early return,
        // or no later look could find it at rest.
        const bool rests = hand.rect() == last_hand_ && lesson->step == last_step_;
        last_hand_ = hand.rect(), last_step_ = lesson->step;
        if (!hand.object().active() || !rests) return;
        // The hand as drawn, less the clear margin of its picture.
        const Rect drawn_hand = Rect::around(hand.rect().centre(), hand.rect().size * hand.zoom * 0.88f);
        const auto [target, drop] = guide.aim_of(*lesson);
        std::vector<Rect> words;
        for (Widget* aimed : {target, drop})
            if (aimed) add_words(*aimed, words);
        // Besides the words of the target and the drop place, those of the other controls on the
        // HUD must stay readable too.
        for (const Sighting& seen : inspect(pupil_.scene()))
            if (seen.kind == Sighting::control && seen.path.starts_with("canvas/hud/")) add_words(*seen.widget, words);
        for (const Rect& rect : words)
            if (!drawn_hand.overlap(rect).empty()) faults_.insert(step + "the hand hides words");
    }

private:
    Pupil& pupil_;
    // Belongs to the test and must outlive the watcher. Copies of the watcher share it, so faults
    // found by the copy kept in watch reach the test.
    std::set<std::string>& faults_;
    Rect last_hand_;
    int last_step_ = -1;
};

TEST(Tutorial, AtEveryStepTheGuideLeavesTitlesClosesCardsBannersAndTheWordsItPointsAtInSight) {
    for (const char* language : {"en", "ko"}) {
        for (const Vec2& size : {Vec2{1440, 1080}, {1280, 720}, {2520, 1080}}) {
            Pupil pupil({.language = language, .size = size});
            std::set<std::string> faults;
            pupil.watch = GuideWatcher(pupil, faults);
            // Gives the hand time to come to rest, without which its check would seldom run.
            pupil.lingering = 0.5f;
            ASSERT_TRUE(pupil.follow_to(step_finished)) << pupil.state().Tutoindex;
            EXPECT_EQ(faults, std::set<std::string>{}) << language << " " << size.x << "x" << size.y;
        }
    }
}

TEST(Tutorial, BlocksRoundsUntilItAsksForOneOrIsSkipped) {
    Pupil pupil;
    ASSERT_TRUE(pupil.follow_to(step_open_placement));
    pupil.tap("start");
    pupil.tap("auto_wave");
    // Leaves time for a wave to start by itself, should the tap on auto_wave have taken effect.
    pupil.wait(6);
    EXPECT_FALSE(pupil.state().round_running());

    pupil.tap("skip");
    pupil.tap("start");
    EXPECT_TRUE(pupil.state().round_running());
    EXPECT_FALSE(pupil.sees("speech"));
}

}  // namespace
