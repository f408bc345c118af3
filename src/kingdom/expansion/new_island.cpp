/*
 * Keeps the purchase windows, the player's record and the guards on the field in step. Opening a
 * window stores the slot that it is about; the buying call reads that slot back, checks that
 * something is left to buy, pays, and only then changes the record. Guard damage is worked out
 * from the present levels whenever the guards are put out. Buying a guard puts them all out at
 * once, while a raised link counts from the next time.
 */
#include "kingdom/expansion/new_island.h"

#include <fmt/format.h>

#include "content/theme/controls.h"
#include "core/game_manger.h"
#include "kingdom/expansion/island_guards.h"
#include "kingdom/expansion/island_offers.h"
#include "platform/scene/scene.h"

namespace {

constexpr int link_step = 5;
// A link of 99 already counts as finished, while one of 98 can still be raised and is held at 100
// instead of reaching 103.
constexpr int complete_link = 99;
constexpr int full_link = 100;
constexpr float guard_factor = 5;

constexpr const char* completion = "completion";
constexpr Words shortage{"재료부족", "Lack of material."};
constexpr Words already_bought{"이미 구매하였습니다.", "You have already purchased."};
constexpr Words alliance_bought{"연합이 이미 구매하였습니다.", "Allied has already purchased."};

bool is_island(int slot) {
    return slot >= 0 && slot < island_count;
}

bool is_guard(int slot) {
    return slot >= 0 && slot < guard_kind_count;
}

bool pay(PlayerState& state, const IslandPrice& price) {
    // The local pay hides outer functions of that name from ordinary lookup, so this
    // three-argument call is found through the namespaces of its arguments.
    return pay(state, price.gems, price.materials);
}

}  // namespace

void New_island::view_island() {
    for (int island = 0; island < island_count; ++island)
        if (GAMM->Island_[island] == 1) set_isalnd(island);
}

void New_island::set_isalnd(int island) {
    if (is_island(island)) Island[island]->show();
}

// With a link of 25 and a tower value of 40, fire deals 40 * 5 * 0.25 = 50 and stone 40 * 0.25 =
// 10; a link of 0 leaves an elemental without damage. The default branch serves the bunker, from
// the archer's level. The guard must be a valid slot, because its link is read before the switch.
float New_island::guard_damage(int guard) const {
    const auto of_tower = [this](Tower_kind kind) {
        return float(GAMM->tower_damage_up[index_of_tower(kind)]) * Rules::towerrate[index_of_tower(kind)];
    };
    const float link = float(GAMM->Island_tower_up[guard]) * 0.01f;
    switch (guard) {
        case guard_fire: return of_tower(tower_fire) * guard_factor * link;
        case guard_ice: return of_tower(tower_ice) * guard_factor * link;
        case guard_stone: return of_tower(tower_catapult) * link;
        default: return Rules::unitDMGrate[minimi_archer] * float(GAMM->unit_damage_up[minimi_archer]) * guard_factor;
    }
}

// The saved counts index straight into the lists of guards, so no list may be shorter than its
// count. Fire and ice guards that already stand are started afresh, with their shots recalled.
void New_island::set_Elemental() {
    const auto& counts = GAMM->Island_tower;
    for (int index = 0; index < counts[guard_fire]; ++index) Fire_ele[index]->init_start(guard_damage(guard_fire));
    for (int index = 0; index < counts[guard_ice]; ++index) Ice_ele[index]->init_start(guard_damage(guard_ice));
    for (int index = 0; index < counts[guard_stone]; ++index) {
        Earth_ele[index]->show();
        // Stone has no shot to bring home, so it is given its damage without init_start, which
        // would stop its routines.
        Earth_ele[index]->Roll_damage(guard_damage(guard_stone));
    }
    for (int index = 0; index < counts[guard_bunker]; ++index) {
        Cannon[index]->show();
        Cannon[index]->start_damage(guard_damage(guard_bunker));
    }
}

void New_island::off_elemental() {
    for (const auto* kind : {&Fire_ele, &Ice_ele, &Earth_ele}) {
        for (animEvent* elemental : *kind) {
            elemental->hide();
            // The shot is no child of its elemental and would stay in view by itself. The test
            // covers elementals that have none.
            if (elemental->Explos) elemental->Explos->hide();
        }
    }
    for (Elemantal* bunker : Cannon) bunker->hide();
}

void New_island::open_window() {
    up_window->show();
    open_menu(0);
    write_counts();
}

void New_island::open_menu(int tab) {
    Menu_->select(is_guard(tab) ? tab : -1);
}

void New_island::write_counts() {
    for (int guard = 0; guard < guard_kind_count; ++guard) {
        elemental_text_create[guard]->set(fmt::format("{}/{}", GAMM->Island_tower[guard], guard_offers[guard].cap));
        elemental_text[guard]->set(fmt::format("{}%", GAMM->Island_tower_up[guard]));
    }
}

bool New_island::given_by_alliance(int island) const {
    // The skill's level covers islands from the first slot up: level 2 gives slots 0 and 1, but
    // not 2.
    return GAMM->alliance_skill(alliance_islands) > island;
}

void New_island::island_creates(int island) {
    // An invalid slot is stored too, so a later purchase is refused instead of falling on the slot
    // chosen before.
    island_create = island;
    if (!is_island(island)) return;
    create_island->show();
    // The gift is tested first, so an island that is both given and bought shows the alliance's
    // text.
    const Words& text = given_by_alliance(island)    ? alliance_bought
                        : GAMM->Island_[island] == 1 ? already_bought
                                                     : island_offers[island].description;
    create_island_text->set(text.in(scene()));
}

void New_island::noAliance_island() {
    if (!is_island(island_create)) return;
    // The window can still be open after a purchase, so ownership is tested again; a second press
    // then costs nothing.
    if (GAMM->Island_[island_create] == 1 || given_by_alliance(island_create))
        return create_island_text->set(already_bought.in(scene()));
    const IslandOffer& offer = island_offers[island_create];
    // Payment comes before the record, so a refused price leaves the island unbought and hidden.
    if (!pay(*GAMM, offer.price)) return create_island_text->set(shortage.in(scene()));
    GAMM->Island_[island_create] = 1;
    set_isalnd(island_create);
    create_island_text->set(offer.bought.in(scene()));
}

void New_island::create_ele(int guard) {
    create_Index = guard;
    if (!is_guard(guard)) return;
    create_window->show();
    const GuardOffer& offer = guard_offers[guard];
    create_window_text->set(GAMM->Island_tower[guard] >= offer.cap ? completion : offer.description.in(scene()));
}

void New_island::create() {
    if (!is_guard(create_Index)) return;
    const GuardOffer& offer = guard_offers[create_Index];
    // This refers to the saved number itself, so write_counts and set_Elemental below already see
    // the raised count.
    int& count = GAMM->Island_tower[create_Index];
    if (count >= offer.cap) return create_window_text->set(completion);
    if (!pay(*GAMM, offer.price())) return create_window_text->set(shortage.in(scene()));
    ++count;
    write_counts();
    // The purchase that fills the cap reports completion at once: with a cap of 3, the third guard
    // does not show the usual text.
    create_window_text->set(count >= offer.cap ? completion : offer.bought.in(scene()));
    set_Elemental();
}

void New_island::open_upgrade_window(int guard) {
    up_Index = guard;
    if (!is_guard(guard)) return;
    ups_window->show();
    const GuardOffer& offer = guard_offers[guard];
    up_window_text->set(fmt::format("{}{}{}", offer.link_before.in(scene()), GAMM->Island_tower_up[guard],
                                    offer.link_after.in(scene())));
}

void New_island::set_ele_up() {
    if (!is_guard(up_Index)) return;
    // The link is changed in the record through this reference, and only after the payment has
    // gone through.
    int& link = GAMM->Island_tower_up[up_Index];
    if (link >= complete_link) return up_window_text->set(completion);
    if (!pay(*GAMM, guard_offers[up_Index].link_price())) return up_window_text->set(shortage.in(scene()));
    link = std::min(link + link_step, full_link);  // a record may hold a link that is no step of five
    write_counts();
    // Opening the same slot again rewrites the sentence with the new percentage.
    open_upgrade_window(up_Index);
}
