/*
 * Builds the gift box: a list of gifts and, in the same group, a picture with a note for when
 * there are none. No gift is added here; `Glogin` gets the function `Gift_Image`, which makes a
 * row for a kind and returns its `Mail_Data` to be filled in. Claiming goes to the row's own
 * `Mail_Data`.
 */
#include "content/theme/theme.h"
#include "online/account/glogin.h"
#include "online/account/mail_data.h"
#include "scenes/account/account.h"

using namespace theme;

namespace {

// A kind that is neither gems nor coupons gets the plain gift, so an unknown one still has a
// picture.
const Icon& icon_of(const std::string& kind) {
    if (kind == User_bosang::gems) return icons::gem;
    return kind == User_bosang::coupons ? icons::coupon : icons::gift;
}

Mail_Data& add_gift_row(Widget& list, const std::string& kind) {
    Image& row = add_list_row(list, "gift", 140);
    // The component belongs to the row's object, so the reference that the claim button holds
    // stays good for as long as the row does.
    Mail_Data& gift = row.object().add<Mail_Data>();
    add_portrait(row, "portrait", icon_of(kind), sized(112, 112), Tone::gold);
    gift.Kind = add_label(row, "kind", "", styles::body.aligned(Anchor::left).one_line(), {});
    gift.Gasu = add_label(row, "count", "", styles::heading.aligned(Anchor::right).one_line(), {});
    gift.get = add_button(
        row, "claim", list.tr("받기", "Claim"), Tone::green, [&gift] { gift.get_s(); }, sized(240, 96));
    return gift;
}

}  // namespace

void build_gift_box(Scene& scene, Glogin& glogin) {
    Window& window =
        add_window(popups(scene), "gift_box",
                   {.title = scene.tr("선물함", "Gift box"), .icon = icons::gift, .spot = sized(1100, 820)});
    Widget& sheet = add_group(window.body(), "sheet");
    ScrollView& list = add_list(sheet, "gifts");
    Widget& empty = add_column(sheet, "empty");
    add_icon(empty, "picture", icons::mail, sized(170, 170));
    Text& note = add_label(empty, "note", scene.tr("받을 선물이 없습니다.", "No gifts are waiting."));

    glogin.Mail_ham = window.object();
    glogin.Gift_panner = list.object();
    glogin.no_gifts = empty.object();
    glogin.gifts_note = note;
    glogin.Gift_Image = [&list](const std::string& kind) -> Mail_Data& { return add_gift_row(list, kind); };
}
