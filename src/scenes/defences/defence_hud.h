#pragma once

class Scene;

/// The wall's health bar with the alliance's repair button, and the towers' skill buttons.
void build_defence_hud(Scene& scene);
