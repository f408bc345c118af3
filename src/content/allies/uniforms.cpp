/*
 * Decides what every troop wears, and what its horse looks like, as plain descriptions that are
 * turned into models elsewhere. A minimi has one dress for each troop. A hero's starts from a
 * `Rank`, the colours of his grade, then passes through the function for his troop, and `hero`
 * sets height, clothes and cape last. Those functions, like `charger`, build up by grade: each
 * return ends one grade, and what follows it is added for the higher ones. Riders take their
 * saddle height from the very horse they sit on, so the horse's shape also decides where they sit.
 */
#include "content/allies/uniforms.h"

#include "content/kit/gear.h"
#include "content/world/layout.h"

namespace uniforms {
using namespace kit;
using namespace palette;

namespace {

/// What a hero's grade brings, whatever his troop.
struct Rank {
    int grade;
    Colour metal, cloth, cape;

    bool highest() const { return grade >= top_grade; }
};

// The top is tested first and with `>=`, so a grade beyond it still gets gold. Whatever is neither
// the top nor 2 gets steel.
Rank rank_of(int grade) {
    if (grade >= top_grade) return {grade, gold, white, friend_blue};
    if (grade == 2) return {grade, silver.mixed(friend_light, 0.3f), friend_dark, white};
    return {grade, steel, friend_blue, friend_dark};
}

/// A right wing that spreads along +x and up from the origin.
Shape feathered_wing(Colour colour, Colour tips) {
    Shape wing;
    for (int index = 0; index < 4; ++index) {
        // The four feathers are 0.72, 0.62, 0.52 and 0.42 long and lean 36, 58, 80 and 102 degrees
        // from upright towards +x, so the shortest hangs a little below the level.
        const float length = 0.72f - 0.1f * index;
        const Shape feather = blade(symmetric({{0, 0}, {0.085f, length * 0.62f}, {0, length}}), 0.06f, colour);
        // Each feather lies 0.008 in front of the one before, since overlapping blades in one
        // plane would flicker.
        wing += feather.graded(colour, tips).rolled(-36 - 22.f * index).at(0, 0, 0.008f * index);
    }
    return wing.glowing(0.35f);
}

Shape breast_jewel(Colour colour, float z = 0.165f) {
    return gem(0.045f, 0.11f, colour).glowing(0.7f).at(0, 0.39f, z);
}

Shape halo() {
    return hoop(10, 0.4f, 0.045f, holy).glowing().pitched(80);
}

Figure swordmaster(const Rank& rank) {
    Figure f{
        .look = Look::stern, .hair = Hair::spiky, .hair_colour = hair_blond, .gloves = leather, .armour = rank.metal};
    if (rank.grade == 1) return f;
    // The spiky hair of the first grade goes when the helmet comes.
    f.hair = Hair::cropped;
    f.hat = Hat::winged_helmet;
    f.hat_colour = rank.metal;
    f.gloves = f.boots = rank.metal;
    f.on_body = breast_jewel(sapphire);
    if (!rank.highest()) return f;
    f.plume = friend_blue;
    // Added with `+=` to keep the jewel. `mirrored` comes last, so that the left wing copies the
    // turn and place of the right one.
    f.on_body += feathered_wing(white, friend_light).yawed(24).at(0.1f, 0.44f, -0.2f).mirrored();
    return f;
}

Figure shieldbearer(const Rank& rank) {
    Figure f{.build = Physique::stout,
             .look = Look::stern,
             .beard = Beard::long_beard,
             .hair_colour = hair_red,
             .hat = Hat::helmet,
             .hat_colour = rank.metal,
             .sleeves = skin,
             .gloves = leather};
    // Each point has a place, a radius and, for some, a colour. The radius falls from 0.09 to 0 to
    // make the tip, and at the highest grade the point before it turns to ice.
    const Shape great_horn = tube(5,
                                  {{{}, 0.09f, gold},
                                   {{0.06f, 0.02f, 0}, 0.09f, horn},
                                   {{0.2f, 0.08f, 0.02f}, 0.075f},
                                   {{0.25f, 0.24f, 0.05f}, 0.05f, rank.highest() ? ice : horn},
                                   {{0.17f, 0.4f, 0.1f}, 0}},
                                  horn);
    // Grows with the grade: 0.82, 1.04 and 1.26 of its size for grades 1 to 3.
    f.on_head = great_horn.scaled(0.6f + 0.22f * rank.grade).at(0.24f, 0.16f, 0).mirrored();
    // Six tufts stand 60 degrees apart, and the yaw of 30 turns the ring by half a step.
    f.on_body = blob({0.13f, 0.09f, 0.13f}, white).ring(6, 0.2f).yawed(30).at(0, 0.51f, -0.03f);
    if (rank.grade == 1) return f;
    f.armour = f.gloves = f.boots = rank.metal;
    f.on_head += cone(4, 0.06f, 0.2f, gold).at(0, 0.31f, 0);
    if (!rank.highest()) return f;
    const Shape icicle = gem(0.085f, 0.62f, ice).graded(ice_dark, ice_light).glowing(0.6f).at(0, 0.34f, 0);
    // The icicle was moved up 0.34 before it is rolled here, so it swings out about the point
    // below it and the two spread like a fan. Mirroring makes four.
    f.on_body += (icicle.rolled(-42) + icicle.scaled(0.85f).rolled(-72)).pitched(-20).at(0.1f, 0.42f, -0.2f).mirrored();
    return f;
}

Figure archmage(const Rank& rank) {
    Figure f{.look = Look::stern,
             .hair = Hair::flowing,
             .beard = Beard::long_beard,
             .hair_colour = white,
             .hat = Hat::wizard,
             .hat_colour = rank.cloth,
             .robe = true};
    if (rank.grade == 1) return f;
    f.armour = gold;
    const Shape star = blade(star_outline(5, 0.1f, 0.045f), 0.06f, fire_light).glowing(0.8f);
    f.on_head = star.pitched(-28).at(0, 0.32f, 0.2f) + star.yawed(90).at(0, 0.56f, -0.36f);
    if (rank.highest()) {
        // The ten rays are laid out in a flat circle round y, like the hoop. The last pitch stands
        // hoop and rays upright together, behind his back.
        const Shape ray = gem(0.05f, 0.26f, fire, 3).pitched(90).ring(10, 0.56f).glowing();
        f.on_body = (hoop(10, 0.46f, 0.04f, fire_light).glowing() + ray).pitched(90).at(0, 0.7f, -0.5f);
    }
    return f;
}

// The charger's back is measured before scaling, hence the factor `charger_size`, the same that
// the mount is built with. The saddle height also makes him ride instead of run.
Figure paladin(const Rank& rank) {
    Figure f{.hat = Hat::great_helmet,
             .hat_colour = rank.metal,
             .plume = rank.grade == 2 ? white : friend_blue,
             .gloves = rank.metal,
             .boots = rank.metal,
             .armour = rank.metal,
             .saddle_height = charger(rank.grade).back_height() * charger_size};
    if (rank.grade == 1) return f;
    f.on_head = feathered_wing(gold, white).scaled(0.48f).turned({0, 40, 30}).at(0.26f, 0.06f, 0).mirrored();
    f.on_body = breast_jewel(emerald);
    // `on_head` already holds the wings, so the halo must be added and not assigned.
    if (rank.highest()) f.on_head += halo().at(0, 0.14f, -0.36f);
    return f;
}

Figure captain(const Rank& rank) {
    Figure f{.build = Physique::slim,
             .eyes = friend_dark,
             .hair = Hair::pigtails,
             .hair_colour = hair_red,
             .hat = Hat::tricorn,
             .hat_colour = rank.cloth,
             .gloves = white,
             .trousers = white,
             .boots = black,
             .apron = rank.highest() ? friend_blue : white};
    const Shape feather = blade({{0, 0}, {-0.03f, 0.24f}, {0.12f, 0.42f}, {0.36f, 0.4f}, {0.2f, 0.3f}, {0.1f, 0.12f}},
                                0.1f, white, Vec2{0.09f, 0.26f});
    // The feather is 0.75, 0.9 and 1.05 of its size for grades 1 to 3. The second one of the
    // highest grade is made from the unscaled shape and stays at 1.
    f.on_head = feather.scaled(0.6f + 0.15f * rank.grade).yawed(70).at(0.17f, 0.22f, 0.02f);
    if (rank.grade == 1) return f;
    f.armour = gold;
    f.on_head += gem(0.055f, 0.13f, lightning).glowing().at(0, 0.23f, 0.44f);
    if (!rank.highest()) return f;
    f.on_head += feather.coloured(friend_blue).yawed(105).at(0.06f, 0.24f, 0);
    const Shape bolt = extrude({{0, 0}, {0.3f, 0.1f}, {0.27f, 0.19f}, {0.58f, 0.42f}, {0.14f, 0.27f}, {0.17f, 0.18f}},
                               0.04f, lightning);
    // A large bolt and one of 0.75, rolled apart and then mirrored, give two on each side.
    f.on_body = (bolt + bolt.scaled(0.75f).rolled(-38)).glowing().yawed(22).at(0.08f, 0.4f, -0.21f).mirrored();
    return f;
}

// There is no archer among the heroes, so that value shares the swordmaster with the sword.
// Without a `default`, compilers can warn when a new troop is not handled, and the return at the
// end covers numbers outside the enum.
Figure hero_of(Troop troop, const Rank& rank) {
    switch (troop) {
        case Troop::shield: return shieldbearer(rank);
        case Troop::magic: return archmage(rank);
        case Troop::spear: return paladin(rank);
        case Troop::gun: return captain(rank);
        case Troop::sword:
        case Troop::archer: break;
    }
    return swordmaster(rank);
}

}  // namespace

Figure minimi(Troop troop) {
    switch (troop) {
        case Troop::shield:
            return {.build = Physique::stout,
                    .look = Look::stern,
                    .beard = Beard::short_beard,
                    .hair_colour = hair_blond,
                    .hat = Hat::horned_helmet,
                    .clothes = friend_dark};
        case Troop::magic:
            return {.hair = Hair::flowing,
                    .hair_colour = hair_blond,
                    .hat = Hat::wizard,
                    .hat_colour = friend_blue,
                    .robe = true};
        case Troop::archer:
            return {.build = Physique::slim,
                    .hair = Hair::cropped,
                    .hair_colour = hair_red,
                    .hat = Hat::feathered_cap,
                    .hat_colour = friend_blue,
                    .sleeves = white,
                    .on_body = quiver()};
        // The men's horse is not scaled, so its back height is used as it is.
        case Troop::spear:
            return {.hair = Hair::cropped,
                    .hat = Hat::kettle_helmet,
                    .apron = white,
                    .saddle_height = horse().back_height()};
        case Troop::gun:
            return {.hair = Hair::cropped,
                    .beard = Beard::moustache,
                    .hat = Hat::tricorn,
                    .hat_colour = friend_dark,
                    .trousers = white,
                    .apron = white};
        case Troop::sword: break;
    }
    return {.look = Look::stern, .hat = Hat::helmet, .plume = friend_blue, .apron = white};
}

// Adds 7 percent of the base for each grade above the first: 1, 1.07 and 1.14 times for grades 1
// to 3. Weapons put into a hero's hands are scaled by the same result.
float hero_height(int grade) {
    constexpr float growth = 0.07f;
    return layout::hero_height * (1 + growth * (grade - 1));
}

Figure hero(Troop troop, int grade) {
    const Rank rank = rank_of(grade);
    Figure f = hero_of(troop, rank);
    // Set after the troop's own function, so a height, clothes or cape given there would be
    // overwritten.
    f.height = hero_height(grade);
    f.clothes = rank.cloth;
    f.cape = rank.cape;
    return f;
}

FourLegged horse() {
    // The `kit::` is needed: a plain `horse()` would find this function first and call itself
    // without end.
    FourLegged beast = kit::horse();
    beast.trunk.z = 0.95f;
    beast.neck = {0.22f, 0.28f};
    beast.head_size = 0.35f;
    beast.muzzle = {0.25f, 0.22f, 0.25f};
    beast.saddle_cloth = friend_blue;
    return beast;
}

FourLegged charger(int grade) {
    // Starts from the men's horse, so whatever is not set below, such as neck, head and saddle
    // cloth, follows changes made there.
    FourLegged beast = horse();
    beast.trunk = {0.46f, 0.42f, 1.02f};
    beast.leg_length = 0.25f;
    beast.coat = grade == 1 ? hair_grey.shaded(0.85f) : white;
    beast.muzzle_colour = grade == 1 ? grey : cream;
    beast.mane = grade >= top_grade ? friend_light : grade == 2 ? hair_blond : charcoal;
    if (grade == 1) return beast;
    beast.hooves = gold_dark;
    beast.on_head = box({0.13f, 0.03f, 0.3f}, gold).pitched(36).at(0, 0.13f, 0.2f);
    if (grade < top_grade) return beast;
    // Added to the gold plate on the head, which the second grade has without the horn.
    beast.on_head += spike({0, 0.13f, 0.1f}, {0, 0.46f, 0.26f}, 0.05f, holy, 5).glowing(0.7f);
    beast.on_body =
        feathered_wing(white, friend_light).scaled(1.15f).turned({-25, 50, 0}).at(0.18f, 0.06f, -0.2f).mirrored();
    return beast;
}

}  // namespace uniforms
