#pragma once

#include "offence/hit_points.h"
#include "offence/lobbed_shots.h"
#include "platform/scene/colour.h"

class Effect;
class Model;

// What the offence mode's walkers and buildings are both fitted with.

/// Hangs a bar over a figure, and has the figure flash when it is hit.
HealthBar& fit_health(HitPoints& health, ModelView& figure, float bar_height, Colour colour, float bar_width = 0.6f);

/// A hidden effect that waits on the ground to be played.
Object& add_burst(Object& holder, const Effect& effect, float scale = 1, Colour dye = {});

Object& add_shot_shadow(Object& holder);
void look_like_arrow(Object& shot, const Model& arrow);

/// Keep the holder apart from the shooter, or the shot would turn and vanish with it.
template <class Shot>
Shot& add_lobbed_shot(Object& holder) {
    auto& shot = holder.add_hidden_child("shot").add<Shot>();
    shot.Shadow = add_shot_shadow(holder);
    return shot;
}
