#pragma once

#include "platform/animation/model.h"

/// A `Scene::preload` that builds every model behind the loading bar, so that none is built in mid-battle.
inline void build_models_ahead(int slice, int slices) {
    const auto models = Model::all();
    for (std::size_t index = slice; index < models.size(); index += slices) models[index]->data();
}
