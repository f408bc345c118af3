/*
 * Builds small widget trees on the fixture's hud or scene, lays them out, and compares the
 * rectangles, line counts and clipping with fixed figures. Layouts is an alias of the shared
 * canvas fixture, and its tests read results mostly through inspect(), which reflects whatever was
 * changed on a widget before the call. Several tests go on altering one tree, so their later
 * figures depend on the earlier steps. The last test takes glyphs straight from the font and needs
 * no canvas.
 */
#include "canvas_fixture.h"

#include "platform/widgets/font.h"

using namespace theme;
using Layouts = CanvasTest;

TEST_F(Layouts, AnchorsHoldOnEveryShapeOfScreen) {
    // Margin and size scale together. At 960x540 the scale is 0.5, so the left edge is 960 - 10 -
    // 100 = 850 and the top is 540 - 20 - 50 = 470. The taller 960x720 keeps 0.5 and moves just
    // the top, to 650. The wider 2520x1080 has scale 1, with the left edge at 2520 - 20 - 200 =
    // 2300.
    Widget& corner = add_group(hud, "corner", at(Anchor::bottom_right, {20, 40}, {200, 100}));
    const std::pair<Vec2, Rect> cases[] = {
        {{960, 540}, {{850, 470}, {100, 50}}},
        {{960, 720}, {{850, 650}, {100, 50}}},
        {{2520, 1080}, {{2300, 940}, {200, 100}}},
    };
    for (const auto& [screen, expected] : cases) {
        scene.input.screen = screen;
        EXPECT_EQ(inspect(corner).rect, expected) << screen.x << "x" << screen.y;
    }
}

TEST_F(Layouts, ARowSharesItsRoomSkipsHiddenChildrenAndNeverOverflows) {
    Widget& row = add_row(hud, "row", box(0, 0, 1000, 100));
    row.flow.gap = 50;
    Widget& fixed = add_group(row, "fixed", wide(300));
    Widget& one = add_group(row, "one");
    Widget& two = add_group(row, "two", shares(2));
    // Two gaps and the fixed 300 leave 600 of the 1000, split 1 to 2 into 200 and 400, so "two"
    // starts at 300 + 50 + 200 + 50 = 600.
    EXPECT_EQ(inspect(two).rect, (Rect{{600, 0}, {400, 100}}));

    one.hide();
    // A hidden child gives up its gap as well as its share: 1000 - 300 - 50 = 650.
    EXPECT_EQ(inspect(two).rect, (Rect{{350, 0}, {650, 100}}));

    // With "one" still hidden, two widths of 950 and a gap want 1950 of 1000. Both shrink alike to
    // (1000 - 50) / 2 = 475, and the gap keeps its size.
    fixed.spot = two.spot = wide(950);
    EXPECT_EQ(inspect(two).rect, (Rect{{525, 0}, {475, 100}}));
}

TEST_F(Layouts, AListClampsAndCanStayAtItsEnd) {
    ScrollView& list = add_grid_list(hud, "list", 2, box(0, 0, 400, 250));
    list.padding = 0;
    list.flow.gap = 0;
    Widget& first = add_group(list, "first", tall(100));
    // A single row of 100 fits in 250, so the end is also the start and nothing may move.
    list.scroll_to_end();
    EXPECT_EQ(inspect(first).rect, (Rect{{0, 0}, {200, 100}}));

    for (int i = 0; i < 8; ++i) add_group(list, "cell", tall(100));
    // Nine cells in two columns make five rows, 500 high. The list was left at its end and follows
    // it as cells arrive: 250 - 500 = -250, which puts the first row wholly above the view.
    EXPECT_EQ(inspect(first).rect.corner.y, -250);
    EXPECT_TRUE(inspect(first).scrolled_out);

    scroll_view_around(first)->reveal(first);
    // A drag of 190 could not undo an offset of 250, so reaching 0 takes reveal() first. Pulling
    // further down then must not open a space above the first row.
    drag({100, 50}, {100, 240});
    EXPECT_EQ(inspect(first).rect.corner.y, 0);
}

TEST_F(Layouts, TextWrapsThenShrinksThenReportsThatItIsClipped) {
    const struct {
        const char* text;
        Vec2 box;
        int lines;
        bool shrunk, clipped;
    } cases[] = {
        {"Hold the wall", {400, 50}, 1, false, false},
        {"Hold the wall", {180, 100}, 2, false, false},
        {"성벽을 지켜라", {150, 100}, 2, false, false},
        {"Hold the wall", {180, 40}, 1, true, false},
        {"1,000,000,000", {180, 100}, 1, true, false},
        {"Hold the wall until the sun comes up", {120, 30}, 1, true, true},
    };
    // Wrapping comes before shrinking. In {180, 100} the words take two lines at full size, but
    // {180, 40} has height for one line, so they shrink. The long number has nowhere to break and
    // shrinks although a second line would fit. The last text is clipped even after shrinking.
    for (const auto& [words, size, lines, shrunk, clipped] : cases) {
        SCOPED_TRACE(testing::Message() << words << " in " << size.x << "x" << size.y);
        Text& text = add_label(hud, "text", words, styles::body, box(0, 0, size.x, size.y));
        EXPECT_EQ(inspect(text).clipped, clipped);
        EXPECT_EQ(text.block().size < styles::body.size, shrunk);
        // Truncation turns the height into a line count, as long as the spacing beyond the font
        // size adds up to less than one further line.
        EXPECT_EQ(int(text.block().bounds.size.y / text.block().size), lines);
        EXPECT_LE(text.block().end.x, size.x + 1);
    }
}

TEST_F(Layouts, ADialogGrowsWithItsMessage) {
    Dialog& notice = add_notice(scene, "notice");
    std::string message;
    for (int i = 0; i < 20; ++i) message += "The wall must be mended. ";
    notice.open(message);
    for (const Sighting& sighting : inspect(scene)) EXPECT_FALSE(sighting.clipped) << sighting.path;
    // The message must keep its full size, so its 500 characters find room by making the dialog
    // taller and not by shrinking. The next check keeps them clear of the buttons below.
    EXPECT_EQ(notice.message->block().size, notice.message->style.size);
    EXPECT_LE(notice.message->rect().end().y, notice.buttons->rect().corner.y);
}

TEST_F(Layouts, TheHudGivesWayToAWindowThatLiesOverItAndTakesNoTouchMeanwhile) {
    // The tools cover x 1400 to 1900 and y 20 to 132. Whether a window reaches into that strip
    // decides the outcome, not whether it is modal: "side" and "aside" are both not modal, yet one
    // hides the tools and the other leaves them.
    Widget& tools = add_row(hud, "tools", box(1400, 20, 500, 112));
    tools.takes_touches = true;
    give_way_to_windows(tools);
    Window& big = add_window(windows(scene), "big", {.title = "Big", .spot = sized(1860, 960)});
    Window& small = add_window(windows(scene), "small", {.title = "Small", .spot = sized(1100, 400)});
    Window& side = add_window(windows(scene), "side",
                              {.title = "Side", .spot = at(Anchor::right, {}, {1110, 1056}), .modal = false});
    Window& aside = add_window(windows(scene), "aside",
                               {.title = "Aside", .spot = at(Anchor::bottom_left, {}, {600, 600}), .modal = false});
    // Lays out first so that the answer takes in the window just shown or hidden. It also checks
    // that the tools can be hit exactly while they are drawn, so an undrawn row swallows no touch.
    const auto drawn = [&] {
        hud.canvas().lay_out();
        EXPECT_EQ(tools.hit(tools.rect().centre()) == &tools, tools.drawn_while());
        return tools.drawn_while();
    };
    EXPECT_TRUE(drawn());
    for (Window* window : {&big, &small, &side, &aside}) {
        window->show();
        EXPECT_EQ(drawn(), window == &small || window == &aside) << window->object().name();
        window->hide();
    }
    EXPECT_TRUE(drawn());
}

/// What the font lacks shows as a hollow square, so that a player sees that something is there, but a blank that it
/// lacks shows as what it is: nothing.
TEST(Font, ShowsABlankThatItLacksAsASpaceAndAnythingElseAsASquare) {
    Font& font = Font::get();
    const auto inked = [&font](char32_t character) {
        const GlyphBitmap glyph = font.rasterise(character, 32, 0, 0);
        return std::ranges::any_of(glyph.coverage, [](std::uint8_t covered) { return covered > 0; });
    };
    // The checks on the blank mean something only while the font lacks it, so a font that gains
    // this character stops the test here.
    ASSERT_FALSE(font.draws(U'\u2800'));
    EXPECT_FALSE(inked(U'\u2800'));
    EXPECT_EQ(font.advance(U'\u2800'), font.advance(U' '));
    EXPECT_FALSE(font.draws(U'\U0001f600'));
    EXPECT_TRUE(inked(U'\U0001f600'));
    EXPECT_TRUE(font.draws(U'성'));
}
