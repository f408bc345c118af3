/*
 * Runs the slime from its first step to the splash it leaves. initSlime starts a routine in which
 * step fights a chosen ally or else marches on the wall, and both walk or attack through the same
 * helpers. The blow itself falls in set_Attack, a clip event that relies on im_attackWall, which
 * fight and march keep up to date. Hits pass through Damage_unit, which treats scenery, boss parts
 * and ordinary slimes differently.
 */
#include "battle/enemies/slime.h"

#include "battle/allies/ally_unit.h"
#include "battle/bosses/shell_crab.h"
#include "battle/enemies/enemy_gate.h"
#include "battle/enemies/slime_splatter.h"
#include "content/world/layout.h"
#include "platform/animation/animator.h"

namespace {

constexpr int slow_duration = 2;
constexpr float fire_radius = 2;
constexpr std::size_t most_burnt = 4;
constexpr float boss_share = 0.05f;
constexpr int most_pets = 6;
constexpr float slime_fall = 2;
// Slightly above the field, so that the flat mark does not share a plane with the ground.
constexpr float decal_y = layout::field_y + 0.01f;

}  // namespace

void Slime::on_wire() {
    FootEnemy::on_wire();
    // A ghost keeps the height it was built at, which march later steers by, while a slime is set
    // on the ground.
    origin_pos = ghoast ? position() : with_y(position(), layout::unit_y);
    if (Decal) color = Decal->color;
    if (notnot == scenery) unit = {.HP = 2.1e10f, .scale_type = Unit::small};
    if (!animator) return;
    animator->on("set_Attack", [this] { set_Attack(); });
    animator->on("Breath_On", [this] { Breath_On(); });
    animator->on("Breath_off", [this] { Breath_off(); });
}

void Slime::initSlime(const Unit& stats, Vec3 wall, TestWall& wall_go, Enemy_Gate& tr, bool gate) {
    if (!gate) object().set_position(origin_pos);
    revive(stats, wall, wall_go, tr);
    live([this] { step(); });
}

void Slime::step() {
    // Poison goes on ticking while the slime is being carried along.
    if (!carried_along()) sel_target ? fight() : march();
    tick_poison();
}

void Slime::fight() {
    // The speed is restored before the target is dropped, and the march resumes with the next
    // step.
    if (!sel_target->active()) {
        unit.move_Speed = origin_speed;
        sel_target = nullptr;
        return;
    }
    // Reach is measured at the slime's own height, so a target standing higher or lower is not out
    // of reach for that alone. A ghost still flies to the target's true height.
    const Vec3 target = sel_target->position(), level_target = with_y(target, position().y);
    im_attackWall = false;
    face(target);
    within_reach(level_target) ? stand_and_attack() : crawl_towards(ghoast ? target : level_target);
}

void Slime::march() {
    face(Wall);
    if (!within_reach(wall_line())) return crawl_towards(with_y(Wall, ghoast ? origin_pos.y : position().y));
    im_attackWall = true;
    stand_and_attack();
}

void Slime::crawl_towards(Vec3 point) {
    // The exchange records the new state and compares it with the old, so the animator hears of a
    // slow just when it begins or ends.
    if (std::exchange(looks_slowed_, slow) != slow && animator) animator->set("Run_speed", slow ? 0.4f : 1.f);
    walk_towards(point);
}

void Slime::set_Attack() {
    if (im_attackWall)
        hit_wall();
    else if (in_play(sel_target))
        sel_target->Damage_unit(unit.Damage);
}

/// A slime drops faster than the throw allows for, so it skids the last of the way.
void Slime::take_off(const Parabola& arc) {
    FootEnemy::take_off({arc.start, arc.velocity, slime_fall, arc.duration});
}

void Slime::fly_slime(Vec3 arre_point) {
    // The layer stays like this until land sets it back.
    object().set_layer(Battle_layer::untargeted);
    take_off(Parabola::between(position(), arre_point, random().range(2.f, 4.f), slime_fall));
}

void Slime::land() {
    object().set_layer(Battle_layer::enemy).set_position(with_y(position(), layout::unit_y));
}

void Slime::Damage_unit(float Damage, int damage_what) {
    if (notnot == scenery) return;
    book(Damage, damage_what);
    // For an ordinary slime the roll affects what is shown, not what is lost. A boss part passes
    // on 5% of the rolled amount, so a roll of 200 costs the boss 10.
    const RolledHit shown = roll_hit(Damage, {1.3f, 1.5f, 1.5f, 1.8f});
    if (!Raid) return lose_health(Damage, shown);
    unit.HP -= Damage;
    Crap_Born->Damage_boss(shown.amount * boss_share);
}

void Slime::Slow(float slow_rate, float damage, int /*time_s*/, int what) {
    FootEnemy::Slow(slow_rate, damage, slow_duration, what);
}

void Slime::take_shot(const MagicHit& hit) {
    if (notnot == scenery) return;
    const float full = hit.Damage;
    switch (hit.tag) {
        case Battle_tag::Fire: {
            const auto neighbours = enemies_near(scene(), position(), fire_radius, layerMask);
            // A shot of 100 burns for 80 to 100, or 48 to 60 on a red slime. The neighbours get
            // this burn before the slime's own size reduces it, so red shields them too.
            const float burn = random().range(0.8f * full, full) * (color == Slime_colour::red ? 0.6f : 1);
            Damage_unit(burn * by_size(1.f, 0.6f, 0.25f), Damage_source::fire_tower);
            return splash_fire(std::span(neighbours).first(std::min(neighbours.size(), most_burnt)), burn);
        }
        case Battle_tag::ice: {
            const float frost = random().range(0.8f * full, full);
            // A small cyan slime takes half the frost and is not frozen, but its neighbours are
            // splashed all the same.
            if (color == Slime_colour::cyan && unit.scale_type == Unit::small)
                Damage_unit(frost / 2, Damage_source::ice_tower);
            else
                freeze(frost);
            return splash_frost(hit.slow_rate, nullptr);
        }
        case Battle_tag::stone: return Damage_unit(random().range(0.8f * full, 1.5f * full), Damage_source::rock_tower);
        case Battle_tag::Poison:
            Poison_gongsung = hit.gongsung_poison;
            return poison_start(color == Slime_colour::purple ? 0.2f * full : full, shot_poison_chain);
        case Battle_tag::dark: return take_dark_shot(hit);
    }
}

void Slime::take_dark_shot(const MagicHit& hit) {
    Damage_unit(random().range(std::trunc(0.8f * hit.Damage), hit.Damage), Damage_source::undead_tower);
    // The damage above has already been dealt, so this asks whether the shot left the slime dead.
    // One in mid-throw is on another layer and wakes no pets.
    if (Raid || unit.HP > 0 || object().layer() != Battle_layer::enemy) return;
    // A wakeup_tower of 2 wakes three pets, and 5 or more wakes six.
    for (int pets = std::min(hit.wakeup_tower + 1, most_pets); pets > 0; --pets)
        EnemyGate->Mypet_Awake(true, object(), origin_hp * 3, unit.Damage * 10, false);
}

void Slime::take_beam(float damage) {
    const float resistance = color == Slime_colour::black ? 0.7f : 1;
    Damage_unit(damage * by_size(1.f, 0.4f, 0.2f) * resistance, Damage_source::laser_tower);
}

void Slime::DDeath() {
    if (!Raid) FootEnemy::DDeath();
}

void Slime::die() {
    fall(slime_Splatter::lifetime_seconds);
    if (Decal && !ghoast) {
        // Moved out from under the slime, the splash can stay visible after the slime is hidden.
        // It is shown before ApplyStyle, which expects that.
        if (Decal->object().is_within(object())) Decal->object().set_parent(EnemyGate->object());
        Decal->object().set_position(with_y(position(), decal_y));
        Decal->show();
        Decal->ApplyStyle(particle_Death);
    }
    report_death();
}

void Slime::SilmeDeath() {
    // Takes the splash and the death effect back as children, so that they are with the slime for
    // its next life.
    for (Object* remains : {Decal ? &Decal->object() : nullptr, particle_Death}) {
        if (!remains) continue;
        remains->set_parent(object());
        remains->set_position(position());
    }
}
