/*
 * Builds the golems, one for each pairing of substance and grade. The substance supplies colours
 * and a growth function, and the grade adds ornaments and size. Each body part is drawn where it
 * sits on the whole figure, and the same constants that place the shapes serve as pivots for the
 * bones, so moving one moves both. The builder looks up the substance, hangs the parts on their
 * bones, adds the shared clips and scales the result.
 */
#include "content/allies/summons.h"
#include "content/kit/figure_clips.h"
#include "content/kit/gear.h"
#include "content/kit/model_set.h"
#include "content/kit/props.h"

// A golem is drawn 1 tall, on the figure's bones, and then scaled.
namespace models {
using namespace kit;

namespace {

struct Substance {
    Colour rock, joints, crust, light;
    // A plain function pointer, so that the table can be constexpr. The seed varies the growth
    // from place to place.
    Shape (*growth)(int seed);  ///< what sprouts from its shoulders and its back, about 0.25 tall
};

Shape emeralds(int seed) {
    return crystals(0.23f, palette::emerald, seed);
}

Shape icicles(int seed) {
    return crystals(0.27f, palette::ice, seed);
}

Shape blaze(int seed) {
    // A flame is varied by turning it: seeds 1, 2 and 3 give 70, 140 and 210 degrees.
    return flame(0.27f).yawed(70.f * seed);
}

// Indexed by `kind`, so the rows have to stand in the order of the names in `golems` and of the
// values of GolemBody.
constexpr std::array<Substance, 3> substances{{
    {palette::stone, palette::rock_dark, palette::moss, palette::heal, emeralds},
    {palette::ice, palette::ice_dark, palette::snow, palette::white, icicles},
    {palette::basalt.shaded(1.35f), palette::lava, palette::fire_dark, palette::fire_light, blaze},
}};

constexpr Vec3 hips{0, 0.3f, 0};
// Shoulder, fist and hip are given for the side with positive x; pair() supplies the other side.
constexpr Vec3 shoulder{0.34f, 0.72f, 0};
constexpr Vec3 fist{0.47f, 0.23f, 0.1f};
constexpr Vec3 hip{0.14f, 0.3f, 0};
constexpr Vec3 head_middle{0, 0.86f, 0.14f};

Shape boulder(Vec3 size, Colour colour, int seed) {
    // Bevel and roughness are shares of the thinnest side, so a flat slab is not eaten away by
    // them. The slab at the hips, 0.14 high, gets a bevel of about 0.036. The seeds differ between
    // boulders to keep them from looking alike.
    const float least = std::min({size.x, size.y, size.z});
    return box(size, colour, least * 0.26f).jittered(least * 0.055f, seed);
}

Shape joint(Vec3 radii, const Substance& s) {
    // Lava is recognised by its colour, so among the substances it is the fire golem whose joints
    // glow. Another joint colour there would put them out, and would change its eye sockets too.
    return blob(radii, s.joints).glowing(s.joints == palette::lava ? 1 : 0);
}

Shape torso(const Substance& s, int grade) {
    const Shape chest = boulder({0.46f, 0.4f, 0.33f}, s.rock, 1).tapered(1.4f).topped(s.crust, 0.75f);
    Shape shape = chest.pitched(8).at(0, 0.63f, 0) + joint({0.2f, 0.16f, 0.16f}, s).at(0, 0.42f, 0) +
                  boulder({0.36f, 0.14f, 0.27f}, s.rock.shaded(0.9f), 2).at(hips);
    const Colour setting = grade > 1 ? palette::gold : s.joints;
    // The stone in the chest is made upright and pitched by 102: 90 would point it straight ahead,
    // and the other 12 tip it slightly down.
    shape += (prism(6, 0.1f, 0.08f, 0.05f, setting) + cone(6, 0.065f, 0.05f, s.light).glowing().at(0, 0.05f, 0))
                 .pitched(102)
                 .at(0, 0.6f, 0.18f);
    // Growths add up with the grade: one on the back above grade 1, and a mirrored pair beside it
    // from the top grade.
    if (grade > 1) shape += s.growth(1).scaled(1.3f).pitched(-38).at(0, 0.72f, -0.13f);
    if (grade >= top_grade) shape += s.growth(2).scaled(1.6f).turned({-26, 0, -20}).at(0.13f, 0.74f, -0.1f).mirrored();
    return shape;
}

Shape head(const Substance& s, int grade) {
    // A darkened lava would still be a warm colour behind the fire golem's eyes, so its sockets
    // are black.
    const Shape socket = decal(0.17f, 0.065f, s.joints == palette::lava ? palette::black : s.joints.shaded(0.5f));
    const Shape eye =
        decal({{-0.025f, -0.02f}, {0.025f, -0.02f}, {0.03f, 0.025f}, {-0.025f, 0.012f}}, s.light).glowing();
    // The eyes lie 0.003 in front of their sockets, as two surfaces at one depth would flicker.
    Shape shape = box({0.26f, 0.23f, 0.24f}, s.rock, 0.045f).topped(s.crust) +
                  (socket + eye.at(0.047f, 0, 0.003f).mirrored()).at(0, 0.005f, 0.123f) +
                  box({0.15f, 0.045f, 0.08f}, s.rock.shaded(0.85f)).rolled(12).at(0.068f, 0.058f, 0.11f).mirrored() +
                  boulder({0.25f, 0.085f, 0.16f}, s.rock.shaded(0.92f), 3).at(0, -0.085f, 0.085f);
    if (grade >= top_grade) shape += cone(4, 0.045f, 0.14f, palette::gold).pitched(14).ring(5, 0.085f).at(0, 0.1f, 0);
    return shape.at(head_middle);
}

Shape arm(const Substance& s, int grade) {
    // The growth on the shoulder is scaled by 0.75 at grade 1, 0.95 at grade 2 and 1.15 at grade
    // 3.
    return boulder({0.27f, 0.24f, 0.29f}, s.rock, 4).rolled(-18).topped(s.crust).at(shoulder + Vec3{0.04f, 0.03f, 0}) +
           joint({0.085f, 0.17f, 0.09f}, s).at(blend(shoulder, fist, 0.45f)) +
           s.growth(3).scaled(0.55f + 0.2f * grade).rolled(-24).at(shoulder + Vec3{0.07f, 0.11f, 0});
}

Shape forearm(const Substance& s, int grade) {
    Shape shape = boulder({0.26f, 0.33f, 0.28f}, s.rock, 5).tapered(0.72f).at(0, 0.06f, 0) +
                  block({0.07f, 0.1f, 0.09f}, s.rock.shaded(0.82f)).row(3, {0.078f, 0, 0}).at(0, -0.13f, 0.08f);
    if (grade > 1)
        shape += prism(8, 0.145f, 0.13f, 0.08f, grade == 2 ? palette::friend_blue : palette::gold).at(0, 0.09f, 0);
    // The forearm is drawn round the origin and turned there before it moves to the fist; turning
    // it afterwards would swing it about the figure's feet.
    return shape.turned({-10, 0, 8}).at(fist);
}

Shape leg(const Substance& s) {
    return joint({0.08f, 0.11f, 0.08f}, s).at(0.15f, 0.22f, 0) +
           prism(6, 0.15f, 0.105f, 0.2f, s.rock.shaded(0.92f)).jittered(0.008f).at(0.17f, 0, 0.02f);
}

std::vector<Clip> clips() {
    // Arm and leg of one side swing against each other, as in walking. The root hops twice in a
    // cycle, once for each step.
    const Tracks stomp{swing("leg_r", {32, 0, 0}), swing("leg_l", {-32, 0, 0}), swing("arm_r", {-26, 0, 0}),
                       swing("arm_l", {26, 0, 0}), hop("root", 0.035f, 2),      hold("body", {9, 0, 0}),
                       swing("body", {0, 9, 5})};
    // The helper sets up the clip with its event and period, and just the tracks are replaced. The
    // death clip below is treated the same way, except that its length is changed too.
    Clip slam = attack_clip({.event = "Golem_Attack", .period = 2.6f});
    slam.tracks = both(strike("arm", {.wind_up = {-165, 0, -12}, .hit = {-62, -12, 0}})) +
                  Tracks{strike("body", {.wind_up = {-16, 0, 0}, .hit = {42, 0, 0}}),
                         strike("head", {.wind_up = {-8, 0, 0}, .hit = {-28, 0, 0}}),
                         strike("root", {.wind_up_move = {0, 0.07f, 0}, .hit_move = {0, -0.03f, 0.05f}})};
    Clip crumble = death_clip("Golem_Death");
    crumble.length = 1.2f;
    crumble.tracks = both(settle("arm", {0.6f, {-10, 0, 48}, {0.08f, -0.1f, 0}}, 0.1f)) +
                     both(settle("leg", {0.5f, {-70, 25, 0}, {0.05f, -0.18f, 0}})) +
                     Tracks{settle("body", {0.55f, {38, 0, 6}, {0, -0.3f, 0}}, 0.1f),
                            settle("head", {0.8f, {60, 30, 20}, {0, -0.08f, 0.26f}}, 0.35f),
                            settle("root", {1, {}, {0, -0.3f, 0}}, 0.75f)};
    return {{.name = "Idle",
             .length = 3,
             .tracks = both(swing("arm", {3, 0, 3}, 1, 0.2f)) + Tracks{bob("body", 0.02f), swing("head", {0, 12, 0})}},
            {.name = "Run", .length = 0.8f, .when = "Run", .tracks = stomp},
            slam,
            crumble};
}

const ModelSet golems{"allies/golems/", {"stone", "ice", "fire"}, top_grade, [](int kind, int grade) {
                          const Substance& s = substances.at(kind);
                          ModelBuilder model;
                          // Parents come before their children: the body before head and arms, the
                          // arms before the hands. A hand therefore follows its arm, and the arms
                          // follow the body.
                          model.part("body", "root", hips, torso(s, grade))
                              .part("head", "body", head_middle, head(s, grade))
                              .pair("arm", "body", shoulder, arm(s, grade))
                              .pair("hand", "arm", fist, forearm(s, grade))
                              .pair("leg", "root", hip, leg(s));
                          // As the figure is drawn 1 tall, the scale is roughly its height: 2.2,
                          // 2.5 and 2.8 for grades 1 to 3.
                          return model.clips(clips()).scale(1.9f + 0.3f * grade).finish({.variation = 0.06f});
                      }};

}  // namespace

const Model& golem(GolemBody body, int grade) {
    return golems.at(int(body), grade);
}

}  // namespace models
