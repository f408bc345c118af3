/*
 * Builds the scenery of five mountain areas: the entrance road, ranch, village, lake and temple.
 * Small functions compose each piece about its own origin, and a table per area pairs the
 * resulting model with its position and a second point. Buildings are mostly drawn with their
 * front towards +z and then turned by facing_south, which makes -z the front in the finished area.
 * Pieces that meet, such as the road lengths or the storeys of the temple, fit only while their
 * sizes and the table positions agree. mountain_parts hands out one table by project number.
 */
#include "content/expansion/areas.h"
#include "content/kit/buildings.h"
#include "content/kit/figure.h"
#include "content/kit/gear.h"
#include "content/kit/kit.h"
#include "content/kit/props.h"
#include "content/town/sites.h"
#include "content/world/furniture.h"

using namespace kit;

namespace {

// The entrance: six lengths of paved road, each with what stands beside it.

Shape paving(int seed) {
    // Each length is 2 long, matching the step of 2 between the entrance rows, so six of them join
    // into one road from x = -6 to 6. The seed varies the stones from one length to the next.
    return cobbles({2, 2.1f}, seed, palette::stone_light);
}

Shape road_start() {
    return paving(1) + facing_south(signpost()).at(-0.4f, 0, -1.6f) + lamp_post().at(0.4f, 0, 1.4f) +
           flowering_bush(1, palette::pink).at(0.6f, 0, -1.9f);
}

Shape toll_house() {
    // The house front stands at z = 2.9 - 0.85 = 2.05, well behind the road's edge at 1.05.
    return paving(2) + facing_south(cottage({.size = {2.1f, 1.4f, 1.7f}, .roof = palette::roof_green})).at(0, 0, 2.9f) +
           fence({-1, 0, -1.35f}, {1, 0, -1.35f});
}

Shape road_garden() {
    // The rack is turned round because it stands on the +z side and has to face back to the road.
    return paving(3) + flower_bed({1.6f, 0.6f}, palette::yellow).at(0, 0, -1.6f) + spear_rack().yawed(180).at(0, 0, 2) +
           poplar(2).at(0.2f, 0, 3.6f);
}

Shape mountain_gate() {
    const Shape tower =
        round_turret({.radius = 0.75f, .height = 2.9f, .roof = palette::roof_blue, .flag = palette::gold});
    const Shape wall = masonry({1.8f, 1.4f, 0.6f}) + battlement(1.8f, palette::stone_light, 0.6f).at(0, 1.4f, 0);
    // One side of the gate, drawn at +x and mirrored later. The tower covers x 1.2 to 2.7 and the
    // wall begins at 2.5, so they overlap by 0.2 and show no gap.
    const Shape wing =
        tower.at(1.95f, 0, 0) + wall.at(3.4f, 0, 0) + banner(0.55f, 1.1f, palette::friend_blue).at(1.95f, 2.4f, 0.8f);
    // The masonry reaches x = 1.4, which is 0.2 into each tower. The battlement's height is the
    // sum 2.3 + 0.5.
    const Shape span = archway(2, 2.2f, 0.9f) + masonry({2.8f, 0.5f, 0.8f}).at(0, 2.3f, 0) +
                       battlement(2.6f, palette::stone_light, 0.8f).at(0, 2.8f, 0);
    // The gate is drawn across the x axis, but the road runs along x, so the gate alone is turned
    // and the paving is left as it is.
    return paving(4) + (wing.mirrored() + span).yawed(-90);
}

Shape road_halt() {
    return paving(5) + hand_cart(log_pile(2)).yawed(70).at(0.6f, 0, -2.2f) + pine(3).at(0.6f, 0, 3);
}

Shape road_end() {
    return paving(6) + lamp_post().at(0.6f, 0, 1.35f).mirrored_z();
}

// Positions must stay 2 apart, the length of the paving, or the road gets gaps or overlaps.
const AreaPart entrance[]{
    {yard_model("areas/road_start", road_start), {-5, 0, 0}, {-5.4f, 0, 0}},
    {yard_model("areas/toll_house", toll_house), {-3, 0, 0}, {-3.4f, 0, 0}},
    {yard_model("areas/road_garden", road_garden), {-1, 0, 0}, {-1.4f, 0, 0}},
    {yard_model("areas/mountain_gate", mountain_gate), {1, 0, 0}, {0.4f, 0, 0}},
    {yard_model("areas/road_halt", road_halt), {3, 0, 0}, {2.6f, 0, 0}},
    {yard_model("areas/road_end", road_end), {5, 0, 0}, {4.6f, 0, 0}},
};

// The ranch. Its pens are the town's.

Shape barn() {
    constexpr Vec3 size{3.4f, 2, 2.6f};
    // One diagonal and its mirror image make the cross on the doors.
    const Shape brace = beam({-0.62f, 0.05f, 0}, {0.62f, 1.4f, 0}, 0.08f, palette::white).mirrored();
    // The layers are told apart by thickness: the red panel is 0.1 thick against 0.06 for the
    // white one, so it stands in front, and being 0.2 narrower it leaves a white border of 0.1 on
    // each side.
    const Shape doors = block({1.5f, 1.55f, 0.06f}, palette::white) + block({1.3f, 1.42f, 0.1f}, palette::foe_dark) +
                        brace.at(0, 0, 0.05f);
    // The upper window, at 2.15, is above the wall's height of 2 and so sits in the gable.
    const Shape front = doors + window(0.5f, 0.5f).at(0, 2.15f, 0.03f) + window().at(1.2f, 0.9f, 0).mirrored();
    // The roof gets width and depth swapped because the turn of 90 degrees swaps them back. One
    // corner post mirrored twice gives all four. A row is spread about its middle, so the two
    // bales lie 0.225 below and above 0.22, and the lower one rests on the ground.
    return facing_south(
        block(size, palette::red) + front.at(0, 0, size.z / 2) +
        block({0.14f, size.y, 0.14f}, palette::white).at(size.x / 2, 0, size.z / 2).mirrored().mirrored_z() +
        gable_roof({size.z, 1.4f, size.x}, palette::slate, palette::red).yawed(90).at(0, size.y, 0) +
        hay_bale().row(2, {0, 0.45f, 0}).at(2.2f, 0.22f, 0.9f));
}

Shape silo() {
    // The ladder is set straight at -z, just outside the wall's radius of 0.85, so this piece
    // needs no turning.
    return round_masonry(0.85f, 0.8f, 3.2f, palette::sandstone) + dome(0.92f, palette::roof_red, 10).at(0, 3.2f, 0) +
           ladder(3).at(0, 0, -0.92f) + sack().row(2, {0.4f, 0, 0.1f}).at(0.9f, 0, -0.9f);
}

Shape stable() {
    return facing_south(open_shed({3.6f, 1.4f, 1.5f}, palette::thatch) + hay_bale().row(3, {0.95f, 0, 0}) +
                        hay_bale().at(0.4f, 0.45f, 0) + barrel().at(2.2f, 0, 0.3f));
}

ModelData wind_pump() {
    constexpr Vec3 hub{0, 3, -0.3f};
    // The leg leans inward from 0.42 to 0.06 over a height of 3, so at height 1 it is at 0.42 -
    // 0.12 = 0.3. The crossbar is placed at that depth, and its half width of 0.31 reaches both
    // neighbouring legs.
    const Shape leg = beam({0.42f, 0, 0.42f}, {0.06f, 3, 0.06f}, 0.07f, palette::wood_dark) +
                      box({0.62f, 0.05f, 0.05f}, palette::wood).at(0, 1, 0.3f);
    // The roll of 20 degrees gives each vane its pitch and has to precede the ring, which then
    // repeats it evenly.
    const Shape vane = box({0.26f, 0.03f, 0.55f}, palette::white).rolled(20).at(0, 0, 0.45f);
    ModelBuilder pump(leg.ring(4) + box({0.04f, 0.4f, 0.8f}, palette::red).at(0, 3, 0.5f) + barrel(0.5f));
    // The ring of vanes lies flat until it is pitched upright, which makes z its axle, as the spin
    // track expects. The move to the hub comes last, so the wheel turns about its centre instead
    // of circling it.
    pump.part("wheel", "root", hub, (vane.ring(8) + ball(0.12f, palette::red, 6)).pitched(90).at(hub));
    return pump.clip({.name = "Turn", .length = 4, .tracks = {spin("wheel", axis_z)}});
}

Shape dragon_perch() {
    Shape perch = yard_floor({4.6f, 4.2f}, palette::sandstone, 4) + disc(10, 1.7f, palette::thatch).at(0, 0.03f, 0);
    // Fourteen steps of 25.7 degrees make 359.8, a closed ring. Each boulder is moved out first
    // and yawed second, which carries it round the centre; the index also varies its shape and
    // size.
    for (int index = 0; index < 14; ++index)
        perch += boulder(index, 0.26f + 0.06f * noise(index)).at(0, 0, 2.05f).yawed(float(index) * 25.7f);
    return perch + crystals(0.9f, palette::fire, 2).at(2, 0, 1.6f) + torch(1.2f).at(2.2f, 0, -1.7f).mirrored();
}

const AreaPart ranch[]{
    {{"areas/stable", stable}, {-4.9f, 0, 6.9f}, {-4.4f, 0, 5.2f}},
    {{"areas/wind_pump", wind_pump}, {0.7f, 0, 1.4f}, {0, 0, 2.4f}},
    {{"areas/barn", barn}, {3, 0, 6.6f}, {2.6f, 0, 4.6f}},
    {{"areas/silo", silo}, {6.2f, 0, 6.4f}, {5.4f, 0, 4.8f}},
    {yard_model("areas/dragon_perch", dragon_perch), {4.5f, 0, 2.5f}, {4.5f, 0, 3.4f}},
};

// The village

Shape chalet(Colour roof, Colour shutters, int seed) {
    // The upper storey is a whole cottage, slightly larger than the masonry below, so it juts out
    // over it.
    const Shape upper = cottage({.size = {2.7f, 1.4f, 2.1f}, .roof = roof, .shutters = shutters, .seed = seed});
    // The planks end up between z = 1.02 and 1.62, starting just inside the upper front at 1.05,
    // and the railing stands near their outer edge at 1.6.
    const Shape balcony =
        planks({2.9f, 0.08f, 0.6f}).at(0, 0, -0.28f) + fence({-1.4f, 0, 0}, {1.4f, 0, 0}, palette::wood_dark, 0.45f);
    const Shape ground_floor = door(0.6f, 1) + window(0.36f, 0.4f, shutters).at(0.85f, 0.45f, 0).mirrored();
    return facing_south(masonry({2.5f, 1.3f, 2}, palette::stone, seed) + ground_floor.at(0, 0, 1.02f) +
                        upper.at(0, 1.3f, 0) + balcony.at(0, 1.3f, 1.6f) + log_pile(3).at(1.75f, 0, 0.2f));
}

Shape chapel() {
    const Shape belfry =
        square_turret({.radius = 0.65f, .height = 3.7f, .stone = palette::plaster, .roof = palette::roof_green});
    // The decals are stacked 0.01 apart, since layers at equal depth would flicker. The gold disc
    // is 0.08 wider in radius than the white one and shows as a rim.
    const Shape clock =
        decal(circle_outline(10, 0.4f), palette::gold_dark) +
        decal(circle_outline(10, 0.32f), palette::white).at(0, 0, 0.01f) +
        (decal(0.05f, 0.26f, palette::black).at(0, 0.1f, 0) + decal(0.2f, 0.05f, palette::black).at(0.08f, 0, 0))
            .at(0, 0, 0.02f);
    const Shape nave = masonry({2.4f, 1.8f, 2}, palette::plaster) +
                       gable_roof({2, 1.2f, 2.4f}, palette::roof_green).yawed(90).at(0, 1.8f, 0);
    // The belfry's front is at 0.5 + 0.65 = 1.15, so the door at 1.2 and the clock at 1.26 stand
    // clear of it. Moving the belfry means moving both.
    return facing_south(nave.at(0, 0, -0.6f) + belfry.at(0, 0, 0.5f) + door().at(0, 0, 1.2f) + clock.at(0, 3, 1.26f));
}

Shape fountain() {
    // The profile folds back inside the rim and ends at 0.25, which puts the water 0.1 below the
    // edge.
    const Shape basin =
        lathe(8, {{0.85f, 0}, {0.9f, 0.35f}, {0.74f, 0.35f}, {0.74f, 0.25f, palette::water}}, palette::stone_light);
    const Shape bowl = lathe(8, {{0.16f, 0}, {0.1f, 0.7f}, {0.42f, 0.9f, palette::water}}, palette::stone_light);
    return basin + bowl + gem(0.12f, 0.5f, palette::foam).at(0, 1.1f, 0);
}

Shape village_street() {
    // The two strings of bunting share the point {0.2, 2.7, 2}; change it in both or they come
    // apart.
    return cobbles({13, 1.5f}, 8, palette::stone_light) + lamp_post().row(2, {7.6f, 0, 0}).at(0.2f, 0, 0.5f) +
           bunting({-3.6f, 1.9f, 0.5f}, {0.2f, 2.7f, 2}) + bunting({0.2f, 2.7f, 2}, {4, 1.9f, 0.5f}) +
           bench().at(-2.6f, 0, 1.1f) + fruit_tree(3).at(-7.4f, 0, -3) +
           flowering_bush(5, palette::orange).at(7.4f, 0, -4.4f);
}

// The chalets are wrapped in lambdas because a model takes a function without arguments, and
// chalet needs its colours and seed.
const AreaPart village[]{
    {{"areas/red_chalet", [] { return chalet(palette::roof_red, palette::roof_green, 1); }},
     {-5.8f, 0, 3},
     {-5.6f, 0, 0.8f}},
    {{"areas/gold_chalet", [] { return chalet(palette::thatch, palette::red, 2); }}, {-2.2f, 0, 4}, {-2.2f, 0, 1.8f}},
    {{"areas/chapel", chapel}, {1.4f, 0, 4.2f}, {1.2f, 0, 2.2f}},
    {{"areas/blue_chalet", [] { return chalet(palette::roof_blue, palette::yellow, 3); }},
     {5.6f, 0, 3.2f},
     {4.8f, 0, 1}},
    {{"areas/fountain", fountain}, {2.8f, 0, 1.2f}, {2.8f, 0, -0.2f}},
    {yard_model("areas/village_street", village_street), {0, 0, 0.7f}, {1, 0, -0.2f}},
};

// The lake

Shape fishing_lodge() {
    return facing_south(cottage({.size = {3, 1.6f, 2}, .roof = palette::roof_blue, .walls = palette::wood_light}) +
                        rowing_boat(palette::red).rolled(75).at(2, 0.35f, 0) + barrel().at(-1.8f, 0, 0.8f));
}

Shape lake_walk() {
    return jetty({3.2f, 1}).yawed(90).at(0, 0.08f, 0) + lamp_post().at(0.8f, 0, 1.7f).mirrored();
}

Shape pavilion_deck() {
    // The stone top is at 0.5 - 0.38 = 0.12, the height at which the table places the pavilion.
    // The boards lie 0.01 higher to cover it.
    return prism(8, 1.3f, 1.4f, 0.5f, palette::stone_light).at(0, -0.38f, 0) +
           disc(8, 1.2f, palette::wood_light).at(0, 0.13f, 0);
}

Shape pavilion() {
    // The profile starts at the eaves, goes in and down to 1.6 and out again, which gives them an
    // underside before the roof climbs to its peak.
    const Shape roof =
        lathe(8, {{1.75f, 0.1f}, {1.6f, 0}, {1.75f, 0.14f}, {0.9f, 0.45f}, {0.3f, 1}, {0, 1.2f}}, palette::roof_green);
    // The posts are 1.5 tall, the height the roof is set at, and their ring of 1.1 keeps within
    // the deck's 1.2.
    return cylinder(6, 0.08f, 1.5f, palette::red).ring(6, 1.1f).yawed(30) + roof.at(0, 1.5f, 0) +
           gem(0.14f, 0.45f, palette::gold).at(0, 2.8f, 0) + lantern(0.28f).ring(4, 1.5f).at(0, 1.2f, 0);
}

Shape picnic_ground() {
    return tent(palette::teal).yawed(170).at(-1.2f, 0, 0.4f) + camp_fire().at(0.6f, 0, -1.2f) +
           bench().yawed(20).at(1.9f, 0, -1.7f) + oak(4, palette::pink).scaled(0.8f).at(-3.4f, 0, 1.2f) +
           flower_patch(2, palette::white, 8, 0.9f).at(-0.8f, 0, -1.8f);
}

/// About the middle of the water's surface.
Shape lake_life() {
    Shape life = rowing_boat(palette::white).yawed(60).at(2.1f, 0.02f, -0.9f);
    for (int index = 0; index < 9; ++index) {
        // Even indices get a flower and odd ones add an empty shape, so five of the nine pads
        // bloom.
        const Shape pad =
            disc(7, 0.27f, palette::leaf) + (index % 2 ? Shape{} : gem(0.12f, 0.2f, palette::pink, 5).at(0, 0.06f, 0));
        life += pad.at(0, 0.05f, 2.3f + 0.5f * noise(index)).yawed(170 + float(index) * 15);
    }
    // Each angle is also the seed of its reeds, so moving a clump changes its form too.
    for (const float angle : {40.f, 55.f, 100.f, 125.f, 140.f, 190.f, 215.f, 320.f})
        life += reeds(int(angle)).scaled(1.3f).at(0, 0.1f, 3.9f).yawed(angle);
    // The table sinks this piece by 0.3 to the water's level, so the trees are raised by 0.3 to
    // stand on the shore.
    return life + oak(7, palette::pink).at(4.6f, 0.3f, 4.6f) + oak(9, palette::pink).scaled(0.7f).at(5.4f, 0.3f, -2);
}

// The walk covers z 0.8 to 4 once placed, and its near end tucks under the pavilion deck.
const AreaPart lake[]{
    {{"areas/fishing_lodge", fishing_lodge}, {-1.8f, 0, 5.6f}, {-0.6f, 0, 4}},
    {{"areas/lake_walk", lake_walk}, {2, 0, 2.4f}, {2, 0, 4}},
    {{"areas/pavilion_deck", pavilion_deck}, {2, 0, -0.2f}, {2, 0.15f, 1.6f}},
    {{"areas/pavilion", pavilion}, {2, 0.12f, -0.2f}, {2, 0.15f, 1}},
    {yard_model("areas/picnic_ground", picnic_ground), {-4.4f, 0, -3.8f}, {-3.6f, 0, -3.4f}},
    {yard_model("areas/lake_life", lake_life), {2, -0.3f, -1}, {-2.6f, 0, -2.8f}},
};

// The temple

constexpr float podium_height = 0.75f;
constexpr float column_height = 2.9f;

Shape podium() {
    // Masonry of 0.63 and a slab of 0.12 add up to podium_height. The steps start at z = -2.6,
    // just under the slab's edge at -2.65.
    return masonry({7.6f, podium_height - 0.12f, 5}, palette::stone_light) +
           block({7.9f, 0.12f, 5.3f}, palette::marble).at(0, podium_height - 0.12f, 0) +
           facing_south(steps({3.4f, podium_height, 1.3f}, 4, palette::marble)).at(0, 0, -3.25f);
}

Shape colonnade() {
    const Shape pillar = column(0.25f, column_height);
    const Shape portal =
        archway(1.2f, 2, 0.3f, palette::gold) + decal(arch_outline(1.3f, 2), palette::arcane).glowing().at(0, 0, 0.08f);
    const Shape front = portal + banner(0.7f, 1.7f, palette::friend_blue).at(1.6f, 2.5f, 0.08f).mirrored();
    // The side row has its columns at z -1.9, -0.6 and 0.7, and the next step of 1.3 lands on the
    // front row's corner column at z = 2. The hall is as tall as the columns, so the roof rests on
    // both.
    return facing_south(
        (pillar.row(2, {1.25f, 0, 0}).at(2.5f, 0, 2) + pillar.row(3, {0, 0, 1.3f}).at(3.12f, 0, -0.6f)).mirrored() +
        block({4.8f, column_height, 2.8f}, palette::plaster).at(0, 0, -0.6f) + front.at(0, 0, 0.8f));
}

Shape temple_roof() {
    const Shape sun = blade(star_outline(8, 0.5f, 0.28f), 0.2f, palette::gold).glowing(0.4f);
    // The gold block is 0.03 larger on every side than the marble, so only a thin band of it
    // shows.
    return facing_south(block({7.1f, 0.4f, 4.8f}, palette::marble) +
                        block({7.16f, 0.12f, 4.86f}, palette::gold).at(0, 0.14f, 0) +
                        gable_roof({4.7f, 1.5f, 7}, palette::roof_blue, palette::marble).yawed(90).at(0, 0.4f, 0) +
                        sun.at(0, 0.98f, 2.42f) + gem(0.25f, 0.9f, palette::arcane).glowing().at(0, 2.4f, 2.2f));
}

Shape statue(const Shape& weapon, Stance stance) {
    const Figure hero{
        .height = 1.6f, .look = Look::stern, .hat = Hat::winged_helmet, .cape = palette::white, .right_hand = weapon};
    // Freezes the figure at the start of its idle clip. Mixing in 80% gold leaves a trace of the
    // old colours, and because the plinth joins later it stays marble.
    const Shape stone = figure(hero, {idle_clip(stance)}).posed_shape("Idle", 0).painted([](Vec3, Vec3, Colour old) {
        return old.mixed(palette::gold, 0.8f);
    });
    return facing_south(block({1.1f, 0.7f, 1.1f}, palette::marble, 0.08f) + stone.at(0, 0.7f, 0));
}

Shape temple_court() {
    // Only the planting and braziers are mirrored; the paving is already centred and would be laid
    // twice.
    return cobbles({7, 3}, 5, palette::marble) +
           (brazier().at(2.2f, 0, 1) + flower_bed({2.2f, 0.7f}, palette::violet).at(2.6f, 0, -2.1f) +
            poplar(1).row(2, {0, 0, 2.6f}).at(5.4f, 0, 4.4f) + flowering_bush(2, palette::pink).at(5, 0, 0.6f))
               .mirrored();
}

// The roof's height is 0.75 + 2.9 = 3.65, the top of the columns.
const AreaPart temple[]{
    {{"areas/podium", podium}, {0, 0, 2.8f}, {0, 0, -1.6f}},
    {{"areas/colonnade", colonnade}, {0, podium_height, 2.8f}, {1.4f, 0, -1.7f}},
    {yard_model("areas/temple_roof", temple_roof), {0, podium_height + column_height, 2.8f}, {-1, 0, -1.7f}},
    {{"areas/sword_statue", [] { return statue(sword(3), Stance::slash); }}, {-3.7f, 0, -1.6f}, {-2.7f, 0, -2.2f}},
    {{"areas/staff_statue", [] { return statue(staff(3), Stance::cast); }}, {3.7f, 0, -1.6f}, {2.7f, 0, -2.2f}},
    {yard_model("areas/temple_court", temple_court), {0, 0, -2.2f}, {1, 0, -3}},
};

}  // namespace

std::span<const AreaPart> mountain_parts(int project) {
    // The order here is the project numbering, 0 for the entrance to 4 for the temple, and project
    // must lie in that range. The array is temporary, but the span returned is a copy that views a
    // table of static lifetime, so it stays valid.
    return std::array<std::span<const AreaPart>, 5>{entrance, ranch, village, lake, temple}[project];
}
