/*
 * Plays touches, drags and text events into the canvas and compares what the widgets report, and
 * in what order. Callbacks append to the fixture's log, and heard() returns it and empties it, so
 * an expectation covers what happened since the previous heard(). Coordinates are chosen against
 * the boxes given to the widgets, so moving a box can change which widget a touch meets.
 */
#include "canvas_fixture.h"

using namespace theme;
using Pointer = CanvasTest;

TEST_F(Pointer, ATapGivesEnterPressReleaseClickEvenWhilePaused) {
    Button& button = noting_button(hud, box(0, 0, 200, 100));
    listen(button, Gesture::enter, "enter");
    // With game time stopped, gestures must still be delivered, or a paused game could not be
    // operated.
    scene.time.scale = 0;
    tap({50, 50});
    EXPECT_EQ(heard(), "enter press release click ");
}

TEST_F(Pointer, EveryPressIsReleasedButNotEveryPressClicks) {
    Button& button = noting_button(hud, box(0, 0, 200, 100));
    // The button ends at x = 200, so the finger lifts outside it: the press is still paired with a
    // release, but there is no click.
    drag({50, 50}, {500, 50});
    EXPECT_EQ(heard(), "press release ") << "lifted elsewhere";

    press({50, 50});
    button.hide();
    release({50, 50});
    EXPECT_EQ(heard(), "press release ") << "hidden while held";

    button.show();
    press({50, 50});
    // The second finger lands on a button that is already held and adds no press, release or click
    // of its own.
    press({60, 50}, 1);
    release({60, 50}, 1);
    release({50, 50});
    EXPECT_EQ(heard(), "press release click ") << "two fingers";

    button.enabled = false;
    tap({50, 50});
    EXPECT_EQ(heard(), "") << "disabled";
}

TEST_F(Pointer, AButtonBoundToNothingFailsAtLoadWithItsPath) {
    add_button(hud, "forgotten", "Go", Tone::green);
    try {
        scene.wire();
        // Reached only if wire() did not throw. The catch below compares just the start of the
        // message, so the rest of its wording is free to change.
        FAIL();
    } catch (const WiringError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("canvas/hud/forgotten"));
    }
}

TEST_F(Pointer, ARowMayDestroyItselfWhilePressed) {
    ScrollView& list = add_list(hud, "list", box(0, 0, 400, 400));
    // The callback destroys the button it is running for. The remainder of the tap must then cope
    // with a target that is gone, and the empty log shows that no release or click was noted.
    noting_button(list, tall(100)).on_press = [&] { list.clear(); };
    tap({200, 60});
    EXPECT_EQ(list.object().child_count(), 0);
    EXPECT_EQ(heard(), "");
}

TEST_F(Pointer, ModalWindowsStopTouchesAndTheLastShownIsOnTop) {
    noting_button(hud, box(0, 0, 200, 100));
    Dialog& first = add_notice(scene, "first", "One", note("first"));
    Dialog& second = add_notice(scene, "second", "Two", note("second"));
    EXPECT_FALSE(hud.canvas().covers({900, 50}));

    // "first" was built before "second" but is shown after it, so being on top follows the order
    // of showing and not of building.
    second.show();
    scene.step();
    first.show();
    tap({50, 50});
    EXPECT_TRUE(hud.canvas().covers({900, 50}));
    // Both taps go to the same spot. The first reaches the dialog on top and closes it, the second
    // reaches "second" beneath, and after that the hud's button can be touched again. The earlier
    // tap on the hud left nothing in the log because a modal window was open.
    tap(*second.buttons);
    tap(*second.buttons);
    tap({50, 50});
    EXPECT_EQ(heard(), "first second press release click ");
}

TEST_F(Pointer, AnImageCanRefuseTouches) {
    noting_button(hud, box(0, 0, 200, 100));
    Image& cover = add_panel(hud, "cover", skins::glass, box(0, 0, 200, 100));
    tap({50, 50});
    EXPECT_EQ(heard(), "");
    cover.takes_touches = false;
    tap({50, 50});
    EXPECT_EQ(heard(), "press release click ");
}

TEST_F(Pointer, AListTakesDragsAlongItAndItsRowsTakeTheRest) {
    ScrollView& list = add_sideways_list(hud, "list", box(0, 800, 1000, 200));
    for (int i = 0; i < 10; ++i) {
        Image& row = add_card(list, "row", wide(200));
        listen(row, Gesture::begin_drag, "begin");
        listen(row, Gesture::end_drag, "end");
    }
    Image& zone = add_card(hud, "zone", box(0, 500, 1900, 200));
    listen(zone, Gesture::enter, "enter");
    listen(zone, Gesture::exit, "exit");

    // The list scrolls sideways, so a drag straight up belongs to the row. When the finger lifts
    // over the zone, the row's end comes before the zone's exit, so the zone is still entered
    // while the drop is handled.
    drag({100, 900}, {100, 600});
    EXPECT_EQ(heard(), "begin enter end exit ") << "straight up";
    // This goes 1700 sideways and 300 up. Although it sets off along the list, it ends outside it,
    // over the zone, and the row gets its drag all the same.
    drag({100, 900}, {1800, 600});
    EXPECT_EQ(heard(), "begin enter end exit ") << "setting off along the list";

    press({500, 900});
    move({200, 900});
    // The offset is read after a layout. The finger stays inside the list and moves 300 to the
    // left, which scrolls by the full 300, and the row hears of no drag.
    hud.canvas().lay_out();
    EXPECT_EQ(list.offset(), 300);
    EXPECT_EQ(heard(), "");
}

TEST_F(Pointer, ScrollingFromAButtonReleasesItWithoutAClick) {
    ScrollView& list = add_list(hud, "list", box(0, 0, 400, 400));
    for (int i = 0; i < 10; ++i) noting_button(list, tall(100));
    // The rows move along with the finger, which can therefore lift over the button it pressed.
    // Scrolling alone has to rule out the click, or browsing a list would set off its buttons.
    drag({200, 300}, {200, 200});
    EXPECT_EQ(heard(), "press release ");
}

TEST_F(Pointer, ADropdownListsItsOptionsAboveAWindow) {
    Window& window = add_window(windows(scene), "window", {});
    Dropdown& days =
        add_dropdown(window.body(), "days", {"Sun", "Mon", "Tue"}, [&](int day) { log += char('0' + day); });
    window.show();
    tap(days);
    // The option is looked up in the whole scene and not under the window. Options count from 0,
    // so option_2 is "Tue" and the callback logs "2".
    tap(scene.find("option_2")->need<Widget>());
    EXPECT_EQ(heard(), "2");
    EXPECT_EQ(days.caption->text(), "Tue");

    tap(days);
    // Hiding the window while the list is open must close the list too. Otherwise it would go on
    // covering the screen and stopping touches.
    window.hide();
    EXPECT_FALSE(hud.canvas().covers({10, 10}));
}

/// The font has no shape for a mark that shows nothing, which the field would show as a hollow square: it shows none,
/// and a key that erases takes it with the letter before it.
TEST_F(Pointer, AFieldShowsNoMarkThatShowsNothing) {
    TextInput& field = add_text_field(hud, "field", "", 20, box(0, 0, 400, 90));
    tap(field);
    scene.input.text_events = {{TextEvent::insert, "A\u200bn\u202en\ufe0f"}, {TextEvent::compose, "\u2066성"}};
    scene.step();
    EXPECT_EQ(inspect(field).caption, "Ann성");
    EXPECT_EQ(field.text(), "A\u200bn\u202en\ufe0f") << "kept as typed, and dropped where the text is judged";
    // The first erase takes the syllable just inserted. The second takes U+FE0F together with the
    // n before it, and U+202E stays because it stands in front of that n.
    scene.input.text_events = {{TextEvent::insert, "벽"}, {TextEvent::erase}, {TextEvent::erase}};
    scene.step();
    EXPECT_EQ(field.text(), "A\u200bn\u202e");
}

TEST_F(Pointer, AFieldCountsCharactersAndKeepsASyllableThatWasStillBeingComposed) {
    TextInput& field = add_text_field(hud, "field", "", 4, box(0, 0, 400, 90));
    Button& send = add_button(
        hud, "send", "Send", Tone::green, [&] { log = field.text(); }, box(500, 0, 200, 90));
    tap(field);
    EXPECT_TRUE(scene.input.wants_text);
    // The line break is dropped and the limit of 4 counts characters, not bytes, which leaves
    // three syllables and a space; the erase then takes the space. The second compose replaces the
    // first, and text() does not include it yet.
    scene.input.text_events = {{TextEvent::insert, "성\n벽을 지켜"},
                               {TextEvent::erase},
                               {TextEvent::compose, "ㅎ"},
                               {TextEvent::compose, "한"}};
    scene.step();
    EXPECT_EQ(field.text(), "성벽을");
    tap(send);
    // Tapping the button ends the editing, and the composed syllable has to be committed before
    // the button's callback reads the field, or the last one typed would be lost.
    EXPECT_EQ(heard(), "성벽을한");
    EXPECT_FALSE(scene.input.wants_text);
}
