#include "battle/enemies/enemy_gate.h"
#include "content/loading/dioramas.h"
#include "content/theme/theme.h"
#include "core/game_manger.h"
#include "online/account/store/neo.h"
#include "online/account/store/reward_ads.h"
#include "online/account/store/stand_in_windows.h"
#include "online/account/store/store_products.h"
#include "platform/services/ads.h"
#include "platform/services/purchases.h"
#include "platform/services/services.h"
#include "platform/text/numbers.h"
#include "scenes/account/account.h"
#include "scenes/hud/hud.h"

using namespace theme;

namespace {

constexpr Skin poster{
    .top = rgb(0x5aa9ee), .bottom = rgb(0xcfeaf7), .radius = 22, .border = 4, .border_colour = colours::outline};

// The first match wins, so a pass shows the calendar even if it also brings gems. Without a pass,
// 500 gems alone give the gem, 500 gems with 3 coupons the chest, 3 coupons alone the coupon, and
// neither of them the crown.
const Icon& icon_of(const Product& product) {
    if (product.pass) return icons::calendar;
    if (product.gems > 0) return product.coupons > 0 ? icons::chest : icons::gem;
    return product.coupons > 0 ? icons::coupon : icons::crown;
}

/// Adds the card of the product on offer, and returns what fills it in.
std::function<void(const Product&)> add_product_card(Widget& parent) {
    Image& card = add_list_row(parent, "product", 190);
    Image& picture = add_portrait(card, "picture", {}, sized(150, 150), Tone::purple);
    Widget& words = add_column(card, "words");
    Text& name = add_label(words, "name", "", styles::heading.aligned(Anchor::left).one_line());
    Widget& goods = add_row(words, "goods");
    goods.flow = {Flow::row, 30, Anchor::left};
    Text& gems = add_price(goods, "gems", icons::gem, "", styles::body, sized(fit, fit));
    Text& coupons = add_price(goods, "coupons", icons::coupon, "", styles::body, sized(fit, fit));
    // Each captured name is a reference to a widget of the card, so the function may outlive this
    // call. A plain local variable captured in the same way would be gone by then.
    return [&](const Product& product) {
        picture.artwork = icon_of(product);
        name.set(name.tr(product.korean, product.english));
        gems.set(grouped(product.gems));
        // Goods that the product lacks are hidden rather than shown as 0. Both are set on each
        // call, since the one card serves product after product.
        gems.set_shown(product.gems > 0);
        coupons.set(grouped(product.coupons));
        coupons.set_shown(product.coupons > 0);
    };
}

// The press looks up `Enemy_Gate` only when it happens, so the gate need not exist yet when the
// button is built. The button starts hidden, and `RewardADS` holds it together with its price
// text.
void add_offer_button(Scene& scene, RewardADS& ads) {
    Button& offer = add_price_button(
        hud_place(scene, HudPlace::ad_offer), "watch_ad", scene.tr("영상 보고 받기", "Video bonus"), icons::gold,
        [&scene] { scene.sole<Enemy_Gate>().foor_gold(); }, Tone::gold, sized(300, 124));
    offer.caption->icon = icons::video;
    offer.hide();
    ads.reward_button = offer;
    ads.reward_text = offer.price;
}

void build_placard(Scene& scene, RewardADS& ads) {
    // The placard sits on the same object as `RewardADS`.
    AdPlacard& placard = ads.object().add<AdPlacard>();
    Window& window = add_window(popups(scene), "ad_placard",
                                {.title = scene.tr("잠깐의 휴식", "A short break"),
                                 .icon = icons::video,
                                 .spot = sized(1200, 860),
                                 .closable = false});
    placard.window = window.object();

    Image& picture = add_panel(window.body(), "poster", poster);
    picture.flow.kind = Flow::row;
    add_icon(picture, "king", models::diorama_king, wide(400));
    Widget& words = add_column(picture, "words");
    words.flow.gap = 24;
    add_label(words, "slogan", scene.tr("성벽은 스스로\n지키지 않는다!", "Walls do not\nhold themselves!"),
              styles::title.sized(66).coloured(colours::gold));
    add_label(words, "note",
              scene.tr("이 게임에는 진짜 광고가 없습니다.\n끝까지 기다리면 보상을 받습니다.",
                       "This game has no real advertising.\nWait to the end for your reward."),
              styles::body.sized(32));
    // The prize has no words yet and stays hidden until it is filled in and shown.
    ads.Waning_text = add_price(words, "prize", icons::gold, "", styles::title);
    ads.Waning_text->hide();

    Widget& controls = add_row(window.body(), "controls");
    controls.flow.gap = 28;
    placard.progress = add_gauge(controls, "progress", Tone::gold, tall(56));
    // The gauge must be stored first, because the countdown on the next line is laid on it through
    // this same field.
    placard.countdown = add_gauge_text(*placard.progress);
    add_button(
        controls, "skip", scene.tr("건너뛰기", "Skip"), Tone::grey, [&scene] { scene.services().placard_ads().skip(); },
        sized(260, 96));
}

}  // namespace

void build_store(Scene& scene) {
    Object& store = scene.add("Store");
    store.add<neo>();
    auto& confirmation = store.add<PurchaseConfirmation>();
    Window& window = add_window(popups(scene), "purchase",
                                {.title = scene.tr("구매 확인", "Confirm purchase"),
                                 .icon = icons::shop,
                                 .spot = sized(1000, fit),
                                 .closable = false});
    confirmation.window = window.object();
    // The window has a single card, which `PurchaseConfirmation` refills through this function for
    // each product.
    confirmation.describe = add_product_card(window.body());
    add_label(
        window.body(), "no_money",
        scene.tr("실제 결제가 아닙니다. 돈은 청구되지 않습니다.", "This is not a real payment. No money is taken."))
        .padding = {0, 18};
    Widget& buttons = add_row(window.body(), "buttons");
    buttons.flow.gap = 36;
    // The store is looked up once and both buttons keep a reference to it, so it must last as long
    // as they do. The skip button of the placard asks for its service at each press instead.
    StandInStore& stand_in = scene.services().stand_in_store();
    add_button(buttons, "cancel", scene.tr("취소", "Cancel"), Tone::red, [&stand_in] { stand_in.cancel(); });
    add_button(buttons, "confirm", scene.tr("받기", "Take it"), Tone::green, [&stand_in] { stand_in.confirm(); });
}

void build_ads(Scene& scene) {
    RewardADS& ads = scene.add("Ads").add<RewardADS>();
    add_offer_button(scene, ads);
    build_placard(scene, ads);
}
