#pragma once

class Scene;

/// The state holder, with the player's save loaded.
void build_game_state(Scene& scene);

/// The camera with the sound hub, the kingdom's stops and the tutorial.
void build_frame(Scene& scene);
