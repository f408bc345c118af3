#pragma once

#include "platform/scene/scene.h"

/// A text in both languages, for tables.
struct Words {
    const char* korean = "";
    const char* english = "";

    const char* in(bool is_korean) const { return is_korean ? korean : english; }
    const char* in(const Scene& scene) const { return scene.tr(korean, english); }
};
