/*
 * Carries a round from its start to its result and pays for it. `RoundStart` sets `round_running_`
 * and readies the field; `RoundEnd` clears it, takes the field down and goes on to
 * `reward_victory` or `count_defeat`. Under auto start, `run_auto_start` counts the seconds
 * between rounds and begins the next normal wave, until too many defeats switch it off. Infinity
 * scores are paid separately.
 */
#include "core/game_manger.h"
#include "core/raids.h"
#include "kingdom/expansion/new_island.h"
#include "kingdom/population/citizen_manager.h"
#include "online/account/glogin.h"
#include "online/account/store/reward_ads.h"
#include "platform/scene/scene.h"
#include "ui/camera_rig.h"
#include "ui/frame.h"
#include "ui/tutorial_manger.h"

namespace {

constexpr float auto_start_delay = 4;
constexpr int auto_start_defeats = 5;

constexpr int rounds_between_backups = 7;
constexpr int rounds_between_rankings = 5;
constexpr int alliance_points_per_win = 5;

/// After a give-up the ad is offered only while the wave gauge is below this.
constexpr float ad_gauge_limit = 0.4f;
/// Of the market's smallest offer, for each unit of `Rndom_gold`; by `random`.
constexpr double ad_gold_shares[]{0.2, 0.25};

constexpr double infinity_step = 1000;
constexpr int gems_per_infinity_step = 20;
constexpr int alliance_points_per_infinity_step = 15;
constexpr double most_infinity_steps = 1e6;

}  // namespace

void GameManger::RoundStart(int raid) {
    if (round_running_ || !scene().sole<tutorialManger>().allows_round()) return;
    if (raid == gold_wave_code && Gold_time >= gold_waves_a_day) {
        notify(tr("오늘의 골드 웨이브를 모두 사용했습니다.", "No gold waves are left today."));
        return;
    }
    Local_save();
    round_running_ = true;
    raid_ = raid;

    CloseList(keep_none);
    BGMcontrol->CloseCanvas();
    BGMcontrol->Drag_flag = !BGMcontrol->dragon_rotation;
    BGMcontrol->play_music(Sound_clip::battle_music);
    apply_speed();
    scene().sole<RewardADS>().RoundStart();

    ready_defences();
    ready_allies();
    ready_dragons();
    scene().sole<New_island>().set_Elemental();
    send_wave(raid);
}

void GameManger::BossRound(int raid) {
    // The gold and infinity codes are no raids, so they never start from here.
    if (raids::is_open(*this, raid)) RoundStart(raid);
}

void GameManger::RoundEnd(int result, int random, float Rndom_gold, bool given_up, float gage, bool boss) {
    // A second result for the same round is ignored, so nothing is paid twice.
    if (!round_running_) return;
    round_running_ = false;
    auto_start_wait_ = 0;
    const bool won = result == 1;

    close_wave();
    rest_defences();
    rest_allies();
    rest_dragons();
    scene().sole<New_island>().off_elemental();
    scene().sole<Citizen_Manager>().reset_ship();

    // The order matters: `offer_ad` prices its gold by the fresh `MarketCoin` and the round just
    // fought, before `reward_victory` raises `round`.
    CheckCoin();
    if (won || !given_up || gage < ad_gauge_limit) offer_ad(random, Rndom_gold);
    won ? reward_victory(boss) : count_defeat();
    scene().sole<Glogin>().report_slimes();
    Setting_pack();

    apply_speed();
    if (scene().sole<CameraRig>().following()) BGMcontrol->change_view(side_view);
    BGMcontrol->Sound(won ? Sound_clip::victory : Sound_clip::defeat);
    if (!Auto_start) BGMcontrol->play_music(Sound_clip::calm_music);
}

void GameManger::reward_victory(bool boss) {
    Glogin& glogin = scene().sole<Glogin>();
    glogin.report_round(round);
    // A boss win leaves the round as it is; a normal win at 13 makes 14, which brings on the
    // backup below.
    if (!boss) ++round;
    if (round % rounds_between_backups == 0) glogin.FireBase_save(gold, gem, item_material);
    if (round % rounds_between_rankings == 0) glogin.OnClickSave();
    glogin.Transaction_point(alliance_points_per_win);
}

void GameManger::count_defeat() {
    // Defeats count only under auto start. The sixth ends it, or the eighth with the alliance
    // skill at level 2.
    if (Auto_start && ++Defeat_Stack > auto_start_defeats + alliance_skill(alliance_auto_defeats))
        set_auto_start(false);
}

void GameManger::offer_ad(int random, float Rndom_gold) {
    const double amount = std::floor(market_gold() * Rndom_gold * ad_gold_shares[random != 0]);
    scene().sole<RewardADS>().Round_end(random, amount);
}

void GameManger::Foor_gold(int random) {
    scene().sole<RewardADS>().Foor_gold(random);
}

void GameManger::set_auto_start(bool on) {
    Auto_start = on;
    Defeat_Stack = 0;
    auto_start_wait_ = 0;
    // `RoundEnd` does not return to the calm music under auto start, so switching it off between
    // rounds must do so.
    if (!on && !round_running_) BGMcontrol->play_music(Sound_clip::calm_music);
}

float GameManger::auto_start_gauge() const {
    return auto_start_wait_ / auto_start_delay;
}

void GameManger::run_auto_start() {
    // A round would close the window under the player's finger.
    const bool window_open = !BGMcontrol->Drag_flag && !BGMcontrol->dragon_rotation;
    if (!Auto_start || window_open) return;
    auto_start_wait_ += frame_time();
    if (auto_start_wait_ < auto_start_delay) return;
    // Cleared first, so that if `RoundStart` refuses, the next try comes a full delay later.
    auto_start_wait_ = 0;
    RoundStart(normal_wave);
}

void GameManger::Infinity_scoreSave(double score) {
    const double improvement = score - infinity_value;
    // Written this way round, the test refuses a NaN score too. A gain of 1000 or less keeps the
    // old record, so it still counts towards a later payment.
    if (!(improvement > infinity_step)) return;
    // Capped while still a double, since converting one too large for an int is undefined. Going
    // from 2000 to 5500 makes 3 steps: 3 coupons, 60 gems and 45 points, and the odd 500 is not
    // carried over.
    const int steps = int(std::min(improvement / infinity_step, most_infinity_steps));
    infinity_value = score;
    item_material[material_coupon] += steps;
    gem += gems_per_infinity_step * steps;
    Glogin& glogin = scene().sole<Glogin>();
    glogin.Transaction_point(alliance_points_per_infinity_step * steps);
    glogin.infinity_Rank();
}
