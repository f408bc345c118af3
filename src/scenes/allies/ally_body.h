#pragma once

#include <string>

class AllyUnit;
class CharAlly;
class HealthBar;
class Model;
class Object;
class SkillLooks;

/// An ally's look and bulk.
struct AllyBody {
    const Model& model;
    float height;
    float radius;
};

/// Gives a unit its model, collider, centre and death effect, and stands it on the field.
void embody(AllyUnit& unit, const AllyBody& body, const SkillLooks& looks);

/// A hidden unit with all that.
CharAlly& add_fighter(Object& parent, std::string name, const AllyBody& body, const SkillLooks& looks);

HealthBar& add_health_bar(Object& unit, const AllyBody& body);
