/*
 * Builds the shop window with its five tabbed pages, and the stamps that stand on the HUD. Store
 * products come from the wares table: a Ware says where and how a product is shown, while its
 * name, price and amounts are read from the Product with the same id. The free video and the gold
 * offers are built separately. Pages are pushed into Tabs::pages in the order of the tabs and only
 * then filled from the table, which indexes them by page. Market is given the product cards, the
 * gold labels and the stamps.
 */
#include "core/game_manger.h"
#include "menus/market.h"
#include "online/account/store/neo.h"
#include "online/account/store/reward_ads.h"
#include "online/account/store/store_products.h"
#include "platform/text/numbers.h"
#include "scenes/hud/hud.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menus.h"

using namespace theme;

namespace {

/// How a product of the store is put on show.
struct Ware {
    // Must be an id that find_product knows, since add_product dereferences the result straight
    // away.
    std::string_view id;
    // Serves as an index into Tabs::pages, and also decides between the tall and the low card.
    Market_page page;
    const Icon* icon;
    // How many icons are piled up, from 1 to 9, as add_heap has nine places.
    int heap = 1;
    const char* korean = "";
    // The line of terms is added only if this text has a first character. The Korean text is not
    // tested, so fill in both or neither.
    const char* english = "";
};

// Cards are added to their pages in the order of this table. The page is free of the id: "gems_7"
// stands among the coupons.
constexpr Ware wares[]{
    {"gems_1", market_gems, &icons::gem, 2},
    {"gems_2", market_gems, &icons::gem, 3},
    {"gems_3", market_gems, &icons::gem, 5},
    {"gems_4", market_gems, &icons::gem, 7},
    {"gems_5", market_gems, &icons::gem, 9},
    {"coupon1", market_coupons, &icons::coupon, 2},
    {"coupon2", market_coupons, &icons::coupon, 5},
    {"coupon3", market_coupons, &icons::coupon, 9},
    {"gems_7", market_coupons, &icons::gift},
    {"gems_8", market_coupons, &icons::gift, 3},
    {"gems_9", market_coupons, &icons::chest},
    {"auto1", market_packs, &icons::automatic, 1, "영웅이 50% 확률로 스스로 스킬을 사용합니다.\n영구 적용.",
     "Heroes cast their skills by themselves, half the time.\nPermanent."},
    {"auto2", market_packs, &icons::gold, 2, "적이 주는 골드가 두 배가 됩니다.\n영구 적용.",
     "Foes pay twice the gold.\nPermanent."},
    {"auto3", market_packs, &icons::fast_forward, 1, "2배속이 2.5배속이 됩니다.\n영구 적용.",
     "The fast speed rises from X2 to X2.5.\nPermanent."},
    {"auto_pack", market_packs, &icons::chest, 1, "세 가지 패키지를 한 번에, 더 싸게.",
     "All three packs at once, for less."},
    {"dail1", market_passes, &icons::calendar, 1, "그리고 30일 동안 매일 보석 100개와 쿠폰 5장.",
     "Then 100 gems and 5 coupons a day."},
    {"dail2", market_passes, &icons::calendar, 2, "그리고 30일 동안 매일 보석 220개와 쿠폰 11장.",
     "Then 220 gems and 11 coupons a day."},
    {"wave_pick", market_passes, &icons::flag, 1, "30일 동안 폭군의 인장을 답니다.",
     "Wear the Tyrant's stamp for 30 days."},
};

/// A pile of up to nine of an icon on a coloured ground, drawn from the back row to the front.
void add_heap(Widget& parent, Artwork icon, int count, float size, Tone tone) {
    // Measured in steps, and taken from the front of the list so that smaller counts also make a
    // neat pile: 2 is a pair, 3 sets one behind it, and 9 gives rows of four, three and two.
    constexpr Vec2 places[]{{-0.5f, 0},  {0.5f, 0},  {0, -0.8f},     {-1.5f, 0},   {1.5f, 0},
                            {-1, -0.8f}, {1, -0.8f}, {-0.5f, -1.6f}, {0.5f, -1.6f}};
    Image& ground = add_portrait(parent, "picture", count == 1 ? icon : Artwork{}, sized(size, size), tone);
    ground.padding = size * 0.14f;
    // A single icon is already the ground's own artwork, so there is nothing to pile.
    if (count == 1) return;
    std::vector<Vec2> heap(places, places + count);
    // The lowest y is the back row and must be added first, for the front rows to overlap it. It
    // also leaves the back row at heap.front(), which the loop below relies on.
    std::ranges::stable_sort(heap, {}, [](Vec2 place) { return place.y; });
    // Larger piles use smaller and tighter pieces. A size of 190 with 9 icons gives pieces of 72.2
    // set about 34.7 apart; with 2 icons they are 98.8 and about 61.3.
    const float piece = size * (count <= 3 ? 0.52f : 0.38f), step = piece * (count <= 3 ? 0.62f : 0.48f);
    // Taking away half of the back row's y centres the pile upright. With nine icons the rows at
    // 0, -0.8 and -1.6 move to 0.8, 0 and -0.8.
    for (const Vec2& place : heap)
        add_icon(ground, "piece", icon, at(Anchor::centre, (place - Vec2(0, heap.front().y / 2)) * step, Vec2(piece)));
}

/// A card with its name on top, and under it a picture beside or above the column that this returns.
Widget& add_ware_card(Image& card, std::string_view name, const Ware& ware) {
    const bool is_tall = ware.page == market_packs || ware.page == market_passes;
    add_label(card, "name", name, styles::heading.sized(40).one_line(), tall(is_tall ? 76 : 50));
    Widget& middle = is_tall ? add_column(card, "goods", Spot{}) : add_row(card, "goods", Spot{});
    add_heap(middle, ware.icon, ware.heap, is_tall ? 270 : 170, is_tall ? Tone::gold : Tone::purple);
    return add_column(middle, "grants", Spot{});
}

void add_grant(Widget& column, std::string name, Artwork icon, int amount) {
    // A product that grants none of something gets no line for it.
    if (amount > 0) add_price(column, std::move(name), icon, grouped(amount), styles::heading.sized(54), tall(68));
}

void add_product(Widget& page, Market& market, const Ware& ware) {
    // The reference goes into the button's handler and its address into Chace_pack, so the product
    // has to live as long as the window does.
    const Product& product = *find_product(ware.id);
    Image& card = add_card(page, product.id);
    Widget& grants = add_ware_card(card, card.tr(product.korean, product.english), ware);
    add_grant(grants, "gems", icons::gem, product.gems);
    add_grant(grants, "coupons", icons::coupon, product.coupons);
    if (*ware.english) add_label(grants, "terms", card.tr(ware.korean, ware.english), styles::body.sized(32));
    add_button(
        card, "buy", product.price, Tone::green,
        [&store = card.scene().sole<neo>(), &product] { store.BuyProductID(product.id); }, tall(96));
    market.Chace_pack.push_back({&product, &card.object()});
}

void add_video_offer(Widget& page) {
    auto& ads = page.scene().sole<RewardADS>();
    Image& card = add_card(page, "free_gems");
    // This Ware is made only for the layout: the gem page gives the low card, and the heap stays
    // at 1. Its id is not read on this path.
    add_grant(add_ware_card(card, card.tr("무료 보석", "Free gems"), {"", market_gems, &icons::gem}), "gems",
              icons::gem, ads.gem_reward);
    Button& button = add_button(
        card, "watch", card.tr("광고 보기", "Watch"), Tone::blue, [&ads] { ads.Gems_AD(); }, tall(96));
    button.caption->icon = icons::video;
    // The button follows is_ready in both directions, so it is switched off again when no video is
    // ready.
    watch(
        button, [&ads] { return ads.is_ready(); }, [&button](bool ready) { button.enabled = ready; });
}

void add_gold_offers(Widget& page, Market& market, GameManger& game) {
    // Needs an entry for each price in Rules::MarketGem, which sets the number of turns of the
    // loop.
    constexpr int heaps[]{2, 5, 9};
    for (int offer = 0; offer < std::ssize(Rules::MarketGem); ++offer) {
        Image& row = add_list_row(page, numbered("offer", offer), stretch);
        add_heap(row, icons::gold, heaps[offer], 190, Tone::green);
        // Left blank here. Market_t keeps the label, by offer, for the amount to be written later.
        market.Market_t[offer] = &add_label(row, "amount", "", styles::banner.one_line(), Spot{});
        Button& buy = add_price_button(
            row, "buy", game.tr("구매", "Buy"), icons::gem, [&game, offer] { game.MarketGemClick(offer); },
            Tone::purple, sized(260, 140));
        // Also writes the price on the button, which is made above without one.
        grey_while_short(buy, game, Rules::MarketGem[offer]);
    }
}

/// For a page whose every offer is gone.
void add_sold_out(Widget& page) {
    Text& thanks = add_price(page, "sold_out", icons::check,
                             page.tr("모두 보유하고 있습니다.", "You own everything here."), styles::heading);
    // The text leaves itself out of the count. Otherwise it would pass for an offer as soon as it
    // was shown, and hide itself again.
    show_while(thanks, [&page, &thanks] {
        return std::ranges::none_of(page.shown_children(), [&thanks](Widget* child) { return child != &thanks; });
    });
}

Widget& add_shop_page(Window& window, Tabs& tabs, std::string name, Flow::Kind kind) {
    Image& page = add_panel(window.body(), std::move(name), skins::well);
    page.flow = {kind, 14, Anchor::centre, 3};
    // The position in this list ties a page to its tab, so add_shop_page must be called in the
    // order of the tabs.
    tabs.pages.push_back(&page);
    return page;
}

/// Gives the stamps' grid only the columns that it needs, so that a few of them keep to the screen's edge.
void keep_snug(Widget& grid) {
    // The handler overwrites the number of columns, so the original number is kept in most as the
    // upper limit. Without that copy the grid could shrink but not grow back.
    watch(
        grid, [&grid] { return std::ranges::count_if(grid.object().children(), &Object::shown); },
        [&grid, most = grid.flow.columns](auto lit) {
            // At least one column even when no stamp is lit, which keeps the width below from
            // turning negative.
            grid.flow.columns = std::clamp(int(lit), 1, most);
            // Each column brings a button and a gap, less the gap after the last: three columns
            // are three buttons and two gaps wide.
            grid.spot.size.x = float(grid.flow.columns) * (touch_size + grid.flow.gap) - grid.flow.gap;
        });
}

void add_stamps(Market& market, GameManger& game) {
    Widget& grid = hud_place(game.scene(), HudPlace::stamps);
    // Can come before the stamps are added, because the children are counted afresh each time.
    keep_snug(grid);
    // In the order of the stamp numbers, which index this array, Pack_stemp and the call to
    // context_pack alike.
    const Artwork pictures[stamp_count]{icons::fast_forward, icons::gold,      icons::automatic,
                                        icons::calendar,     icons::flag,      icons::fast_forward,
                                        icons::shield,       icons::automatic, icons::gold};
    for (int stamp = 0; stamp < stamp_count; ++stamp) {
        Button& button = add_icon_button(
            grid, numbered("stamp", stamp), pictures[stamp], stamp < stamp_alliance_speed ? Tone::purple : Tone::blue,
            [&game, stamp] { game.context_pack(stamp); }, sized(touch_size, touch_size));
        button.skin.radius = touch_size;
        // Stamps start out hidden and are reached through Pack_stemp; keep_snug makes room for
        // those that are shown.
        button.hide();
        market.Pack_stemp[stamp] = &button.object();
    }
}

}  // namespace

void build_shop(GameManger& game) {
    Window& window = add_spending_window(game.scene(), "market",
                                         {.title = game.tr("상점", "Shop"), .icon = icons::shop, .on_close = [&game] {
                                              game.OpenMarket(toggle_market);
                                          }});
    auto& market = window.object().add<Market>();
    Tabs& tabs = add_side_tabs(window, {{"gems", game.tr("보석", "Gems"), icons::gem},
                                        {"gold", game.tr("골드", "Gold"), icons::gold},
                                        {"coupons", game.tr("쿠폰", "Coupons"), icons::coupon},
                                        {"packs", game.tr("패키지", "Packs"), icons::chest},
                                        {"passes", game.tr("패스", "Passes"), icons::calendar}});
    tabs.on_pick = [&game](int page) { game.OpenMarket(page); };
    market.MarketTap = tabs;

    // Added before the wares, so the free video leads the gem page.
    add_video_offer(add_shop_page(window, tabs, "gem_page", Flow::grid));
    add_gold_offers(add_shop_page(window, tabs, "gold_page", Flow::column), market, game);
    add_shop_page(window, tabs, "coupon_page", Flow::grid);
    add_sold_out(add_shop_page(window, tabs, "pack_page", Flow::row));
    add_sold_out(add_shop_page(window, tabs, "pass_page", Flow::row));
    // Needs all five pages in place, as it picks them by index.
    for (const Ware& ware : wares) add_product(*tabs.pages[ware.page], market, ware);
    add_stamps(market, game);
}
