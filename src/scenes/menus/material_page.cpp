/*
 * Builds the material page: a grid of stock cards, a card that leads to selling, and the two trade
 * windows. Mat sits on the grid's object and connects them: the builders give it the count labels
 * and windows, and the buttons call back into it. The windows are placed among the popups and not
 * inside the grid, so they aren't children of the page that gets hidden.
 */
#include "core/game_manger.h"
#include "menus/mat.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menus.h"
#include "ui/live_view.h"
#include "ui/str_info.h"

using namespace theme;

namespace {

/// One more digit than any count has, so that a number that is too large can be typed and refused.
constexpr int longest_count = 11;

// Lets a caller add its own button to the card and keep the count label, which starts out empty.
struct MaterialCard {
    Image& card;
    Text& count;
};

// Used for the stock grid and for the sale shelf. It takes the material's number, not its position
// in either list.
MaterialCard add_material(Widget& parent, int material, float icon_size) {
    Image& card = add_card(parent, numbered("material", material));
    card.flow = {Flow::column, 4, Anchor::top};
    add_label(card, "name", StrInfo::material_name(material, card.scene().sole<GameManger>().Language),
              styles::body.sized(30), Spot{});
    add_icon(card, "icon", icons::material(material), sized(icon_size, icon_size));
    return {card, add_label(card, "count", "", styles::heading.one_line(), tall(56))};
}

void add_stock(Widget& grid, Mat& page) {
    for (std::size_t entry = 0; entry < Mat::listed.size(); ++entry) {
        // Two numberings meet here. UI_s goes by the position in the list, while the name, the
        // price and setting go by the material's own number: the label at UI_s[2] belongs to
        // material Mat::listed[2].
        const int material = Mat::listed[entry];
        const auto [card, count] = add_material(grid, material, 110);
        page.UI_s[entry] = &count;
        // Coupons are the currency, so they can't be bought with themselves. Their card gets a
        // line of the same height as the others' buttons, which keeps the cards level, and the
        // loop skips the trade button.
        if (material == material_coupon) {
            card.skin = skins::chosen_card;
            add_label(card, "use", card.tr("재료를 살 수 있습니다", "Buys materials"), styles::small, tall(touch_size));
            continue;
        }
        add_price_button(
            card, numbered("trade", material), "", icons::coupon, [&page, material] { page.setting(material); },
            Tone::green, tall(touch_size))
            .price->set(std::to_string(Mat::coupon_price(material)));
    }
}

void add_coupon_trade(Scene& scene, Mat& page) {
    Window& window = add_window(popups(scene), "coupon_trade",
                                {scene.tr("쿠폰 교환", "Coupon Trade"), icons::coupon, sized(1000, fit)});
    // The page needs the window's object so that it can open the trade for whichever material was
    // pressed.
    page.trade = window.object();
    add_label(window.body(), "stock", scene.tr("보유 수량", "You have"), styles::small.sized(32));
    Image& deal = add_list_row(window.body(), "deal", 170);

    Text& coupons = add_price(deal, "coupons", icons::coupon, "", styles::heading.sized(72), wide(340));
    add_icon(deal, "arrow", icons::right);
    Text& owned = add_price(deal, "owned", {}, "", styles::heading.sized(72), wide(340));
    // Watches the stock along with the chosen material, since a purchase changes both figures
    // without changing the index. The two numbers come from the same watched value and so always
    // belong together.
    watch(
        deal, [&page] { return std::pair(page.index, page.GAMM->item_material); },
        [&coupons, &owned](const auto& shown) {
            const auto& [material, stock] = shown;
            coupons.set(std::to_string(stock[material_coupon]));
            owned.icon = icons::material(material);
            owned.set(std::to_string(stock[material]));
        });
    page.text_2 = add_heading(window.body(), "material");
    page.text_1 = add_label(window.body(), "terms", "", styles::body, tall(110));
    add_button(window.body(), "charge", scene.tr("구매", "Buy"), Tone::green, [&page] { page.Charge(); });
}

void add_gem_trade(Scene& scene, Mat& page) {
    Window& window =
        add_window(popups(scene), "gem_trade", {scene.tr("재료 판매", "Sell Materials"), icons::gem, sized(1640, fit)});
    page.Swap_gems = window.object();
    Text& notice = add_label(window.body(), "notice", "", styles::body, tall(64));
    // Repeats whatever the sale card's notice says, so the page writes its message in one place.
    // This reads page.Arm, which must be set before the window is built.
    watch(
        notice, [&page] { return page.Arm->text(); }, [&notice](const std::string& text) { notice.set(text); });

    Widget& counter = add_row(window.body(), "counter", tall(100));
    add_icon_button(counter, "down", icons::minus, Tone::blue, [&page] { page.Up_down(Mat::step_down); });
    page.Number_input = add_text_field(counter, "count", "", longest_count, sized(340, 96));
    // Starts at one, so a sale can be made without typing.
    page.Number_input->set("1");
    add_icon_button(counter, "up", icons::plus, Tone::blue, [&page] { page.Up_down(Mat::step_up); });

    Widget& shelf = add_row(window.body(), "shelf", tall(390));
    // Unlike the coupon trade, selling goes by the position in Mat::sold: Swap_Gem receives the
    // entry, and UITrade_s is filled in the same order.
    for (int entry = 0; entry < std::ssize(Mat::sold); ++entry) {
        const auto [card, count] = add_material(shelf, Mat::sold[entry], 110);
        page.UITrade_s[entry] = &count;
        add_button(
            card, numbered("sell", entry), scene.tr("판매", "Sell"), Tone::purple,
            [&page, entry] { page.Swap_Gem(entry); }, tall(touch_size))
            .caption->icon = icons::gem;
    }
}

}  // namespace

Widget& build_material_page(Widget& parent) {
    Image& grid = add_panel(parent, "material_page", skins::well);
    grid.flow = {Flow::grid, 12, Anchor::centre, 4};
    grid.hide();
    auto& page = grid.object().add<Mat>();
    // The stock cards come first, so the sale card added next takes the cell after the last
    // material.
    add_stock(grid, page);

    Image& sale = add_card(grid, "sale");
    add_icon(sale, "icon", icons::gem, sized(110, 110));
    // Has to come before add_gem_trade, whose notice watches this label.
    page.Arm = add_label(sale, "notice", "", styles::body.sized(28), Spot{});
    add_button(
        sale, "open_gem_trade", sale.tr("재료 판매", "Sell"), Tone::purple, [&page] { page.Swap_gem_window(); },
        tall(touch_size));

    add_coupon_trade(parent.scene(), page);
    add_gem_trade(parent.scene(), page);
    return grid;
}
