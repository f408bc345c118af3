#pragma once

class Scene;

/// The battlefield, the kingdom behind it and every window over them.
void build_main_scene(Scene& scene);
