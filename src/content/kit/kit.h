#pragma once

// What every model file needs. Figures, animals, gear and building pieces have headers of their own beside this one.
//
//     namespace models {
//     using namespace kit;
//     const Model toadstool{"world/toadstool", [] {
//         return prism(6, 0.1f, 0.07f, 0.3f, palette::cream) + dome(0.25f, palette::red).at(0, 0.28f, 0);
//     }};
//     }

#include "content/kit/model_builder.h"
#include "content/kit/motion.h"
#include "content/kit/palette.h"
#include "content/kit/solids.h"
