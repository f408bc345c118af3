#pragma once

class Scene;

/// The land, the sea and the sky, under an object named "World". Its child "Area" holds the enemy's gate and the
/// litter of war, which the arena hides; the water pales along whatever stands under its child "Land".
void build_world(Scene& scene);
