/*
 * Ties a scene to its services: it registers a builder for each scene name, loads the first scene
 * on launch and then drives both once a step.
 */
#include "scenes/game.h"

#include "core/scene_names.h"
#include "platform/services/database.h"
#include "platform/services/device.h"
#include "scenes/loading/loading_scenes.h"
#include "scenes/main_scene.h"
#include "scenes/offence/offence_scene.h"

// The scene is given a pointer to `services`, which therefore has to stay declared before it:
// members are built in order of declaration.
Game::Game(const GameOptions& options) : services(options.services), scene(options.seed, &services) {
    scene.korean = services.device().language == Device::korean;
    scene.define(scene_names::loading, build_loading_scene);
    scene.define(scene_names::offence_loading, build_offence_loading_scene);
    scene.define(scene_names::main, build_main_scene);
    scene.define(scene_names::offence, build_offence_scene);
}

void Game::launch() {
    scene.load_now(scene_names::loading);
}

void Game::step() {
    const Input& input = scene.input;
    // Others' writes are looked for more often while the player is at the game.
    if (!input.pointer_events.empty() || !input.touches.empty() || !input.text_events.empty() || input.pinch != 0 ||
        input.back)
        services.database().player_is_here();
    // Comes before the scene's step, so that whatever is delivered is there for that same step.
    services.deliver();
    scene.step();
}
