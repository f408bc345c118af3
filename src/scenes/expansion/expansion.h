#pragma once

#include "platform/scene/math.h"

class EffectView;
class Effect;
class Model;
class MoutienDevel_Manage;
class New_island;
class Object;
class Scene;

/// The kingdom beyond its town, under an object named "Expansion". Comes after the town, whose ships it fits out.
void build_expansion(Scene& scene);

// Its parts.
void build_areas(MoutienDevel_Manage& projects);
void build_project_windows(MoutienDevel_Manage& projects);
void build_islands(New_island& islands);
void build_island_windows(New_island& islands);
void build_sea(Object& sea);
void build_mine(Object& mine);
void build_training_ground(Object& ground);
void build_slime_farm(Object& farm);

// Figures for show. Places are in the parent's space.
/// Keeps to a rectangle about `centre`.
Object& add_stroller(Object& parent, int look, Vec3 centre, Vec2 size);
void add_lumberjack(Object& parent, Vec3 tree, Vec3 pile);
/// The waters are a square about `centre`.
void add_shoal(Object& parent, Vec3 centre, float across, int count, float fish_size);

/// A shown object with a model.
Object& add_prop(Object& parent, const Model& model, Vec3 place = {});
/// The same with an animator.
Object& add_figure(Object& parent, const Model& model, Vec3 place = {});
/// An effect that waits for `play`.
EffectView& add_burst(Object& parent, const Effect& effect, Vec3 place = {});
