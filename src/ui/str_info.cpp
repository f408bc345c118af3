/*
 * Looks up the game's texts in Korean or English, in constant tables where a row's position is its
 * key. Callers pass plain numbers; the methods turn them into positions, in some cases by
 * subtracting a base or splitting off the last digit, and then take the wording for the language.
 * Reads through entry are bounds-checked, so a number outside its table gives a fallback text.
 * Inserting, removing or moving a row therefore changes what existing numbers mean, and no state
 * is kept between calls.
 */
#include "ui/str_info.h"

#include <fmt/format.h>

#include <span>

#include "core/rules.h"
#include "platform/services/device.h"
#include "platform/text/words.h"

namespace {

// Every language other than Device::korean gets the English wording.
bool is_korean(int language) {
    return language == Device::korean;
}

// The default fallback of entry, and also a filler for rows that have no text of their own.
constexpr Words error{"error", "error"};
// The fallback where a number without a text should show as blank rather than as an error.
constexpr Words nothing{"", ""};
constexpr Words complete{"완료", "complete"};
constexpr Words stronger{"공격력 증가", "Attack increase"};
constexpr Words stronger_and_tougher{"공격력 및 체력 증가", "Attack and health increase"};

// getHInfo reads this with the index as it stands, so the castle must stay at 0 and the first
// tower at 1.
constexpr Words castle_and_towers[]{
    {"성", "Castle"},
    {"돌 타워", "Stone Tower"},
    {"불 타워", "Fire Tower"},
    {"얼음 타워", "Ice Tower"},
    {"레이저 타워", "Laser Tower"},
    {"독 타워", "Poison Tower"},
    {"전기 타워", "Electric Tower"},
    {"발리스타", "Balista Tower"},
    {"투석기", "Siege Tower"},
    {"언데드 타워", "Undead Tower"},
    {"힐 타워", "heal Tower"},
    {"스톤 골렘", "Stone Golem"},
    {"아이스 골렘", "Ice Golem"},
    {"파이어 골렘", "Fire Golem"},
};
constexpr Words squads[]{
    {"미니미 검병", "Mini Sword"},  {"미니미 방패병", "Mini Shield"},  {"미니미 마법사", "Mini Wizard"},
    {"미니미 궁수", "Mini Archer"}, {"미니미 기마병", "Mini cavalry"}, {"미니미 총잡이", "Mini Gunman"},
};
// Shares the order of squads. Position 3 is the archers', who have no hero here; the filler keeps
// the riders at 4 and the gunmen at 5.
constexpr Words heroes[]{
    {"검 영웅", "Warrior"},   {"방패 영웅", "Knight"}, {"마법 영웅", "Wizard"}, error,
    {"기마 영웅", "Cavalry"}, {"총 영웅", "Gunman"},
};
constexpr Words weapons[]{
    {"검", "Sword"}, {"도끼", "Axe"}, {"망치", "Hammer"}, {"활", "Bow"},
    {"창", "Spear"}, {"총", "Gun"},   {"곡괭이", "Pick"},
};
constexpr Words materials[]{
    {"거북 등껍질", "Turtle shell"},
    {"쿠폰", "Coupon"},
    {"리치의 뼈", "Lich's bone"},
    {"크라서스 껍질", "Bark of Krasus"},
    {"검은 터틀 껍질", "Black turtle shell"},
    {"정강이 뼈", "Shin bone"},
    {"거대 머리 뼈", "Big head bone"},
};

// Position 0 is what a level gives, and positions 1 to 5 follow the castle's grades. getInfo can
// ask for steps up to 9, and 6 to 9 give the error text.
constexpr Words castle_steps[]{
    {"성벽 체력 증가", "Wall health increase"},
    {"피해 -10%, 둘째 자리에 타워 추가", "Damage -10%, twin tower on slot 2"},
    {"피해 -10%, 셋째 자리에 타워 추가", "Damage -10%, twin tower on slot 3"},
    {"피해 -10%, 대포 2문 추가", "Damage -10%, two cannons"},
    {"피해 -10%, 대포 2문 더 추가", "Damage -10%, two more cannons"},
    complete,
};

// Shared by the towers whose two upgrades only raise their speed; the siege and heal towers and
// the golems have wordings of their own.
constexpr Words faster{"더 빠르게 공격", "Attacks faster"};
constexpr Words fastest{"훨씬 더 빠르게 공격", "Attacks much faster"};
constexpr Words bigger_golem{"더 크고 튼튼한 골렘", "A bigger, tougher golem"};
constexpr Words biggest_golem{"가장 크고 튼튼한 골렘", "The mightiest golem"};

/// By `Tower_kind`: what a level gives, then what follows each grade.
constexpr Words tower_steps[][4]{
    {{"돌덩이 공격력 증가", "Stones hit harder"}, faster, fastest, complete},
    {{"화염구 범위 공격력 증가", "Fireballs burst harder"}, faster, fastest, complete},
    {{"적을 늦추는 얼음 공격력 증가", "Slowing ice hits harder"}, faster, fastest, complete},
    {{"레이저 공격력 증가", "The beam burns hotter"}, faster, fastest, complete},
    {{"독 공격력 증가", "Poison bites deeper"}, faster, fastest, complete},
    {{"연쇄 번개 공격력 증가", "Chain lightning hits harder"}, faster, fastest, complete},
    {{"화살 공격력 증가", "Bolts hit harder"}, faster, fastest, complete},
    {{"바위 범위 공격력 증가", "Boulders land harder"},
     {"바위 2개를 던짐", "Throws two boulders"},
     {"바위 3개를 던짐", "Throws three boulders"},
     complete},
    {{"적을 되살리는 공격력 증가", "Stronger shots that raise the fallen"}, faster, fastest, complete},
    {{"치유량 증가", "Heals more"},
     {"더 빠르게 치유", "Heals faster"},
     {"훨씬 더 빠르게 치유", "Heals much faster"},
     complete},
    {stronger_and_tougher, bigger_golem, biggest_golem, complete},
    {stronger_and_tougher, bigger_golem, biggest_golem, complete},
    {stronger_and_tougher, bigger_golem, biggest_golem, complete},
};

constexpr Words three_more{"미니미 3명 추가", "Adds 3 minimi"};
// The archers' row uses this for all three of its upgrades, as it has no step that hires a squad
// and a hero.
constexpr Words three_archers{"성벽 궁수 3명 추가", "Adds 3 wall archers"};

/// By `Minimi_kind`: what a level gives, then what follows each grade from 0.
constexpr Words squad_steps[][5]{
    {stronger_and_tougher,
     {"검병 부대와 영웅 고용", "Hire the swordsmen and their hero"},
     three_more,
     three_more,
     complete},
    {stronger_and_tougher,
     {"방패병 부대와 영웅 고용", "Hire the shields and their hero"},
     three_more,
     three_more,
     complete},
    {stronger_and_tougher,
     {"마법사 부대와 영웅 고용", "Hire the wizards and their hero"},
     three_more,
     three_more,
     complete},
    {stronger, three_archers, three_archers, three_archers, complete},
    {stronger_and_tougher,
     {"기마병 부대와 영웅 고용", "Hire the riders and their hero"},
     three_more,
     three_more,
     complete},
    {stronger_and_tougher,
     {"총잡이 부대와 영웅 고용", "Hire the gunmen and their hero"},
     three_more,
     three_more,
     complete},
};

/// By `Minimi_kind`: what follows each grade from 1.
constexpr Words hero_steps[][3]{
    {{"함성과 함께 거대한 검이 낙하", "Giant swords fall at his roar"},
     {"더 많은 검이 낙하", "A storm of giant swords"},
     complete},
    {{"방패 충격파 강화", "A stronger shield blast"}, {"최강의 방패 충격파", "The mightiest shield blast"}, complete},
    {{"더 많은 메테오와 불타는 땅", "More meteors, burning ground"}, {"메테오 폭풍", "A storm of meteors"}, complete},
    {error, error, error},
    {{"더 강한 회오리", "Stronger tornadoes"}, {"회오리 폭풍", "A storm of tornadoes"}, complete},
    {{"더 강한 번개 탄환", "Stronger lightning bullets"},
     {"최강의 번개 탄환", "The mightiest lightning bullets"},
     complete},
};

// Read by getWInfo(int grade) with grade - 1, so grade 1 is the first entry. Grade 0 or a grade
// above 4 gives the error text.
constexpr Words weapon_effects[]{{"5%", "5%"}, {"15%", "15%"}, {"30%", "30%"}, {"30%", "30%"}};
constexpr Words weapon_descriptions[]{
    {"같은 무기를 사용하는 영웅과 유닛이 강해집니다", "Heroes and units using the same weapon are stronger."},
    {"보석 습득확률이 아주 소폭 증가", "Miner's mining increases"},
};

// The position is the index given to confir_text; any other index gives an empty text.
constexpr Words refusals[]{
    {"업그레이드 창에서 해당 미니미 부대를 보석으로\n구매하신 후 부대 출병이 가능합니다.",
     "After purchasing the Mini-Mi unit from the upgrade window, you can open the unit."},
    {"궁수 부대는 이미 성벽에 배치되어있습니다.", "Archers troops are already on the wall."},
    {"30 WAVE 이후 가능합니다.", "Available after 30 WAVE."},
};

/// {0} stands for the item's level and {1} for the minimi that it brings.
constexpr Words items[]{
    {"타워의 공격력이 10% 증가합니다.\n(패시브)", "Tower damage increased by 10 % "},
    {"성벽 궁수의 공격력이 10% 증가합니다.\n(패시브)", "Increases the attack power of the castle archers by 10%"},
    {"영웅과 유닛의 공격력이 10% 증가합니다.\n(패시브)", "Increases hero and unit damage by 10%"},
    {"영웅과 유닛의 체력 및 이동속도가 10% 증가합니다.\n(패시브)",
     "Hero and unit health and movement speed increased by 10 % "},
    {"(준비중)성벽 복구 키트 - 체력 15% 회복\n(액티브).",
     "(preparing)Wall Repair Kit - 15% health recovery\n(Active)."},
    {"(준비중)유닛 구급 키트 - 체력 15% 회복\n(액티브)",
     "(preparing)Unit First aid kit -regenerates 15% health \n(active)"},
    {"(준비중)왕의 검 - 영웅 추가 소환\n(중복은 되지 않음)\n(선택형 - 능력치 : {0}/3)",
     "(preparing)King's Sword - Summon Added Hero \n(no duplicates) \n (optional)"},
    {"영광의 잔 - 미니미 부대 추가 소환\n(선택형 - {1}명)",
     "(preparing)A glorious cup - Minimie Bases Additional Summon \n(Possible to duplicate) \n(Optional)"},
    {"(준비중)하얀 벼락 - 독성 포함\n(액티브)", "(preparing)White Thunderbolt - Chain Lightning\n(Active)"},
    {"(준비중)메테오 - 마법사의 메테오는 열화판일뿐...\n(액티브)",
     "(preparing)Meteor - Meteor of the Wizard is only a deteriorating version ... \n(Active)"},
    {"(준비중)끈적이 - 끈적끈적해지리라.\n(액티브)", "(preparing)Sticky - Sticky Sticky. \n(Active)"},
    {"(준비중)검 영웅의 스킬 쿨타임 -10%", "(preparing)Sword Hero's skill cooldown -10%"},
    {"(준비중)방패 영웅의 스킬 쿨타임 -10%.", "(preparing)Shield Hero's skill cooldown -10%"},
    {"(준비중)마법사 영웅의 스킬 쿨타임 -10%", "(preparing)Wizard Hero's skill cooldown -10%"},
    {"(준비중)기마 영웅의 스킬 쿨타임 -10%", "(preparing)cavalry Hero's skill cooldown -10%"},
    {"(준비중)총 영웅의 스킬 쿨타임 -10%", "(preparing)Gunman Hero's skill cooldown -10%"},
};

// Asks Mountien for the heading over a prerequisite. It must stay outside the positions of
// prerequisites, now 0 to 8, because it is tested before the table is read and would hide the row
// of the same number.
constexpr int unmet_heading = 200;
constexpr Words prerequisites[]{
    {"시민 10명과 대장장이 1명이 필요합니다.", "Needs 10 citizens and 1 smith."},
    {"산 입구를 먼저 개발해야 합니다.", "Develop the mountain entrance first."},
    {"목장을 먼저 개발해야 합니다.", "Develop the ranch first."},
    {"산골 마을을 먼저 개발해야 합니다.", "Develop the mountain village first."},
    {"호수를 먼저 개발해야 합니다.", "Develop the lake first."},
    {"시민 30명과 대장장이 2명이 필요합니다.", "Needs 30 citizens and 2 smiths."},
    {"해안 입구를 먼저 개발해야 합니다.", "Develop the coast entrance first."},
    {"선술집과 대장간을 먼저 개발해야 합니다.", "Develop the tavern and forge first."},
    {"조선소를 먼저 개발해야 합니다.", "Develop the shipyard first."},
};

/// By `Message`. The Korean is the game's first text; the English says the same in the same tone.
constexpr Words messages[]{
    {"꽤 짭잘하게 벌었군...\n획득 골드 : {}\n{}\n{}\n최종 골드 : {}\n오늘 남은 횟수 : {}",
     "Not a bad haul at all...\nGold earned: {}\n{}\n{}\nFinal gold: {}\nLeft today: {}"},
    {"골드2배 아이템 효과발동", "Double gold pack: applied"},
    {"골드2배 아이템 효과없음", "Double gold pack: none"},
    {"연합 골드지원 발동", "Alliance gold support: applied"},
    {"연합 골드지원 없음", "Alliance gold support: none"},
    {"30일 지원상품 지급", "Your 30-day passes pay out"},
    {"\n보석 {}개, 쿠폰 {}장", "\n{} gems and {} coupons"},
    {"번 남음\n승리!!\n보석 10개\n쿠폰 1개\n보급되었습니다.",
     " left today\nVictory!\n10 gems and a coupon\nhave been supplied."},
    {"번 남음\n졌네요...\n보석 6개\n보급되었습니다.", " left today\nDefeated...\n6 gems\nhave been supplied."},
    {"횟수 초과", "No plays left today"},
    {"만들기 실패", "Failed to create."},
    {"연합 배속", "Alliance speed"},
    {"연합 자동웨이브 실패 허용 증가 ", "Alliance: more defeats before auto waves stop"},
    {"연합 자동스킬", "Alliance auto skill"},
    {"연합 금화 추가획득", "Alliance extra gold"},
    {"로그인 실패", "Login failed"},
    {"불러오기 실패", "Failed to load."},
    {"데이터 읽어오기 실패", "Failed to read data."},
    {"데이터 읽어오기 성공", "Data read success."},
    {"읽어올 데이터가 없습니다.", "No data to read."},
    {"클라우드 저장 실패", "Failed to save the cloud."},
    {"클라우드 저장 성공", "Saving Cloud Success."},
};
// Stops the build when the number of rows differs from the number of messages, provided that
// slot_saved stays the last enumerator. It checks the count only: two swapped rows would still
// compile and show each other's text.
static_assert(std::size(messages) == int(Message::slot_saved) + 1);

// The comparison uses the signed size, so a negative index is caught as well. Callers can subtract
// a base or 1 without checking first.
Words entry(std::span<const Words> table, int index, Words otherwise = error) {
    return index >= 0 && index < std::ssize(table) ? table[index] : otherwise;
}

// Takes the table by reference so that both dimensions are deduced. The row is checked here and
// the column by the overload above, and a miss in either gives the error text.
template <std::size_t rows, std::size_t columns>
Words entry(const Words (&table)[rows][columns], int row, int column) {
    // The row must be checked before table[row] is formed; the column check alone would come too
    // late.
    return row >= 0 && row < int(rows) ? entry(table[row], column) : error;
}

}  // namespace

// The ranges are told apart by testing their bases from the highest down, which needs weaponHInfo
// above HeroHInfo above unitHInfo. An index past the end of one table but below the next base
// gives the error text, as does the archers' place among the heroes.
std::string StrInfo::getHInfo(int index, int language) {
    if (index >= Rules::weaponHInfo) return entry(weapons, index - Rules::weaponHInfo).in(is_korean(language));
    if (index >= Rules::HeroHInfo) return entry(heroes, index - Rules::HeroHInfo).in(is_korean(language));
    if (index >= Rules::unitHInfo) return entry(squads, index - Rules::unitHInfo).in(is_korean(language));
    return entry(castle_and_towers, index).in(is_korean(language));
}

std::string StrInfo::getInfo(int index, int language) {
    // The index packs two numbers above the base: the tens are the subject and the last digit is
    // the step. An offset of 23 is subject 2, step 3. For an index below the base the quotient or
    // the remainder is negative, and the bounds checks turn that into the error text.
    const auto [subject, step] = std::div(index - Rules::towerInfo, 10);
    // Towers start at subject 1 while their table starts at row 0, hence the - 1. Subject 2, step
    // 3 reads row 1, column 3, the fire tower's last entry.
    return (subject == castle_index ? entry(castle_steps, step) : entry(tower_steps, subject - 1, step))
        .in(is_korean(language));
}

std::string StrInfo::getUInfo(int index, int language) {
    // Packed as in getInfo and over the same base, but the tens are the row itself. An offset of
    // 31 is row 3, step 1: the archers' first upgrade.
    const auto [kind, step] = std::div(index - Rules::towerInfo, 10);
    return entry(squad_steps, kind, step).in(is_korean(language));
}

std::string StrInfo::getheros_info(int minimi_kind, int n, int language) {
    // This test also guards the next line, which indexes hero_steps directly without a row check.
    // Each kind in field_troops must therefore have a row there.
    if (std::ranges::count(field_troops, minimi_kind) == 0) return error.in(is_korean(language));
    // Rows start at grade 1, so n = 1 reads the first entry. Any n outside 1 to 3, such as 0 for a
    // hero without a grade, gives the general text about attack and health.
    return entry(hero_steps[minimi_kind], n - 1, stronger_and_tougher).in(is_korean(language));
}

std::string StrInfo::getWInfo(int grade) {
    // Both languages have the same percentages, so no language is asked for.
    return entry(weapon_effects, grade - 1).english;
}

std::string StrInfo::getWInfo(int index, int language) {
    return entry(weapon_descriptions, index, nothing).in(is_korean(language));
}

std::string StrInfo::confir_text(int index, int Lange) {
    // Korean is chosen by Lange being 0 here, not by comparison with Device::korean.
    return entry(refusals, index, nothing).in(Lange == 0);
}

std::string StrInfo::getItemInfo(int item_index, int language, int upgrade) {
    // The pattern is only known at run time, so its placeholders cannot be checked when compiling,
    // and a stray brace in items would throw here. Both values are always passed and a pattern may
    // ignore either. At upgrade 2 the cup's Korean text shows 6, three minimi for each level.
    return fmt::format(fmt::runtime(entry(items, item_index).in(is_korean(language))), upgrade, 3 * upgrade);
}

std::string StrInfo::Mountien(int index, int language) {
    // The heading has to be answered before the lookup, which would give an empty text for 200.
    if (index == unmet_heading) return Words{"조건 부족", "Not yet possible"}.in(is_korean(language));
    return entry(prerequisites, index, nothing).in(is_korean(language));
}

std::string StrInfo::material_name(int material, int language) {
    return entry(materials, material).in(is_korean(language));
}

std::string StrInfo::message(Message message, int language) {
    // Returns patterns as they are, with their {} unfilled. The caller must format them, passing
    // values in the order of the placeholders, which has to match between the two languages.
    return entry(messages, int(message)).in(is_korean(language));
}
