/*
 * Builds the castle's keep and wall for each grade from the pieces of a Masonry style. Higher
 * grades add towers, storeys and cannon ports and enlarge some measures, through comparisons and
 * formulas on the grade. The wall is modelled as a right half and mirrored, then gets its
 * gatehouse and rear bastions. The two public functions pick a piece by index from one shared set.
 */
#include "content/defences/castle.h"

#include "content/defences/castle_pieces.h"
#include "content/kit/model_set.h"

namespace models {
namespace {

using namespace kit;
using namespace palette;
using namespace wall_plan;

constexpr int grades = 5;
constexpr float bastion_radius = 1.35f, wall_depth = 2;

Shape torch() {
    return limb({0, -0.3f, 0}, {0, 0, 0.16f}, 0.03f, 0.07f, iron_dark) +
           gem(0.1f, 0.34f, fire).graded(fire_light, fire).glowing().swaying(0.4f).at(0, 0.13f, 0.17f);
}

Shape gatehouse(const Masonry& style) {
    const Shape doors = style.gate(1.35f, 1.55f);
    // The wall runs from z 0 back to -2, and each door stands 0.05 proud of its own face.
    return doors.at(0, 0, 0.05f) + doors.yawed(180).at(0, 0, -wall_depth - 0.05f) +
           torch().at(1.15f, 1.25f, 0.12f).mirrored() +
           style.crest(0.5f + 0.05f * float(style.grade)).at(0, walk_y - 0.05f, 0.3f);
}

Shape cannon_port(const Masonry& style) {
    // The black opening lies at 0.105, just beyond half the surround's thickness of 0.2, so the
    // two faces do not share a plane.
    return extrude(arch_outline(0.8f, 0.75f), 0.2f, style.footing).at(0, -0.3f, 0) +
           decal(arch_outline(0.58f, 0.6f), black).at(0, -0.26f, 0.105f) +
           block({0.85f, 0.14f, 0.6f}, style.coping, 0.04f).at(0, -0.42f, 0.2f);
}

/// The right half of the wall.
Shape wing(const Masonry& style) {
    const float run = corner_tower.x;
    Shape half = style.curtain(run, walk_y, wall_depth).at(run / 2, 0, 0) +
                 style.drum(1.05f, corner_tower.y).at(with_y(corner_tower, 0));
    for (const float x : bastion_x) {
        const Shape banner = style.hanging_banner(0.62f, 1.15f).at(0, bastion_y - 0.4f, bastion_radius * 0.95f);
        half +=
            (style.drum(bastion_radius, bastion_y) + (style.grade >= 3 ? banner.ring(2) : banner)).at(x, 0, bastion_z);
    }
    // The first place gets a cannon from grade 4 and the second from grade 5; until then a torch
    // hangs there.
    for (std::size_t i = 0; i < cannon_x.size(); ++i)
        half += (style.grade >= 4 + int(i) ? cannon_port(style) : torch()).at(cannon_x[i], cannon_y, 0.05f);

    // The side wall is 5.6 long about z -4.3, so it runs from -1.5 to -7.1 and overlaps both the
    // front wall and the tower at -6.9.
    half += style.curtain(5.6f, 1.7f, 1).yawed(90).at(run + 0.5f, 0, -4.3f);
    half += (style.grade >= 2 ? style.spire(0.95f, 2.1f + 0.35f * float(style.grade)) : style.drum(0.95f, 2.3f))
                .at(run, 0, -6.9f);
    half += style.flag(1.5f + 0.15f * float(style.grade)).at(run + 0.5f, corner_tower.y, corner_tower.z - 0.7f);
    // Each step is a full block from the ground, a sixth of the walkway's height taller than the
    // last, so the sixth is level with it.
    for (int step = 0; step < 6; ++step)
        half += block({0.36f, walk_y * float(step + 1) / 6, 0.7f}, style.wall.shaded(step % 2 ? 0.94f : 0.86f))
                    .at(1.7f + 0.36f * float(step), 0, -wall_depth - 0.35f);
    return half;
}

Shape wall_of(int grade) {
    const Masonry style(grade);
    Shape wall = wing(style).mirrored() + gatehouse(style);
    const Shape rear = style.drum(1.1f, rear_bastion.y).at(with_y(rear_bastion, 0));
    // Grade 2 has one rear bastion, on the flipped side; grade 3 adds its twin.
    if (grade >= 2) wall += rear.flipped();
    if (grade >= 3) wall += rear;
    return wall;
}

Shape great_hall(const Masonry& style, float side, float height) {
    // Two windows per face, repeated on four faces, make eight.
    const Shape windows = style.lit_window(0.3f).at(side * 0.3f, height - 1.45f, 0).mirrored();
    const Shape banner = style.hanging_banner(0.8f, 1.5f).at(0, height - 0.5f, side / 2 + 0.09f);
    Shape hall = style.storey(side, height) +
                 block({side + 0.4f, 0.8f, side + 0.4f}, style.footing, 0.14f).at(0, -0.25f, 0) +
                 windows.ring(4, side / 2) + banner.yawed(90).mirrored() +
                 style.gate(1.2f, 1.6f).at(0, 0, side / 2 + 0.05f) + torch().at(1.1f, 1.2f, side / 2).mirrored() +
                 block({1.9f, 0.14f, 0.9f}, style.coping, 0.04f).at(0, 0, side / 2 + 0.4f);
    return hall + style.crest(0.55f + 0.07f * float(style.grade)).at(0, height - 0.35f, side / 2 + 0.3f);
}

Shape keep_of(int grade) {
    const Masonry style(grade);
    const float rank = float(grade), side = 3.7f + 0.15f * rank, height = 2.5f + 0.28f * rank, corner = side / 2;
    Shape keep = great_hall(style, side, height);
    const Shape front = grade >= 3 ? style.spire(0.82f, height + 0.4f) : style.drum(0.8f, height + 0.35f);
    // At grade 1 the back towers copy the front drums. Grade 2 gives the back spires, and grade 3
    // the front too.
    const Shape back = grade >= 2 ? style.spire(0.86f, height + 0.35f * rank) : front;
    keep += (front.at(corner, 0, corner) + back.at(corner, 0, -corner)).mirrored();

    // Height of the highest roof so far, which the later pieces build on. At grade 3 the hall is
    // 3.34 high and the upper storey 1.65, so top becomes 4.99.
    float top = height;
    if (grade >= 3) {
        const float upper = 0.9f + 0.25f * rank;
        keep += (style.storey(2.7f, upper) +
                 style.lit_window(0.3f).at(0, upper - 1.2f, 0).row(2, {0.9f, 0, 0}).ring(4, 1.35f))
                    .at(0, top, -0.2f);
        top += upper;
    }
    // The turrets stand on the corners of the upper storey: it is 2.7 wide and centred at z -0.2,
    // which gives x 1.35 and z 1.15 or -1.55.
    if (grade >= 4) keep += style.spire(0.42f, 1.7f).at(1.35f, top - 0.8f, 1.15f).mirrored();
    if (grade == 5) keep += style.spire(0.42f, 2.5f).at(1.35f, top - 0.8f, -1.55f).mirrored();
    return keep + style.spire(1.1f, 1.7f + 0.22f * rank).at(0, top - 0.4f, -0.2f);
}

// The piece number follows the order of the names, and castle() and castle_wall() rely on it too,
// so all of these must change together.
const ModelSet castles{"castle/", {"keep", "wall"}, grades, [](int piece, int grade) {
                           return piece == 0 ? keep_of(grade) : wall_of(grade);
                       }};

}  // namespace

const Model& castle(int grade) {
    return castles.at(0, grade);
}

const Model& castle_wall(int grade) {
    return castles.at(1, grade);
}

}  // namespace models
