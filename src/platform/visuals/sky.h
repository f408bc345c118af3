#pragma once

#include "platform/scene/scene.h"
#include "platform/visuals/atmosphere.h"

/// Sets the scene's sun, fog, sky and clouds. Of the active skies, the one shown last counts; a scene with none has
/// the sunny day.
///
///     scene.add("Sky").add<Sky>(Atmosphere{.fog_start = 80, .fog_end = 500});
class Sky : public Listed<Sky> {
public:
    explicit Sky(const Atmosphere& atmosphere = {}) : atmosphere(atmosphere) {}

    Atmosphere atmosphere;
};
