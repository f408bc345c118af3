#pragma once

#include "platform/widgets/artwork.h"

// The pictures that stand for things in the panels.

Artwork castle_or_tower_portrait(int castle_tower_index);
Artwork troop_portrait(int minimi_kind);
Artwork boss_portrait(int boss);

const char* boss_name(int boss, bool korean);
