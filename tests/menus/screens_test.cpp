/*
 * Plays the screen tour in a late game and examines every stop for clipped texts, for HUD parts
 * cut by a window's edge, and for Latin words on a Korean screen. The stops are played in order
 * within one game, so each begins where the last one ended. The checkers return collections that
 * must be empty, so a failure prints the offending paths or words together with the steps that led
 * there.
 */
#include <regex>
#include <set>
#include <sstream>

#include "content/theme/theme.h"
#include "platform/widgets/inspect.h"
#include "support/played_game.h"
#include "support/screen_tour.h"

namespace {

using screen_tour::late_game;
using screen_tour::tour;

TEST(Screens, EveryTextFitsInBothLanguagesOnEveryShape) {
    for (const char* language : {"en", "ko"}) {
        // A new game for each language and shape, six in all, so no layout carries over from one
        // to the next.
        for (const Vec2& size : {Vec2{1024, 768}, {1280, 720}, {1680, 720}}) {
            PlayedGame game(late_game, {.language = language, .size = size});
            for (const char* steps : tour) {
                game.play(steps);
                EXPECT_EQ(game.clipped_texts(), std::vector<std::string>{})
                    << language << ", " << size.x << ": " << steps;
            }
        }
    }
}

// Climbs through the parents, because a drawn_while on any of them hides everything below it. A
// widget without one counts as drawn.
bool drawn(const Widget& widget) {
    for (const Object* part = &widget.object(); part; part = part->parent())
        if (const auto* each = part->get<Widget>(); each && each->drawn_while && !each->drawn_while()) return false;
    return true;
}

/// The texts and controls of the HUD that are drawn but lie half under the frame of a window.
std::vector<std::string> half_covered(PlayedGame& game) {
    // Gathers the frames of the windows and popups now shown, since either kind can cover the HUD.
    std::vector<Rect> frames;
    for (Widget* layer : {&theme::windows(game.scene()), &theme::popups(game.scene())})
        for (const Widget* child : layer->shown_children())
            if (const auto* window = child->object().get<theme::Window>())
                frames.push_back(inspect(window->frame()).rect);
    std::vector<std::string> paths;
    for (const Sighting& seen : inspect(game.scene())) {
        if (!seen.path.starts_with("canvas/hud/") || !drawn(*seen.widget)) continue;
        // No overlap is fine, and so is lying wholly under the frame, where the overlap equals the
        // part's own rectangle. If a part spans 0 to 100 and the frame begins at 60, the overlap
        // is 60 to 100 and the part is reported.
        for (const Rect& frame : frames)
            if (const Rect under = seen.rect.overlap(frame); !under.empty() && under != seen.rect)
                paths.push_back(seen.path);
    }
    return paths;
}

TEST(Screens, NoPartOfTheHudPeeksHalfCoveredFromUnderAWindow) {
    for (const Vec2& size : {Vec2{1024, 768}, {1280, 720}, {1680, 720}}) {
        PlayedGame game(late_game, {.size = size});
        for (const char* steps : tour) {
            game.play(steps);
            EXPECT_EQ(half_covered(game), std::vector<std::string>{}) << size.x << ": " << steps;
        }
    }
}

/// The words of the visible texts that are written in Latin letters, less the few that the game writes so in Korean.
std::set<std::string> latin_words(const std::string& screen) {
    // Needs three letters in a row, so short forms such as the M in 5.05M pass.
    static const std::regex word("[A-Za-z]{3,}");
    static const std::set<std::string> kept{"WAVE", "MAX"};
    std::set<std::string> words;
    std::istringstream lines(screen);
    for (std::string line; std::getline(lines, line);) {
        // Takes the text from the first quote to the last, which keeps quotes inside a caption.
        // Lines with one quote or none give equal positions and are skipped.
        const std::size_t open = line.find('"'), close = line.rfind('"');
        if (open == close) continue;
        const std::string caption = line.substr(open + 1, close - open - 1);
        if (caption.find('@') != std::string::npos) continue;  // an address
        for (auto found = std::sregex_iterator(caption.begin(), caption.end(), word); found != std::sregex_iterator();
             ++found)
            if (!kept.contains(found->str())) words.insert(found->str());
    }
    return words;
}

TEST(Screens, KoreanLeavesNoEnglishBehind) {
    PlayedGame game(late_game, {.language = "ko"});
    for (const char* steps : tour) {
        game.play(steps);
        EXPECT_EQ(latin_words(game.describe_screen()), std::set<std::string>{}) << steps;
    }
    // The arena is visited separately after the tour, with half a second to come up before it is
    // read.
    game.play("dismiss\ntap close\ntap tools/kingdom\ntap menus/arena");
    game.wait(0.5f);
    EXPECT_EQ(latin_words(game.describe_screen()), std::set<std::string>{}) << "the arena";
}

}  // namespace
