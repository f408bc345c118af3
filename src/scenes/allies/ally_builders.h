#pragma once

#include <vector>

class AllySlime;
class CharAlly;
class Object;
class SkillLooks;

// Each makes one hidden ally under `parent`, with its body, its effects and its ammunition. A `troop` is a Minimi_kind.

CharAlly& add_minimi(Object& parent, int troop, const SkillLooks& looks);
/// `squad` is the parent of his minimi.
CharAlly& add_hero(Object& parent, int troop, Object& squad, const SkillLooks& looks);
CharAlly& add_golem(Object& parent, int tower_kind, int grade, const SkillLooks& looks);
CharAlly& add_healer(Object& parent, float x, const SkillLooks& looks);
CharAlly& add_undead(Object& parent, bool great, const SkillLooks& looks);
AllySlime& add_slime_pet(Object& parent, const SkillLooks& looks);
