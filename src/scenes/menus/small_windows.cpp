/*
 * Builds the warnings, the upgrade help, the options, the coupon entry and the tax dialog.
 * build_small_windows creates one SmallWindows component on an object of its own, and the builders
 * store in it the windows and fields that have to be found again later. Handlers pass the player's
 * choice on to GameManger, the account or the component. The sound switches and the tax amount are
 * read back from the game by watches, so they also follow changes made elsewhere.
 */
#include "menus/small_windows.h"

#include "core/game_manger.h"
#include "online/account/glogin.h"
#include "platform/text/numbers.h"
#include "scenes/hud/hud.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menus.h"

using namespace theme;

namespace {

constexpr int longest_code = 32;

void add_warnings(SmallWindows& small, GameManger& game) {
    // Shared by the three warnings, which differ in kind, icon and words. The kind is the index
    // into Waring, so each kind is added once; a second warning of the same kind would replace the
    // first one there.
    const auto add = [&](Warning_kind kind, std::string name, Artwork lacking, std::string_view message) {
        Dialog& warning = add_menu_notice(game, std::move(name), message);
        warning.title().icon = icons::warning;
        // The icon of what is lacking stands beside the message, while the title carries the
        // warning sign.
        warning.message->icon = lacking;
        warning.message->style = styles::heading.sized(52).one_line();
        small.Waring[kind] = &warning.object();
    };
    add(warning_gold, "gold_warning", icons::gold, game.tr("골드가 부족합니다.", "Not enough gold."));
    add(warning_gems, "gem_warning", icons::gem, game.tr("보석이 부족합니다.", "Not enough gems."));
    add(warning_material, "material_warning", icons::crab_shell, game.tr("재료가 부족합니다.", "Not enough material."));
}

void add_sound_switch(Widget& parent, Sound_switch which, GameManger& game) {
    // There are two looks only: any switch other than music_switch is drawn and named as the sound
    // effects.
    const bool music = which == music_switch;
    Image& row = add_list_row(parent, music ? "music" : "effects", 132);
    add_icon(row, "icon", music ? icons::music : icons::speaker, sized(84, 84));
    add_label(row, "name", music ? game.tr("음악", "Music") : game.tr("효과음", "Sounds"),
              styles::heading.aligned(Anchor::left), Spot{});
    // A click only reports to the game. The watch below then sets the switch from game.bgm, so the
    // picture shows what the game holds and not what was pressed.
    Switch& BGM = add_switch(row, "switch", [&game, which] { game.bgmClick(which); });
    watch(
        BGM, [&game, which] { return game.bgm[which]; }, [&BGM](bool on) { BGM.set(on); });
}

void add_damage_number_choice(Widget& parent, GameManger& game) {
    Image& card = add_card(parent, "damage_numbers", natural);
    add_label(card, "name", game.tr("한 번에 보이는 피해 숫자", "Damage numbers on screen at once"),
              styles::body.sized(40), tall(60));
    std::vector<Tabs::Tab> options;
    // The options keep the order of Rules::damge_text, and Text_click receives the position, not
    // the number. A value of 20 would be named "most_20" and read "20"; 0 would be named "most_0"
    // and read "Off".
    for (const int most : Rules::damge_text)
        options.push_back({numbered("most", most), most > 0 ? std::to_string(most) : game.tr("끄기", "Off")});
    Tabs& Text_damage_gm = add_tabs(card, "options", options, [&game](int option) { game.Text_click(option); });
    // Finds the position of the largest entry, which is the tab to light: entries of 0, 0, 1 give
    // tab 2. If they are all equal, the first tab is chosen. This is read once, while building, so
    // TExt_Damage must hold the player's choice by then.
    Text_damage_gm.select(int(std::ranges::max_element(game.TExt_Damage) - game.TExt_Damage.begin()));
}

void add_options(SmallWindows& small, GameManger& game) {
    Window& window =
        add_window(windows(game.scene()), "option_window",
                   {game.tr("설정", "Options"), icons::gear, sized(1240, fit), [&game] { game.OpenOption(); }});
    small.Option = window.object();
    Widget& sounds = add_row(window.body(), "sounds");
    add_sound_switch(sounds, music_switch, game);
    add_sound_switch(sounds, effects_switch, game);
    add_damage_number_choice(window.body(), game);

    Widget& ways = add_row(window.body(), "ways", tall(170));
    // Looked up while building and kept by reference in the handler, so Glogin must already be in
    // the scene.
    auto& glogin = game.scene().sole<Glogin>();
    add_menu_button(ways, "open_account", icons::cloud, game.tr("계정", "Account"), Tone::blue,
                    [&glogin] { glogin.open_account_panel(); }, {});
    add_menu_button(ways, "open_coupon", icons::coupon, game.tr("쿠폰", "Coupon"), Tone::green,
                    [&game] { game.cuppont_window(); }, {});
    // Made ahead of the quit button, whose handler holds a reference to it. That button only puts
    // the question; Quit is called from the answer.
    Dialog& leaving =
        add_confirm(game.scene(), "quit_question", game.tr("저장하고 게임을 종료할까요?", "Save and leave the game?"),
                    [&game] { game.Quit(); });
    add_menu_button(ways, "quit", icons::flag, game.tr("게임 종료", "Quit"), Tone::red, [&leaving] { leaving.show(); },
                    {});
}

void add_coupon_window(SmallWindows& small, GameManger& game) {
    Window& window =
        add_window(popups(game.scene()), "coupon",
                   {game.tr("쿠폰", "Coupon"), icons::coupon, sized(1100, fit), [&small] { small.close_coupon(); }});
    small.Cuppont_window = window.object();
    // Keeps a height of 100 while it is empty, so the window, which fits its content, does not
    // jump when an answer appears.
    small.cuppon_confirm_text = add_label(window.body(), "answer", "", styles::body.sized(40), tall(100));
    // One handler for the button and for submitting the field, so both ways of entering a code do
    // the same.
    const auto confirm = [&game] { game.confirm_cuppont(); };
    Widget& row = add_row(window.body(), "entry", tall(104));
    small.Cuppont_input = add_text_field(row, "code", "", longest_code);
    small.Cuppont_input->on_submit = confirm;
    add_button(row, "confirm", game.tr("확인", "Confirm"), Tone::green, confirm);
}

/// No rule levies a tax yet, so nothing opens this.
void add_tax_window(GameManger& game) {
    Dialog& tax = add_dialog(game.scene(), "tax", game.tr("세금", "Tax"));
    tax.message->icon = icons::gold;
    // Writes sum_tax into the message whenever it changes, with its digits grouped.
    watch(
        tax, [&game] { return game.sum_tax; }, [&tax](double amount) { tax.message->set(grouped(amount)); });
    add_button(*tax.buttons, "ok", game.tr("받기", "Collect"), Tone::green,
               [&game, &tax] { game.MyOk_TAX(tax.object()); });
    add_button(*tax.buttons, "twice", "×2", Tone::blue, [&game, &tax] { game.Tax_twice(tax.object()); }).caption->icon =
        icons::video;
}

}  // namespace

void build_small_windows(GameManger& game) {
    Scene& scene = game.scene();
    // Comes first, because the builders below store their windows in it.
    auto& small = scene.add("SmallWindows").add<SmallWindows>();
    add_warnings(small, game);
    // Made without words, and in a smaller type than the notice's own, for help that is written in
    // later.
    small.Context_object = add_menu_notice(game, "upgrade_help");
    small.Context_object->message->style.size = 36;
    add_options(small, game);
    add_coupon_window(small, game);
    add_tax_window(game);
}
