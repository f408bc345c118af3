/*
 * Drives one enemy from its revival to its death. A behaviour chosen at the start decides whether
 * it walks, fights or stands at the wall, while the blows themselves come from events of the
 * attack clip, so movement and damage meet only in sel_target and im_attackWall. Incoming hits are
 * first scaled by element, size and bark, then pass through Damage_unit, except for ice and
 * poison, which have calls of their own.
 */
#include "battle/enemies/char_enemy.h"

#include "battle/allies/ally_unit.h"
#include "battle/defences/test_wall.h"
#include "battle/enemies/enemy_gate.h"
#include "battle/enemies/enemy_missiles.h"
#include "battle/enemies/grandel_island.h"
#include "battle/enemies/kill_gold.h"
#include "platform/animation/animator.h"

namespace {

constexpr float giant_reach = 3;
constexpr float fire_radius = 4;
constexpr float bark_share = 0.1f;
constexpr float flyer_goal_height = 5.66f;
constexpr int great_undead_wakeup = 4;

}  // namespace

void CharEnemy::on_wire() {
    FootEnemy::on_wire();
    keeps_speed = Raid;
    // Kept apart from the stats in play, because Rich_init hands this speed to every later
    // revival.
    minion_speed_ = unit.move_Speed;
    if (!animator) return;
    animator->on("set_Attack", [this] { set_Attack(); });
    animator->on("bow_shoot", [this] { bow_shoot(); });
    animator->on("set_Magic", [this] { set_Magic(); });
    animator->on("breath_end", [this] { breath_end(); });
}

void CharEnemy::initUnit(const Unit& stats, Vec3 wall, TestWall& wall_go, Enemy_Gate& tr) {
    // The gold monster ignores the stats passed in and revives with its own. A Raid minion gets no
    // behaviour from this method; Rich_init starts that.
    if (Gold_enemy) {
        revive(unit, wall, wall_go, tr);
        start(Gold_start());
        return;
    }
    revive(stats, gate ? with_y(wall, flyer_goal_height) : wall, wall_go, tr);
    if (gate)
        live([this] { fly_run(); });
    else if (!Raid)
        live([this] { Not_stump(); });
}

void CharEnemy::revive(const Unit& stats, Vec3 goal, TestWall& wall, Enemy_Gate& tr) {
    FootEnemy::revive(stats, goal, wall, tr);
    // Records the height at revival as the ground level that land() returns to, so the enemy must
    // already stand at its proper height.
    origin_y = position().y;
    if (notreal_arrow) notreal_arrow->hide();
    if (Magic_item) Magic_item->hide();
    if (Breath_Particle) Breath_Particle->hide();
}

void CharEnemy::Not_stump() {
    // While it is carried along it neither walks nor fights, but poison goes on ticking. The
    // target's height is replaced by its own, so that it walks level.
    if (!carried_along()) in_play(sel_target) ? fight(with_y(sel_target->position(), position().y)) : march();
    tick_poison();
}

void CharEnemy::fight(Vec3 target) {
    if (within_reach(target)) return stand_and_attack();
    im_attackWall = false;
    face(target);
    walk_towards(target);
}

void CharEnemy::march() {
    const Vec3 line = wall_line();
    turn_to(line.z < position().z ? 180 : 0);
    if (!within_reach(line)) return walk_towards(line);
    // Set for walkers and drakes, but not for other flyers. From then on select_target turns
    // allies away with 0, and set_Attack strikes the wall.
    im_attackWall = !gate || drake;
    stand_and_attack();
}

void CharEnemy::take_off(const Parabola& arc) {
    if (!gate) FootEnemy::take_off(arc);
}

void CharEnemy::land() {
    object().set_position(with_y(position(), origin_y));
}

int CharEnemy::select_target(int num, AllyUnit& who) {
    colleague.clear();
    return im_attackWall ? 0 : FootEnemy::select_target(num, who);
}

void CharEnemy::set_Attack() {
    if (im_attackWall) return hit_wall();
    if (!sel_target) return;
    // This comes before the check for an active target, so a giant's blow still lands around it
    // when its target has fallen during the swing. Anyone else's blow then goes to the wall.
    if (Giant) return hurt_allies_near(scene(), position(), giant_reach, unit.Damage);
    if (!sel_target->active()) return Wall_go->Small_DMG(unit.Damage);
    face(sel_target->position());
    sel_target->Damage_unit(unit.Damage);
}

Vec3 CharEnemy::point_on_wall() {
    return {position().x, Wall.y + random().range(0.f, 2.f), Wall.z};
}

void CharEnemy::bow_shoot() {
    notreal_arrow->Damage = unit.Damage;
    if (!in_play(sel_target)) return notreal_arrow->fly_wall(Bow_pos->position(), point_on_wall());
    face(sel_target->position());
    notreal_arrow->fly(Bow_pos->position(), *sel_target);
}

void CharEnemy::set_Magic() {
    if (gate) return attack_from_the_air();
    if (!in_play(sel_target)) return Magic_item->fly_wall(position(), point_on_wall(), unit.Damage);
    face(sel_target->position());
    Magic_item->fly(position(), *sel_target, unit.Damage);
}

void CharEnemy::Damage_unit(float Damage, int damage_what) {
    if (Gold_enemy) {
        // Damage to the gold monster becomes gold and never reaches its health, so it cannot be
        // killed by hits.
        if (!Death) EnemyGate->Gold_damage(gold_monster_yield(Damage, EnemyGate->level, random()));
        return;
    }
    const RolledHit hit = roll_hit(Damage, {0.5f, 0.8f, 1.1f, 1.3f});
    // The roll is booked in full, before the bark is applied: a roll of 200 against a stump that
    // resists everything is booked as 200 but costs 20 health.
    book(hit.amount, damage_what);
    lose_health(resists(Bark::everything) ? hit.amount * bark_share : hit.amount, hit);
}

void CharEnemy::take_shot(const MagicHit& hit) {
    const float full = hit.Damage;
    switch (hit.tag) {
        case Battle_tag::Fire: {
            // Gathered before the hit, so that the splash goes to those who stood here when it
            // landed, whatever the hit sets off.
            const auto neighbours = enemies_near(scene(), position(), fire_radius, layerMask);
            // Fire bark weakens the splash too, but size does not. With full at 100 and a roll of
            // 90, the largest size takes 27 and the splash is reckoned from 90; with fire bark
            // these become 2.7 and 9.
            const float burn = random().range(0.8f * full, full) * (resists(Bark::fire) ? bark_share : 1);
            Damage_unit(burn * by_size(1.f, 0.7f, 0.3f), Damage_source::fire_tower);
            return splash_fire(neighbours, burn);
        }
        case Battle_tag::ice: freeze(random().range(0.8f * full, full)); return splash_frost(hit.slow_rate, this);
        case Battle_tag::stone:
            return Damage_unit(random().range(std::trunc(0.8f * full), 1.5f * full), Damage_source::rock_tower);
        case Battle_tag::Poison:
            Poison_gongsung = hit.gongsung_poison;
            return poison_start(random().range(0.3f * full, 0.8f * full), shot_poison_chain);
        case Battle_tag::dark: return take_dark_shot(hit);
    }
}

void CharEnemy::take_dark_shot(const MagicHit& hit) {
    Damage_unit(random().range(std::trunc(1.2f * hit.Damage), 1.5f * hit.Damage), Damage_source::undead_tower);
    // Only a shot that leaves no health raises a pet. At wakeup 4 it is a great one with 12 times
    // the original health and 28 times the damage; below that it gets 1 and 3 times.
    if (unit.HP > 0) return;
    const float wakeup = float(hit.wakeup_tower);
    if (hit.wakeup_tower >= great_undead_wakeup)
        EnemyGate->Mypet_Awake(false, object(), 3 * wakeup * origin_hp, 7 * wakeup * unit.Damage, true);
    else
        EnemyGate->Mypet_Awake(false, object(), origin_hp, 3 * unit.Damage, false);
}

void CharEnemy::take_beam(float damage) {
    // The size sets the lower bound and 0.2 is the upper one: a beam of 100 does 5 to 20 to the
    // largest size, and 0.5 to 2 through laser bark.
    if (unit.scale_type != Unit::small) damage *= random().range(by_size(1.f, 0.15f, 0.05f), 0.2f);
    Damage_unit(resists(Bark::laser) ? damage * bark_share : damage, Damage_source::laser_tower);
}

void CharEnemy::DDeath() {
    if (!Gold_enemy) FootEnemy::DDeath();
}

void CharEnemy::die() {
    // The children are counted in before this death is reported, so the wave cannot be cleared
    // between the two.
    if (stump) split();
    fall(3);
    if (Magic_item) Magic_item->exp_false();
    if (Raid) return;
    report_death();
    if (grand) grand->enemy_Death();
}
