/*
 * Fits out the ships at sea: fishing boats, warships and raiders, with a shoal added last. The
 * boats and warships already lie in the berths of the `Citizen_Manager`, which must be in the
 * scene beforehand, and only gain parts here; the raiders are created hidden and listed with their
 * `Kite_system`. Warships and raiders take the same path: `add_hull` gives the collider, the
 * vessel component and the health bar, then `arm` has `mount` set up each weapon on deck. `Fleet`
 * and `Raiders` supply the types and models that differ.
 */
#include "content/expansion/sea.h"

#include "content/allies/troops.h"
#include "content/effects/common.h"
#include "content/enemies/enemy_models.h"
#include "content/kit/palette.h"
#include "content/town/ships.h"
#include "content/world/layout.h"
#include "core/rules.h"
#include "kingdom/expansion/ship_weapons.h"
#include "kingdom/expansion/vessels.h"
#include "kingdom/population/citizen_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/ground_mark.h"
#include "platform/visuals/health_bar.h"
#include "platform/visuals/model_view.h"
#include "platform/visuals/trail_view.h"
#include "scenes/expansion/expansion.h"
#include "scenes/town/town.h"

using namespace layout;

namespace {

/// What an armed hull carries.
struct Armament {
    float length;
    int cannons;
    int archers;
};

/// From `ship_small` up.
constexpr Armament warships[]{{3.6f, 1, 1}, {4.6f, 2, 1}, {6, 3, 2}};
/// The `what_ship` of each raider, in the order in which they are sent.
constexpr int raider_classes[]{1, 1, 2, 2};

/// Places on deck as shares of the length, the bow along +x.
constexpr Vec2 cannon_places[]{{0.35f, 0}, {0.14f, 0.09f}, {0.14f, -0.09f}};
// `arm` takes the first so many places of each list, so no `Armament` may ask for more than three
// cannons or two archers.
constexpr Vec2 archer_places[]{{-0.14f, 0.08f}, {-0.14f, -0.08f}};

/// Who is armed with what.
struct Fleet {
    using Cannon = Ally_ship_canoon;
    using Archer = ship_archer;
    static const Model& cannon() { return models::deck_cannon; }
    static const Model& archer() { return models::wall_archer(1); }
    static const Model& arrow() { return models::fleet_arrow; }
};

struct Raiders {
    using Cannon = Enemy_ship_cannon;
    using Archer = kite_archer;
    static const Model& cannon() { return models::raider_cannon; }
    static const Model& archer() { return models::raider_archer; }
    static const Model& arrow() { return models::enemy_arrow; }
};

// Weapons come later, from `arm`; fishing boats do without that step. The bar's place and width
// follow the length: a hull of 4.6 has it 4.9 up and 2.76 wide.
template <class Hull>
Hull& add_hull(Object& ship, Battle_layer::Layer layer, float length) {
    ship.set_layer(layer).add<Collider>(SphereCollider{1.2f});
    auto& hull = ship.add<Hull>();
    const Colour colour = layer == Battle_layer::ally_ship ? HealthBar::ally : HealthBar::foe;
    hull.HP_bar = ship.add_child("health", axis_y * (length + 0.3f)).add<HealthBar>(colour, length * 0.6f);
    return hull;
}

// Turns the body a quarter so that its forward axis, +z, points along the bow, +x; the muzzle is
// set in the body's own axes and turns with it. The shot and its shadow belong to the ship rather
// than to the body, so neither takes on the body's turn or scale. Each weapon has a single shot
// object, made here in advance.
template <class Weapon>
Weapon& mount(FightingVessel& hull, Object& body, const Model& shot_look) {
    Object& ship = hull.object();
    auto& weapon = body.set_local_rotation(euler(0, 90, 0)).add<Weapon>();
    weapon.bow = body.add_child("muzzle", {0, 0.55f, 0.3f});
    Object& shot = add_hidden_prop(ship, shot_look, {});
    shot.add<TrailView>(palette::white.with_alpha(0.7f), 0.16f, 0.35f);
    weapon.shooter = shot.add<typename Weapon::Shot>();
    Object& shadow = ship.add_hidden_child("shadow", axis_y * 0.05f);
    shadow.add<GroundMark>(MarkShape::shadow, palette::black.with_alpha(0.4f), 0.6f);
    weapon.shooter->Shadow = shadow;
    hull.weapons.push_back(&weapon);
    return weapon;
}

template <class Side>
void arm(FightingVessel& hull, Object& sea, const Armament& arms) {
    Object& ship = hull.object();
    // For a second cannon on a hull of 4.6, the share {0.14, 0.09} becomes 0.64 towards the bow
    // and 0.41 to the side.
    const auto on_deck = [&arms](Vec2 place) {
        return Vec3{place.x * arms.length, kit::deck_height(arms.length), place.y * arms.length};
    };
    for (const Vec2& place : std::span(cannon_places).first(arms.cannons)) {
        auto& cannon =
            mount<typename Side::Cannon>(hull, add_prop(ship, Side::cannon(), on_deck(place)), models::cannonball);
        cannon.shootFire = add_burst(*cannon.bow, effects::muzzle_flash).scaled(2);
        // A child of the sea, so that the ship's own movement does not carry the splash along.
        Object& splash = sea.add_hidden_child("splash");
        splash.add<EffectView>(effects::cannonball_splash);
        cannon.shooter->explostion_object = &splash;
    }
    for (const Vec2& place : std::span(archer_places).first(arms.archers))
        mount<typename Side::Archer>(hull, add_figure(ship, Side::archer(), on_deck(place)).set_local_scale(0.8f),
                                     Side::arrow());
    hull.particleSystems = ship.add_hidden_child("wreck");
    hull.particleSystems->add<EffectView>(effects::shipwreck);
}

/// One of `count` strips of a plot, from south to north, so that ships at rest do not lie in one another.
Waters strip_of(const Plot& plot, int index, int count) {
    // With a plot 12 deep and three ships, each share is 4 deep and the first is centred on -4.
    // Only its middle half is used, -5 to -3, which leaves 2 between neighbours. Across, the strip
    // runs from the plot's middle to its +x edge.
    const float width = plot.size.y / float(count), middle = (float(index) + 0.5f) * width - plot.size.y / 2;
    return {{plot.at(0, middle - width / 4), plot.at(plot.size.x / 2, middle + width / 4)}};
}

void fit_out_fishing_boats(std::span<Object* const> boats) {
    for (int index = 0; Object * boat : boats) {
        auto& hull = add_hull<fish_ship>(*boat, Battle_layer::ally_ship, 2.6f);
        hull.around = strip_of(fishing_grounds, index++, int(boats.size()));
        hull.origin_y = sea_y;
        hull.anim = add_figure(*boat, models::fisherman, {0, 0.3f, 0.75f}).get<Animator>();
        hull.catch_effect = add_burst(*boat, effects::netted_catch, axis_y);
    }
}

void fit_out_warships(Object& sea, const Citizen_Manager& ledger) {
    // The strips are shared out by the caps of all three classes, and `patrol` runs on from class
    // to class, so no two warships get the same one.
    constexpr int patrols = Rules::ship_caps[ship_small] + Rules::ship_caps[ship_middle] + Rules::ship_caps[ship_large];
    int patrol = 0;
    for (int ship_class = ship_small; ship_class < ship_class_count; ++ship_class) {
        const Armament& arms = warships[ship_class - ship_small];
        for (Object* ship : ledger.berths(ship_class)) {
            auto& hull = add_hull<Ally_ship>(*ship, Battle_layer::ally_ship, arms.length);
            hull.around = strip_of(patrol_waters, patrol++, patrols);
            hull.origin_y = sea_y;
            arm<Fleet>(hull, sea, arms);
        }
    }
}

void add_raiders(Object& sea) {
    Object& raiders = sea.add_child("raiders", raid_origin);
    auto& raid = raiders.add<Kite_system>();
    for (const int what_ship : raider_classes) {
        // The class number doubles as the number of cannons and of archers: class 2 has two of
        // each and the longer hull.
        const bool great = what_ship > 1;
        const Armament arms{great ? models::great_raider_length : models::raider_length, what_ship, what_ship};
        Object& ship = add_hidden_prop(raiders, great ? models::great_raider : models::raider, {});
        ship.need<ModelView>().turned(90);
        auto& hull = add_hull<Enemy_ship>(ship, Battle_layer::enemy_ship, arms.length);
        hull.what_ship = what_ship;
        hull.arrive = {raid_landing, raid_landing + Vec3{-1, 0, 4}, raid_landing + Vec3{1, 0, -12}};
        arm<Raiders>(hull, sea, arms);
        raid.Enemy_ship1.push_back(&ship);
    }
}

}  // namespace

void build_sea(Object& sea) {
    const auto& ledger = sea.scene().sole<Citizen_Manager>();
    fit_out_fishing_boats(ledger.berths(ship_fishing));
    fit_out_warships(sea, ledger);
    add_raiders(sea);
    add_shoal(sea, {shore_x - 6, sea_y, -47}, 6, 6, 1.3f);
}
