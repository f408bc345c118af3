/*
 * Handles the clicks of the small windows: warnings, tax, options, sound, damage numbers and
 * ranking. Most handlers change a switch or show a window, then let another component apply it.
 */
#include "menus/small_windows.h"

#include "content/theme/theme.h"
#include "core/game_manger.h"
#include "menus/menu_manners.h"
#include "online/account/glogin.h"
#include "online/account/store/reward_ads.h"
#include "ui/frame.h"
#include "ui/panels.h"

void GameManger::OpenWaring(int warning) {
    // The entry is used unchecked and one of them is null, so the warning must be one that has a
    // window.
    scene().sole<SmallWindows>().Waring[warning]->show();
}

void GameManger::MyOk(Object& window) {
    BGMcontrol->SoundUi(Sound_clip::window_close);
    window.hide();
}

void GameManger::MyOk_TAX(Object& window) {
    MyOk(window);
    gold += sum_tax;
}

void GameManger::Tax_twice(Object& window) {
    // Nothing is paid or closed here; the amount and the window are handed to the ad.
    scene().sole<RewardADS>().Tax_Gold_AD(sum_tax, window);
}

void SmallWindows::close_coupon() {
    Cuppont_window->hide();
    Option->show();
}

void GameManger::OpenOption() {
    scene().sole<Glogin>().Login_confirm();
    if (in_tutorial()) return;
    auto& windows = scene().sole<SmallWindows>();
    // With the coupon window up, the click leads back to the options instead of toggling them.
    if (windows.Cuppont_window->shown()) return windows.close_coupon();
    BGMcontrol->CloseCanvas();
    Object& options = *windows.Option;
    // This reads the state before the toggle, so it must stay above the next line.
    options.shown() ? announce_closing(*this) : announce_opening(*this);
    options.set_shown(!options.shown());
    CloseList(keep_options);
}

void GameManger::bgmClick(int sound_switch) {
    BGMcontrol->SoundUi(Sound_clip::window_close);
    bgm[sound_switch] = !bgm[sound_switch];
    BGMcontrol->apply_sound_switches();
}

void GameManger::Text_click(int option) {
    // All options are cleared before one is set, so exactly one is on.
    TExt_Damage = {};
    TExt_Damage[option] = 1;
    apply_damage_numbers();
}

void GameManger::Rank() {
    scene().sole<Panels>().open(*scene().sole<SmallWindows>().Ranking_leader);
    scene().sole<Glogin>().OnClickOrderBy();
}
