#include "scenes/game.h"

#include "core/scene_names.h"
#include "platform/services/device.h"
#include "scenes/loading/loading_scenes.h"
#include "scenes/main_scene.h"
#include "scenes/offence/offence_scene.h"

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
    services.deliver();
    scene.step();
}
