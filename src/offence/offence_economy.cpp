/*
 * Handles the purse, the production queues and the barracks. `unit_create` charges for an order,
 * counts it against its cap and adds it to a queue. The queue's `Cooltime` routine then lets one
 * out at a time through `miner_Potal` or `unit_Potal`, which take a hidden object from a pool.
 * Deaths come in through `Miner_sub` and `Ally_sub` and free a place for a new order. `Gems_chage`
 * doesn't check the price, so its callers here do that first.
 */
#include <fmt/format.h>

#include "offence/ally_build.h"
#include "offence/miners.h"
#include "offence/offence_ally.h"
#include "offence/offence_caltle.h"
#include "offence/offence_manager.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {

using Kind = Offence_unit_kind;

constexpr float miner_seconds = 3, unit_seconds = 2.5f;
constexpr float barrack_hp = 100;

}  // namespace

void Offence_Manager::Gems_chage(int value) {
    // The label shows the change and not the price, so the sign is turned: a price of 40 shows as
    // -40 and takes 100 gems to 60.
    Caltle->start_anim(-value);
    Gem -= value;
    show_counts();
}

void Offence_Manager::show_counts() {
    GEM_text->set(std::to_string(Gem));
    Miner_text->set(fmt::format("{}/{}", Miner, MAX_Miner));
    Unit_text->set(fmt::format("{}/{}", unit_pop, MAX_unit_pop));
}

void Offence_Manager::unit_create(int num) {
    sound(OffenceClip::button);
    const bool miner = num == Kind::miner;
    int& count = miner ? Miner : unit_pop;
    const int price = miner ? miner_price : unit_price;
    if (count >= (miner ? MAX_Miner : MAX_unit_pop) || Gem < price) return;

    // It counts from the order on, not from when it comes out, so a long queue can't pass the cap.
    ++count;
    Gems_chage(price);
    Queue& queue = queue_of(num);
    set_waiting(num, queue.waiting + 1);
    if (!queue.cooldown.running()) start(queue.cooldown, Cooltime(num));
}

Offence_Manager::Queue& Offence_Manager::queue_of(int kind) {
    // The miner's 12 must be tested first, for `barrack(12)` gives 2. Kind 8 belongs to barrack 1
    // and so waits in `unit2_Cooltime`.
    return kind == Kind::miner ? Miner_Cooltime : Kind::barrack(kind) == 0 ? unit1_Cooltime : unit2_Cooltime;
}

void Offence_Manager::set_waiting(int kind, int count) {
    queue_of(kind).waiting = count;
    unit_creat_Text[kind]->set(std::to_string(count));
}

Routine Offence_Manager::Cooltime(int kind) {
    const float time = kind == Kind::miner ? miner_seconds : unit_seconds;
    const Queue& queue = queue_of(kind);
    for (float cool = 0;; co_await next_frame()) {
        cool += frame_time();
        unit_creat_image[kind]->set_fill(cool / time);
        if (cool < time) continue;
        cool = 0;
        set_waiting(kind, queue.waiting - 1);
        kind == Kind::miner ? miner_Potal() : unit_Potal(Kind::type(kind));
        // Three miners ordered together come out after about 3, 6 and 9 seconds. The routine then
        // ends, and the next order starts it anew.
        if (queue.waiting == 0) co_return;
    }
}

void Offence_Manager::miner_Potal() {
    Object* miner = first_hidden(*Mine_worker);
    if (!miner) return;
    sound(OffenceClip::unit_ready);
    miner->show();
    miner->need<Miner_walk>().init_miner({100, float(random().range(1, 5)), 1.5f, 0.2f, 1, Unit::small});
}

void Offence_Manager::unit_Potal(int type) {
    Object* unit = first_hidden(*unit_what[type]);
    if (!unit) return;
    sound(OffenceClip::unit_ready);
    muster(*unit, lane::ally_muster);
    unit->need<Offence_Ally>().Init_mini(unit_set(), advance_on);
}

Unit Offence_Manager::unit_set() {
    return {100, float(random().range(5, 10)), 1, 0.2f, 1, Unit::small};
}

void Offence_Manager::Miner_sub() {
    --Miner;
    show_counts();
}

void Offence_Manager::Ally_sub() {
    --unit_pop;
    show_counts();
}

void Offence_Manager::Barrack_Build_open() {
    if (Barrack_on) return Barrack_Build_off();
    Barrack_on = true;
    for (int barrack = 0; barrack < Kind::barracks; ++barrack) {
        if (Barracks[barrack]->shown()) continue;
        Barrack_Area[barrack]->show();
        // A barrack that stood before offers just its former type: if barrack 1 had type 2, choice
        // 8 alone is shown out of 6 to 11.
        if (what_unit[barrack] == never_built) continue;
        for (int type = 0; type < Kind::types; ++type)
            barrack_choices[Kind::of(barrack, type)]->set_shown(type == what_unit[barrack]);
    }
}

void Offence_Manager::Barrack_Build_off() {
    Barrack_on = false;
    hide_all(Barrack_Area);
}

void Offence_Manager::Barrack_setting(int num) {
    // `num` must be a unit's kind, 0 to 11; the miner's 12 would index past the barracks.
    const int barrack = Kind::barrack(num);
    if (Barracks[barrack]->shown() || Gem < barrack_price) return;
    Gems_chage(barrack_price);
    what_unit[barrack] = Kind::type(num);
    init_build(barrack);
    unit_image[num]->show();
    Barrack_Build_off();
}

void Offence_Manager::init_build(int barrack) {
    sound(OffenceClip::build);
    Barracks[barrack]->show();
    Barracks[barrack]->init_build(barrack_hp);
}

void Offence_Manager::Build_Detroy(int barrack) {
    // Without the test, -1 would lead to a wrong button: `of(1, -1)` is 5, which belongs to
    // barrack 0. `what_unit` keeps its value, and that is how a later rebuilding knows the former
    // type.
    if (what_unit[barrack] != never_built) unit_image[Kind::of(barrack, what_unit[barrack])]->hide();
}

void Offence_Manager::Barrack_destroy(int barrack) {
    Barracks[barrack]->hide();
    Build_Detroy(barrack);
}
