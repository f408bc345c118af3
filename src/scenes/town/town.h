#pragma once

#include <string>

#include "platform/scene/math.h"

class Citizen_Manager;
class Model;
class Object;
class Scene;

/// The town, the ranch's animals and the fleet, with the ledger that sells them, under an object named "Town".
void build_town(Scene& scene);

// Its parts. Each hangs its figures under the ledger's object and lists them in the ledger.
void build_people(Citizen_Manager& ledger);
void build_animals(Citizen_Manager& ledger);
void build_fleet(Citizen_Manager& ledger);
void build_town_panels(Citizen_Manager& ledger);

/// A group that stays hidden until a project is done.
Object& add_developed_group(Object& parent, std::string name, int project);
/// A hidden object that shows a model, posed by an animator of its own.
Object& add_hidden_figure(Object& parent, std::string name, const Model& model, Vec3 place);
/// A hidden object that shows a still model.
Object& add_hidden_prop(Object& parent, const Model& model, Vec3 place);
