#pragma once

#include "content/kit/shape.h"

// Growing things and stones, to be merged into scenery. Each stands on the origin; a seed picks one of its variants.
namespace kit {

// Trees are about `layout::tree_height` tall.
Shape oak(int seed, Colour leaves = palette::leaf);  ///< 70 triangles
Shape pine(int seed, bool snowy = false);            ///< 45
Shape poplar(int seed, Colour leaves = palette::leaf_light);
Shape fruit_tree(int seed, Colour fruit = palette::red);
Shape palm(int seed);
Shape dead_tree(int seed);
Shape far_tree(int seed, Colour leaves = palette::pine);  ///< 5 triangles, for woods on the horizon

Shape stump(int seed);
Shape bush(int seed, Colour leaves = palette::leaf);
Shape flowering_bush(int seed, Colour blossom);
Shape grass_tuft(int seed, Colour colour = palette::grass_dark);
Shape flower(int seed, Colour petals);
Shape flower_patch(int seed, Colour petals, int count = 5, float radius = 0.5f);
Shape toadstool(int seed);
Shape reeds(int seed);

Shape boulder(int seed, float radius, Colour colour = palette::rock);
Shape rock_cluster(int seed, float radius, Colour colour = palette::rock);
/// A crooked pillar of layered rock with a cap of `top`: cliffs and sea stacks.
Shape crag(int seed, float radius, float height, Colour colour = palette::rock, Colour top = palette::grass);

/// A grassy hill with a sandy, rocky foot, to stand in water or on the horizon.
Shape hill(int seed, float radius, float height, Colour colour = palette::grass);
Shape mountain(int seed, float radius, float height, Colour colour = palette::rock, Colour cap = palette::snow);

/// A flat blot with a ragged rim, lying on the origin: worn earth, moss, puddles.
Shape ground_patch(int seed, Vec2 radii, Colour colour);

}  // namespace kit
