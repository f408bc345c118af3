/*
 * Opens windows one over another and closes them again, checking at each stage that the screen is
 * dimmed once and that the player sees no more than one close button. Dimming is measured by
 * drawing a widget's tree onto an Easel that counts boxes instead of painting them. The top window
 * is taken to be the last of open_windows.
 */
#include "content/theme/theme.h"
#include "platform/widgets/easel.h"
#include "platform/widgets/inspect.h"
#include "support/played_game.h"

namespace {

using theme::open_windows;
using theme::Window;

/// Counts the layers of dimming drawn: translucent boxes over the whole screen.
class DimmingCounter : public Easel {
public:
    explicit DimmingCounter(Vec2 screen) : screen_(screen) {}

    int layers = 0;

    void draw(const RoundedBox& box) override {
        // The one pixel of slack absorbs rounding in the layout: at 1440 wide, a box of 1439.5
        // still covers the screen. Opaque and fully clear boxes are not dimming.
        const bool whole_screen = box.rect.size.x >= screen_.x - 1 && box.rect.size.y >= screen_.y - 1;
        if (whole_screen && box.top.a > 0 && box.top.a < 1) ++layers;
    }
    void draw(const Imprint&) override {}
    void draw(const Lettering&) override {}
    void clip(const Rect&) override {}

private:
    Vec2 screen_;
};

int dimming_drawn_by(Widget& widget) {
    Canvas& canvas = widget.canvas();
    // Drawing uses the laid-out rects, so the layout must come first.
    canvas.lay_out();
    const Vec2 screen = widget.scene().input.screen;
    DimmingCounter counter(screen);
    widget.draw_tree(Brush(counter, canvas.scale(), screen));
    return counter.layers;
}

bool drawn(const Widget& widget) {
    for (const Object* part = &widget.object(); part; part = part->parent())
        if (const auto* each = part->get<Widget>(); each && each->drawn_while && !each->drawn_while()) return false;
    return true;
}

/// The close buttons that a player sees.
std::vector<Button*> close_buttons_seen(Scene& scene) {
    std::vector<Button*> seen;
    for (Window* window : open_windows(scene))
        if (Button* close = window->close_button(); close && drawn(*close)) seen.push_back(close);
    return seen;
}

TEST(WindowStack, AWindowOverAnotherDimsOnceUnderItselfAndShowsOneWayToClose) {
    for (const Vec2& size : {Vec2{1440, 1080}, {2520, 1080}}) {
        PlayedGame game("", {.size = size});
        Canvas& canvas = game.sole<Canvas>();
        // An ASSERT in here leaves only this lambda, so the test goes on to the next window after
        // a failure.
        const auto expect_one_way_out = [&](const char* top_name, int closes) {
            game.step(30);
            const std::vector<Window*> open = open_windows(game.scene());
            ASSERT_FALSE(open.empty());
            Window& top = *open.back();
            EXPECT_EQ(top.object().name(), top_name) << size.x;
            EXPECT_EQ(dimming_drawn_by(canvas), 1) << top_name << " " << size.x;
            // One layer on the whole canvas and one from the top window alone means that the
            // windows beneath add none.
            EXPECT_EQ(dimming_drawn_by(top), 1) << top_name << " " << size.x;

            const std::vector<Button*> seen = close_buttons_seen(game.scene());
            ASSERT_EQ(seen.size(), closes) << top_name << " " << size.x;
            // A question shows no close button, so there is no front element to look at.
            if (closes == 0) return;
            EXPECT_EQ(seen.front(), top.close_button()) << top_name;
            // Being drawn is not enough: something lying over the button could still take the
            // touch.
            EXPECT_TRUE(touch_reaches(*seen.front(), inspect(*seen.front()).rect.centre())) << top_name;
        };

        game.play("tap options");
        expect_one_way_out("option_window", 1);
        game.play("tap open_account");
        expect_one_way_out("account", 1);
        game.play("tap services/cloud");
        expect_one_way_out("cloud_window", 1);
        // Each close in turn shows the one beneath.
        game.play("tap cloud_window/frame/close");
        expect_one_way_out("account", 1);
        game.play("tap account/frame/close");
        expect_one_way_out("option_window", 1);
        // A question has its own answers, and the window under it waits.
        game.play("tap ways/quit");
        expect_one_way_out("quit_question", 0);
        game.play("tap buttons/no");
        expect_one_way_out("option_window", 1);
    }
}

}  // namespace
