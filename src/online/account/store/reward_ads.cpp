/*
 * Offers rewarded videos and pays out when one finishes. A request checks that a video is ready,
 * records what it is for and starts the showing; the result handler then pays according to that
 * recorded mode and clears the training and tax state. Tax is handled apart, since its base amount
 * is paid whatever the result.
 */
#include "online/account/store/reward_ads.h"

#include "core/game_manger.h"
#include "platform/scene/scene.h"
#include "platform/services/ads.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"
#include "platform/text/numbers.h"
#include "platform/widgets/button.h"
#include "ui/frame.h"

namespace {

constexpr const char* placementId2 = "rewardedVideo";
constexpr double largest_in_full_size = 99'999'999'999;
constexpr float reduced_size = 20;

}  // namespace

Ads& RewardADS::ads() const {
    return scene().services().ads();
}

bool RewardADS::is_ready() const {
    return ads().is_ready(placementId2);
}

void RewardADS::on_create() {
    ads().initialise(scene().services().settings().ad_game_id);
}

void RewardADS::on_frame() {
    if (reward_button->shown()) reward_button->enabled = is_ready();
}

void RewardADS::on_pause(bool paused) {
    ads().set_paused(paused);
}

void RewardADS::set_mode(bool pays_gold) {
    Trainig_bool = false;
    ADindex = -1;
    gold = pays_gold;
}

void RewardADS::Round_end(int /*ran*/, double amount) {
    if (gamamaner->round < first_offer_round) return;
    // Stored before the readiness check, so a later gold request can still pay this round's amount
    // even if no video was ready when the round ended.
    add_gold = amount;
    Waning_text->set(grouped(amount));
    set_mode(true);
    if (!is_ready()) return;
    // Amounts of twelve digits or more, from 100,000,000,000 up, get the smaller type.
    if (amount > largest_in_full_size) reward_text->style.size = reduced_size;
    reward_text->set(grouped(amount));
    reward_button->show();
}

void RewardADS::RoundStart() {
    reward_button->hide();
}

void RewardADS::Foor_gold(int /*ran*/) {
    if (!is_ready()) return;
    set_mode(true);
    Waning_text->show();
    ShowRewardedAd();
}

void RewardADS::Tax_Gold_AD(double tax_gold, Object& Tax) {
    Tax.hide();
    if (!is_ready()) {
        gamamaner->gold += tax_gold;
        return;
    }
    set_mode(true);
    // Having a value here marks the showing as a tax video and makes the handler pay the base sum
    // even if the video is skipped or fails.
    tax_ = tax_gold;
    ShowRewardedAd();
}

void RewardADS::Gems_AD() {
    if (!is_ready()) return;
    set_mode(false);
    ShowRewardedAd();
}

void RewardADS::Traning_start(int index) {
    if (!is_ready()) return;
    Trainig_bool = true;
    ADindex = index;
    ShowRewardedAd();
}

void RewardADS::ShowRewardedAd() {
    AD_clear = true;
    ads().show(placementId2, lifetime(), std::bind_front(&RewardADS::HandleShowResult, this));
}

void RewardADS::HandleShowResult(AdResult result) {
    // Pays the tax once for any result; a finished video adds it again in pay(). A tax of 300 thus
    // brings 600 when watched to the end and 300 otherwise.
    gamamaner->gold += tax_.value_or(0);
    // Taking the flag down as it is read means a second finished result for the same showing pays
    // nothing.
    if (result == AdResult::finished && std::exchange(AD_clear, false)) pay();
    Waning_text->hide();
    // Cleared after pay(), which still needs the tax, the index and the training flag to choose
    // the reward.
    tax_.reset();
    ADindex = -1;
    Trainig_bool = false;
}

void RewardADS::pay() {
    gamamaner->BGMcontrol->Sound(Sound_clip::upgrade);
    if (Trainig_bool) {
        gamamaner->TrainingStart2(ADindex);
        // The training list may not have set a marker for this kind, so the pointer is tested.
        if (adrun[ADindex]) adrun[ADindex]->show();
        return;
    }
    if (std::exchange(gold, false)) {
        gamamaner->gold += tax_.value_or(add_gold);
    } else {
        gamamaner->gem += gem_reward;
    }
    reward_button->hide();
}
