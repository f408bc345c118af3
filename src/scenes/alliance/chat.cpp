/*
 * Builds the alliance chat in three places: the panel with the log and the entry field on its tab,
 * a strip on the hud with a preview, and a window of its own. The window's body is left empty.
 * `Aliance` gets handles to both that body and the panel, so that one panel can serve either
 * place.
 */
#include "online/account/glogin.h"
#include "scenes/alliance/pages.h"
#include "scenes/hud/hud.h"

using namespace theme;

namespace {

void add_chat_panel(Widget& page, Aliance& aliance) {
    // Log, entry field and hint all hang under this one column, so showing, hiding or moving it
    // takes the whole chat along.
    Widget& panel = add_column(page, "Chatting", {});
    panel.flow.gap = 16;
    aliance.Chatting = panel.object();

    ScrollView& log = add_list(panel, "log");
    log.skin = skins::field;
    log.padding = {28, 20};
    aliance.chat_scroll = log;
    // The text keeps its size however long it grows, which leaves the list to scroll instead of
    // the letters getting smaller.
    aliance.show_chat = add_label(log, "lines", "", styles::body.aligned(Anchor::top_left).unshrinking());

    Widget& entry = add_row(panel, "entry", tall(96));
    aliance.chat_message = add_text_field(entry, "message", page.tr("메시지를 입력하세요", "Write a message"),
                                          Aliance_chat::longest_message);
    // `Glogin` is looked up while the page is being built, so the account has to be built before
    // the alliance.
    const auto send = [&glogin = page.scene().sole<Glogin>()] { glogin.chat_messages(); };
    add_button(entry, "send", page.tr("보내기", "Send"), Tone::green, send).caption->icon = icons::chat;
    aliance.chat_hint = add_label(panel, "entry_hint", "", styles::body.coloured(colours::bad));
    aliance.chat_hint->object().hide();
    // Any change to the message takes the hint away, so it never lingers over words that it was
    // not about.
    aliance.chat_message->on_change = [&aliance] { aliance.chat_hint->object().hide(); };
}

void add_chat_strip(Scene& scene, Aliance& aliance) {
    Button& strip = add_card_button(
        hud_place(scene, HudPlace::chat), "chat_strip", [&aliance] { aliance.show_Messhage_window(); },
        tall(touch_size));
    strip.skin = skins::glass;
    strip.flow = {Flow::row, 12};
    strip.padding = {16, 8};
    add_icon(strip, "icon", icons::chat, sized(60, 60));
    aliance.show_chat_text =
        add_label(strip, "preview", "", styles::outlined.sized(32).aligned(Anchor::left).one_line(), {});
    aliance.show_chat_window = strip.object();
    // The strip stays out of sight until it is shown through `show_chat_window`.
    strip.hide();
}

}  // namespace

void build_chat(Widget& page, Aliance& aliance) {
    Scene& scene = page.scene();
    add_chat_panel(page, aliance);
    add_chat_strip(scene, aliance);
    Window& window =
        add_panel_window(scene, "chat_window",
                         {.title = scene.tr("연합 채팅", "Alliance chat"), .icon = icons::chat, .on_close = [&aliance] {
                              aliance.Chat_disable();
                          }});
    aliance.chat_window = window.object();
    aliance.chat_window_body = window.body().object();
}
