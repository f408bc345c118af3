#include "scenes/main_scene.h"

void build_main_scene(Scene& /*scene*/) {}
