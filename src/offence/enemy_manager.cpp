/*
 * Plays the enemy side with two routines that run side by side, one raising towers and one
 * handling slimes. The slime routine acts on the plan drawn a frame earlier and then draws
 * another. Both kinds of action wait on timers, so most draws change nothing. On_advance links the
 * plans: while it is set no new slimes come out, and calling the advance back lets them resume.
 */
#include "offence/enemy_manager.h"

#include "offence/enemy_build.h"
#include "offence/offence_manager.h"
#include "offence/offence_slime.h"

namespace {

constexpr float building_hp = 100, tower_damage = 5;
constexpr float tower_seconds = 15, slime_seconds = 5;
/// An advance needs so many slimes for each of the player's units.
constexpr float daring = 0.3f;
constexpr int fewest_to_go_on = 3;

Unit fresh_slime(Random& random) {
    return {120, float(random.range(3, 7)), 1, 1, 1, Unit::small};
}

}  // namespace

void Enemy_Manager::init_Enemy_M() {
    Slime_Catles->init_build(building_hp, 0);
    start(Tower_creat());
    start(AI());
}

Routine Enemy_Manager::Tower_creat() {
    float Tower_cool = 0;
    // Raises Round + 2 towers in all, so 3 in round 1, and then ends. A drawn place that is
    // already occupied costs only a frame, because the timer is not reset.
    for (int Tower_int = 0; Tower_int < Round + 2; co_await next_frame()) {
        Enemy_Build* place = random().pick(Tower_pos);
        Tower_cool += frame_time();
        if (place->shown() || Tower_cool <= tower_seconds) continue;
        place->show();
        place->init_build(building_hp, tower_damage);
        ++Tower_int;
        Tower_cool = 0;
    }
}

Routine Enemy_Manager::AI() {
    for (;; co_await next_frame()) {
        Red1_cool += frame_time();
        Slime_Attack_Time += frame_time();
        if (What_havior == Plan::put_out_slime) put_out_slime();
        // A successful advance skips the new draw, so the next frame tries to advance again, now
        // against the later Attack_Time.
        if (What_havior == Plan::advance && try_advance()) continue;
        if (What_havior == Plan::call_back && Red_count < fewest_to_go_on) advance(false);
        What();
    }
}

void Enemy_Manager::What() {
    What_havior = Plan(random().range(0, int(Plan::count)));
}

void Enemy_Manager::put_out_slime() {
    if (Red1_cool <= slime_seconds || Red_count >= Max_Counr() || On_advance) return;
    // The draw runs from 0 to 49. In round 1 the common look needs 2 or more, a 96% chance; from
    // round 49 on only the rare look comes.
    Object* slime = first_hidden(Round < random().range(0, 50) ? *red1_Slime : *red2_Slime);
    if (!slime) return;
    ++Red_count;
    Red1_cool = 0;
    muster(*slime, lane::slime_muster);
    slime->need<Offence_Slime>().init_Slime(fresh_slime(random()), On_advance);
}

bool Enemy_Manager::try_advance() {
    // Against 9 units the threshold is 2.7, so 3 slimes are enough.
    const bool strong_enough = float(Red_count) >= daring * float(offence->unit_pop + offence->Tower_pop);
    if (!strong_enough || Slime_Attack_Time <= float(Attack_Time)) return false;
    // Slime_Attack_Time is never reset, so the deadline moves forward instead.
    Attack_Time += random().range(10, 30);
    advance(true);
    return true;
}

void Enemy_Manager::advance(bool AD) {
    On_advance = AD;
    // Reaches only slimes in the field; those put out later receive On_advance when they are
    // initialised.
    for (const Object* pool : {red1_Slime.get(), red2_Slime.get()})
        for (const Object* slime : pool->children())
            if (slime->shown()) slime->need<Offence_Slime>().advanceOn(AD);
}
