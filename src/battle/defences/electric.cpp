/*
 * Draws jagged threads of lightning and hurts the enemy at the end of each thread in every
 * unpaused frame that it is held. The bolt picks a target, places the first link on it and then
 * shocks it; each link does the same for the next, so the chain is driven from the front and
 * closed from the front. Every two seconds of holding, an awakened arc may also call down a flash
 * and leave a bead that explodes later. Damage and awakening level must be set before the weapon
 * is used, as the links take theirs from the bolt.
 */
#include "battle/defences/electric.h"

#include "battle/defences/passing_effect.h"
#include "content/defences/effects.h"
#include "platform/visuals/line_view.h"
#include "ui/frame.h"

namespace {

constexpr int source = Damage_source::electric_tower;
constexpr float hop_reach = 10, aim_height = 0.6f, randomPosOffset = 0.1f;
// One share for each link of the bolt: a bolt of 100 gives its links 80, 60 and 40.
constexpr std::array link_shares{0.8f, 0.6f, 0.4f};
constexpr float strike_period = 2;
constexpr int first_bead_level = 4;
constexpr float bead_factor_per_level = 5, crackle_time = 3, fuse_time = 5;
constexpr AreaHit crackle{.radius = 5, .source = source, .shares = {0.035f, 0.035f, 0.01f}};
constexpr AreaHit bead_blast{.radius = 5, .source = source, .shares = {1, 1, 0.7f}};

// Siege engines are judged by kind alone, before size is looked at. A middle walker takes 0.55 of
// the damage, so 10 becomes 5.5.
float conductance(const EnemyUnit& enemy) {
    using BySize = std::array<float, 3>;
    constexpr BySize walkers{0.7f, 0.55f, 0.2f}, slimes{0.7f, 0.5f, 0.2f}, yellow_slimes{0.35f, 0.275f, 0.11f};
    if (enemy.is_siege()) return enemy.kind() == EnemyUnit::Kind::ballista ? 0.7f : 0.5f;
    const BySize& shares = enemy.kind() == EnemyUnit::Kind::walker ? walkers
                           : enemy.color == Slime_colour::yellow   ? yellow_slimes
                                                                   : slimes;
    return shares[enemy.get_scaletype() == Unit::small ? 0 : enemy.get_scaletype() == Unit::middle ? 1 : 2];
}

}  // namespace

void Lighting::Chain_lighting(EnemyUnit& enemy, float Damage) {
    // An enemy without a `Lighting` component takes the damage; it is spared just when it has one
    // set to `immune`.
    const auto* receiver = enemy.object().get<Lighting>();
    if (!receiver || receiver->notnot != immune) enemy.Damage_unit(Damage * conductance(enemy), source);
}

Routine Ele_exp::ele_walls(float damage) {
    EffectView& view = object().need<EffectView>();
    // The same bead is used again after its blast, so its look has to be set back from
    // `bead_blast`.
    view.effect = &effects::electric_bead;
    for (float Time_t = frame_time(); Time_t <= fuse_time; Time_t += frame_time()) {
        // Strikes in each frame of the first three seconds, then waits quietly until the blast at
        // five.
        if (Time_t < crackle_time) strike(crackle, damage);
        co_await next_frame();
    }
    view.effect = &effects::bead_blast;
    view.play();
    strike(bead_blast, damage);
    co_await linger();
}

void ElectricArc::shock() {
    EnemyUnit& held = *target;
    CalculateMiddle();
    // Going dark does not reset this time, so it carries over from one target to the next.
    Shooter_time += frame_time();
    if (!Black_ele && Shooter_time > strike_period) call_down_lightning();
    if (held.active()) Lighting::Chain_lighting(held, Damage);
}

void ElectricArc::go_dark() {
    target = nullptr;
    lRend->points.clear();
}

void ElectricArc::call_down_lightning() {
    Shooter_time = 0;
    const Vec3 point = target->position();
    if (PassingEffect* flash = first_hidden(Ele_down); flash && Wake_up > 0) flash->play_at(point);
    // With every bead still in use, none is left this time. At level 4 an arc of damage 2 leaves a
    // bead of 2 * 4 * 5 = 40.
    if (Ele_exp* bead = first_hidden(Ele_Exp); bead && Wake_up >= first_bead_level) {
        bead->object().set_position(point).show();
        bead->Ele_share(Damage * float(Wake_up) * bead_factor_per_level);
    }
}

// Halves the line twice and shifts each inner point by up to 0.1 on each axis. The points are
// drawn anew in each frame, which makes the thread flicker, while both ends stay exact.
void ElectricArc::CalculateMiddle() {
    const auto jitter = [&] { return random().range(-randomPosOffset, randomPosOffset); };
    const auto between = [&](Vec3 a, Vec3 b) { return (a + b) / 2.f + Vec3{jitter(), jitter(), jitter()}; };
    const Vec3 begin = position(), end = body_point(*target, aim_height), centre = between(begin, end);
    lRend->points = {begin, between(begin, centre), centre, between(centre, end), end};
}

void Electric_chain::setChain(const EnemyUnit& from, int wakeup) {
    Wake_up = wakeup;
    object().set_position(body_point(from, aim_height)).show();
}

// Leaves the links' targets as they are; `round_end` clears those itself.
void Electric_chain::Chain_close() {
    lRend->points.clear();
    hide();
    if (Child_chain) Child_chain->Chain_close();
}

void Electric_chain::on_frame() {
    if (paused()) return;
    // Remembered from before the search, so a new target is passed to the next link at once but is
    // shocked from the next frame on.
    const bool holding = in_play(target);
    if (!holding) {
        go_dark();
        target = any_or_last(enemies_within(hop_reach));
    }
    if (target && Child_chain) Child_chain->setChain(*target, Wake_up);
    if (holding) shock();
}

void ElectricBolt::setDamage(float DMG, int wakeup) {
    Wake_up = wakeup;
    target = nullptr;
    Damage = DMG;
    for (std::size_t i = 0; i < A_chaing.size(); ++i) A_chaing[i]->Damage = DMG * link_shares[i];
}

void ElectricBolt::round_end() {
    let_go();
    for (Electric_chain* link : A_chaing) link->target = nullptr;
}

void ElectricBolt::Raid_ready() {
    let_go();
    if (active()) raid_ = Black_ele = true;
}

void ElectricBolt::let_go() {
    // Must precede `go_dark`, which clears the target that tells whether the sound is running.
    if (target && sound_set) Sound->ele_sound(false);
    go_dark();
    A_chaing[0]->Chain_close();
}

void ElectricBolt::on_frame() {
    if (paused()) return;
    if (!in_play(target)) {
        // Repeated in every frame without a target, which keeps the chain closed until the bolt
        // has an enemy again.
        let_go();
        const auto found = enemies_within(tower_reach);
        target = raid_ ? any_or_first(found) : any_or_last(found);
        return;
    }
    if (sound_set) Sound->ele_sound(true);
    // Comes before the shock, because the shock may kill the target on which the link is placed.
    A_chaing[0]->setChain(*target, Wake_up);
    shock();
}
