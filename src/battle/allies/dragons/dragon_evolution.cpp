/*
 * Shows, prices and carries out the dragon's growth and its changes of element. The stage kept by
 * the citizen manager decides everything, and `drgon_s` is a copy that is read again before each
 * decision. `Evolution` fills the panel for an element, and `condition_OK` then either pays for
 * the next step or changes the element free of charge. Refusals go through one message window and
 * leave the stage as it was.
 */
#include "battle/allies/dragons/dragon_evolution.h"

#include "battle/allies/dragons/select_dragon.h"
#include "core/game_manger.h"
#include "core/material_price.h"
#include "kingdom/population/citizen_manager.h"
#include "platform/text/numbers.h"
#include "platform/text/words.h"
#include "platform/widgets/text.h"
#include "ui/frame.h"

namespace {

struct Step {
    int gems;
    std::vector<MaterialCount> materials;
    Words title, price;
};

/// From `stage_small` on.
const Step steps[]{
    {500,
     {{material_turtle_shell, 30}, {material_lich_bone, 30}, {material_crab_shell, 30}},
     {"화염드래곤(일반공격)", "Flame Dragon(Normal Attack)"},
     {"보석 500개, 크라서스 껍질 30개, 터틀 껍질 30개, 리치 뼈 30개",
      "500 Gem, 30 kraths shells, 30 turtle shells, 30 rich bones."}},
    {800,
     {{material_big_turtle_shell, 40}, {material_shin_bone, 30}, {material_head_bone, 12}},
     {"화염드래곤(궁극기)", "Flame Dragon(nUltimate)"},
     {"보석 800개, 검은터틀 껍질 40개, 정강이뼈 30개, 거대한 머리뼈 12개",
      "800 gems, 40 black turtle shells, 30 shinbone bones, and 12 giant hair bones."}},
    {1500,
     {{material_shin_bone, 40}, {material_head_bone, 25}},
     {"화염드래곤(속성변환)", "Flame Dragon(Property Transformations)"},
     {"보석 1500개, 정강이뼈 40개, 거대한 머리뼈 25개", "1500 gems, 40 shinbone bones, 25 giant hair bones."}},
};

constexpr Words free_change{"조건 충족 - 변환 가능", "Conditional - Conversion is possible."};

struct Description {
    Words title, attacks;
};

/// The fire dragon takes its title from its next step.
constexpr ByElement<Description> descriptions{{
    {{"전기 드래곤", "Electric dragon"},
     {"일반공격 - 전기 발사\n궁극기 - 활개치는 번개",
      "General Attack-Electric Launch \nUltimate-Thunder that hits you."}},
    {{},
     {"일반공격 - 화염 발사\n궁극기 - 차오르는 용암\n속성변환 - 다른 속성의 드래곤으로...",
      "Normal Attack-Flame Launch \nUltimate-Flying Lava \n Property Transformations-As a dragon of other "
      "attributes..."}},
    {{"Cold Dragon", "Cold Dragon"},
     {"일반공격 - 얼음 발사\n궁극기 - 불어치는 얼음", "General Attack-Ice Launch\nUltimate-Blowing Ice"}},
    {{"Poison Dragon", "Poison Dragon"},
     {"일반공격 - 독 발사\n궁극기 - 휘몰아치는 독", "General Attack-Poison Launch\nUltimate-Raging Poison."}},
    {{"바위 드래곤", "Rock Dragon"},
     {"일반공격 - 바위 발사\n궁극기 - 격변하는 대지", "General Attack-Rock Launch\nUltimate-Catastrophic Earth."}},
    {{"어둠 드래곤", "Shadow Dragon"},
     {"일반공격 - 어둠 발사\n궁극기 - 요동치는 어둠", "General Attack-Shadow Launch\nUltimate-Shaking Shadow."}},
}};

void write(Text& text, Words words) {
    text.set(text.tr(words.korean, words.english));
}

}  // namespace

void Dragon_Evolution::Open() {
    // A rule of thumb for the player: battles go by `dragon_damage`.
    const std::int64_t alone = GAMM->tower_damage_up[0] * std::int64_t{10};
    // The multiplication comes before the whole-number division, to lose less to rounding: castle
    // level 3 gives 30 alone, and 70 citizens add 70 * 30 / 50 = 42, so 72 is shown.
    Damage_text->set(grouped(double(alone + citys->man_num() * alone / 50), 2));
    Condition->hide();
    offer_elements();
}

void Dragon_Evolution::offer_elements() {
    drgon_s = citys->get_mocknum()[ranch_dragon];
    for (Object* button : Dragons_) button->set_shown(drgon_s >= stage_fire_3);
}

bool Dragon_Evolution::has_dragon() {
    drgon_s = citys->get_mocknum()[ranch_dragon];
    if (drgon_s < stage_small) refuse(tr("미니 드래곤을 먼저 구입하세요.", "Purchase a mini dragon first."));
    return drgon_s >= stage_small;
}

void Dragon_Evolution::refuse(const char* reason) {
    No_condition_text->set(reason);
    No_condition->show();
    Sound->SoundUi(Sound_clip::window_open);
}

void Dragon_Evolution::Evolution(int num) {
    if (!has_dragon()) return;
    const bool is_fire = num == element_fire;
    // A grown fire dragon has no paid step left, so this return also keeps its stage from being
    // used as an index into `steps`.
    if (is_fire && drgon_s >= stage_fire_3) {
        Condition->hide();
        return change_element(element_fire);
    }
    described = num;
    // `steps` starts at `stage_small`, so the small dragon reads entry 0, the 500 gem step.
    write(*Title, is_fire ? steps[drgon_s - stage_small].title : descriptions[num].title);
    write(*condition_text, is_fire ? steps[drgon_s - stage_small].price : free_change);
    write(*Context, descriptions[num].attacks);
    Condition->show();
}

void Dragon_Evolution::condition_OK(int num) {
    // Stored before the check, so a refused confirm changes it too.
    index = num;
    if (!has_dragon()) return;
    // Before `stage_fire_3` the chosen element makes no difference: the confirm buys the next
    // step.
    drgon_s < stage_fire_3 ? evolve() : change_element(num);
}

void Dragon_Evolution::evolve() {
    const Step& step = steps[drgon_s - stage_small];
    // The stage rises only once `pay` has succeeded.
    if (!pay(*GAMM, step.gems, step.materials))
        return refuse(tr("조건을 다시 확인해주세요.", "Please check the conditions again."));
    citys->set_dragons(drgon_s + 1);
    Sound->SoundUi(Sound_clip::upgrade);
    // Reads the new stage and moves the panel on to the next step. After the last step the stage
    // is `stage_fire_3`, so the same call closes the panel and selects the fire dragon through
    // `change_element`.
    Evolution(element_fire);
    // Needed after the last step, which makes the other elements' buttons appear without reopening
    // the window.
    offer_elements();
}

void Dragon_Evolution::change_element(int element) {
    // For fire this is `stage_fire_3`, so a dragon that returns to fire keeps its full growth and
    // can change again.
    citys->set_dragons(element_stages[element]);
    sel_dragon->select_dragong(element);
    Draongs_Button[element]->show();
    Sound->SoundUi(Sound_clip::roar);
}
