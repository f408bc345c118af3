#pragma once

#include <array>

#include "platform/scene/component.h"

class Text;
namespace theme {
class Tabs;
}

/// The arguments of `GameManger::OpenMarket`.
enum Market_page : int {
    toggle_market = -1,
    market_gems,
    market_gold_page,
    market_coupons,
    market_packs,
    market_passes
};

/// The stamps of the main screen, each lit while its perk is active.
enum Pack_stamp : int {
    stamp_speed,
    stamp_double_gold,
    stamp_auto_skill,
    stamp_daily_passes,
    stamp_wave_pick,
    stamp_alliance_speed,
    stamp_alliance_auto_defeats,
    stamp_alliance_auto_skill,
    stamp_alliance_gold,
    stamp_count
};

struct Product;

/// The shop window: the store's pages and the gold market. It sits on the window's object.
class Market : public Component {
public:
    /// The card of a product, which is taken off its page while the player has what it grants.
    struct Offer {
        const Product* product;
        Object* card;
    };

    Required<theme::Tabs> MarketTap;  ///< Its pages are by `Market_page`.
    std::array<Text*, 3> Market_t{};  ///< The gold of each offer.
    std::vector<Offer> Chace_pack;
    std::array<Object*, stamp_count> Pack_stemp{};
};
