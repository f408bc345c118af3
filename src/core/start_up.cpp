/*
 * Starts the game in stages and then tends it between rounds. `on_attach` sets the clock and loads
 * the save, `on_first_frame` rebuilds the scene from the loaded state, and `on_frame` autosaves
 * and checks the day. A save that cannot be opened cuts this short and leads back to the loading
 * scene.
 */
#include "battle/allies/dragons/select_dragon.h"
#include "core/data_secen.h"
#include "core/game_manger.h"
#include "core/raids.h"
#include "core/scene_names.h"
#include "kingdom/expansion/new_island.h"
#include "kingdom/population/citizen_manager.h"
#include "online/account/glogin.h"
#include "online/account/start_up/version_check_mgr.h"
#include "platform/scene/scene.h"
#include "platform/services/clock.h"
#include "platform/services/device.h"
#include "platform/services/services.h"
#include "ui/frame.h"
#include "ui/tutorial_manger.h"

namespace {

/// Game seconds.
constexpr float autosave_period = 500;

}  // namespace

void GameManger::on_attach() {
    Services& services = scene().services();
    Language = services.device().language;
    app_name = services.device().owner_mark;
    const CVersionCheckMgr* start_up = CVersionCheckMgr::GetInstance(scene());
    set_game_clock(start_up ? start_up->utc_now() : services.clock().utc_now());
    Current_Tiem = game_clock();
    load_local_save();
    // Has to follow the load, since it reads the option from `TExt_Damage`.
    apply_damage_numbers();
}

void GameManger::on_first_frame() {
    // The loading scene tells the player, and lets nobody in until the save reads.
    if (save_unreadable_) return scene().load(scene_names::loading);
    if (!load_report_.empty()) notify(load_report_);
    scene().sole<Citizen_Manager>().restore();
    if (has_record_) scene().sole<Select_Dragon>().inits(Mock_num[ranch_dragon]);
    scene().sole<New_island>().view_island();
    scene().sole<Glogin>().InitiatePlayGames();
    take_offence_result();
    SaveinfoSet();
}

void GameManger::SaveinfoSet() {
    if (Hororos.empty()) Hororos = app_name;
    BGMcontrol->set_Moutien_Devel();
    BGMcontrol->set_Sea_Devel();
    BGMcontrol->apply_sound_switches();
    restore_menus();
    apply_speed();
    ask_for_the_day();
    scene().sole<Glogin>().repeat_login();
    scene().sole<Glogin>().init_WeekScore();
}

void GameManger::StartTuto() {
    scene().sole<tutorialManger>().begin();
}

void GameManger::take_offence_result() {
    Data_Secen* result = Data_Secen::datasc(scene());
    if (!result || !result->victory) return;
    // Cleared before the gems are added, so a later call cannot pay for the same victory again.
    result->victory = false;
    gem += raids::offence_gems;
    Offence_round = result->Offence_round;
    Local_save();
}

void GameManger::apply_damage_numbers() {
    // The index of the first largest flag: 0, 1, 0 gives option 1.
    const auto option = std::ranges::max_element(TExt_Damage) - TExt_Damage.begin();
    current_damage_t = damge_text[option];
    Current_Cridamage_t = cri_damge_text[option];
}

void GameManger::on_frame() {
    // Time also counts during a round, but the save waits for its end: 480 seconds before a round
    // of 60 make 540, so the first idle frame saves. `write_local_save` sets the count back to 0
    // even when it fails, so a full disk is not tried every frame.
    unsaved_play_ += frame_time();
    if (round_running_ || BGMcontrol->staged()) return;
    if (unsaved_play_ >= autosave_period) Local_save();
    check_the_day();
    run_auto_start();
}
