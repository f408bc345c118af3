/*
 * Dresses the two-legged enemies. orc and skeleton return a fresh base Figure with the looks its
 * kind shares; each model's lambda changes some fields of its own copy, puts gear in the hands or
 * on the body, and passes the result to fighter with a stance and the period of the attack. A
 * change to a base reaches each model that doesn't override that field, and the sea raider, the
 * ogre and both giants start from the orc too.
 */
#include "content/enemies/enemy_models.h"
#include "content/kit/figure.h"
#include "content/kit/gear.h"

namespace models {
namespace {

using namespace kit;

// Sleeves take the skin's shade so that the arms look bare. They are two separate values: a model
// that changes the skin must set the sleeves as well, or the arms stay orc green.
Figure orc(Physique build, Colour clothes) {
    return {.build = build,
            .skin = palette::orc_skin.shaded(0.85f),
            .look = Look::fierce,
            .ears = Ears::pointed,
            .tusks = true,
            .hair_colour = palette::hair_black,
            .hat_colour = palette::iron,
            .clothes = clothes,
            .trim = palette::bone,
            .sleeves = palette::orc_skin.shaded(0.85f)};
}

// Sleeves and trousers are the colour of bone, so the limbs look bare and `clothes` is what tells
// one skeleton from another.
Figure skeleton(Colour clothes) {
    return {.build = Physique::bony,
            .skin = palette::bone,
            .look = Look::skull,
            .hat_colour = palette::iron_dark,
            .clothes = clothes,
            .trim = palette::bone_dark,
            .sleeves = palette::bone,
            .trousers = palette::bone,
            .boots = palette::bone_dark};
}

// Both archers share this period and both casters the next one, so a change of pace reaches the
// pair.
constexpr float bow_period = 3.4f;
constexpr float spell_period = 4.2f;  // longer than a ball's flight to the wall

}  // namespace

const Model goblin{"enemies/goblin", [] {
                       Figure body = orc(Physique::slim, palette::foe_dark);
                       // The figure's own height, on top of the pool's scale: 0.9 * 1.15 comes to
                       // about 1.04 for the goblin, and the guard's 1.15 * 1.15 to about 1.32.
                       body.height = 0.9f;
                       body.skin = palette::goblin_skin;
                       // Copies the skin as it is now, so it has to come after the line that sets
                       // it.
                       body.sleeves = body.skin;
                       body.ears = Ears::long_pointed;
                       body.tusks = false;
                       body.hat = Hat::kerchief;
                       body.hat_colour = palette::foe_red;
                       body.right_hand = sword(1).scaled(0.8f);
                       // The shortest period among the walkers. The stance isn't named, so it
                       // keeps its default.
                       return fighter(body, {.period = 1.55f});
                   }};

const Model orc_fighter{"enemies/orc_fighter", [] {
                            Figure body = orc(Physique::stout, palette::foe_red);
                            body.hair = Hair::mohawk;
                            // Replaces the black from orc(), so that the mohawk matches the
                            // clothes.
                            body.hair_colour = palette::foe_red;
                            body.right_hand = axe(1).scaled(1.15f);
                            return fighter(body, {.period = 2.1f});
                        }};

const Model orc_spearman{"enemies/orc_spearman", [] {
                             Figure body = orc(Physique::normal, palette::foe_red);
                             body.hat = Hat::kettle_helmet;
                             body.hat_colour = palette::rust;
                             body.right_hand = spear(2, palette::foe_red);
                             // The spear needs a thrust in place of the default stance; the sea
                             // raider does the same.
                             return fighter(body, {.stance = Stance::thrust, .period = 2.1f});
                         }};

const Model orc_guard{"enemies/orc_guard", [] {
                          Figure body = orc(Physique::brute, palette::foe_dark);
                          body.height = 1.15f;
                          body.hat = Hat::horned_helmet;
                          // Armour is left unset by both bases, so a model that wears it has to
                          // ask for it here.
                          body.armour = palette::iron_dark;
                          body.right_hand = club();
                          body.left_hand = shield(1, palette::foe_red).scaled(1.25f);
                          return fighter(body, {.period = 2.4f});
                      }};

const Model orc_archer{"enemies/orc_archer", [] {
                           Figure body = orc(Physique::slim, palette::foe_red);
                           body.hat = Hat::hood;
                           body.hat_colour = palette::foe_red;
                           // The bow goes in the left hand, and the right is left empty. The same
                           // holds for the skeleton archer.
                           body.left_hand = bow(1);
                           body.on_body = quiver(palette::foe_red);
                           // Given by position, so the order must stay stance, event name, period.
                           return fighter(body, {Stance::bow, "bow_shoot", bow_period});
                       }};

const Model orc_mage{"enemies/orc_mage", [] {
                         Figure body = orc(Physique::normal, palette::foe_purple);
                         body.hat = Hat::wizard;
                         body.hat_colour = palette::foe_purple;
                         // Covers the bare arms that orc() gives, so that the sleeves go with the
                         // robe.
                         body.sleeves = palette::foe_purple;
                         body.robe = true;
                         body.right_hand = staff(2, palette::dark_light);
                         return fighter(body, {Stance::cast, "set_Magic", spell_period});
                     }};

const Model skeleton_archer{"enemies/skeleton_archer", [] {
                                // No hat is chosen, so the skull stays bare.
                                Figure body = skeleton(palette::foe_night);
                                body.left_hand = bow(1);
                                body.on_body = quiver(palette::foe_purple);
                                return fighter(body, {Stance::bow, "bow_shoot", bow_period});
                            }};

const Model skeleton_warrior{"enemies/skeleton_warrior", [] {
                                 Figure body = skeleton(palette::foe_dark);
                                 // The helmet takes its dark iron from the hat colour that
                                 // skeleton() has set.
                                 body.hat = Hat::helmet;
                                 body.right_hand = sword(1);
                                 body.left_hand = shield(1, palette::foe_purple);
                                 return fighter(body, {.period = 1.95f});
                             }};

const Model sea_raider{
    "enemies/sea_raider", [] {
        // Starts as an orc and keeps the tusks, since nothing here turns them off as the goblin
        // does.
        Figure body = orc(Physique::normal, palette::foe_purple);
        body.skin = palette::teal;
        body.sleeves = body.skin;
        body.ears = Ears::long_pointed;
        body.hair = Hair::mohawk;
        body.hair_colour = palette::orange;
        // Two prongs leave the shaft at y 0.55 and spread to 0.16 on either side, which turns the
        // spear into a trident.
        body.right_hand = spear(1) + spike({0, 0.55f, 0}, {0.16f, 0.9f, 0}, 0.04f, palette::steel).mirrored();
        return fighter(body, {.stance = Stance::thrust, .period = 1.95f});
    }};

const Model orc_warlord{"enemies/orc_warlord", [] {
                            Figure body = orc(Physique::brute, palette::foe_red);
                            body.hat = Hat::horned_helmet;
                            body.hat_colour = palette::iron_dark;
                            body.armour = palette::iron;
                            body.cape = palette::foe_red;
                            body.right_hand = axe(2, palette::ruby).scaled(1.2f);
                            // The same period as the bone knight and the brute slime, the other
                            // middle-sized enemies that strike by hand.
                            return fighter(body, {.period = 3});
                        }};

const Model ogre_shaman{"enemies/ogre_shaman", [] {
                            Figure body = orc(Physique::stout, palette::foe_night);
                            body.skin = palette::undead_skin;
                            // Purple like the hood and not the colour of the skin, because the
                            // robe covers the arms.
                            body.sleeves = palette::foe_purple;
                            body.beard = Beard::long_beard;
                            // No hair style is set, so the grey is there for the beard.
                            body.hair_colour = palette::hair_grey;
                            body.hat = Hat::hood;
                            body.hat_colour = palette::foe_purple;
                            body.robe = true;
                            body.right_hand = staff(3, palette::dark_light);
                            // One horn, thinning to nothing at its tip, and its mirror copy. The
                            // points are measured from the head: at y 0.2 to 0.6 they would be at
                            // the knees if they were taken from the feet.
                            body.on_head =
                                tube(4, {{{0.2f, 0.2f, 0}, 0.05f}, {{0.4f, 0.35f, 0}, 0.04f}, {{0.36f, 0.6f, 0}, 0}},
                                     palette::bone)
                                    .mirrored();
                            return fighter(body, {Stance::cast, "set_Magic", spell_period});
                        }};

const Model bone_knight{"enemies/bone_knight", [] {
                            Figure body = skeleton(palette::foe_night);
                            // Replaces the bony build, while the skull and the bone-coloured limbs
                            // stay.
                            body.build = Physique::stout;
                            body.hat = Hat::winged_helmet;
                            body.armour = palette::iron_dark;
                            body.cape = palette::foe_purple;
                            body.right_hand = sword(2, palette::amethyst).scaled(1.25f);
                            body.left_hand = shield(2, palette::foe_purple);
                            return fighter(body, {.period = 3});
                        }};

const Model orc_giant{
    "enemies/orc_giant", [] {
        Figure body = orc(Physique::brute, palette::leather);
        body.hair = Hair::bun;
        body.beard = Beard::short_beard;
        body.apron = palette::foe_red;
        body.right_hand = club().scaled(1.35f);
        // A spike on one shoulder, copied to the other by the mirror.
        body.on_body = spike({0.24f, 0.5f, 0}, {0.42f, 0.68f, -0.03f}, 0.06f, palette::bone).mirrored();
        // Both giants smash with the same period, and both have Attack::sweep in the roster. Their
        // blow is slower than that of the middle-sized fighters, 3.8 against 3.
        return fighter(body, {.stance = Stance::smash, .period = 3.8f});
    }};

const Model horned_giant{
    "enemies/horned_giant", [] {
        Figure body = orc(Physique::brute, palette::foe_night);
        body.skin = palette::foe_red;
        // Follows the new skin, as on the goblin, so this too must stay below the line above.
        body.sleeves = body.skin;
        body.armour = palette::basalt;
        body.right_hand = hammer(2).scaled(1.25f);
        // Set on the bare head, since no hat is chosen. Each horn goes out to x 0.38 and then
        // turns up to a point.
        body.on_head = tube(5, {{{0.16f, 0.16f, 0}, 0.09f}, {{0.38f, 0.26f, 0.02f}, 0.07f}, {{0.36f, 0.54f, 0.12f}, 0}},
                            palette::horn)
                           .mirrored();
        return fighter(body, {.stance = Stance::smash, .period = 3.8f});
    }};

}  // namespace models
