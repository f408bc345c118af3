/*
 * Builds the offence mode's castles, barrack, tower and rubble out of simple shapes, with the
 * effects for a building's rise and fall. A building's function shapes its pieces and hands them
 * over as a list; collapsible() then gives each piece a bone and adds the Idle, Rise and Fall
 * clips. The order of that list is the order in which the pieces go down. The slimes' buildings
 * share one stone, one trim and one dye, and the dye is also painted into still copies of slime
 * models that stand on them.
 */
#include "content/offence/strongholds.h"

#include <fmt/format.h>

#include "content/defences/castle_pieces.h"
#include "content/effects/common.h"
#include "content/enemies/enemy_models.h"
#include "content/kit/buildings.h"
#include "content/kit/gear.h"
#include "content/kit/props.h"

namespace {

using namespace kit;
using namespace palette;

constexpr Colour slime_stone = slate.mixed(foe_purple, 0.22f), slime_trim = basalt.mixed(slate, 0.35f);
const Colour goo = slime_dye(Slime_colour::red);

/// Leans over a little, and goes down.
Track sinking(const std::string& bone, float height, float from, int seed) {
    const Vec3 lean{9 * noise(seed, 1), 0, 14 * noise(seed, 2)};
    // Key times are fractions of the clip. The piece first tilts by two fifths of its lean, then
    // drops by 1.15 times its height, the spare 0.15 hiding corners that the lean lifts. The min
    // keeps the last key inside the clip for a piece that starts after 0.5.
    return {bone,
            {{from},
             {.at = from + 0.12f, .turn = lean * 0.4f, .move = {0, -0.08f * height, 0}},
             {.at = std::min(1.f, from + 0.5f), .turn = lean, .move = {0, -1.15f * height, 0}}}};
}

Clip rising() {
    // Shoots up past full height at 0.65 and then settles. The last key gives only its time, so
    // its scale is the default one. Scaling the root takes all the pieces along.
    const Track growth{"root",
                       {{.at = 0, .scale = {0.6f, 0.05f, 0.6f}}, {.at = 0.65f, .scale = {0.95f, 1.15f, 0.95f}}, {1}}};
    return {.name = "Rise", .length = 0.5f, .end = ClipEnd::hold, .when = "Rise", .tracks = {growth}};
}

/// A building whose pieces go down one after another.
ModelBuilder collapsible(const std::vector<Shape>& pieces, float fall_seconds, std::vector<ClipEvent> events = {}) {
    ModelBuilder building;
    Clip fall{.name = "Fall", .length = fall_seconds, .end = ClipEnd::hold, .when = "Fall", .events = events};
    fall.tracks.push_back(drift("root", {0.04f, 0, 0.02f}, int(fall_seconds * 9)));
    for (int index = 0; index < int(pieces.size()); ++index) {
        const std::string bone = fmt::format("piece{}", index);
        const auto [low, high] = pieces[index].bounds();
        // The bone sits at the middle of the piece's footprint, at its lowest point, so the lean
        // tips the piece about its own foot and not about the building's origin.
        building.part(bone, "root", with_y((low + high) / 2.f, low.y), pieces[index]);
        // Starts are spread over the first 0.55 of the clip: four pieces begin at 0, 0.1375, 0.275
        // and 0.4125. The height passed on is that of the top above the ground, not above the
        // piece's foot, so that a piece standing on another also sinks out of sight.
        fall.tracks.push_back(sinking(bone, high.y, 0.55f * float(index) / float(pieces.size()), index));
    }
    return building.clip({.name = "Idle"}).clip(rising()).clip(std::move(fall));
}

ModelBuilder expedition_castle_of() {
    constexpr float size = 0.56f, run = 8, wall_height = 2.1f;
    const Masonry style(3);
    const Shape banner = style.hanging_banner(0.7f, 1.2f);
    // One half of the ring of walls, from x 0 outwards, which is flipped below for the other half.
    // After scaling, the corner towers at x 8 stand at 4.48.
    const Shape wing =
        style.curtain(run, wall_height, 1.3f).at(run / 2, 0, -0.3f) + banner.at(5, wall_height - 0.35f, -0.2f) +
        style.curtain(5.4f, 1.6f, 1).yawed(90).at(run + 0.4f, 0, -4) +
        style.curtain(run, 1.6f, 1).yawed(180).at(run / 2, 0, -7.2f) + style.spire(1.15f, 2.7f).at(run, 0, -0.8f) +
        style.drum(1, 2.1f).at(run, 0, -6.8f) + style.flag(1.6f).at(run, 2.1f, -6.8f);
    const Shape doors = style.gate(1.4f, 1.6f);
    const Shape gatehouse = doors.at(0, 0, -0.25f) + doors.yawed(180).at(0, 0, -1.6f) +
                            style.crest(0.7f).at(0, wall_height + 0.1f, 0) +
                            style.drum(1, 2.6f).at(1.9f, 0, -0.9f).mirrored();
    // One side of the keep; the ring's radius of 1.8 is half the storey's width of 3.6, which puts
    // the four copies on its walls.
    const Shape faces = banner.at(0, 2.4f, 0.09f) + style.lit_window(0.3f).at(1, 1.5f, 0).mirrored();
    const Shape keep = style.storey(3.6f, 3) + faces.ring(4, 1.8f) + style.spire(1.15f, 2).at(0, 2.7f, 0);

    std::vector<ClipEvent> events;
    // The bursts come at 0.02, 0.22, 0.42, 0.62 and 0.82, all before the closing event at 1.
    for (int burst = 1; burst <= 5; ++burst)
        events.push_back({0.2f * float(burst) - 0.18f, fmt::format("Death_particle{}", burst)});
    events.push_back({1, "Death_act"});
    return collapsible(
        {gatehouse.scaled(size), wing.scaled(size), wing.flipped().scaled(size), keep.at(0, 0, -4.3f).scaled(size)}, 3,
        events);
}

/// Slime that has run over a round rim at the origin.
Shape drips(float radius, int seed) {
    Shape running = hoop(10, radius, 0.2f, goo);
    // Nine drips 40 degrees apart go once round the rim. The noise shifts each by far less than
    // that gap, so they stay in order.
    for (int drip = 0; drip < 9; ++drip) {
        const float length = 0.45f + 0.3f * noise(drip, seed);
        running += lathe(5, {{0, -length - 0.1f}, {0.11f, -length}, {0.08f, -length / 2}, {0.2f, 0}}, goo)
                       .at(0, 0, radius)
                       .yawed(40.f * float(drip) + 10 * noise(drip, seed + 1));
    }
    return running.glowing(0.2f);
}

/// A model as a still shape, with its dye painted in.
Shape effigy(const Model& model, Colour dye) {
    Shape shape;
    const std::vector<Vertex>& corners = model.data().vertices;
    // The vertices are a plain list of triangles, three corners to a face, and the first corner's
    // colour and dye stand for the whole face. Colours are bytes, hence the 1 / 255. Dyed faces
    // are multiplied by the dye here, so they no longer wait for one from the view.
    for (auto face = corners.begin(); face != corners.end(); face += 3) {
        const Colour paint =
            Colour{float(face->colour[0]), float(face->colour[1]), float(face->colour[2])}.shaded(1 / 255.f);
        shape.add_triangle(face[0].position, face[1].position, face[2].position, face->dye ? paint * dye : paint);
    }
    return shape;
}

Shape slime_turret(float radius, float height, int seed) {
    return round_turret({radius, height, slime_stone, slime_trim, foe_purple, foe_red}) +
           drips(radius * 0.98f, seed).at(0, height - 0.12f, 0);
}

/// A gate like a mouth, with fangs.
Shape maw() {
    const Shape fang = spike({0, 0, 0}, {0, -0.42f, 0}, 0.12f, bone);
    return archway(1.3f, 1.5f, 0.9f, slime_trim).at(0, 0, -0.45f) +
           decal(arch_outline(1.35f, 1.52f), dark_deep).glowing().at(0, 0, -0.2f) +
           decal(arch_outline(0.85f, 1), dark).glowing().at(0, 0, -0.18f) +
           (fang.at(0.18f, 1.5f, -0.05f) + fang.scaled(1.2f).at(0.47f, 1.32f, -0.05f)).mirrored() +
           (prism(6, 0.12f, 0.24f, 0.6f, iron_dark) + flame(0.5f).at(0, 0.6f, 0)).at(1.25f, 0, 0).mirrored();
}

ModelBuilder slime_castle_of() {
    constexpr float wall_height = 1.35f, keep_height = 2.5f, keep_z = -2.5f;
    const Shape stakes = spike({0, 0, 0}, {0, 0.6f, 0.5f}, 0.1f, bone_dark).row(5, {0.55f, 0, 0});
    const Shape wall = masonry({4.3f, wall_height, 0.8f}, slime_stone, 3).at(2.15f, 0, -0.7f) +
                       battlement(4.3f, slime_trim).at(2.15f, wall_height, -0.38f) + stakes.at(2.8f, 0, -0.3f) +
                       banner(0.55f, 0.85f, foe_red, bone).at(2.7f, wall_height, -0.2f) +
                       masonry({0.7f, wall_height, 3.4f}, slime_stone, 5).at(4.4f, 0, -2.5f) +
                       battlement(3.4f, slime_trim).yawed(90).at(4.68f, wall_height, -2.5f);
    const Shape wing = wall + slime_turret(0.75f, 2.1f, 1).at(4.45f, 0, -0.75f) +
                       slime_turret(0.62f, 2.7f, 3).at(4.3f, 0, -4.2f) + slime_turret(0.55f, 2.5f, 5).at(2, 0, -2.2f);
    const Shape keep =
        round_turret({1.6f, keep_height, slime_stone, slime_trim}) + drips(1.62f, 7).at(0, keep_height - 0.15f, 0);
    const Shape king = effigy(models::king_slime, goo).scaled(2.5f).yawed(-20).at(0, keep_height, keep_z);
    // The king is fifth in the list below, which makes his bone piece4. Put a piece in before him
    // and another one will breathe in his place.
    const Clip breathing{.name = "Idle", .length = 2.2f, .tracks = {squash("piece4", 0.06f)}};
    return collapsible({maw(), wing, wing.flipped(), keep.at(0, 0, keep_z), king}, 2.6f).clip(breathing);
}

ModelBuilder barrack_of() {
    const Shape hall = cottage({.size = {2.5f, 1.5f, 2}, .roof = roof_blue, .shutters = friend_blue, .chimney = false});
    const Shape arms = shield(2).scaled(1.5f).at(0, 1.75f, 1.4f) +
                       spear(1).scaled(1.2f).pitched(-10).row(2, {0.22f, 0, 0}).at(1, 0.45f, 1.25f);
    const Shape yard = barrel().at(-1.05f, 0, 1.3f) + flag(3.3f, friend_blue).yawed(150).at(1.45f, 0, 1.1f);
    // A single piece starts at 0 and is down at half the clip, 0.8 of the 1.6 seconds.
    return collapsible({(hall + arms + yard).at(0, 0, -1.1f).scaled(0.72f)}, 1.6f);
}

ModelBuilder slime_tower_of() {
    constexpr float radius = 0.5f, deck = models::slime_tower_deck;
    const Shape lookout =
        effigy(models::iron_slime, goo).scaled(0.7f) + bow(1).scaled(0.8f).rolled(90).at(0, 0.35f, 0.42f);
    // The drips are made for a radius of 0.5 / 0.7 and scaled by 0.7, so they still fit the tower
    // while running shorter and thinner.
    const Shape tower = round_turret({radius, deck, slime_stone, slime_trim}) +
                        drips(radius / 0.7f, 2).scaled(0.7f).at(0, deck - 0.25f, 0) +
                        spike({0, 0, 0}, {0, 0.45f, 0.3f}, 0.09f, bone_dark).ring(7, radius) +
                        lookout.at(0, deck + 0.15f, 0);
    return collapsible({tower.at(0, 0, -radius)}, 1.6f);
}

Shape rubble() {
    // The jitter may move points up and down too, so the disc is flattened after it and then
    // lifted just clear of the ground.
    Shape heap = disc(9, 1.05f, soil.mixed(charcoal, 0.4f)).jittered(0.12f).scaled(1, 0, 1).at(0, 0.015f, 0);
    for (int piece = 0; piece < 26; ++piece) {
        const float out = std::abs(noise(piece, 1)), size = 0.24f + 0.08f * noise(piece, 2);
        // Multiples of 7 are beams, other multiples of 4 are roof tiles and the rest stones: 4, 6
        // and 16 of the 26. The tiles are white so that the dye shows in its own colour.
        const Shape bit = piece % 7 == 0   ? box({0.07f, 0.07f, 0.7f}, wood_dark)
                          : piece % 4 == 0 ? box({size * 1.2f, 0.05f, size}, white).dyed()
                                           : box({size * 1.3f, size * 0.8f, size}, piece % 2 ? stone : stone_dark);
        // Each bit is turned about itself, then moved out, then swung round the heap, and this
        // order matters. Bits lie lower the further out they are, from 0.3 down to 0.04, and steps
        // of 137 degrees keep them from lining up in spokes.
        heap += bit.turned(Vec3{25 * noise(piece, 3), 90 * noise(piece, 4), 25 * noise(piece, 5)})
                    .at(0, 0.3f - 0.26f * out, out * 0.95f)
                    .yawed(137.f * float(piece));
    }
    return heap;
}

Emitters dust_cloud(float seconds) {
    return {{.sprite = Sprite::smoke,
             .rate = 34,
             .duration = seconds,
             .life = {0.7f, 1.2f},
             .size = {0.45f, 0.8f},
             .grow = 1.7f,
             .colour = sand.mixed(grey, 0.4f).with_alpha(0.85f),
             .from = Birthplace::ring,
             .radius = 0.8f,
             .offset = {0, 0.15f, 0},
             .speed = {0.2f, 0.8f},
             .cone = 25,
             .outward = {0.2f, 0.8f},
             .drag = 1.5f,
             .spin = 50}};
}

}  // namespace

const Model models::expedition_castle{"offence/castle", expedition_castle_of};
const Model models::slime_castle{"offence/slime_castle", slime_castle_of};
const Model models::barrack{"offence/barrack", barrack_of};
const Model models::slime_tower{"offence/slime_tower", slime_tower_of};
const Model models::rubble_heap{"offence/rubble", rubble};

const Effect effects::building_rises{"offence/building_rises", dust_cloud(0.35f) + magic_burst_of(holy)};
const Effect effects::building_falls{"offence/building_falls",
                                     explosion_of(palette::fire) + debris_of(stone) + dust_cloud(1.2f)};
