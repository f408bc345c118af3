#pragma once

#include "platform/scene/scene.h"
#include "platform/services/services.h"

struct GameOptions {
    ServiceOptions services;
    std::uint64_t seed = 1;
};

/// One launch of the game: its services and its scene. The window, the scripted player, the tests and the benchmarks
/// all step this same object.
class Game {
public:
    /// Loads nothing yet, so that the caller can first set the screen's size or script a service.
    explicit Game(const GameOptions& options);

    /// Loads the scene that a launch begins with.
    void launch();
    void step();
    /// Runs the quit hooks, which save.
    void quit() { scene.quit(); }

    Services services;
    Scene scene;
};
