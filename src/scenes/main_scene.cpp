#include "scenes/main_scene.h"

#include "scenes/frame_scene.h"

void build_main_scene(Scene& scene) {
    build_game_state(scene);
    build_frame(scene);
}
