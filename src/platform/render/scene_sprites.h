#pragma once

#include "platform/render/sprite_batch.h"

class Scene;

/// Adds the scene's ground marks, effects, trails, lines and health bars, in that order.
void add_scene_sprites(SpriteBatch& batch, const Scene& scene);
