/*
 * Builds the account windows and ties their buttons to a single `Glogin`. `build_account` creates
 * that object first, because the builders either store widgets in its fields or bind its methods
 * to buttons. The account panel and the cloud window have to be built before the device dialog,
 * which copies the handles of both. Sounds and the back key come last: they look the windows up by
 * name, so each window must already exist.
 */
#include "scenes/account/account.h"

#include "content/theme/theme.h"
#include "core/game_manger.h"
#include "online/account/glogin.h"
#include "ui/frame.h"

using namespace theme;

namespace {

/// While one of these windows is up the back key closes it, if it can be closed, and never reaches the game behind.
class BackKey : public Component {
public:
    std::vector<Window*> windows;  ///< The one that would lie on top first.

private:
    void on_input() override {
        if (!scene().input.back) return;
        // Only the first window of the list that is up reacts. With the gift box over the account
        // window, one press closes the gift box and the next one the account.
        const auto top = std::ranges::find_if(windows, &Window::shown);
        // With no window up the press stays set, so that others who read the input can still use
        // it.
        if (top == windows.end()) return;
        // Cleared before the close button is looked for, so a window without one still uses up the
        // press.
        scene().input.back = false;
        // Going through `on_click` gives the key the same sound and the same hiding as a tap,
        // since `WindowSounds` sets that action.
        if ((*top)->close_button()) (*top)->close_button()->on_click();
    }
};

/// Gives a window the sounds that the menus' windows have.
class WindowSounds : public Component {
    void on_enable() override { screen->SoundUi(Sound_clip::window_open); }

    void on_wire() override {
        Window& window = object().need<Window>();
        if (!window.close_button()) return;
        // The assignment replaces whatever action the button had, so this one must hide the window
        // itself.
        window.close_button()->on_click = [this] {
            screen->SoundUi(Sound_clip::window_close);
            hide();
        };
    }

    Sole<frame> screen;
};

void add_account_card(Widget& parent, Glogin& glogin) {
    Image& card = add_list_row(parent, "player", 190);
    add_portrait(card, "portrait", icons::helmet, sized(150, 150));
    glogin.Login_text = add_label(card, "account_line", "", styles::body.aligned(Anchor::left), shares(3));
    glogin.Cloud_Date = add_label(card, "last_save", "", styles::small.aligned(Anchor::right), shares(2));
}

// The two answers reach `confirm_repet` as 0 for exit and 1 for register. The message and both
// captions are kept in `cc_text` in the order message, exit, register.
void build_device_dialog(Scene& scene, Glogin& glogin) {
    Dialog& dialog =
        add_dialog(scene, "device_dialog", scene.tr("다른 기기", "Another device"),
                   scene.tr("저장된 기기 정보가 다릅니다. 종료하거나 현재 기기로 등록해 주세요.\n"
                            "등록하면 다른 기기는 사용할 수 없고, 데이터를 서버에서 불러옵니다.",
                            "Stored device information is different.Please quit or register as your current "
                            "device.Other devices can not be used.Data is retrieved from the server for "
                            "registration."));
    dialog.title().icon = icons::warning;
    glogin.cc_info = dialog.object();
    glogin.cc_text[0] = dialog.message;
    glogin.cc_text[1] = add_button(*dialog.buttons, "exit", scene.tr("종료", "EXIT"), Tone::red, [&] {
                            glogin.confirm_repet(0);
                        }).caption;
    glogin.cc_text[2] = add_button(*dialog.buttons, "register", scene.tr("등록", "Register"), Tone::green, [&] {
                            glogin.confirm_repet(1);
                        }).caption;
    // Both handles are followed here and now, not on a press, so the two windows must have been
    // built by this point.
    glogin.info_[0] = *glogin.account_panel;
    glogin.info_[1] = *glogin.Cloud_windows;
}

}  // namespace

void build_account_panel(Scene& scene, Glogin& glogin) {
    Window& panel = add_window(popups(scene), "account",
                               {.title = scene.tr("계정", "Account"), .icon = icons::helmet, .spot = sized(1240, fit)});
    glogin.account_panel = panel.object();
    add_account_card(panel.body(), glogin);
    glogin.uploads_held =
        add_label(panel.body(), "uploads_held",
                  scene.tr("클라우드에서 한 번 저장하거나 불러오기 전까지는 자동으로 저장되지 않습니다.",
                           "This game is not uploaded by itself until you save to or load from the cloud once."),
                  styles::small.coloured(colours::bad))
            .object();

    Widget& services = add_row(panel.body(), "services", tall(200));
    const auto add_service = [&](const char* name, const Icon& icon, const char* caption, Tone tone, Action action) {
        add_menu_button(services, name, icon, caption, tone, std::move(action), {}).padding.top = 20;
    };
    // `GAMM` is followed when the button is pressed, so it need not be set while the panel is
    // being built.
    add_service("cloud", icons::cloud, scene.tr("클라우드", "Cloud save"), Tone::blue,
                [&] { glogin.GAMM->Cloud_window(); });
    add_service("gifts", icons::gift, scene.tr("선물함", "Gift box"), Tone::gold, [&] { glogin.Mail(); });
    add_service("achievements", icons::trophy, scene.tr("업적", "Achievements"), Tone::wood,
                [&] { glogin.ShowAchievementUI(); });
    add_service("leaderboard", icons::chart, scene.tr("리더보드", "Leaderboard"), Tone::wood,
                [&] { glogin.ShowLeaderBoard(); });

    add_divider(panel.body());
    Widget& signing = add_row(panel.body(), "signing");
    signing.flow.gap = 36;
    add_button(signing, "logout", scene.tr("로그아웃", "Logout"), Tone::grey, [&] { glogin.Logout(); });
    add_button(signing, "login", scene.tr("로그인", "Login"), Tone::green, [&] { glogin.Login(); });
}

void build_account(Scene& scene) {
    Glogin& glogin = scene.add("Glogin").add<Glogin>();
    build_account_panel(scene, glogin);
    build_cloud_windows(scene, glogin);
    build_device_dialog(scene, glogin);
    build_gift_box(scene, glogin);
    build_games_window(scene);
    build_store(scene);
    build_ads(scene);

    auto& back_key = glogin.object().add<BackKey>();
    // The order decides which window the back key closes, so a window that can open over another
    // must stand before it. The result of `find` is dereferenced: each name has to be one that a
    // builder above gave to its window. A window left out gets neither the sounds nor the back
    // key.
    for (const char* name : {"device_dialog", "ad_placard", "purchase", "save_panel", "load_panel", "games_service",
                             "gift_box", "cloud_window", "account"}) {
        Object& window = *popups(scene).object().find(name);
        window.add<WindowSounds>();
        back_key.windows.push_back(&window.need<Window>());
    }
}
