/*
 * Puts a subject's current state on the widgets of its row. write refreshes everything but the
 * bulk button, which write_bulk handles, and both must be called again after a change because the
 * texts are copies. Button colours are worked out anew each late frame from the player's gold and
 * gems, so they need no such call.
 */
#include "menus/upgrade_item_obj.h"

#include "content/theme/theme.h"
#include "core/player_state.h"
#include "menus/bounce.h"

using theme::Tone;

void UpgradeItemObj::write(int language, Occasion occasion) {
    const UpgradeItem item(subject, language, occasion);
    const bool hired = subject.grade() > 0;
    obj->artwork = item.obj;
    // The order of the tests matters: a subject at grade 0 is grey before its top grade is even
    // considered.
    obj->skin = theme::skins::frame(!hired ? Tone::grey : subject.at_top_grade() ? Tone::gold : Tone::blue);
    Star->set(item.util);
    head->set(item.head);

    notweapon->set_shown(subject.tab != tab_weapons);
    dmg->set(item.dmg);
    hp->set(item.hp);
    up->set(item.up);
    Gold->price->set(item.gold);
    Gold->set_shown(hired);
    gold_Info->set(item.gold_info);
    gold_Info->set_shown(hired);

    weapon->set_shown(subject.tab == tab_weapons);
    herobefore->set(item.herobefore);
    heroafter->set(item.heroafter);

    Gem->price->set(item.gem);
    Gem->price->icon = subject.lock() ? icons::lock : icons::gem;
    Gem->caption->set(hired ? tr("등급 올리기", "Star up") : tr("고용", "Hire"));
    // The grade button and the Complete mark exclude each other, so one of them is shown at any
    // grade.
    Gem->set_shown(!subject.at_top_grade());
    Complete->set_shown(subject.at_top_grade());
    gems_Info->set(item.gem_Info);
}

void UpgradeItemObj::write_bulk(int count, Occasion occasion) {
    bulk_count_ = count;
    Change_up->set(std::to_string(count) + "up");
    Gold_100->price->set(bulk_label(subject.bulk_price(count), occasion));
}

void UpgradeItemObj::celebrate(float swell) {
    start(bouncing_, bounce(*obj, swell));
}

void UpgradeItemObj::on_late_frame() {
    const PlayerState& state = subject.state;
    // During the tutorial this one hero counts as affordable whatever the gems, though a lock
    // still greys the button.
    const bool is_gift = state.in_tutorial() && subject.tab == tab_heroes && subject.index == minimi_sword;
    const bool affordable = is_gift || state.gem >= subject.grade_price();
    set_tone(*Gem, affordable && !subject.lock() ? Tone::purple : Tone::grey);
    // Weapon rows hide the gold buttons, so their level prices are not asked for.
    if (subject.tab == tab_weapons) return;
    set_tone(*Gold, state.gold >= double(subject.level_price()) ? Tone::green : Tone::grey);
    set_tone(*Gold_100, state.gold >= subject.bulk_price(bulk_count_) ? Tone::gold : Tone::grey);
}
