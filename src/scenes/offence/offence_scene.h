#pragma once

class Offence_Manager;
class Enemy_Manager;
class Scene;

/// The scene "Offence": the island, both sides' buildings and pools, and the screen.
void build_offence_scene(Scene& scene);

// Its parts, in the order in which they are built.
void build_offence_buildings(Offence_Manager& offence, Enemy_Manager& opponent);
void build_offence_walkers(Offence_Manager& offence, Enemy_Manager& opponent);
void build_offence_screen(Offence_Manager& offence, Enemy_Manager& opponent);
