/*
 * Builds the page for someone without an alliance: a list of alliances to apply to, and a card
 * that leads to founding one. The widgets that change later are stored in `Aliance`, which also
 * receives the clicks on the founding buttons, while each row's apply button goes to the row's own
 * `Search_info`. The founding window is made with the page but hangs under the scene's pop-ups.
 */
#include "core/text_limits.h"
#include "online/alliance/founding_price.h"
#include "online/alliance/rows.h"
#include "scenes/alliance/pages.h"

using namespace theme;

namespace {

constexpr int longest_name = text_limits::alliance_name;

Search_info& add_search_row(Widget& list) {
    Image& row = add_list_row(list, "alliance", 136);
    auto& info = row.object().add<Search_info>();
    Widget& words = lay_out_alliance_row(row, info);
    info.intro_text = add_label(words, "intro", "", styles::small.aligned(Anchor::left).one_line(), tall(46));
    // The width of 250 belongs to the group around the button, so the room left for the words does
    // not depend on the button itself.
    info.Submit = add_button(
        add_group(row, "place", wide(250)), "apply", row.tr("가입 신청", "Apply"), Tone::green,
        [&info] { info.submit_aliance(); }, tall(96));
    info.Submit->caption->style = info.Submit->caption->style.sized(36).one_line();
    return info;
}

// The price is given twice: the text spells out the amounts, while the icons take theirs from
// `founding`. A change of price has to reach both, in both languages.
void add_founding_price(Widget& parent) {
    Image& card = add_list_row(parent, "price", 250);
    card.padding.left = 32;
    add_label(card, "list",
              card.tr("필요 재료\n-거북 등껍질 10개\n-크라서스 껍질 10개\n-리치의 뼈 10개\n-보석 250개",
                      "Required material\n-10 turtle shells\n-10 Krasas shells\n-10 Rich Bones\n-250 pieces of Gems"),
              styles::body.sized(32).aligned(Anchor::left), {});
    const auto add_item = [&card](const Icon& icon, int amount) {
        Widget& item = add_column(card, "item", wide(132));
        add_portrait(item, "portrait", icon, sized(132, 132), Tone::wood);
        add_label(item, "amount", std::to_string(amount));
    };
    for (const auto [slot, count] : founding::materials) add_item(icons::material(slot), count);
    add_item(icons::gem, founding::gems);
}

void build_founding_window(Scene& scene, Aliance& aliance) {
    Window& window = add_window(
        popups(scene), "founding",
        {.title = scene.tr("연합을 만드세요!", "Create a Alliance.!"), .icon = icons::flag, .spot = sized(1200, fit)});
    Widget& body = window.body();
    add_label(body, "prompt", scene.tr("왕국 연합의 이름을 적어주세요.", "Write the name of the Kingdom Alliance."));
    aliance.Filed_s =
        add_text_field(body, "name_field", scene.tr("왕국 연합의 이름", "name of the Kingdom Alliance."), longest_name);
    add_founding_price(body);
    // Starts empty but has a fixed height of 48, so the window, which fits its height to its
    // contents, keeps room for a message.
    aliance.Message_Aliace = add_label(body, "message", "", styles::body.coloured(colours::bad), tall(48));
    // Passes no name along; the field and the message line are stored in `aliance` above, before
    // the button can be pressed.
    add_button(body, "create", scene.tr("만들기", "Create"), Tone::green, [&aliance] { aliance.setAliance(); });
    aliance.Pop = window.object();
}

}  // namespace

void build_search_page(Widget& page, Aliance& aliance) {
    Widget& sides = add_row(page, "sides", {});

    Widget& left = add_column(sides, "left", {});
    add_row_list(
        left, "alliances", aliance.Pannel_Search, icons::search,
        page.tr("아직 연합이 없습니다. 첫 연합을 만들어보세요!", "There are no alliances yet. Found the first!"));
    aliance.Pannel_Search.make_row = add_search_row;

    Image& card = add_card(sides, "own_banner", wide(400));
    card.flow.gap = 28;
    add_portrait(card, "banner", icons::alliance, sized(260, 260), Tone::gold);
    add_label(card, "terms",
              page.tr("100웨이브부터 연합에 가입하거나 직접 만들 수 있습니다.",
                      "From wave 100 you can join an alliance, or raise a banner of your own."),
              styles::body.sized(32));
    // Calls `popUp_` at the time of the click, so it does not matter that the founding window is
    // built further down.
    add_button(
        card, "found", page.tr("연합\n만들기", "Forming an \nalliance."), Tone::gold, [&aliance] { aliance.popUp_(); },
        tall(150));

    build_founding_window(page.scene(), aliance);
}
