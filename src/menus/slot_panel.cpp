/*
 * Draws one slot of the placement window and the picture block it shares with the cards. fill
 * writes the occupant's picture and figures; empty only swaps which half is visible, so old
 * figures stay behind it until the next fill.
 */
#include "menus/slot_panel.h"

#include "content/theme/theme.h"
#include "menus/bounce.h"
#include "platform/text/numbers.h"
#include "ui/str_info.h"

namespace {

constexpr float drop_swell = 0.2f;

// The casts drop the fraction: as a whole figure, 12.9 reads "12".
std::string figure(float value, SlotPanel::Figures figures) {
    switch (figures) {
        case SlotPanel::Figures::shortened: return whole_millions(std::int64_t(value));
        case SlotPanel::Figures::whole: return std::to_string(std::int64_t(value));
        default: return general(value);
    }
}

}  // namespace

void PlaceItemObj::write(const Subject& subject, int language) {
    obj->artwork = subject.picture();
    // Grade 0, such as a squad not yet hired, gets the grey frame.
    obj->skin = theme::skins::frame(subject.grade() > 0 ? theme::Tone::blue : theme::Tone::grey);
    Star->set(subject.stars());
    name->set(StrInfo::getHInfo(subject.name_index(), language));
}

void SlotPanel::fill(const Subject& occupant, int language, Figures figures) {
    set_occupied(true);
    picture->write(occupant, language);
    dmg->set(figure(occupant.damage(), figures));
    // A dash stands for an occupant without health, and for any occupant in the decimal style.
    hp->set(occupant.health() > 0 && figures != Figures::decimal ? figure(occupant.health(), figures) : "-");
    up->set(std::to_string(occupant.level()));
}

void SlotPanel::celebrate() {
    start(bouncing_, bounce(*picture->obj, drop_swell));
}

// Without this, a panel hidden in the middle of a bounce could come back with its picture still
// swollen.
void SlotPanel::on_disable() {
    picture->obj->zoom = 1;
}

void SlotPanel::set_occupied(bool is_occupied) {
    occupied->set_shown(is_occupied);
    vacant->set_shown(!is_occupied);
}
