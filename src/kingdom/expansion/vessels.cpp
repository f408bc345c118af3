/*
 * Runs the ships: allied and enemy fighters, which share their hunting and steering, and fishing
 * boats, which work alone; it also sends out the raiders of late rounds. Enabling a fighter resets
 * its shots, wreck effect, health and destination. Each frame it then closes with a target or
 * sails to that destination. Lost health leads to sink, which the allied ship and the fishing boat
 * override to report the loss.
 */
#include "kingdom/expansion/vessels.h"

#include <cmath>

#include "battle/battle_layers.h"
#include "core/game_manger.h"
#include "kingdom/expansion/ship_weapons.h"
#include "kingdom/population/citizen_manager.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/health_bar.h"
#include "ui/frame.h"

namespace {

constexpr float sight = 40;
constexpr float fighting_distance = 3;
constexpr float mooring_distance = 0.5f;
constexpr Vec3 wreck_offset{0, 3.5f, 0};
constexpr float theft_time = 10;
constexpr float fishing_distance = 0.1f;
constexpr float fishing_time = 18;
constexpr int last_round_without_raids = 130;

}  // namespace

Vec3 Waters::any_point(Random& random, float y) const {
    return {random.range(corners[0].x, corners[1].x), y, random.range(corners[0].z, corners[1].z)};
}

void Vessel::set_health(float health) {
    HP = health;
    // The reciprocal turns health into a share of the bar: 50 health gives 0.02, and after a blow
    // of 10 the bar stands at 40 * 0.02 = 0.8. The starting health must therefore not be zero.
    Origin_Health = 1 / HP;
    HP_bar->fill = 1;
}

// Reckoned in floats, since a castle's level and the round may come close to the largest int.
float Vessel::fleet_health() const {
    // A castle at level 10 gives 2 * 10 + 18 = 38.
    return 2 * float(gamm->tower_damage_up[castle_index]) + 18;
}

void Vessel::Damage(float damage) {
    HP -= damage;
    HP_bar->fill = HP * Origin_Health;
    if (HP <= 0) sink();
}

void FightingVessel::put_to_sea(float health, Vec3 destination) {
    // A shot still shown from before would keep its weapon from firing, so each is put away first.
    for (ShipWeapon* weapon : weapons) weapon->shooter->stow();
    particleSystems->hide();
    // Sinking detached the effect, so it must be a child again before its local position is set.
    particleSystems->set_parent(object());
    particleSystems->set_local_position(wreck_offset);
    set_health(health);
    sel_target_pos = first_target_pos = destination;
}

bool FightingVessel::find_target() {
    if (in_play(target)) return true;
    const auto found = scene().physics.overlap(position(), sight, foes_);
    if (found.empty()) return false;
    target = random().pick(found);
    // Taken once, when the target is picked. Shots fired at this ship use it as the course to lead
    // by.
    sel_target_pos = target->position();
    return true;
}

bool FightingVessel::close_with_target() {
    return sail_towards(target->position(), fighting_distance);
}

bool FightingVessel::sail_to_destination() {
    return sail_towards(first_target_pos, mooring_distance);
}

// True means that the ship moved in this frame, false that it was already near enough; Enemy_ship
// tells sailing from lying still by this.
bool FightingVessel::sail_towards(Vec3 point, float near_enough) {
    if (level_distance(position(), point) < near_enough) return false;
    // The bow is on the hull's +x side: a point towards +x has a yaw of 90, which becomes 0.
    object().set_local_rotation(euler(0, yaw_towards(position(), point) - 90, 0));
    // The height comes from the destination given to put_to_sea, so a chase does not pull the ship
    // up or down to its target's height.
    object().move_towards(with_y(point, first_target_pos.y), Speed * frame_time());
    return true;
}

void FightingVessel::sink() {
    sound->Sound(Sound_clip::wreck);
    // The effect must leave the ship before the ship is hidden, or it would vanish with it.
    particleSystems->detach();
    particleSystems->restart();
    hide();
}

Ally_ship::Ally_ship() : FightingVessel(mask_of(Battle_layer::enemy_ship)) {}

void Ally_ship::on_enable() {
    put_to_sea(fleet_health(), around.any_point(random(), origin_y));
    Speed = draw_fleet_speed();
}

void Ally_ship::on_frame() {
    find_target() ? close_with_target() : sail_to_destination();
}

void Ally_ship::sink() {
    citys->Recover(object());
    FightingVessel::sink();
}

Enemy_ship::Enemy_ship() : FightingVessel(mask_of(Battle_layer::ally_ship)) {}

void Enemy_ship::on_enable() {
    // In round 50 a ship with a what_ship of 2 gets (1500 + 30) * 2 = 3060 health.
    put_to_sea((float(gamm->round) * 30 + 30) * float(what_ship), with_y(random().pick(arrive), position().y));
    Time_t = 0;
}

void Enemy_ship::on_frame() {
    const bool hunting = find_target();
    // The clock grows only while the ship lies at its destination with no target. Sailing sets it
    // back to zero, and lying close to a target merely holds it.
    if (hunting ? close_with_target() : sail_to_destination())
        Time_t = 0;
    else if (!hunting)
        Time_t += frame_time();
    if (Time_t > theft_time) steal();
}

void Enemy_ship::steal() {
    // A what_ship of 2 takes between 1 and 2 percent. Of 10,000 gold, a share of 0.015 costs 150;
    // fractions of a coin are left to the player.
    const float share = random().range(float(what_ship) / 200, float(what_ship) / 100);
    gamm->gold = std::max(0.0, gamm->gold - std::trunc(share * gamm->gold));
    hide();
}

void fish_ship::on_enable() {
    set_health(fleet_health());
    choose_spot();
}

void fish_ship::choose_spot() {
    Time_t = 0;
    sel_target_pos = around.any_point(random(), origin_y);
    Speed = draw_fleet_speed();
}

void fish_ship::on_frame() {
    const bool sailing = distance(position(), sel_target_pos) >= fishing_distance;
    anim->set("Sail", sailing);
    if (sailing) {
        object().look_at(sel_target_pos);
        object().move_towards(sel_target_pos, Speed * frame_time());
    } else if (Time_t += frame_time(); Time_t > fishing_time) {
        // The round is widened to double before the multiplication, so a very high round cannot
        // overflow an int.
        gamm->gold += double(gamm->round) * random().range(20, 30);
        catch_effect->play();
        // Choosing a new spot also clears the clock, without which the next frame could pay again.
        choose_spot();
    }
}

void fish_ship::sink() {
    // The change is made on a copy and handed back through set_shipnum, and the count stops at
    // zero.
    auto counts = citys->get_shipnum();
    counts[ship_fishing] = std::max(0, counts[ship_fishing] - 1);
    citys->set_shipnum(counts);
    hide();
}

void Kite_system::Kite_attack(int round) {
    if (round <= last_round_without_raids) return;
    // Round 131 is the first that can bring a raid. The list must not be empty, since at least one
    // raider is drawn and first may not ask for more than the list holds; raiders come from its
    // front.
    const int count = random().range(1, int(Enemy_ship1.size()));
    for (Object* raider : std::span(Enemy_ship1).first(count))
        raider->set_local_position({-320, 2.6f, float(random().range(-58, 10))}).show();
}
