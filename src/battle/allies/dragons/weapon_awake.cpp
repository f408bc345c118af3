/*
 * Shows what a weapon's next awakening needs, starts the attempt and reports its result. `setup`
 * picks the weapon, `Awake_up` checks the means and hands over to `Glogin`, and the answer comes
 * back through the callback set in `on_wire`. The level is read afresh from `GameManger` each time
 * and never stored here, so the window only has to redraw its counters after an answer.
 */
#include "battle/allies/dragons/weapon_awake.h"

#include <fmt/format.h>

#include "core/game_manger.h"
#include "online/account/awakening_cost.h"
#include "online/account/glogin.h"
#include "platform/widgets/text.h"
#include "ui/frame.h"

namespace {

// Korean, then English.

constexpr const char* titles[weapon_kind_count][2]{{"검 각성(독)\n", "Sword wake-up(Poison)\n"},
                                                   {"도끼 각성(얼음)\n", "Axian wake-up(ice)\n"},
                                                   {"망치 각성(불)\n", "Hammer wake-up(Fire)\n"},
                                                   {"창 각성(바람)\n", "Spear wake-up(wind)\n"},
                                                   {"총 각성(전기)\n", "Gun wake-up(electric)\n"}};

/// By tier.
constexpr const char* requirements[][2]{
    {"필요재료\n- 크라러스 껍질 7개\n- 거북 껍질 7개\n- 리치 뼈 7개\n- 보석 200개\n- 확률(50%)\n공격력 : ",
     " Material required \n- Crass shells 7\n- turtle shells 7\n - Lich bone 7\n- 200gem\n - probability(50%) \n"
     "attack force : X"},
    {"필요재료\n- 검은거북 껍질 7개\n- 정강이 뼈 7개\n- 머리 뼈 3개\n- 보석 300개\n- 확률(50%)\n공격력 : ",
     " Material required \n -black tortoiseshell shell 7\n- Shin bonesl 7\n - headed bones 3\n- 300gem\n"
     " - probability(50%) \nattack force : X"}};

}  // namespace

void Weapon_Awake::on_wire() {
    gloin->weapons_wake = [this](Awakening_result result) { Comming(result); };
}

void Weapon_Awake::Setting() {
    write_counters();
    show();
}

void Weapon_Awake::write_counters() {
    for (int kind = 0; kind < weapon_kind_count; ++kind)
        Weapon[kind]->set(fmt::format("{}/5", GAMM->Awake_Weapon[kind] / AwakeningCost::level_step));
}

// Reads `index`, so `setup` has to store the new weapon before it asks. When it returns true the
// message has already replaced the pop-up's text.
bool Weapon_Awake::is_finished() {
    if (GAMM->Awake_Weapon[index] < AwakeningCost::top_level) return false;
    Pop_up_t->set(tr("강화 끝", "End of reinforcement"));
    return true;
}

void Weapon_Awake::setup(int num) {
    index = num;
    if (is_finished()) return;
    const int level = GAMM->Awake_Weapon[num];
    // Tiers count from 1 and pick a row of `requirements`, which has two. The amounts in those
    // rows are fixed text, while the check in `Awake_up` goes by `AwakeningCost`, so a change of
    // price has to be made in both.
    const auto& needs = requirements[AwakeningCost::at_level(level).tier - 1];
    // Both numbers grow in a straight line with the level: level 0 reads 2 and 20%, level 2 reads
    // 6 and 60%.
    Pop_up_t->set(fmt::format("{}{}{}{}{}%", tr(titles[num][0], titles[num][1]), tr(needs[0], needs[1]), 2 + 2 * level,
                              tr("배\n발동확률 : ", "\nOperational probability : "), 20 + 20 * level));
    Pop_up->show();
}

void Weapon_Awake::Awake_up() {
    if (is_finished()) return;
    const AwakeningCost cost = AwakeningCost::at_level(GAMM->Awake_Weapon[index]);
    if (!cost.is_within_means_of(*GAMM)) return Pop_up_t->set(tr("재료가 부족합니다.", "Insufficient materials..."));
    Pop_up_t->set(tr("강화중...", "Awaking..."));
    step = cost.tier;
    // Hidden until `Comming` shows it again, so that a second press cannot start another attempt
    // while one is pending. Text and button are changed before the call, so that even an immediate
    // answer would have the last word.
    pop_button->hide();
    gloin->Weap_confirm(index);
}

// Every answer gives the button back, whatever it says. A further press starts the next attempt
// directly, at the cost of the level then reached.
void Weapon_Awake::Comming(int error) {
    pop_button->show();
    // Not `Setting`: the player may have closed the window while the roll was being saved.
    write_counters();
    if (error == awakening_succeeded) {
        Pop_up_t->set(tr("성공 하였습니다.!!!!", "Success!!!!"));
        Sound->SoundUi(Sound_clip::upgrade);
    } else if (error == awakening_failed) {
        Pop_up_t->set(tr("실패 하였습니다.", "Failed."));
        Sound->SoundUi(Sound_clip::wreck);
    } else if (error == awakening_not_saved) {
        Pop_up_t->set(tr("네트워크 오류", "netWork Error"));
    }
    // Refused, as it is offline: the words stay "Awaking..." beside the button.
}
