#include "scenes/game.h"

#include "platform/services/device.h"
#include "scenes/main_scene.h"

Game::Game(const GameOptions& options) : services(options.services), scene(options.seed, &services) {
    scene.korean = services.device().language == Device::korean;
    scene.define(main_scene_name, build_main_scene);
}

void Game::launch() {
    scene.load_now(main_scene_name);
}

void Game::step() {
    services.deliver();
    scene.step();
}
