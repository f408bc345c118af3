#pragma once

class Scene;

/// The castle with its garrison, every tower, and their buttons on the battle screen.
void build_defences(Scene& scene);
