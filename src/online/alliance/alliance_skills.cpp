/*
 * Turns an alliance skill's slot and level into Korean or English text. The slot indexes one
 * constant table and the figure shown is the level times that row's step, while the island slot
 * picks a whole sentence by level. Slots are not range-checked here, so callers must pass ones
 * that satisfy is_on_offer().
 */
#include "online/alliance/alliance_skills.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/text/numbers.h"
#include "platform/text/words.h"

namespace alliance_skills {
namespace {

struct Skill {
    Words name;
    Words effect;
    float per_level = 0;  ///< Of the figure in the effect's text.
    Words next_level;
};

// Row order is the slot numbering, so moving a row gives its texts to another skill. The last row
// has only a name because effect() takes the island text from next_island.
constexpr Skill skills[on_offer]{
    {{"빠른사냥", "A quick hunt"},
     {"빠른사냥\n배속 +{}", "Quickhunting\nX +{}"},
     0.05f,
     {"\n배속 0.05증가", "\nX0.05 Increase"}},
    {{"편한사냥", "Comfortable hunting"},
     {"편한사냥(자동)\n스킬 발동확률 +{}%", "Auto Skill\n Chance+{}%"},
     5,
     {"\n자동 스킬발동 확률 5%증가", "\nAuto Skill 5% Increase"}},
    {{"지치지 않는 사냥", "Tireless hunting"},
     {"지치지 않는 사냥\n자동사냥 멈춘제한 +{}", "Auto hunting stopped + {}"},
     1,
     {"\n자동사냥 멈춘제한(실패시) 1회증가", "\nAuto hunting stop 1 Increase"}},
    {{"단단한 성벽", "A solid wall"},
     {"단단한 성벽\n체력증가 {}%증가", "Increased wall Health {} %"},
     5,
     {"\n성벽 체력5%증가", "\n5% increase in wall HP"}},
    {{"더 빠른 수리", "Faster repair"},
     {"더 빠른 수리\n성벽 치유 {}%회복", "Healing walls {} % "},
     10,
     {"\n성벽 체력 회복10% 증가", "\n10% improvement in wall strength"}},
    {{"폭발하는 금화", "Bursting gold"},
     {"폭발하는 금화\n획득량 {}%증가", "Additional gold {}%"},
     10,
     {"\n금화 획득 10%증가(웨이브관련)", "\n10% gain in gold"}},
    {{"하나라도 더!!!", "One more thing!!"},
     {"하나라도 더({}%/1개)\n재료추가획득", "Additional material({}%/1)"},
     10,
     {"\n재료수급 추가획득확률 10%증가(1개)", "\nAdditional material acquisition probability 10%"}},
    {.name = {"새로운 섬!!!", "New Isle!!"}},
};

constexpr Words next_island[cap(alliance_islands)]{
    {"불의 섬이 발견되었습니다.\n불의 정령추가 가능", "Add an island of fire."},
    {"얼음 섬이 발견되었습니다.\n얼음 정령추가 가능", "Add an island of ice."},
    {"돌의 섬이 발견되었습니다.\n돌 정령 추가 및 새로운 타워추가 가능", "Add an island of rock."},
};

}  // namespace

std::string name(int slot, bool korean) {
    return skills[slot].name.in(korean);
}

std::string effect(int slot, int level, bool korean) {
    // Levels 0, 1 and 2 give fire, ice and rock; at the cap of 3 the index is held at 2, which
    // keeps it inside the array.
    if (slot == alliance_islands) return next_island[std::min(level, cap(slot) - 1)].in(korean);
    // A pattern chosen at run time is not checked by the compiler, so each effect text must keep
    // its single placeholder. Level 3 of a skill with step 5 shows 15.
    return fmt::format(fmt::runtime(skills[slot].effect.in(korean)), general(float(level) * skills[slot].per_level));
}

std::string offer(int slot, int level, bool korean) {
    return fmt::format(fmt::runtime(korean ? "필요 포인트 : {}개{}" : "Required point : {}{}"), cost(slot, level),
                       skills[slot].next_level.in(korean));
}

}  // namespace alliance_skills
