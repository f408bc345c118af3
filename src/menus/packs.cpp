/*
 * Decides which shop offers are still for sale and which benefit stamps are lit, working both out
 * afresh from the player's state. Setting_pack writes the result to the market's cards and stamps,
 * so it has to run again after that state changes. context_pack goes the other way: it turns a
 * stamp's number into a text and shows it as a notice.
 */
#include <fmt/format.h>

#include "core/game_manger.h"
#include "menus/market.h"
#include "online/account/store/store_products.h"
#include "platform/scene/scene.h"
#include "ui/str_info.h"

namespace {

/// A pass that is running, or any pack of a bundle, takes an offer off sale.
bool is_owned(const Product& product, const PlayerState& state) {
    for (int pack = 0; pack < pack_count; ++pack)
        if (product.packs[pack] && state.Pakage_inapp[pack]) return true;
    // A pass counts as owned only while its counter is above 0, so its offer returns when the
    // counter runs out, whereas a pack's flag has no counter.
    return product.pass && state.month_pakage[*product.pass] > 0;
}

// Setting_pack reads this array by stamp number, so the entries must stay in the order of the
// stamp constants. Either daily pass lights the one stamp they share.
std::array<bool, stamp_count> lit_stamps(const PlayerState& state) {
    return {state.Pakage_inapp[pack_speed],
            state.Pakage_inapp[pack_double_gold],
            state.Pakage_inapp[pack_auto_skill],
            state.month_pakage[pass_daily_small] > 0 || state.month_pakage[pass_daily_large] > 0,
            state.month_pakage[pass_wave_pick] > 0,
            state.alliance_skill(alliance_speed) > 0,
            state.alliance_skill(alliance_auto_defeats) > 0,
            state.alliance_skill(alliance_auto_skill) > 0,
            state.alliance_skill(alliance_gold) > 0};
}

/// A line for each daily pass that is running.
std::string daily_pass_text(const GameManger& game) {
    std::string text;
    for (const auto& [pass, name] : {std::pair{pass_daily_small, "100/5"}, {pass_daily_large, "220/11"}}) {
        if (game.month_pakage[pass] <= 0) continue;
        // The break goes in only between two lines, so a single running pass gives one line with
        // no break around it.
        if (!text.empty()) text += '\n';
        // The format is chosen by language at run time, hence fmt::runtime. Both translations must
        // take the name first and the remaining days second.
        text += fmt::format(fmt::runtime(game.tr("{} 지원상품 : {}일 남음", "{} Support product : {} remind")), name,
                            game.month_pakage[pass]);
    }
    return text;
}

std::string stamp_text(const GameManger& game, int stamp) {
    switch (stamp) {
        case stamp_speed: return game.tr("배속 결제 상품", "X2.5 payment products");
        case stamp_double_gold: return game.tr("금화2배 결제 상품", "X2 Gold products");
        case stamp_auto_skill: return game.tr("자동스킬50% 결제 상품", "Auto Skill 50% products");
        case stamp_daily_passes: return daily_pass_text(game);
        case stamp_wave_pick:
            return fmt::format(fmt::runtime(game.tr("폭군 30일 상품 : {}일 남음", "Tyrant product : {} day remind")),
                               game.month_pakage[pass_wave_pick]);
        case stamp_alliance_speed: return StrInfo::message(Message::alliance_speed, game.Language);
        case stamp_alliance_auto_defeats: return StrInfo::message(Message::alliance_auto_defeats, game.Language);
        case stamp_alliance_auto_skill: return StrInfo::message(Message::alliance_auto_skill, game.Language);
        case stamp_alliance_gold: return StrInfo::message(Message::alliance_gold_bonus, game.Language);
        // An unknown stamp gives an empty text, as do daily passes that have both run out, and
        // context_pack then shows nothing.
        default: return "";
    }
}

}  // namespace

void GameManger::Setting_pack() {
    auto& market = scene().sole<Market>();
    for (const auto& [product, card] : market.Chace_pack) card->set_shown(!is_owned(*product, *this));
    const auto lit = lit_stamps(*this);
    for (int stamp = 0; stamp < stamp_count; ++stamp) market.Pack_stemp[stamp]->set_shown(lit[stamp]);
}

void GameManger::context_pack(int stamp) {
    if (std::string text = stamp_text(*this, stamp); !text.empty()) notify(std::move(text));
}
