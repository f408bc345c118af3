/*
 * Builds the window in which the player chooses between saving to the cloud and loading from it,
 * and the two panels that report on the transfer. The buttons only start the work: saving goes
 * through `GameManger`, loading through `Glogin`. The panels start with empty messages, and
 * `Glogin` gets handles to their texts and buttons so that it can change them as a transfer goes
 * on.
 */
#include "content/theme/theme.h"
#include "core/game_manger.h"
#include "online/account/glogin.h"
#include "scenes/account/account.h"

using namespace theme;

namespace {

// The name serves twice: "save" gives a card called "save_card" with a button called "save" in it.
void add_transfer(Widget& parent, const char* name, const Icon& destination, const char* explanation,
                  const char* caption, Tone tone, Action action) {
    Image& card = add_card(parent, std::string(name) + "_card");
    add_portrait(card, "picture", destination, sized(190, 190), tone);
    add_label(card, "explanation", explanation, styles::body.sized(32), {});
    add_button(card, name, caption, tone, std::move(action));
}

void build_cloud_window(Scene& scene, Glogin& glogin) {
    Window& window =
        add_window(popups(scene), "cloud_window",
                   {.title = scene.tr("클라우드", "Cloud save"), .icon = icons::cloud, .spot = sized(1100, 680)});
    glogin.Cloud_windows = window.object();
    Widget& choices = add_row(window.body(), "choices", {});
    add_transfer(
        choices, "save", icons::cloud,
        scene.tr("지금의 진행 상황으로\n클라우드 저장을 덮어씁니다.", "Replace the cloud save\nwith this game."),
        scene.tr("저장", "Save"), Tone::green, [&] { glogin.GAMM->Local_save(save_and_upload); });
    add_transfer(choices, "load", icons::castle,
                 scene.tr("클라우드 저장으로\n지금의 게임을 바꿉니다.", "Replace this game\nwith the cloud save."),
                 scene.tr("불러오기", "Load"), Tone::blue, [&] {
                     // The choice window goes away before the load begins, whereas the save button
                     // leaves it up.
                     window.hide();
                     glogin.Fire_Load();
                 });
}

/// A dialog that keeps its height while its buttons are hidden.
Dialog& add_transfer_panel(Scene& scene, const char* name, const char* title) {
    Dialog& panel = add_dialog(scene, name, title);
    panel.title().icon = icons::cloud;
    panel.buttons->spot = tall(104);
    return panel;
}

}  // namespace

void build_cloud_windows(Scene& scene, Glogin& glogin) {
    build_cloud_window(scene, glogin);

    Dialog& saving = add_transfer_panel(scene, "save_panel", scene.tr("클라우드 저장", "Save to the cloud"));
    glogin.SaveData = saving.object();
    glogin.Save_text = saving.message;
    // This choice has no action of its own here. Its object is kept so that `Glogin` can hide it
    // and bring it back.
    glogin.savedata_cancle = saving.add_choice("ok", scene.tr("확인", "OK"), Tone::blue).object();

    Dialog& loading = add_transfer_panel(scene, "load_panel", scene.tr("클라우드 불러오기", "Load from the cloud"));
    glogin.Load_text = loading.message;
    glogin.Load_cancle = loading.add_choice("ok", scene.tr("확인", "OK"), Tone::blue).object();
    glogin.LoadData[Glogin::load_panel] = loading.object();
    glogin.LoadData[Glogin::load_cancel] = loading.add_choice("cancel", scene.tr("취소", "Cancel"), Tone::red).object();
    glogin.LoadData[Glogin::load_confirm] =
        loading.add_choice("confirm", scene.tr("불러오기", "Load this save"), Tone::green, [&] { glogin.Load_OK(); })
            .object();
    // The load panel starts with OK alone. Cancel and confirm wait for the moment when there is a
    // save to decide on, and only confirm leads to `Load_OK`.
    glogin.LoadData[Glogin::load_cancel]->hide();
    glogin.LoadData[Glogin::load_confirm]->hide();
}
