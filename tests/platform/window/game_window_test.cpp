/*
 * Pushes hand-made SDL events through a real GameWindow on SDL's offscreen driver and checks the
 * Input that poll() fills, then reads back one rendered pixel. A call of send() stands for one
 * step: it ends the previous step, queues its events and polls once. What must last across steps
 * is therefore tested with several sends.
 */
#include "platform/window/game_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/visuals/camera.h"

namespace {

class GameWindowTest : public testing::Test {
protected:
    // Polls once before the test's own events, so that whatever opening the window queued is
    // already dealt with.
    GameWindowTest() { window.poll(input); }

    void send(std::initializer_list<SDL_Event> events) {
        input.end_step();
        for (SDL_Event event : events) SDL_PushEvent(&event);
        window.poll(input);
    }

    static SDL_Event key(SDL_Keycode code) { return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}}; }
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x) {
        return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5f}};
    }

    // Members are initialised in the order of declaration, so this must stay above window: SDL
    // reads the driver hint when video starts. In the same way scene must come before input, which
    // refers into it.
    bool needs_no_display = SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    GameWindow window{{800, 400}, false};
    Scene scene;
    Input& input = scene.input;
};

TEST_F(GameWindowTest, TheMouseAndEachTouchAreFingersOfTheirOwn) {
    send({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}},
          {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
          finger(SDL_FINGERDOWN, 0, 0.25f),
          finger(SDL_FINGERDOWN, 1LL << 40, 0.5f)});
    send({finger(SDL_FINGERUP, 0, 0.25f), finger(SDL_FINGERMOTION, 1LL << 40, 0.75f)});

    ASSERT_EQ(input.touches.size(), 3u);
    EXPECT_EQ(input.touches[0].position, (Vec2{10, 20}));
    EXPECT_FALSE(input.touches[0].ended);
    EXPECT_TRUE(input.touches[1].ended);
    // SDL gives touch positions as fractions of the window: 0.75 of 800 is 600 and 0.5 of 400 is
    // 200.
    EXPECT_EQ(input.touches[2].position, (Vec2{600, 200}));

    // A window without focus may never hear of the fingers being lifted, so losing it ends the
    // touches that are still down.
    send({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}});
    EXPECT_TRUE(std::ranges::all_of(input.touches, &Touch::ended));
}

TEST_F(GameWindowTest, TheWheelIsAPinchByItsNotches) {
    send({{.wheel = {.type = SDL_MOUSEWHEEL, .y = 2, .preciseY = 2}}});
    EXPECT_EQ(input.pinch, 2);
    send({});
    EXPECT_EQ(input.pinch, 0) << "a notch counts in one step only";
}

TEST_F(GameWindowTest, KeysBelongToTheInputMethodWhileItComposes) {
    input.wants_text = true;
    // An empty step lets the window see wants_text before any text event arrives.
    send({});
    // Backspace and escape come between the composing and the committed text, so neither may reach
    // the game. The commit ends the composing, so the return after it counts as a submit.
    send({{.edit = {SDL_TEXTEDITING, 0, 0, "하"}},
          key(SDLK_BACKSPACE),
          key(SDLK_ESCAPE),
          {.text = {SDL_TEXTINPUT, 0, 0, "한"}},
          key(SDLK_RETURN)});

    ASSERT_EQ(input.text_events.size(), 3u);
    EXPECT_EQ(input.text_events[0].kind, TextEvent::compose);
    EXPECT_EQ(input.text_events[1].text, "한");
    EXPECT_EQ(input.text_events[2].kind, TextEvent::submit);
    EXPECT_FALSE(input.back);

    send({key(SDLK_ESCAPE)});
    EXPECT_TRUE(input.back);
}

TEST_F(GameWindowTest, TheSkyReachesTheWindowsOwnFramebuffer) {
    scene.add("camera").add<Camera>();
    scene.wire();
    window.show(scene);

    std::uint8_t pixel[4] = {};
    // OpenGL counts rows from the bottom. The buffer starts at zero, so a read that fails cannot
    // pass the check on the blue channel.
    glReadPixels(400, 100, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_GT(pixel[2], 200);
}

}  // namespace
