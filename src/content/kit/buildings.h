#pragma once

#include <optional>

#include "content/kit/kit.h"

// Pieces of castles and houses, sized for figures of height 1. All stand on y 0, centred in x and z. Doors and windows
// face +z with their backs on z 0, so they are placed right on a wall.
namespace kit {

// Stone

/// A block laid in courses on all four sides, with a few stones standing proud.
Shape masonry(Vec3 size, Colour colour = palette::stone, int seed = 0);
Shape round_masonry(float foot_radius, float top_radius, float height, Colour colour = palette::stone, int sides = 10);

/// Parapets, about 0.5 tall. The straight one runs along x; the others are overhanging platforms whose floor is at
/// `parapet_floor`.
Shape battlement(float length, Colour colour = palette::stone_light, float thickness = 0.24f);
Shape round_battlement(float radius, Colour colour = palette::stone_light, int sides = 10);
Shape square_battlement(Vec2 size, Colour colour = palette::stone_light);
inline constexpr float parapet_floor = 0.26f;

struct Turret {
    float radius = 0.8f;  ///< half the width of a square one
    float height = 2.5f;  ///< to the floor of its platform, or to the eaves
    Colour stone = palette::stone;
    Colour trim = palette::stone_light;
    std::optional<Colour> roof;  ///< in place of battlements
    std::optional<Colour> flag;
};

Shape round_turret(const Turret& turret);
Shape square_turret(const Turret& turret);

Shape archway(float width, float height, float depth, Colour colour = palette::stone_light);  ///< of the opening
Shape column(float radius, float height, Colour colour = palette::marble);
Shape steps(Vec3 size, int count, Colour colour = palette::stone);  ///< rising towards -z
Shape chimney(float height, Colour colour = palette::brick);

// Roofs. `size` is the walls' width, the roof's rise and the walls' depth; the eaves reach out beyond it.

Shape gable_roof(Vec3 size, Colour tiles, Colour gable = palette::plaster);  ///< the ridge runs along x
Shape hip_roof(Vec3 size, Colour tiles);                                     ///< four slopes to a point
Shape cone_roof(float radius, float height, Colour tiles, int sides = 10);

// Timber

/// Boards that run along z, side by side in x: decks, bridges, lids.
Shape planks(Vec3 size, Colour colour = palette::wood, int seed = 0);

/// A plastered storey with posts and braces.
Shape timber_frame(Vec3 size, Colour plaster = palette::plaster, Colour timber = palette::wood_dark);

Shape door(float width = 0.7f, float height = 1.15f, Colour wood = palette::wood, Colour frame = palette::stone_light);
Shape window(float width = 0.42f, float height = 0.5f, std::optional<Colour> shutters = {});
Shape arrow_slit(float height = 0.5f);

struct Cottage {
    Vec3 size{2.6f, 1.6f, 2.1f};  ///< of the walls
    Colour roof = palette::roof_red;
    Colour walls = palette::plaster;
    Colour shutters = palette::roof_green;
    bool chimney = true;
    int seed = 0;
};

/// A whole half-timbered house with its door to +z.
Shape cottage(const Cottage& house);

}  // namespace kit
