#pragma once

class Scene;

/// The six raid bosses, hidden, with all that they send onto the field. Comes after the defences and the enemies.
void build_bosses(Scene& scene);
