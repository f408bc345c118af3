#pragma once

#include <array>
#include <optional>

#include "core/kinds.h"
#include "platform/scene/component.h"

class Ads;
class Button;
class GameManger;
class Text;
enum class AdResult;

/// Shows rewarded videos and pays for those watched to the end. Each request sets the mode that decides what its video
/// pays: a training's start, gold, or with neither mode a few gems.
class RewardADS : public Component {
public:
    static constexpr int first_offer_round = 5;
    static constexpr int gem_reward = 5;

    Sole<GameManger> gamamaner;
    Required<Button> reward_button;  ///< The round's end offers gold on it. It is hidden while there is no offer.
    Required<Text> reward_text;
    Required<Text> Waning_text;  ///< The offer's amount, shown while its video plays.
    /// By `Minimi_kind`: marks a training that a video started. The training list sets them.
    std::array<Object*, minimi_kind_count> adrun{};

    int ADindex = -1;
    bool Trainig_bool = false;
    bool gold = false;
    double add_gold = 0;
    bool AD_clear = true;  ///< The current showing may still pay.

    bool is_ready() const;

    void Round_end(int ran, double amount);
    void RoundStart();
    void setgold(double amount) { add_gold = amount; }

    // The requests. With no video ready they do nothing, but for the tax, which is then paid as it stands.

    void Foor_gold(int ran);
    /// Doubles the tax, and hides its window.
    void Tax_Gold_AD(double tax_gold, Object& Tax);
    void Gems_AD();
    void Traning_start(int index);

    void HandleShowResult(AdResult result);

private:
    void on_create() override;
    void on_frame() override;
    void on_pause(bool paused) override;

    Ads& ads() const;
    void set_mode(bool pays_gold);
    void ShowRewardedAd();
    void pay();

    std::optional<double> tax_;  ///< Owed whatever comes of the video that is playing.
};
