#pragma once

#include "content/theme/theme.h"

/// A hidden wooden ribbon for a battle's result, which drops in whenever it is shown. It is a column.
Image& add_banner(Scene& scene, std::string name, std::string_view words, Artwork icon, Colour colour);
