#pragma once

#include "battle/battle_layers.h"
#include "content/offence/lane.h"
#include "platform/scene/scene.h"

/// Everything on the player's side that can be hurt.
class unit_Damage {
public:
    virtual void unit_damage(float Damage) = 0;

protected:
    ~unit_Damage() = default;
};

/// Marks an enemy that can be aimed at and takes no damage.
class Offence_Orc : public Component {};

namespace masks {

inline constexpr LayerMask slime_side = mask_of(Battle_layer::enemy, Battle_layer::enemy_building);
inline constexpr LayerMask slime_side_at_range = slime_side | mask_of(Battle_layer::flyer);
inline constexpr LayerMask player_side = mask_of(Battle_layer::ally, Battle_layer::ally_building);

}  // namespace masks

/// Hurts a slime or an enemy building. False for anything else.
bool hurt_foe(Object& foe, float damage, Object* attacker);

/// Where shots are aimed on something that stands at `place`.
Vec3 middle_of(const Object& target, Vec3 place);

/// Plays an effect from its beginning over a spot of ground, at the effect's own height.
void play_over(Object& effect, Vec3 spot);

/// Shows a pooled walker somewhere on a mustering ground.
void muster(Object& walker, const lane::Muster& ground);
