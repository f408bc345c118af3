/*
 * Turns a Subject into the finished strings of one upgrade row, so that whoever shows the row only
 * has to copy them. The constructor fills the heading, the gem side and the descriptions first,
 * then either a weapon's two effects or the gold price, damage, health and level. The Occasion
 * picks the number format, so one value can read differently when listed and after a purchase.
 */
#include "menus/upgrade_item.h"

#include <tuple>

#include "core/player_state.h"
#include "platform/services/device.h"
#include "platform/text/numbers.h"
#include "ui/str_info.h"

namespace {

constexpr float million = 1'000'000;
constexpr int first_cannon_grade = 4;
/// Each subject has this many entries of the text table.
constexpr int texts_per_subject = 10;
constexpr int hero_level_text = 4;

// After a bulk purchase the digits are written out, and for heroes after a single level too; other
// cases go through whole_millions. The cast drops the fraction first.
std::string whole_figure(float value, const Subject& subject, Occasion occasion) {
    const bool in_full = occasion == Occasion::bulk || (occasion == Occasion::one_level && subject.tab == tab_heroes);
    return in_full ? std::to_string(std::int64_t(value)) : whole_millions(std::int64_t(value));
}

std::string damage_text(const Subject& subject, Occasion occasion) {
    // A castle below grade 4 shows a dash on every occasion, so this test has to come before the
    // formatting.
    if (subject.is_castle() && subject.grade() < first_cannon_grade) return "-";
    if (subject.is_castle() && occasion == Occasion::listed) return general_millions(subject.damage());
    return whole_figure(subject.damage(), subject, occasion);
}

std::string castle_health_text(const Subject& castle, Occasion occasion) {
    const double health = Rules::castleHPbase + double(Rules::castleHPrate) * castle.level();
    return fixed(occasion == Occasion::listed ? health : health * castle.state.wall_health_factor());
}

std::string health_text(const Subject& subject, Occasion occasion) {
    if (subject.is_castle()) return castle_health_text(subject, occasion);
    const float health = subject.health();
    if (health == 0) return "-";
    // In a listing, a golem's 2,500,000 is divided to 2.5 and gets an M, while 999,999 is passed
    // on undivided.
    if (subject.is_golem() && occasion == Occasion::listed)
        return health >= million ? general(health / million) + "M" : general(health);
    return whole_figure(health, subject, occasion);
}

/// What a level gives, and what the next grade gives.
std::pair<std::string, std::string> descriptions(const Subject& subject, int language) {
    // For index 2 at grade 3, a tower reads entries 20 and 23 past towerInfo and a squad reads 20
    // and 24. Heroes and weapons don't use this offset.
    const int first = Rules::towerInfo + texts_per_subject * subject.index, grade = subject.grade();
    switch (subject.tab) {
        case tab_towers: return {StrInfo::getInfo(first, language), StrInfo::getInfo(first + grade, language)};
        case tab_squads: return {StrInfo::getUInfo(first, language), StrInfo::getUInfo(first + 1 + grade, language)};
        case tab_heroes:
            return {StrInfo::getheros_info(subject.index, hero_level_text, language),
                    StrInfo::getheros_info(subject.index, grade, language)};
        default: return {"--", StrInfo::getWInfo(subject.index == pickaxe_weapon ? 1 : 0, language)};
    }
}

}  // namespace

UpgradeItem::UpgradeItem(const Subject& subject, int language, Occasion occasion)
    : util(subject.stars()),
      obj(subject.picture()),
      head(StrInfo::getHInfo(subject.name_index(), language)),
      gem(subject.lock() ? (language == Device::korean ? "잠김" : "Lock") : std::to_string(subject.grade_price())) {
    std::tie(gold_info, gem_Info) = descriptions(subject, language);
    if (subject.tab == tab_weapons) {
        herobefore = StrInfo::getWInfo(subject.grade());
        heroafter = StrInfo::getWInfo(subject.grade() + 1);
        // Leaves gold, dmg, hp and up as empty strings for a weapon.
        return;
    }
    gold = std::to_string(subject.level_price());
    dmg = damage_text(subject, occasion);
    hp = health_text(subject, occasion);
    up = occasion == Occasion::bulk && subject.tab == tab_towers ? grouped(subject.level())
                                                                 : std::to_string(subject.level());
}

// A price of exactly 1,000,000 still goes through fixed, and 1,000,001 through general_millions.
// After a bulk purchase even a small price takes the second form.
std::string bulk_label(double price, Occasion occasion) {
    return price <= million && occasion != Occasion::bulk ? fixed(price) : general_millions(price);
}
