/*
 * Runs one unit of the arena from its entry to its death. `init_unit` clears what an earlier match
 * left and starts `Run`, which tries the skills each frame and then does one of three things:
 * continues a throw, engages the target or searches for one. Hits and effects come in through
 * `Damage_unit`, `Slow`, `fly_death` and `poison_start`, and `Death` reports the unit's side to
 * `Player_vs`.
 */
#include "pvp/player_script.h"

#include "content/world/layout.h"
#include "kingdom/population/riders.h"
#include "platform/animation/animator.h"
#include "platform/visuals/health_bar.h"
#include "platform/visuals/model_view.h"
#include "platform/widgets/image.h"
#include "pvp/player_vs.h"

namespace {

constexpr float search_radius = 60;
constexpr float shortest_burst_wait = 8, longest_burst_wait = 11;

constexpr float throw_distance = 3, throw_time = 1.8f, throw_end_height = 1.5f;

/// By `Unit::Scale`.
constexpr float poison_shares[]{0, 1, 0.6f, 0.2f, 0};

/// What lands beyond an edge comes down `margin` inside it.
float kept_inside(float place, float low, float high, float margin) {
    // With a high edge of 10 and a margin of 0.5, a place of 12 becomes 9.5, while 9.8 stays as it
    // is, being within the edge.
    return place < low ? low + margin : place > high ? high - margin : place;
}

}  // namespace

Found<Player_script> first_units(Scene& scene, Vec3 centre, float radius, LayerMask mask, int most) {
    auto found = scene.physics.overlap<Player_script>(centre, radius, mask);
    if (std::ssize(found) > most) found.resize(most);
    return found;
}

Found<Player_script> last_units(Scene& scene, Vec3 centre, float radius, LayerMask mask, int most) {
    // Called without the limit, which would cut off the very units wanted here. With five found
    // and a `most` of 2, the result is the fifth and then the fourth.
    auto found = first_units(scene, centre, radius, mask);
    std::ranges::reverse(found);
    if (std::ssize(found) > most) found.resize(most);
    return found;
}

Player_script* any_unit(Scene& scene, Vec3 centre, float radius, LayerMask mask) {
    const auto found = first_units(scene, centre, radius, mask);
    return found.empty() ? nullptr : scene.random.pick(found);
}

void put_away(Object& effects) {
    // An object without components only groups others, so it is left as it is and its children are
    // put away instead.
    if (!effects.components().empty()) return effects.hide();
    for (Object* member : effects.children()) put_away(*member);
}

void Player_script::on_wire() {
    // The place, rotation and speed are noted once, at wiring, and `init_unit` puts the unit back
    // to them for each match.
    My_pos = position();
    first_rotation_ = object().rotation();
    oriori_SP = unit.move_Speed;
    animator->on("set_Attack", [this] { set_Attack(); });
    animator->on("set_Magic", [this] { set_Magic(); });
    animator->on("Fire_gun", [this] { Fire_gun(); });
}

/// Its skills end with it. Its shots fly on.
void Player_script::on_disable() {
    for (Object* effect : Hero_Magic) put_away(*effect);
    for (Object* effect : {Mini_skill, Spear_buff_item, SPlash, Weapon_Awake.get()})
        if (effect) put_away(*effect);
}

void Player_script::init_unit(float HP, float Damage, int hero_s, int ps, const ByMinimi<int>& awakenings,
                              Player_vs& plays) {
    player_vs = &plays;
    what_me = ps;
    layerMask = foes_of(ps);
    Hero_up = hero_s;
    awakening_ = awakenings[weapon_of_troop(what_setAttack)];
    Max_Weapon = random().range(shortest_burst_wait, longest_burst_wait);

    unit.HP = HP;
    unit.Damage = ori_DM = Damage;
    unit.move_Speed = ori_SP = oriori_SP;
    // Kept as a reciprocal, so that `Damage_unit` gets the bar's share by multiplying: a unit of
    // 50 HP holds 0.02, and with 20 left its bar shows 0.4. Zero HP gives 0 and avoids a division
    // by zero.
    Origin_Health = HP > 0 ? 1 / HP : 0;
    show_health(1);
    if (Skill_image) Skill_image->set_fill(1);

    fly_OK();
    sel_target = nullptr;
    slow = Skill_Cool = false;
    Gun_manbuff = Poison_chain = 0;
    Poison_damage = Awake_Weapon = Auto_skill = 0;

    object().set_position(My_pos).set_rotation(first_rotation_).restart();
    start(Run());
}

Routine Player_script::Run() {
    // The other sides have yet to enter.
    for (co_await next_frame();; co_await next_frame()) {
        if (Giant && !skill_HP_bar) try_auto_skill();
        try_awakening();
        // A throw takes precedence over the target, so a unit in the air neither turns nor walks.
        if (fly)
            fly_on();
        else if (in_play(sel_target))
            engage();
        else
            search();
    }
}

void Player_script::move_as(bool running, bool attacking) {
    animator->set("Run", running);
    animator->set("Attack", attacking);
    if (horse) running ? horse->Run() : horse->Idle();
}

void Player_script::engage() {
    // The target's place is taken at this unit's own height, so range and movement are measured on
    // the level.
    const Vec3 goal = with_y(sel_target->position(), position().y);
    const bool in_range = distance(position(), goal) <= unit.Damage_Range;
    object().face(goal);
    move_as(!in_range, in_range);
    if (in_range)
        unit.move_Speed = 0;
    else if (!slow)
        unit.move_Speed = ori_SP;
    object().move_towards(goal, unit.move_Speed * frame_time());
}

void Player_script::search() {
    move_as(false, false);
    // Any foe within reach may be chosen, not just the nearest. The unit then keeps it until it is
    // out of play, for `Run` searches only without a valid target.
    sel_target = any_unit(scene(), position(), search_radius, layerMask);
    animator->set("Cheer", !sel_target);
}

void Player_script::show_health(float share) {
    HP_bar->fill = share;
    if (skill_HP_bar) skill_HP_bar->set_fill(share);
}

void Player_script::Damage_unit(float dmage) {
    if (!active()) return;
    if (unit.HP <= 0) return Death();
    unit.HP -= dmage;
    show_health(Origin_Health * unit.HP);
    object().need<ModelView>().flash();
}

void Player_script::Death() {
    if (!active()) return;
    show_health(0);
    particle_Death->set_position(position()).restart();
    hide();
    // Told last, when the unit is hidden; the check of `active` above then keeps one death from
    // being reported twice.
    player_vs->Death(what_me);
}

void Player_script::Slow(float slow_rate, float damage, int time_s) {
    Damage_unit(damage);
    // `slow_rate` is a speed, not a factor: at 0.5 a unit moving at 3 drops to 0.5. One that is
    // standing to attack has speed 0 and is not slowed, though it has taken the damage.
    if (slow_rate >= unit.move_Speed) return;
    slow = true;
    unit.move_Speed = slow_rate;
    start(SlowStart(float(time_s)));
}

/// Ends a slow.
Routine Player_script::SlowStart(float delay) {
    co_await seconds(delay);
    slow = false;
    unit.move_Speed = ori_SP;
}

void Player_script::fly_death(Vec3 Attack_Point, float Damage) {
    // A unit in the air finishes its first throw, and a giant is not thrown at all.
    if (fly || Giant) return;
    // The throw goes straight away from the point of attack, 3 units far.
    const Vec3 aim = position() + throw_distance * normalised(position() - Attack_Point);
    const Vec3 low = layout::arena.low_corner(), high = layout::arena.high_corner(), half = object().scale() / 2.f;
    const Vec3 landing{kept_inside(aim.x, low.x, high.x, half.x), throw_end_height,
                       kept_inside(aim.z, low.z, high.z, half.z)};
    flight_ = Parabola::between(position(), landing, throw_time, 1);
    fly_damage = Damage;
    fly_time = 0;
    fly = true;
}

void Player_script::fly_on() {
    fly_time += frame_time();
    move_as(false, false);
    if (fly_time < flight_.duration) {
        object().set_position(flight_.at(fly_time));
    } else {
        // The arc ends at `throw_end_height`, so the unit is set down here to the height it stood
        // at when wired.
        object().set_position(with_y(flight_.at(flight_.duration), My_pos.y));
        fly_OK();
    }
}

void Player_script::fly_OK() {
    fly = false;
    fly_damage = fly_time = 0;
}

void Player_script::poison_start(float damage, int chain) {
    // A nonzero `Poison_damage` marks a unit as poisoned, and a second poison neither adds to the
    // first nor replaces it.
    if (Poison_damage != 0) return;
    Poison_chain = chain;
    // A damage of 35 on a unit of scale type 2 is stored as 21. Types 0 and 4 store 0, so such a
    // unit does not count as poisoned.
    Poison_damage = damage * poison_shares[unit.scale_type];
}
