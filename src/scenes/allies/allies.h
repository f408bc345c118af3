#pragma once

class Scene;

/// Heroes, squads, golems, healers and pets, with the heroes' buttons. Comes after the towers and the enemies' gate,
/// which field some of them.
void build_allies(Scene& scene);
