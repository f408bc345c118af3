/*
 * Assembles a person from a description as jointed parts: body, head, cape, arms, hands and legs,
 * with clips to move them. Shapes are modelled in units of the figure's height with the soles on y
 * 0, and the build's proportions thicken or thin them. Lifting onto a saddle and scaling to the
 * real height come at the very end. Riders take the same path, but sit with spread legs and have
 * their clips trimmed.
 */
#include "content/kit/figure.h"

namespace kit {
namespace {

constexpr float hip_y = 0.2f;
constexpr float seat_y = 0.16f;
constexpr float shoulder_y = 0.46f;
constexpr Vec3 neck{0, 0.52f, 0};
constexpr float head_rise = 0.22f;  ///< from the neck to the middle of the head

struct Proportions {
    float width, depth;  ///< of the trunk
    float chest;         ///< its width at the chest against that at the waist
    float limbs;
    float head;
};

constexpr Proportions proportions_of(Physique build) {
    switch (build) {
        case Physique::slim: return {0.88f, 0.76f, 0.95f, 0.88f, 1};
        case Physique::stout: return {1.28f, 1.25f, 0.92f, 1.15f, 1};
        case Physique::brute: return {1.3f, 1.15f, 1.32f, 1.6f, 0.86f};
        case Physique::bony: return {0.9f, 0.76f, 1, 0.66f, 1};
        case Physique::normal: break;
    }
    return {1.05f, 0.92f, 1, 1, 1};
}

Shape rib_cage(const Figure& f) {
    const Shape rib = prism(6, 0.15f, 0.17f, 0.04f, f.skin);
    return prism(6, 0.19f, 0.14f, 0.12f, f.clothes).at(0, 0.15f, 0) +
           cylinder(4, 0.07f, 0.28f, palette::black).at(0, 0.26f, 0) + rib.scaled(0.85f, 1, 0.85f).at(0, 0.31f, 0) +
           rib.at(0, 0.38f, 0) + rib.at(0, 0.45f, 0);
}

Shape tunic(const Figure& f, float chest) {
    // Rings run from the bottom up, and a ring's colour starts the band above it: a robe has a
    // trim hem from 0.035 to 0.08, while a tunic starts at 0.15. The belt is the band from 0.26 to
    // 0.31.
    std::vector<Ring> profile = f.robe ? std::vector<Ring>{{0.27f, 0.035f, f.trim}, {0.255f, 0.08f, f.clothes}}
                                       : std::vector<Ring>{{0.215f, 0.15f}};
    profile.insert(profile.end(), {{0.18f, 0.26f, f.robe ? f.trim : palette::leather_dark},
                                   {0.182f, 0.31f, f.armour.value_or(f.clothes)},
                                   {0.19f * chest, 0.45f},
                                   {0.1f, 0.54f}});
    const Shape buckle = decal(0.075f, 0.062f, f.trim).at(0, 0.285f, 0.165f);
    return lathe(6, profile, f.clothes).without_faces(axis_y) + buckle;
}

Shape apron(Colour colour, float chest) {
    Shape cloth;
    cloth.add_quad({-0.1f, 0.11f, 0.215f}, {0.1f, 0.11f, 0.215f}, {0.08f, 0.26f, 0.165f}, {-0.08f, 0.26f, 0.165f},
                   colour);
    // Follows the chest ring, so the bib lies just in front of it: 0.173 for a normal build and
    // 0.226 for a brute.
    const float front = 0.165f * chest + 0.008f;
    cloth.add_quad({-0.07f, 0.31f, 0.165f}, {0.07f, 0.31f, 0.165f}, {0.07f, 0.45f, front}, {-0.07f, 0.45f, front},
                   colour);
    return cloth;
}

Shape trunk(const Figure& f, const Proportions& p) {
    Shape shape = f.build == Physique::bony && !f.robe && !f.armour ? rib_cage(f) : tunic(f, p.chest);
    if (f.apron) shape += apron(*f.apron, p.chest);
    return shape.scaled(p.width, 1, p.depth);
}

Shape arm(const Figure& f, const Proportions& p, Vec3 shoulder, Vec3 grip) {
    const Colour sleeve = f.sleeves.value_or(f.build == Physique::bony && !f.robe ? f.skin : f.clothes);
    // Positions are shares of the way from shoulder to grip. The tube starts a little behind the
    // shoulder, changes to glove or skin at 0.7 and ends past the grip, so the fist surrounds what
    // is held.
    const auto along = [&](float share) { return shoulder + (grip - shoulder) * share; };
    const float fist = 0.078f * std::max(p.limbs, 0.85f), cuff = f.robe ? 0.085f : 0.056f * p.limbs;
    Shape shape = tube(4,
                       {{along(-0.12f), 0.066f * p.limbs},
                        {along(0.7f), cuff, f.gloves.value_or(f.skin)},
                        {along(0.98f), fist},
                        {along(1.26f), fist * 0.55f}},
                       sleeve);
    if (f.armour) {
        const Shape plate = lathe(5, {{0.115f, -0.02f}, {0.085f, 0.055f}, {0, 0.085f}}, *f.armour);
        shape += plate.scaled(std::max(p.limbs * 0.85f, 1.f)).rolled(-32).at(shoulder + Vec3{0.03f, 0, 0});
    }
    return shape;
}

/// About its hip.
Shape leg(const Figure& f, const Proportions& p) {
    const float thickness = std::min(p.limbs, 1.3f);
    const Shape boot = block({0.125f * std::max(thickness, 0.85f), 0.095f, 0.19f}, f.boots).tapered(0.72f);
    const Shape shin =
        prism(4, 0.058f * thickness, 0.078f * thickness, 0.14f, f.build == Physique::bony ? f.skin : f.trousers);
    // Heights have hip_y taken off because the caller moves the finished leg to the hip, which
    // puts the sole on y 0. The shin starts at 0.08, inside the 0.095 tall boot, so no gap shows.
    return boot.leaning(0, -0.02f).at(0, -hip_y, 0.025f) +
           shin.without_faces(axis_y).without_faces(-axis_y).at(0, 0.08f - hip_y, 0);
}

/// Hangs in folds from the back of the neck.
Shape cape(Colour colour, Colour hem, const Proportions& p) {
    constexpr int folds = 4;
    const auto point = [&](int fold, float drop) {
        const float across = 2.f * fold / folds - 1;
        const Vec3 top{across * 0.17f * p.chest, 0.53f, -0.16f * p.chest + 0.07f * across * across};
        // Odd folds hang 0.04 further back than even ones. The square of across brings the edges
        // forward: at the foot the middle is at -0.38 and the edges are at -0.14, before scaling.
        const Vec3 foot{across * 0.31f, 0.07f, (fold % 2 ? -0.42f : -0.38f) + 0.24f * across * across};
        return blend(top, foot, drop) * Vec3{p.width, 1, std::max(p.depth, 0.9f)};
    };
    Shape cloth;
    for (int fold = 0; fold < folds; ++fold) {
        cloth.add_quad(point(fold, 0), point(fold + 1, 0), point(fold + 1, 0.88f), point(fold, 0.88f), colour);
        cloth.add_quad(point(fold, 0.88f), point(fold + 1, 0.88f), point(fold + 1, 1), point(fold, 1), hem);
    }
    return cloth.two_sided();
}

Shape dyed_where(const Shape& shape, Colour colour) {
    Shape all;
    // Corners come in threes, and a triangle's colour, glow and dye are read from its first one.
    // The colour has to match exactly to be dyed; other triangles keep the dye they had.
    for (auto face = shape.corners().begin(); face != shape.corners().end(); face += 3) {
        Shape triangle;
        triangle.add_triangle(face[0].position, face[1].position, face[2].position, face->colour);
        all += triangle.glowing(face->glow).dyed(face->colour == colour ? 1 : face->dye);
    }
    return all;
}

/// A rider's legs grip the horse whatever the rest of him does, until he falls off it by `drop`.
void keep_seat(std::vector<Clip>& clips, float drop) {
    for (Clip& clip : clips) {
        // Legs lose their tracks in every clip so that they stay astride, while the root loses its
        // track in the attack alone.
        std::erase_if(clip.tracks, [&](const Track& track) {
            return track.bone.starts_with("leg") || (track.bone == "root" && clip.name == "Attack");
        });
        if (clip.name == "Death") clip.tracks.push_back(settle("root", {0.55f, {}, {0.45f, -drop, 0}}, 0.15f));
    }
}

}  // namespace

ModelBuilder figure(const Figure& f, std::vector<Clip> clips) {
    const Proportions p = proportions_of(f.build);
    const Vec3 shoulder{0.17f * p.width * p.chest, shoulder_y, 0};
    // Thick limbs reach further, but thin ones no less than normal: a brute's offset is multiplied
    // by √1.6 = 1.26, a bony figure's by 1.
    const Vec3 grip = shoulder + Vec3{0.125f, -0.17f, 0.02f} * std::max(std::sqrt(p.limbs), 1.f);
    const Vec3 hip{(f.saddle_height ? 0.15f : 0.088f) * p.width, hip_y, 0};

    ModelBuilder model;
    // The head is scaled before it is moved to the neck, so a brute's smaller one stays seated
    // there. on_body is added after the trunk's scaling and does not follow the build.
    model.part("body", "root", {0, hip_y, 0}, trunk(f, p) + f.on_body)
        .part("head", "body", neck, figure_head(f).at(0, head_rise, 0.01f).scaled(p.head).at(neck))
        .part("cape", "body", {0, neck.y, -0.13f}, f.cape ? cape(*f.cape, f.trim, p) : Shape{})
        .pair("arm", "body", shoulder, arm(f, p, shoulder, grip))
        .pair("hand", "arm", grip)
        .pair("leg", "root", hip, (f.saddle_height ? leg(f, p).turned({-25, 0, 32}) : leg(f, p)).at(hip));
    if (f.dyed_clothes) model.restyle([&](const Shape& shape) { return dyed_where(shape, f.clothes); });
    model.add("hand_r", f.right_hand.at(grip)).add("hand_l", f.left_hand.at(model.pivot("hand_l")));

    // Worked out in units of the figure's height, as the shift comes before the scaling. A saddle
    // at 1.2 and a height of 1.5 give 0.8 - 0.16 = 0.64, and (0.64 + 0.16) × 1.5 is 1.2 again.
    const float lift = f.saddle_height ? *f.saddle_height / f.height - seat_y : 0;
    if (f.saddle_height) keep_seat(clips, lift);
    return model.clips(std::move(clips)).shift({0, lift, 0}).scale(f.height);
}

ModelBuilder fighter(const Figure& description, const Fighting& fighting) {
    const Stance stance = fighting.stance;
    return figure(description, {idle_clip(stance), description.saddle_height ? ride_clip(stance) : run_clip(stance),
                                attack_clip(fighting), death_clip()});
}

ModelBuilder villager(const Figure& description) {
    // Whether the right hand is empty decides the stance for idling and walking; the other three
    // clips take none.
    const Stance stance = description.right_hand.empty() ? Stance::unarmed : Stance::smash;
    return figure(description, {idle_clip(stance), walk_clip(stance), carry_clip(), work_clip(), cheer_clip()});
}

}  // namespace kit
