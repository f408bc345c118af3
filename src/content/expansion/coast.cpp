/*
 * Holds the four coast areas: the entrance, the tavern with its forge, the shipyard and the
 * harbour. Functions build the pieces, and a table for each area gives every piece a place and a
 * spot for its builder, in the order of building. coast_parts picks the table. Pieces are modelled
 * facing +z, so those that should look the other way are wrapped in facing_south.
 */
#include "content/expansion/areas.h"
#include "content/kit/buildings.h"
#include "content/kit/gear.h"
#include "content/kit/kit.h"
#include "content/kit/props.h"
#include "content/town/ships.h"
#include "content/town/sites.h"
#include "content/world/furniture.h"

using namespace kit;

namespace {

/// Centred, facing +z.
Shape anchor(float height, Colour colour) {
    const Shape fluke = tube(4, {{{0, -0.5f, 0}, 0.06f}, {{0.26f, -0.4f, 0}, 0.06f}, {{0.42f, -0.1f, 0}, 0}}, colour);
    // Modelled about 1 high around its centre, so the scale is roughly the height that was asked
    // for. One fluke is drawn and mirrored.
    return (box({0.1f, 0.9f, 0.1f}, colour) + box({0.46f, 0.09f, 0.1f}, colour).at(0, 0.26f, 0) + fluke.mirrored() +
            hoop(6, 0.1f, 0.05f, colour).pitched(90).at(0, 0.52f, 0))
        .scaled(height);
}

Shape fish() {
    // Upright, with the tail below. It hangs like this on the racks, and the market rolls it by 90
    // to lay it flat.
    return gem(0.08f, 0.4f, palette::friend_light) + cone(3, 0.08f, 0.14f, palette::blue).at(0, -0.28f, 0);
}

// The entrance

Shape sea_gate() {
    const Shape pier = masonry({0.7f, 1, 0.7f}) + block({0.28f, 2.7f, 0.28f}, palette::wood_dark) +
                       lantern(0.34f).at(0.4f, 1.9f, 0) + beam({0, 2, 0}, {-0.6f, 2.6f, 0}, 0.1f, palette::wood_dark);
    const Shape gate = pier.at(1.55f, 0, 0).mirrored() + box({3.9f, 0.22f, 0.3f}, palette::wood).at(0, 2.65f, 0) +
                       gable_roof({3.8f, 0.5f, 0.8f}, palette::teal).at(0, 2.75f, 0) +
                       anchor(0.8f, palette::gold).at(0, 2.35f, 0.25f);
    // Built with its span along x, then turned as a whole, so that the way through runs along x.
    return gate.yawed(90);
}

Shape fish_market() {
    return facing_south(stall(palette::teal, fish().rolled(90).at(0, 0.08f, 0)) + barrel().at(1.3f, 0, 0.4f) +
                        crate().at(-1.3f, 0, 0.5f));
}

Shape drying_racks() {
    const Shape rack = block({0.08f, 1.2f, 0.08f}, palette::wood_dark).row(2, {1.7f, 0, 0}) +
                       box({1.9f, 0.06f, 0.06f}, palette::wood).at(0, 1.15f, 0) +
                       fish().row(5, {0.3f, 0, 0}).at(0, 0.88f, 0);
    return rack + rowing_boat(palette::teal).yawed(75).rolled(6).at(0.6f, 0.12f, -1.3f);
}

Shape boardwalk() {
    const Shape bollard =
        cylinder(6, 0.09f, 0.5f, palette::wood_dark) + hoop(6, 0.11f, 0.05f, palette::rope).at(0, 0.35f, 0);
    // Five bollards 1.7 apart cover 6.8 of the 7.6 length. At z 1.1 they stand just outside the
    // boards, which end at 1, and the mirror lines the other edge.
    return planks({7.6f, 0.05f, 2}, palette::wood_light, 2) + supplies().at(0.2f, 0, -1.9f) +
           flowering_bush(4, palette::yellow).at(3.2f, 0, -2.6f) +
           bollard.row(5, {1.7f, 0, 0}).at(0, 0, 1.1f).mirrored_z();
}

// The lookout needs a lambda because trestle_tower takes arguments; functions without any are
// passed as they are.
const AreaPart entrance[]{
    {{"areas/lookout", [] { return facing_south(trestle_tower(2.2f, palette::teal)); }},
     {-2.9f, 0, -2.4f},
     {-1.6f, 0, -1.4f}},
    {{"areas/drying_racks", drying_racks}, {-1.9f, 0, 3.4f}, {-1.4f, 0, 1.2f}},
    {{"areas/fish_market", fish_market}, {0.8f, 0, 2.8f}, {0.4f, 0, 1.2f}},
    {yard_model("areas/boardwalk", boardwalk), {}, {0.8f, 0, 0}},
    {{"areas/sea_gate", sea_gate}, {2.6f, 0, 0}, {1.6f, 0, 0}},
};

// The tavern and the forge

constexpr Vec3 taproom_size{4.4f, 1.6f, 3};

Shape taproom() {
    const Shape front = door(0.9f, 1.25f) + window(0.6f, 0.55f, palette::red).at(1.4f, 0.6f, 0).mirrored() +
                        lantern().at(0.72f, 1, 0.16f).mirrored();
    // The front is set 0.02 outside the wall, since faces in the same plane would flicker. It is
    // added before the turn, so it goes round with the wall.
    return facing_south(masonry(taproom_size, palette::sandstone, 2) + front.at(0, 0, taproom_size.z / 2 + 0.02f));
}

Shape guest_rooms() {
    const Shape tankard = cylinder(8, 0.2f, 0.4f, palette::gold) +
                          blob({0.24f, 0.12f, 0.24f}, palette::white).at(0, 0.44f, 0) +
                          hoop(6, 0.13f, 0.06f, palette::gold_dark).pitched(90).at(0.24f, 0.2f, 0);
    // Each side overhangs the taproom by 0.15, as 4.7 by 3.3 stands on 4.4 by 3. Its floor is at y
    // 0 here, and the table lifts it into place.
    return facing_south(timber_frame({4.7f, 1.4f, 3.3f}) +
                        window(0.5f, 0.55f, palette::red).row(3, {1.5f, 0, 0}).at(0, 0.45f, 1.68f) +
                        beam({-2.3f, 0.9f, 1.6f}, {-3.2f, 0.9f, 1.9f}, 0.08f, palette::wood_dark) +
                        tankard.scaled(1.3f).at(-3, 0.1f, 1.85f));
}

Shape tavern_roof() {
    const Shape dormer = block({0.9f, 0.7f, 1}, palette::plaster) + window(0.4f, 0.4f).at(0, 0.15f, 0.5f) +
                         gable_roof({1, 0.4f, 0.9f}, palette::roof_red).yawed(90).at(0, 0.7f, 0);
    // Has the same 4.7 by 3.3 footprint as the guest rooms, so the two must change together.
    return facing_south(gable_roof({4.7f, 1.6f, 3.3f}, palette::roof_red) +
                        dormer.row(2, {2, 0, 0}).at(0, 0.3f, 0.95f) + chimney(2.1f).at(1.8f, 0, -0.4f));
}

Shape terrace() {
    const Shape table = cylinder(6, 0.05f, 1.5f, palette::wood_dark) +
                        cylinder(8, 0.45f, 0.07f, palette::wood_light).at(0, 0.42f, 0) +
                        cone(8, 0.85f, 0.4f, palette::cream).at(0, 1.4f, 0) + barrel(0.3f).ring(3, 0.7f) +
                        cylinder(5, 0.06f, 0.14f, palette::gold).ring(2, 0.25f).at(0, 0.49f, 0);
    // The second table is a copy whose cream parasol has been turned red.
    return table + table.recoloured(palette::cream, palette::red).at(1.9f, 0, -1.5f);
}

Shape forge_shed() {
    // The shed's back wall ends at about z -1.06, so the swords at -1 hang just in front of it.
    return facing_south(open_shed({3.4f, 1.8f, 2.4f}, palette::slate) + spear_rack().at(0.6f, 0, -0.4f) +
                        sword(2).row(3, {0.3f, 0, 0}).at(-0.9f, 0.6f, -1));
}

Shape furnace() {
    // The chimney starts at 1.9, a little below the top of the taper at 2, so that no gap shows
    // between them. The mouth is turned first and moved afterwards, which is why its offset is
    // towards -z.
    return round_masonry(0.9f, 0.7f, 1.3f, palette::brick) +
           prism(8, 0.7f, 0.32f, 0.7f, palette::brick).at(0, 1.3f, 0) +
           chimney(1.7f, palette::stone_dark).at(0, 1.9f, 0) +
           facing_south(archway(0.7f, 0.8f, 0.3f, palette::stone_dark) +
                        decal(arch_outline(0.75f, 0.8f), palette::fire).glowing().at(0, 0, 0.1f) +
                        flame(0.5f).swaying().at(0, 0, 0.2f))
               .at(0, 0, -0.82f);
}

Shape tavern_court() {
    // The bunting's ends are measured from the court's centre at z -2.5. They come to (-0.3, 2.8,
    // -0.5), by the front of the guest rooms, and (2, 2, -0.1), by the eaves of the forge. Move
    // either building or the court and they need to follow.
    return cobbles({10.6f, 3.2f}, 3, palette::sandstone) + anvil().at(4.6f, 0, 0.6f) + anvil().at(-2.6f, 0, 0.6f) +
           lamp_post().at(2.6f, 0, -1.8f) + bunting({-0.3f, 2.8f, 2}, {2, 2, 2.4f});
}

// Storeys are stacked by hand: the rooms start at 1.6, the taproom's height, and the roof at 1.6 +
// 1.4 = 3. The 1.4 repeats the height in guest_rooms, so keep them equal. The three rows must also
// stay in this order, or a storey would go up with nothing under it.
const AreaPart tavern[]{
    {{"areas/taproom", taproom}, {-2.2f, 0, 1.2f}, {-2.2f, 0, -1}},
    {yard_model("areas/guest_rooms", guest_rooms), {-2.2f, taproom_size.y, 1.2f}, {-0.8f, 0, -1}},
    {yard_model("areas/tavern_roof", tavern_roof), {-2.2f, taproom_size.y + 1.4f, 1.2f}, {-3.4f, 0, -1}},
    {{"areas/terrace", terrace}, {-4.8f, 0, -2.2f}, {-3.8f, 0, -1.8f}},
    {{"areas/forge_shed", forge_shed}, {3.4f, 0, 1.4f}, {3, 0, -0.6f}},
    {{"areas/furnace", furnace}, {5.5f, 0, -0.4f}, {4.2f, 0, -1.2f}},
    {yard_model("areas/tavern_court", tavern_court), {0, 0, -2.5f}, {1, 0, -3.4f}},
    {{"areas/tavern_stores", supplies}, {0.9f, 0, 0.2f}, {0.9f, 0, -1}},
};

// The shipyard. Its slipways are the town's.

Shape boathouse() {
    return facing_south(open_shed({4.4f, 1.9f, 2.1f}, palette::roof_blue) +
                        flag(1.2f, palette::gold).at(1.9f, 2.6f, 0) +
                        ship_hull(3.4f, palette::wood_light, palette::wood).yawed(90).at(0, 0.5f, 0.4f) +
                        block({0.2f, 0.4f, 1.2f}, palette::wood_dark).row(2, {1.6f, 0, 0}).at(0, 0, 0.4f));
}

ModelData crane() {
    // Shared by the jib, the stay, the rope and the load, so that they still meet when the tip is
    // moved.
    constexpr Vec3 tip{0, 3.9f, -2.2f};
    const Shape jib = beam({0, 2.2f, 0.9f}, tip, 0.16f, palette::wood) + beam({0, 3.6f, 0}, tip, 0.04f, palette::rope) +
                      box({0.5f, 0.5f, 0.5f}, palette::stone_dark, 0.05f).at(0, 2, 0.9f) +
                      beam(tip, tip - axis_y * 1.5f, 0.035f, palette::rope) + log_pile(2, 1.4f).at(tip - axis_y * 2.f);
    ModelBuilder model(round_masonry(0.7f, 0.6f, 0.6f) + wheel(0.6f).at(0.35f, 1.2f, 0));
    // Mast, jib, counterweight and load form one part with its pivot on the mast's axis, so they
    // swing together while the base and the wheel stand still. The moving part is why this
    // function returns ModelData and not a Shape like the others.
    model.part("jib", "root", {}, block({0.24f, 3.7f, 0.24f}, palette::wood_dark) + jib);
    return model.clip({.name = "Swing", .length = 12, .tracks = {swing("jib", {0, 35, 0})}});
}

Shape tower_lab() {
    // The door is turned to face the other way and then moved out by 0.85, the turret's radius.
    return round_turret({.radius = 0.85f, .height = 2.8f, .stone = palette::stone_light, .roof = palette::violet}) +
           facing_south(door(0.6f, 1)).at(0, 0, -0.85f) + crystals(0.8f, palette::arcane, 1).at(0.9f, 0, -0.8f) +
           hoop(10, 0.95f, 0.08f, palette::arcane).glowing().at(0, 2.2f, 0);
}

Shape timber_store() {
    return log_pile(4, 2.2f) + planks({0.9f, 0.35f, 1.8f}, palette::wood_light).at(0, 0, -2.4f) +
           anchor(1.2f, palette::iron).pitched(-15).yawed(120).at(0.2f, 0.6f, 1.9f) +
           supplies().yawed(90).at(0, 0, -4.4f);
}

const AreaPart shipyard[]{
    {{"areas/crane", crane}, {-4.6f, 0, 4}, {-3.6f, 0, 3}},
    {{"areas/boathouse", boathouse}, {-0.9f, 0, 4.7f}, {-0.9f, 0, 2.8f}},
    {{"areas/tower_lab", tower_lab}, {5.3f, 0, 4.2f}, {4, 0, 3}},
    {{"areas/timber_store", timber_store}, {5.4f, 0, -0.6f}, {4.2f, 0, 0}},
};

// The harbour

Shape harbour_office() {
    return facing_south(cottage({.size = {3, 1.7f, 2}, .roof = palette::teal, .shutters = palette::friend_blue}) +
                        flag(3.4f, palette::friend_blue).at(2, 0, 0.9f));
}

Shape quay() {
    // The wall is 1.6 high and starts at -1.6, so its top is level with the ground. The cobbles
    // are 0.1 larger each way and cover its edges.
    return masonry({3, 1.6f, 7}, palette::stone).at(0, -1.6f, 0) + cobbles({3.1f, 7.1f}, 2, palette::stone_light) +
           supplies().yawed(90).at(0.2f, 0, -2.4f) + lamp_post().at(-1.1f, 0, 1.3f).mirrored_z() +
           barrel().row(2, {0.55f, 0, 0.1f}).at(0, 0, 2.8f);
}

Shape pier() {
    // Crate and sack stand at 0.04, the top of the boards. The boat lies lower and beyond the edge
    // at z -0.9, so it floats beside the pier.
    return jetty({6.6f, 1.8f}) + crate().at(1, 0.04f, 0.55f) + sack().at(-1.4f, 0.04f, -0.55f) +
           rowing_boat(palette::red).yawed(85).at(0.6f, -0.9f, -1.6f);
}

Shape beacon() {
    const Shape tower = lathe(8,
                              {{0.75f, 0},
                               {0.68f, 0.9f, palette::red},
                               {0.6f, 1.7f, palette::white},
                               {0.53f, 2.5f, palette::red},
                               {0.5f, 3, palette::slate},
                               {0.78f, 3.1f},
                               {0.78f, 3.2f}},
                              palette::white);
    // The base reaches down to -1.55 and stands in the water, with its top just above y 0. The
    // door is placed on the +z side and then yawed about the tower's axis, to the side where the
    // pier arrives.
    return round_masonry(1.5f, 1.35f, 1.6f).at(0, -1.55f, 0) + tower + door(0.5f, 0.85f).at(0, 0, 0.66f).yawed(90) +
           cylinder(8, 0.4f, 0.55f, palette::lamplight).glowing().at(0, 3.2f, 0) +
           cone(8, 0.66f, 0.6f, palette::red).at(0, 3.75f, 0);
}

// The pieces run out along -x and overlap slightly: the quay ends at -6.1, the pier goes from -6
// to -12.6, and the beacon's base begins near -12. The builder of the pier stands on the quay and
// the builder of the beacon on the pier, so this order can't be changed.
const AreaPart harbour[]{
    {{"areas/harbour_office", harbour_office}, {-1, 0, 2.7f}, {-1.4f, 0, 0.8f}},
    {yard_model("areas/quay", quay), {-4.6f, 0, 0}, {-2.8f, 0, 0}},
    {yard_model("areas/pier", pier), {-9.3f, 0, 0}, {-5.6f, 0.05f, 0}},
    {yard_model("areas/beacon", beacon), {-13.4f, 0, 0}, {-11.4f, 0.05f, 0}},
};

}  // namespace

std::span<const AreaPart> coast_parts(int index) {
    // The array is a temporary, but its spans point at the tables above, which last as long as the
    // program, so the result stays valid. The index must be from 0 to 3.
    return std::array<std::span<const AreaPart>, 4>{entrance, tavern, shipyard, harbour}[index];
}
