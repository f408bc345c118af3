/*
 * Pays out a won raid and records how long it took. The rolled materials go into the inventory and
 * onto the result panel, the clear time may become a new best, and the local save comes last so
 * that it covers both.
 */
#include "battle/enemies/enemy_gate.h"
#include "battle/enemies/raid_rewards.h"
#include "core/game_manger.h"
#include "online/account/glogin.h"
#include "platform/widgets/text.h"

namespace {

constexpr int cleared_today = 4;

}  // namespace

void Enemy_Gate::reward_raid() {
    gameManger->BossKill[boss_of_raid(Raid)] = cleared_today;
    // Skill 3 beats the draws 0, 1 and 2 out of 0 to 9, a 30% chance.
    const bool bonus = gameManger->alliance_skill(alliance_material) > random().range(0, 10);
    const RaidReward reward = roll_raid_reward(Raid, Big_totue, bonus, scene().korean, random());
    hide_all(Material_img);
    for (const auto [material, amount] : reward.items) {
        gameManger->item_material[material] += amount;
        Material_img[material]->show();
    }
    Boss_Material->set(reward.text);
    Boss_anonounce->show();
    record_clear_time();
    gameManger->Local_save();
}

void Enemy_Gate::record_clear_time() {
    Time_stamp = int(scene().time.real - Boss_realtime);
    Time_boss->set(fmt::format(fmt::runtime(scene().tr("시간 : {}초", "Time : {}s")), Time_stamp));
    int& best = gameManger->Boss_Time[Raid - 1];
    // A best of 0 means that no time is stored yet.
    if (best != 0 && Time_stamp >= best) return;
    best = Time_stamp;
    scene().sole<Glogin>().Boss_Rank(Boss_rank_key(Raid), Time_stamp);
}
