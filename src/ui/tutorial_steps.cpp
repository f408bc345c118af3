/*
 * Holds the script of the tutorial and finds the row for a step number. The rows are constant;
 * `tutorialManger` uses the lookup to settle which step comes next, and `TutorialGuide` draws the
 * row it is handed, picking one of its two languages.
 */
#include "ui/tutorial_steps.h"

#include <algorithm>

namespace {

// Keep the rows in ascending order of `step`, because `lesson_from` searches by halving. Numbers
// may be left out, as 14 and 15 are. Targets stand in order of preference: with {"open_town",
// "tools/kingdom"} the hand takes the kingdom button when no `open_town` is shown. The rows with a
// next button are steps that `due_step` leaves as they are, so they need that button to move on.
constexpr TutorialLesson lessons[]{
    {.step = step_welcome,
     .korean = "어서 오십시오, 폐하! 왕국이 폐하를 기다리고 있었습니다.",
     .english = "Welcome, Your Majesty! The kingdom has been waiting for you.",
     .has_next_button = true},
    {.step = step_story,
     .korean = "슬라임과 오크가 몰려옵니다. 성벽이 무너지기 전에 막아야 합니다.",
     .english = "Slimes and orcs are on the march. We must stop them before the wall falls.",
     .has_next_button = true},
    {step_open_placement, "먼저 방어를 준비합시다. 배치를 누르세요.", "First, our defences. Tap Place.", {"menus/placement"}},
    {step_place_tower, "돌 타워를 빈 자리로 끌어다 놓으세요.", "Drag the stone tower onto an empty slot.", {}, {}, Anchor::top},
    {step_open_squads, "좋습니다! 이제 미니미 탭을 누르세요.", "Well placed! Now tap the minimi tab.", {}, {}, Anchor::top},
    {step_place_squad, "검병 부대를 빈 자리로 끌어다 놓으세요. 영웅도 함께 싸웁니다.",
     "Drag the swordsmen onto a slot. Their hero fights with them.", {}, {}, Anchor::top},
    {step_start_wave, "준비가 끝났습니다. 전투를 시작하세요!", "We are ready. Start the battle!", {"starters/start"}},
    {step_watch_wave, "적을 쓰러뜨리면 골드를 얻습니다. 화면을 끌어 둘러보세요.",
     "Every foe that falls pays gold. Drag the screen to look around.", {}, {}, Anchor::top},
    {step_open_upgrades, "얻은 골드로 더 강해집시다. 강화를 누르세요.", "Let us put that gold to work. Tap Upgrade.",
     {"menus/upgrade"}},
    {step_buy_castle_level, "골드로 성의 레벨을 올리세요.", "Gold buys levels. Raise the castle's.", {}, {}, Anchor::bottom},
    {step_open_heroes, "이제 영웅 탭을 누르세요.", "Now tap the hero tab.", {}, {}, Anchor::bottom},
    {step_buy_hero_grade, "보석으로는 등급을 올립니다. 이번 것은 제 선물입니다.",
     "Gems buy star grades. This one is my gift to you.", {}, {}, Anchor::bottom},
    {step_start_second_wave, "영웅의 새 힘을 시험해 봅시다!", "Let us try your hero's new strength!", {"starters/start"}},
    {step_watch_second_wave, "적이 다가오면 영웅의 버튼을 눌러 스킬을 쓰세요.",
     "When the foes come near, tap your hero's button for his skill.", {}, {}, Anchor::top},
    {step_visit_kingdom, "성벽 뒤에는 폐하의 왕국이 있습니다. 가 봅시다.", "Your kingdom lies behind the wall. Let us visit.",
     {"tools/kingdom"}},
    {step_open_town, "마을 창을 여세요.", "Open the town's ledger.", {"open_town", "tools/kingdom"}},
    {step_buy_citizen, "시민은 왕국을 위해 일합니다. 한 명 맞이하세요.", "Citizens work for the kingdom. Welcome one more.",
     {"open_town", "tools/kingdom"}, {}, Anchor::bottom},
    {step_open_workers, "두 번째 탭에는 일꾼들이 있습니다.", "The second tab holds the trades.",
     {"open_town", "tools/kingdom"}, {}, Anchor::bottom},
    {step_buy_marketer, "상인은 시장에서 골드를 벌어 옵니다. 첫 상인은 무료입니다.",
     "A marketer earns gold at the market. The first is free.", {"open_town", "tools/kingdom"}, {}, Anchor::bottom},
    {step_explore, "화살표를 누르거나 땅을 두 번 눌러 왕국을 둘러보세요.",
     "Use the arrows, or double-tap a place, to tour the kingdom.", {"kingdom/Right"}},
    {step_return, "산과 해안도 언젠가 개발할 수 있습니다. 이제 전장으로 돌아갑시다.",
     "One day the mountain and the coast will be yours too. Now, back to the wall.", {"tools/kingdom"}},
    {.step = step_farewell,
     .korean = "이제 모두 폐하께 달렸습니다. 강화하고, 배치하고, 성벽을 지켜 주십시오!",
     .english = "The rest is up to you. Upgrade, place, and hold the wall!",
     .has_next_button = true},
};

}  // namespace

// Finds the first row whose step is not below the number: 13 gives its own row, 14 gives that of
// 16, and 24 or `step_finished` gives null. A negative number gives the first row. The pointer
// leads into the constant table, so it stays valid and nobody has to free it.
const TutorialLesson* lesson_from(int step) {
    const auto found = std::ranges::lower_bound(lessons, step, {}, [](const auto& lesson) { return int(lesson.step); });
    return found == std::end(lessons) ? nullptr : &*found;
}
