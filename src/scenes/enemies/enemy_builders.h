#pragma once

#include <string>

#include "content/enemies/roster.h"
#include "core/unit.h"

class CharEnemy;
class Object;
class SiegeEngine;
class Slime;
class slime_Splatter;
struct SphereCollider;

// Each builder makes one hidden enemy under `parent`, complete with its collider, bar and effects, and ready for its
// put-into-play call. A kind may name any model that has the clips and events of content/enemies/enemy_models.h.
//
//     CharEnemy& minion = add_walker(pool, "skeleton", {&models::skeleton_warrior});
//     minion.Raid = true;
//     minion.unit = {.move_Speed = 2, .Damage_Range = 1};

/// `home` is where each of its lives starts, in the world.
Slime& add_slime(Object& parent, std::string name, const roster::SlimeKind& kind, Vec3 home);

/// It stands at the height of the field.
CharEnemy& add_walker(Object& parent, std::string name, const roster::WalkerKind& kind);

/// A sky island's drake or bat, on the layer that only ranged weapons search.
CharEnemy& add_flyer(Object& island, bool drake);

/// Inside a holder of its own.
SiegeEngine& add_engine(Object& pool, std::string name, const roster::EngineKind& kind);

/// Makes an object a boss's hit zone, with no look of its own. Set the result's `Crap_Born`.
Slime& make_boss_part(Object& object, const SphereCollider& zone);

/// A hidden splash for a slime's death.
slime_Splatter& add_splatter(Object& parent, Slime_colour colour, float size = 1);

Unit unit_of(const roster::Stats& stats);
