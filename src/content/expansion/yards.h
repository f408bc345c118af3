#pragma once

#include <array>

#include "platform/animation/model.h"

// The mine, the training ground and the slime farm, each made about the centre of its plot, and who works there.
namespace models {

extern const Model mine_yard, training_yard, slime_yard;
const Model& ore_rock(int place);
extern const Model training_dummy, archery_butt;  ///< These face -x, whence the trainees come.
extern const Model timber_pile, carried_log;

/// Empty-handed. Follows "Run" and "Attack", and fires "set_Attack".
extern const Model miner;
/// Empty-handed. Follows "Run" and "tree", and fires "set_Attack".
extern const Model lumberjack;

}  // namespace models

/// Measured from the centre of their plot.
namespace yard_spots {

inline constexpr std::array<Vec3, 5> ore{
    {{-2.4f, 0, 0.2f}, {2, 0, 0.4f}, {-4.6f, 0, -1.4f}, {3.6f, 0, -1.6f}, {-2, 0, -2.4f}}};
inline constexpr Vec3 slime_pond{-2.7f, 0, -1.5f}, slime_beds{-2, 0, 2.5f}, slime_pumpkins{2.8f, 0, -2},
    slime_tree{3.2f, 0, 2.2f};

constexpr Vec3 slime_bed(int index) {
    return slime_beds + Vec3{float(index % 3 - 1) * 1.1f, 0, index < 3 ? 0.1f : -1};
}

}  // namespace yard_spots
