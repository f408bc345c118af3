/*
 * Puts up the buildings of both sides: the player's castle and barracks under "Camp", and the
 * slime castle and its towers under "Stronghold". Each begins with add_building, which gives one
 * object its model, animator and collider, and then gets its game component and the effects that
 * component will need. Barracks and towers start hidden, to be raised later. What must outlast a
 * destroyed building, such as its wreck or a castle's ruins, hangs beside it and not under it. The
 * finished buildings are stored in Offence_Manager and Enemy_Manager, where the screen builder
 * finds some of them.
 */
#include "content/enemies/enemy_models.h"
#include "content/icons/icons.h"
#include "content/kit/palette.h"
#include "content/offence/strongholds.h"
#include "offence/ally_build.h"
#include "offence/enemy_build.h"
#include "offence/enemy_manager.h"
#include "offence/offence_caltle.h"
#include "offence/offence_gem_text.h"
#include "offence/offence_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/visuals/health_bar.h"
#include "platform/visuals/model_view.h"
#include "platform/widgets/floating_text.h"
#include "scenes/offence/fittings.h"
#include "scenes/offence/offence_scene.h"

namespace {

/// A castle spans the lane, so that walkers at its very edges find it. Every collider reaches out in front of its
/// building, to take in the point that shots are aimed at.
constexpr BoxCollider castle_collider{{2 * lane::half_width, 3, 2}, {0, 1, -0.4f}};
constexpr BoxCollider barrack_collider{{1.8f, 2, 2}, {0, 0.9f, -0.5f}};
// Measured from the deck, where a tower's object sits: a box 3 high centred at -0.3 reaches from
// 1.8 below the deck to 1.2 above it.
constexpr BoxCollider tower_collider{{1.1f, 3, 1.6f}, {0, -0.3f, -0.25f}};

/// Where the bursts of a falling castle go off, from its gate.
constexpr std::array<Vec3, Offence_Caltle::burst_count> castle_bursts{
    {{0, 0, -0.5f}, {3.4f, 0, -1}, {-3.4f, 0, -1}, {2, 0, -3}, {-1, 0, -2.5f}}};
constexpr float castle_burst_size = 1.6f;

Object& add_building(Object& parent, std::string name, Vec3 place, float yaw, const Model& model, int layer,
                     const BoxCollider& box) {
    Object& building = parent.add_child(std::move(name), place).set_yaw(yaw).set_layer(layer);
    building.add<ModelView>(model);
    building.add<Animator>(model);
    building.add<Collider>(box);
    return building;
}

// Hides a building until the battle calls for it. "Rise" is set on its animator in advance, so the
// building must already have been through add_building.
void keep_for_later(Object& building) {
    building.hide();
    building.need<Animator>().set("Rise", true);
}

/// A blast that leaves a heap of rubble.
Object& add_ruin(Object& parent, Vec3 local_place, float size, Colour tiles) {
    Object& ruin = add_burst(parent, effects::building_falls).set_local_position(local_place).set_local_scale(size);
    // The turn comes from the heap's x, so that heaps side by side do not look alike: x = 3.4
    // gives 238, x = -3.4 gives -238, and x = 0 leaves the heap as modelled.
    ruin.add<ModelView>(models::rubble_heap, tiles).turned(70 * local_place.x);
    return ruin;
}

/// What takes a building's place when it is destroyed: its double, falling.
Object& add_wreck(const Object& building) {
    // The model is read back from the building's view, so the double matches whatever the building
    // was made with.
    const Model& model = *building.need<ModelView>().model;
    // A child of the building's parent, so that hiding the building leaves the wreck in view. It
    // is put at ground height because a tower's own object is up on its deck.
    Object& wreck = building.parent()->add_hidden_child("wreck", with_y(building.position(), lane::ground_y));
    wreck.set_rotation(building.rotation()).add<ModelView>(model);
    wreck.add<Animator>(model).set("Fall", true);
    return wreck;
}

void add_gem_texts(Offence_Caltle& castle) {
    constexpr float first_height = -1.4f, rise_scale = 0.4f, facing_camera = -50;
    // One place for each label, so that six gains can show at once without covering each other.
    // The board is scaled by 0.4, so a step of 3.4 here is 1.36 in the scene, and the sixth label
    // sits between the first and the third.
    constexpr std::array<float, 6> sideways{0, -3.4f, 3.4f, -6.8f, 6.8f, 1.7f};
    Object& board = castle.scene().add("gem_texts", lane::gem_store + axis_y * 2.4f);
    board.set_yaw(facing_camera).set_local_scale(rise_scale);
    for (const float x : sideways) {
        Object& label = board.add_hidden_child("gem_text", {x, first_height, 0});
        label.add<Offence_Gem_text>();
        castle.text.push_back(&label.add<FloatingText>());
        castle.text.back()->icon = icons::gem;
    }
}

// This castle has no wreck and no bar over its roof: its figure is kept in the component, and its
// meters are made with the rest of the screen.
void add_castle(Object& side) {
    Object& walls = add_building(side, "castle", lane::castle, 0, models::expedition_castle,
                                 Battle_layer::ally_building, castle_collider);
    auto& castle = walls.add<Offence_Caltle>();
    castle.animator = walls.need<Animator>();
    castle.figure = walls.need<ModelView>();
    // The ruins belong to the side and not to the walls, so the castle's own place is added to
    // each offset. The castle has a yaw of 0, so the offsets need no turning.
    for (std::size_t index = 0; index < castle_bursts.size(); ++index)
        castle.Deaths_par[index] =
            add_ruin(side, lane::castle + castle_bursts[index], castle_burst_size, palette::roof_blue);
    add_gem_texts(castle);
}

Ally_Build& add_barrack(Object& side, int number) {
    constexpr Vec3 middle{0, 0, -0.8f};
    Object& hall = add_building(side, "barrack", lane::barracks[number], 90, models::barrack,
                                Battle_layer::ally_building, barrack_collider);
    keep_for_later(hall);
    auto& barrack = hall.add<Ally_Build>(number);
    fit_health(barrack.health, hall.need<ModelView>(), 2.2f, HealthBar::ally, 1.2f);
    // Hidden in its own right as well as by the hall, so showing the hall does not start it; it is
    // played through Build_Particle.
    barrack.Build_Particle = add_burst(hall, effects::building_rises).set_local_position(middle);
    barrack.Detroy_Partcle = add_wreck(hall);
    // Shown at once, but the hidden wreck above it holds it back, so the ruin appears together
    // with the wreck.
    add_ruin(*barrack.Detroy_Partcle, middle, 1, palette::roof_blue).show();
    return barrack;
}

Enemy_Build& add_slime_castle(Object& side) {
    Object& walls = add_building(side, "slime_castle", lane::slime_castle, 180, models::slime_castle,
                                 Battle_layer::enemy_building, castle_collider);
    auto& castle = walls.add<Enemy_Build>();
    // Towers use the same component, and this flag is what marks the castle.
    castle.Catles = true;
    fit_health(castle.health, walls.need<ModelView>(), 2.2f, HealthBar::foe, 2.2f);
    castle.parti = add_wreck(walls);
    // Here the ruins are children of the wreck, which has the castle's rotation, so the offsets
    // are turned with it and need no castle position added.
    for (const Vec3& place : castle_bursts)
        add_ruin(*castle.parti, place, castle_burst_size, palette::foe_purple).show();
    return castle;
}

/// Its object is up on the deck, where its arrows start.
Enemy_Build& add_tower(Object& side, Vec3 foot) {
    constexpr Vec3 middle{0, 0, -0.5f};
    // The object is raised by the deck's height, so whatever belongs on the ground has to be
    // brought down by the same amount: the figure is lowered, and the burst gets a y of minus that
    // height.
    Object& deck = add_building(side, "tower", foot + axis_y * models::slime_tower_deck, 180, models::slime_tower,
                                Battle_layer::enemy_building, tower_collider);
    keep_for_later(deck);
    auto& tower = deck.add<Enemy_Build>();
    fit_health(tower.health, deck.need<ModelView>().lowered(models::slime_tower_deck), 1.2f, HealthBar::foe, 1);
    // Unlike a barrack's, this burst is already shown inside the hidden deck, so it comes into
    // view with the tower and needs no field of its own.
    add_burst(deck, effects::building_rises, 0.7f).set_local_position(with_y(middle, -models::slime_tower_deck)).show();
    tower.parti = add_wreck(deck);
    add_ruin(*tower.parti, middle, 0.7f, palette::foe_red).show();
    tower.Arrow = &add_lobbed_shot<Tower_Arrow>(side);
    look_like_arrow(tower.Arrow->object(), models::enemy_arrow);
    return tower;
}

}  // namespace

void build_offence_buildings(Offence_Manager& offence, Enemy_Manager& opponent) {
    Object& ours = offence.scene().add("Camp");
    add_castle(ours);
    for (int number = 0; number < Offence_unit_kind::barracks; ++number)
        offence.Barracks[number] = add_barrack(ours, number);

    Object& theirs = offence.scene().add("Stronghold");
    opponent.Slime_Catles = add_slime_castle(theirs);
    // Towers are stored in the order of lane::towers, so an index into one fits the other.
    for (const Vec3& foot : lane::towers) opponent.Tower_pos.push_back(&add_tower(theirs, foot));
}
