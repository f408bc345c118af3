/*
 * Builds the HUD button that leads to the player's saves and the window that compares the local
 * save with the cloud one. Nothing is filled in here: the cards' lines, the result text and the
 * hidden parts are handed to the version check, the login and the loading manager. Presses go back
 * to the version check through a lookup made at that moment.
 */
#include "content/theme/theme.h"
#include "core/text_limits.h"
#include "online/account/start_up/loading_scene_manager.h"
#include "online/account/start_up/loding_login.h"
#include "online/account/start_up/version_check_mgr.h"
#include "scenes/loading/loading_scenes.h"

using namespace theme;

namespace {

// Fills the caller's two slots with the card's labels, date first and wave second, both still
// empty. The card's object is returned for a caller that wants to hide or show the whole card.
Object& add_save_card(Widget& parent, const char* name, const Icon& icon, std::array<Required<Text>, 2>& lines) {
    Image& card = add_list_row(parent, name);
    add_portrait(card, "picture", icon);
    Widget& words = add_column(card, "words");
    lines[0] = add_label(words, "date", "", styles::body.aligned(Anchor::left).one_line());
    lines[1] = add_label(words, "wave", "", styles::body.aligned(Anchor::left).one_line());
    return card.object();
}

/// The account comes from the settings, so nothing shows this entry.
Object& add_email_entry(Widget& parent, LoadingSceneManager& manager) {
    Widget& entry = add_column(parent, "email_entry");
    manager.Login_context = add_label(entry, "hint", "", styles::small);
    add_text_field(entry, "email", "", text_limits::account);
    // The field is still built, since Email_input and Login_context must point at something.
    entry.hide();
    return entry.object();
}

}  // namespace

void build_recovery_panel(Scene& scene, CVersionCheckMgr& start_up, LoadingSceneManager& manager) {
    // On a later visit `start_up` is a copy that is about to go, so the buttons look for the kept one.
    const auto calling = [&scene](void (CVersionCheckMgr::*method)()) {
        return [&scene, method] { (CVersionCheckMgr::GetInstance(scene)->*method)(); };
    };
    Button& way_in = add_button(hud(scene), "open_recovery", "", Tone::blue, calling(&CVersionCheckMgr::GLogin),
                                at(Anchor::top_right, {56, 40}, {720, 104}));
    // Starts hidden and without a caption; the manager receives both the object and the caption,
    // so it can name the button and bring it up.
    way_in.hide();
    manager.Login_button = way_in.object();
    manager.Login_button_Text = way_in.caption;

    Window& panel =
        add_window(windows(scene), "recovery",
                   {.title = scene.tr("저장 데이터", "Your saves"), .icon = icons::cloud, .spot = sized(1200, fit)});
    start_up.data_object = panel.object();
    add_save_card(panel.body(), "local", icons::castle, start_up.Local_Text);
    // The cloud card alone is kept and hidden, as there may be no cloud save to show. The local
    // card stays in view, so its object is not stored.
    start_up.Cloud_saveOBJ = add_save_card(panel.body(), "cloud", icons::cloud, start_up.Cloud_Text);
    start_up.Cloud_saveOBJ->hide();
    start_up.Email_input = add_email_entry(panel.body(), manager);
    // Needs start_up.glogin to be set already; build_loading_scene does so before it calls this.
    start_up.glogin->Content = add_label(panel.body(), "result", "", styles::body, tall(52));

    Widget& buttons = add_row(panel.body(), "buttons");
    buttons.flow.gap = 36;
    add_button(buttons, "read_slot", scene.tr("저장 슬롯 보기", "Check the slot"), Tone::blue,
               calling(&CVersionCheckMgr::Data_Load), sized(440, 96));
    add_button(buttons, "upload", scene.tr("클라우드에 저장", "Save to the cloud"), Tone::green,
               calling(&CVersionCheckMgr::Cloud_save), sized(440, 96));
}
