#pragma once

#include <array>
#include <optional>

#include "platform/scene/math.h"

/// Where everything stands; docs/map.md draws it. North is +z (the enemy), east is +x (the mountain), west is the sea.
namespace layout {

/// A level rectangle of ground that the landscape keeps clear. `centre.y` is its ground height.
struct Plot {
    Vec3 centre;
    Vec2 size;  ///< along x and z

    constexpr Vec3 at(float dx, float dz, float up = 0) const { return {centre.x + dx, centre.y + up, centre.z + dz}; }
    constexpr Vec3 low_corner() const { return at(-size.x / 2, -size.y / 2); }
    constexpr Vec3 high_corner() const { return at(size.x / 2, size.y / 2); }
};

struct CameraPose {
    Vec3 position;
    Vec3 angles;  ///< pitch, yaw, roll
    float field_of_view = 50;
    float lean = 0;  ///< see `Camera::lean`
    Vec3 focus{};    ///< of a kingdom stop: the ground that it looks at
};

// Heights

inline constexpr float field_y = 1.1f;     ///< the ground of the battlefield and of the castle yard
inline constexpr float unit_y = 1.18f;     ///< the pivot of a unit that stands on the field
inline constexpr float kingdom_y = -3.4f;  ///< the one level of town, farm and coast, below the castle's plateau
inline constexpr float sea_y = -4.3f;

constexpr Vec3 on_field(float x, float z) {
    return {x, field_y, z};
}
constexpr Vec3 in_kingdom(float x, float z) {
    return {x, kingdom_y, z};
}

// Sizes at scale 1, from the ground to the top

inline constexpr float soldier_height = 1.f;  ///< minimi, small enemies and citizens
inline constexpr float hero_height = 1.5f;
inline constexpr float middle_enemy_height = 1.8f;
inline constexpr float large_enemy_height = 3.f;
inline constexpr float house_height = 3.f;
inline constexpr float tree_height = 3.5f;
inline constexpr float wall_height = 2.4f;

// The battlefield

inline constexpr Plot field{on_field(11.75f, 14.3f), {18.5f, 27}};  ///< x 2.5..21, z 0.8..27.8
inline constexpr Plot arena = field;  ///< the ground stays; the field's furniture is swapped for the arena's

inline constexpr Vec3 wall{12, 1.2f, -1};                       ///< enemies stop at its z + 2
inline constexpr Plot wall_plot{on_field(12, -1.5f), {23, 4}};  ///< wall and towers: x 0.5..23.5, face at z 0.5 at most
inline constexpr std::array<float, 4> tower_slot_x{4.5f, 9.3f, 14.7f, 19.5f};
inline constexpr Plot castle_yard{on_field(13, -6), {18, 5}};  ///< free ground behind the wall
inline constexpr Plot keep{on_field(2.5f, -11.5f), {7, 6}};

inline constexpr Vec3 enemy_gate{11.75f, unit_y, 25};          ///< the middle of the spawning ground
inline constexpr Vec3 enemy_gatehouse = on_field(11.75f, 29);  ///< the arch and palisade behind it

/// The top of the enemy's floating island in a new game. It drifts down z to 33, over a valley whose floor is at
/// y -3; with a radius of up to 4 it just clears the gatehouse.
inline constexpr Vec3 enemy_island{12, 3.2f, 63};
inline constexpr Plot sky_island_start{{11.5f, 5.4f, 58}, {17, 14}};
inline constexpr Plot sky_island_end{{11.5f, 5.4f, 25}, {17, 6}};

/// The tops of the player's islands, which float in the cove west of the field, level with it.
inline constexpr std::array<Vec3, 3> player_islands{on_field(-3.4f, 6.5f), on_field(-3.4f, 13.5f),
                                                    on_field(-3.4f, 20.5f)};
inline constexpr float player_island_radius = 3;

/// It stands near the wall and leans towards the gate, before which most fights are fought.
inline constexpr CameraPose side_camera{{29, 9, 7}, {20, -90, 0}, 65, 0.85f};
/// Steep enough to look over the towers at whoever strikes the wall.
inline constexpr CameraPose front_camera{{12, 16.5f, -3.6f}, {51, 0, 0}, 70};

// The town. Buildings face south (-z), towards the cameras.

inline constexpr Plot square{in_kingdom(12, -40), {10, 10}};  ///< nothing stands on it: every route crosses it
inline constexpr Plot well{in_kingdom(19, -43.5f), {2, 2}};
inline constexpr Plot market{in_kingdom(25.5f, -36), {11, 5}};
inline constexpr Plot caravan_yard{in_kingdom(30.5f, -45), {7, 5}};
inline constexpr Plot trading_post{in_kingdom(37, -63), {7, 6}};
inline constexpr Plot smithy{in_kingdom(2, -35.5f), {6, 5}};
inline constexpr Plot storehouse{in_kingdom(4, -45.5f), {5, 4}};
inline constexpr Plot granary{in_kingdom(7, -51), {5, 3}};
inline constexpr Plot pond{in_kingdom(22, -49), {9, 4.4f}};  ///< an oval; a humped bridge crosses it along z
inline constexpr Plot farm{in_kingdom(11, -59), {14, 8}};
inline constexpr Plot windmill{in_kingdom(0.5f, -57), {4, 4}};
inline constexpr Plot chicken_run{in_kingdom(21.5f, -58), {4, 4}};
inline constexpr Plot pig_pen{in_kingdom(27, -58), {5, 4}};
inline constexpr Plot woodlot{in_kingdom(3, -25.5f), {7, 6}};
inline constexpr Plot quarry{in_kingdom(20.5f, -25), {5, 6}};
inline constexpr Plot mine{in_kingdom(30, -24), {12, 8}};  ///< a cliff rises along its north side
inline constexpr Plot training_ground{in_kingdom(-7, -28), {11, 9}};
inline constexpr Plot slime_farm{in_kingdom(-7, -51), {10, 8}};

/// Each house takes a plot of `house_size`.
inline constexpr std::array houses{in_kingdom(8.8f, -31),    in_kingdom(15.2f, -30.5f), in_kingdom(8.8f, -26.5f),
                                   in_kingdom(15.2f, -26),   in_kingdom(-3.5f, -36.5f), in_kingdom(-8, -36.5f),
                                   in_kingdom(-1.5f, -44),   in_kingdom(-6.5f, -43.8f), in_kingdom(33.8f, -36.3f),
                                   in_kingdom(15.8f, -49.8f)};
inline constexpr Vec2 house_size{3.4f, 3.4f};

// The nine development areas, by project. The roads below run through them and must be left open.

inline constexpr Plot mountain_entrance{in_kingdom(42, -40), {12, 8}};
inline constexpr Plot ranch{{61, -1.4f, -43}, {16, 14}};
inline constexpr Plot village{{60, 1.2f, -24}, {16, 12}};
inline constexpr Plot lakeside{{81, 3.2f, -26}, {16, 14}};
inline constexpr Plot temple{{77, 7.2f, -4}, {14, 12}};
inline constexpr Plot coast_entrance{in_kingdom(-15, -40), {8, 10}};
inline constexpr Plot tavern{in_kingdom(-21, -30), {12, 9}};
inline constexpr Plot shipyard{in_kingdom(-23, -52), {12, 12}};  ///< the water begins just past its west side
inline constexpr Plot departure{in_kingdom(-25, -40), {8, 8}};   ///< likewise; a pier may run on west to x -38

inline constexpr std::array development_areas{mountain_entrance, ranch,  village,  lakeside, temple,
                                              coast_entrance,    tavern, shipyard, departure};

inline constexpr Plot lake{{83, 2.9f, -27}, {9, 9}};  ///< a round water surface inside the lakeside

// What the town's people and animals use inside those areas; the areas' own buildings keep off these.

inline constexpr Plot cow_pasture{ranch.at(-4, -2.5f), {7, 7}};
inline constexpr Plot paddock{ranch.at(4, -4), {7, 4}};  ///< horses and goats
inline constexpr Plot dragon_roost{ranch.at(4.5f, 2.5f), {5, 5}};
inline constexpr Plot village_green{village.at(0, -3), {12, 5}};
inline constexpr Plot slipways{shipyard.at(-1, -1.5f), {10, 9}};
inline constexpr Plot tavern_yard{tavern.at(0, -3.25f), {12, 2.5f}};

// Roads, as centre lines on the ground

inline constexpr float road_width = 2;
inline constexpr std::array castle_road{on_field(12, -3), on_field(12, -13), in_kingdom(12, -24), in_kingdom(12, -36)};
inline constexpr std::array high_street{in_kingdom(-29, -40), in_kingdom(36, -40)};
inline constexpr std::array mountain_trail{
    in_kingdom(36, -40), in_kingdom(48, -40), Vec3{53, -1.4f, -38}, Vec3{60, -1.4f, -38}, Vec3{60, -1.4f, -36},
    Vec3{60, 1.2f, -30}, Vec3{60, 1.2f, -25}, Vec3{68, 1.2f, -25},  Vec3{73, 3.2f, -25},  Vec3{75, 3.2f, -25},
    Vec3{75, 3.2f, -19}, Vec3{77, 7.2f, -10}, Vec3{77, 7.2f, -7}};
inline constexpr std::array tavern_lane{in_kingdom(-20, -40), in_kingdom(-20, -33.5f)};
inline constexpr std::array shipyard_lane{in_kingdom(-20, -40), in_kingdom(-20, -47)};

// The sea. It is open west of x -31 between z -80 and -5.

inline constexpr float shore_x = -30;
inline constexpr Plot harbour{{-44, sea_y, -46}, {14, 22}};  ///< where the fleet berths
inline constexpr Plot fishing_grounds{{-52, sea_y, -60}, {18, 14}};
inline constexpr Plot patrol_waters{{-58, sea_y, -35}, {24, 22}};
inline constexpr Vec3 raid_origin{200, sea_y - 2.6f, -15};  ///< the raiders' parent: they set out from x -120
inline constexpr Vec3 raid_landing{-40, sea_y, -34};

// The kingdom's stops

enum class Panel {
    none,
    town,
    ranch,
    shipyard,
    mine,
    training,
    slime,
    temple_skills,
    item_creation,
    code_box,
    dragon_evolution,
    offence_entry,
    tower_lab,
    awakening,
    islands,
};

/// A panel that a stop offers once development project `needs` (0..4 mountain, 5..8 coast) is done.
struct Offer {
    Panel panel = Panel::none;
    std::optional<int> needs = {};
};

struct Stop {
    const char* korean;
    const char* english;
    CameraPose camera;
    std::optional<int> project = {};  ///< whose development window is offered here until it is bought
    std::array<Offer, 2> offers = {};
};

/// A camera that looks down on `target` from the south, the south-east (negative yaw) or the south-west.
inline CameraPose looking_at(Vec3 target, float yaw, float range, float pitch = 30) {
    return {.position = target - euler(pitch, yaw, 0) * axis_z * range, .angles = {pitch, yaw, 0}, .focus = target};
}

inline constexpr int stop_count = 17;
inline constexpr int home_stop = 7;  ///< the town square

inline const std::array<Stop, stop_count>& stops() {
    static const std::array<Stop, stop_count> table{{
        {"산 입구", "Mountain Entrance", looking_at(mountain_entrance.at(-0.5f, 0, 1.3f), 30, 13), 0},
        {"목장",
         "Ranch",
         looking_at(ranch.at(0, 0.6f, 0.6f), 10, 16.5f),
         1,
         {{{Panel::ranch, 1}, {Panel::dragon_evolution, 1}}}},
        {"산골 마을", "Mountain Village", looking_at(village.at(0, 1, 1.3f), 15, 14), 2},
        {"호수", "Lake", looking_at(lakeside.at(0, 0, 0.6f), 15, 14.5f), 3},
        {"신전", "Temple", looking_at(temple.at(0, 0.5f, 2.2f), 10, 14.5f, 22), 4, {{{Panel::temple_skills, 4}}}},
        {"광산", "Mine", looking_at(mine.at(-1, 0, 1), -10, 12, 34), {}, {{{Panel::mine}}}},
        {"훈련장",
         "Training Ground",
         looking_at(training_ground.at(0, -0.6f, 0.2f), 0, 11.5f, 46),
         {},
         {{{Panel::training}}}},
        {"마을 광장", "Town Square", looking_at(square.at(0, 3, 1), -8, 21, 27), {}, {{{Panel::town}}}},
        {"시장", "Market", looking_at(market.at(1, -5, 0.5f), -5, 16), {}, {{{Panel::town}, {Panel::code_box}}}},
        {"농장", "Farm", looking_at(farm.at(2.5f, 2, 1), 0, 20), {}, {{{Panel::offence_entry}}}},
        {"슬라임 농장", "Slime Farm", looking_at(slime_farm.at(0, -0.4f, 0.3f), 0, 10.5f, 33), {}, {{{Panel::slime}}}},
        {"대장간",
         "Smithy",
         looking_at(smithy.at(0, 0, 1), -10, 10, 32),
         {},
         {{{Panel::awakening}, {Panel::item_creation}}}},
        {"해안 입구", "Coast Entrance", looking_at(coast_entrance.at(0, 0.4f, 1), -32, 12), 5},
        {"선술집과 대장간", "Tavern and Forge", looking_at(tavern.at(0, 0, 1), -20, 15), 6},
        {"조선소",
         "Shipyard",
         looking_at(shipyard.at(-3, 0, 0.5f), -35, 16),
         7,
         {{{Panel::shipyard, 7}, {Panel::tower_lab, 8}}}},
        {"출항지", "Harbour", looking_at(departure.at(-14, -2), -80, 21, 24), 8, {{{Panel::shipyard, 8}}}},
        {"하늘 섬", "Islands", looking_at(player_islands[1], -90, 16, 26), {}, {{{Panel::islands}}}},
    }};
    return table;
}

}  // namespace layout
