#pragma once

#include "platform/render/sprite_batch.h"
#include "platform/visuals/effect.h"

class TrailView;

/// One showing of an effect.
struct EffectDraw {
    const Effect* effect = nullptr;
    Mat4 matrix{1};
    float age = 0;
    float stopped_at = endless;
    Colour dye;
    std::uint32_t seed = 0;
    const TrailView* trail = nullptr;  ///< when set, a particle stays where the trail's object was at its birth
};

/// Works out the particles that are alive at the effect's age.
void add_particles(SpriteBatch& batch, const EffectDraw& draw);
