/*
 * Opens the shop window on a page and sells gold for gems. The offers shown and the gold paid out
 * both come from `market_gold` times `offer_factors`, so display and purchase share one rule.
 */
#include "menus/market.h"

#include "content/theme/theme.h"
#include "core/game_manger.h"
#include "menus/menu_manners.h"
#include "platform/text/numbers.h"
#include "ui/frame.h"

namespace {

/// Each offer's gold, in multiples of the smallest.
constexpr std::array offer_factors{1.f, 5.1f, 10.2f};

float offer_text_size(double smallest_offer) {
    return smallest_offer < 9'999'999'999 ? 150 : smallest_offer < 999'999'999'999 ? 135 : 115;
}

void write_gold_offers(Market& market, double smallest_offer) {
    // A smallest offer of 1000 is listed as 1000, 5100 and 10200. The smallest sets the text size
    // for all three, so they match.
    for (std::size_t offer = 0; offer < offer_factors.size(); ++offer) {
        market.Market_t[offer]->style.size = offer_text_size(smallest_offer);
        market.Market_t[offer]->set(grouped_or_blank(smallest_offer * offer_factors[offer]));
    }
}

}  // namespace

void GameManger::OpenMarket(int page) {
    if (in_tutorial()) return;
    Setting_pack();
    // The market itself is spared; otherwise the toggle below would find it hidden and could never
    // close it.
    CloseList(keep_market);
    BGMcontrol->CloseCanvas();

    auto& market = scene().sole<Market>();
    if (page == toggle_market && market.shown()) {
        market.hide();
        return announce_closing(*this);
    }
    // -1 is no page, so a toggle that opens the window is turned into the gem page before
    // `select`.
    if (page == toggle_market) page = market_gems;
    if (page == market_gems) announce_opening(*this);
    if (page == market_gold_page) {
        CheckCoin();
        write_gold_offers(market, market_gold());
        BGMcontrol->SoundUi(Sound_clip::window_open);
    }
    market.MarketTap->select(page);
    market.show();
}

void GameManger::MarketGemClick(int offer) {
    if (!spend_gems(MarketGem[offer])) return;
    BGMcontrol->SoundUi(Sound_clip::upgrade);
    gold += market_gold() * offer_factors[offer];
}
