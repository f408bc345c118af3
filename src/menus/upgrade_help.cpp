/*
 * Shows the help for whichever tab of the upgrade list is open. The texts sit in a table in both
 * languages, and Context_show picks the entry by Listpage, lets tr choose the language and opens
 * the shared help dialog with it.
 */
#include "content/theme/theme.h"
#include "core/game_manger.h"
#include "menus/small_windows.h"
#include "menus/subject.h"

namespace {

// Each entry holds a title and a body in two languages. The entry's position is its tab number, so
// tab_weapons, which is 3, finds "Weapon?"; a new tab needs its entry at the matching place. The
// weapon text spells out 3333 and 10, the same goals as in Subject::weapon_hunts, so a change
// there has to be repeated in both languages.
struct Help {
    const char* korean_title;
    const char* english_title;
    const char* korean;
    const char* english;
};

/// By `Upgrade_tab`.
constexpr Help helps[]{
    {"타워?", "Towers?",
     "타워는 특정 웨이브를 진행하면서 하나씩 개방됩니다. 또한 해안지역을 모두 개방하여 조선소에서 타워 강화 및 스킬을 "
     "사용할 수 있습니다.",
     "Towers are opened one by one as you progress through a specific wave.You can also open up all the coastal areas "
     "and use tower enhancement and skills at the shipyard."},
    {"미니미?", "Minimi?",
     "기본적으로 검,궁수 미니미부대를 제외하고서는 보석을 통해 부대를 고용하여야합니다. 원하는 병종의 미니미 부대를 "
     "고용하면, 해당 병종과 같은 무기를 사용하는 영웅이 전투에 배치됩니다. 미니미는 산간지역을 모두 개방하면 "
     "숙련도(60%)를 통해 미니 스킬을 사용합니다.(훈련지역에서 광고를 통해 20%를 채울 수 있습니다.) 총 : 80%",
     "Minimi is fighting with heroes. If you hire a Minimi unit that uses the weapon of your choice, the hero of that "
     "weapon will battle. Open up all the mountain areas to increase the Minmi proficiency."},
    {"영웅?", "Hero?",
     "영웅은 같은 병기를 사용하는 미니미부대를 통해 전투배치됩니다. 보석을 통한 업그레이드는 더욱 강력하고 멋진 스킬을 "
     "사용하여 적들을 공격합니다.",
     "Minimi is fighting with heroes. If you hire a Minimi unit that uses the weapon of your choice, the hero of that "
     "weapon will battle. When you evolve your hero through gems, you use a stronger skill to flaunt it."},
    {"무기?", "Weapon?",
     "기본 무기는 제공이되며, 붉은색 무기는 색과 관련없이 3333마리의 미니 슬라임 잡으면 붉은 무기가 해제되며, 킹 "
     "슬라임을 10마리 잡으면 황금색 무기가 해제됩니다.",
     "Basic iron weapons are provided. To get to the second stage, you need to kill 3333 slimes, and the third step is "
     "to kill 10 king slimes."},
    {"아이템?", "Item?",
     "아이템은 보스 및 정복지역 등을 통해 개방되며 현재는 5종의 아이템이 만들어져있습니다. 출석,동물구입,보스를 통해 "
     "개방이 가능합니다.",
     "Items are opened through the boss and now five items are made. Attendance, purchase of animals, open to the "
     "boss."},
    {"재료?", "Material?", "아이템 생성, 아이템 강화, 타워 각성 등에 사용되는 재료(보스 처치시 획득)",
     "Materials used for item creation, item enhancement, and tower awakening.(It is acquired through boss raid.)"},
};

}  // namespace

void GameManger::Context_show() {
    // no_tab is -1 and would index before the start of the table, so this test has to come first.
    if (Listpage == no_tab) return;
    const Help& help = helps[Listpage];
    theme::Dialog& window = *scene().sole<SmallWindows>().Context_object;
    window.title().set(tr(help.korean_title, help.english_title));
    window.open(tr(help.korean, help.english));
}
