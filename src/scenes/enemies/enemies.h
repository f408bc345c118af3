#pragma once

class Enemy_Gate;
class Object;
class Scene;

/// The wave gate with its pools, the enemy's islands, and the wave's part of the screen.
void build_enemies(Scene& scene);

void build_wave_screen(Scene& scene, Enemy_Gate& gate);

/// The parent of what must outlast the enemy that it belongs to: death effects, splashes, missiles in flight.
Object& loose_parts(Scene& scene);
