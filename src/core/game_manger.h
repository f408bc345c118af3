#pragma once

#include <string>
#include <string_view>

#include "core/player_state.h"
#include "core/rules.h"
#include "platform/scene/component.h"

class frame;

/// What `GameManger::Local_save` does besides writing the file.
enum Save_mode : int { save_locally = 0, save_and_upload = 1, save_and_restart = 3 };

/// The main scene's one state holder: the player's state and the rule tables, both read and written directly, and the
/// operations on them. It is large by design, so each topic's methods are defined in that topic's folder, and it holds
/// no widgets and no field objects: windows, towers and troops have components of their own, which those methods reach
/// through `scene().sole<T>()`. The main screen reads the state every frame, so whoever changes gold, gems, the speed
/// or a daily count has no display to refresh.
///
/// The save is loaded as the component is attached, so builders can read the state already.
class GameManger : public Component, public PlayerState, public Rules {
public:
    using Savefile = PlayerState;

    // State that is not saved.

    int Language = 0;  ///< 23 is Korean.
    int Speed = 1;     ///< 1 or 2.
    bool Auto_start = false;
    int Defeat_Stack = 0;  ///< Rounds lost since auto-wave was switched on; not the streak `Defeat_stack`.
    bool auto_skill = false;
    double MarketCoin = 0;
    double sum_tax = 0;
    int current_damage_t = 0;  ///< How many damage numbers may show at once.
    int Current_Cridamage_t = 0;
    int Listpage = -1;  ///< The open tab of each list, or -1.
    int Placepage = -1;
    int Townpage = -1;

    std::string app_name;   ///< Stands for this device.
    DateTime Current_Tiem;  ///< The game clock at scene load.
    Savefile savefile;      ///< The record as last saved.
    Savefile player;        ///< The record read from the games service's slot.
    bool _Save_Cloud = false;
    bool gangjong = false;  ///< The player leaves through the device dialog: quitting uploads nothing.

    Sole<frame> BGMcontrol;

    // Purses (core/purses.cpp).

    /// Adds a reward of gems, unless the stock has reached the cap.
    void Stay_gem(int gems);
    /// Takes the price, or plays the refusal, opens the warning and returns false.
    bool spend_gold(double price);
    bool spend_gems(int price);
    void CheckCoin();
    /// The gold that the market's smallest offer gives, by the last `CheckCoin`.
    double market_gold() const;
    /// Shows a text in the notice pop-up, after any that are waiting there.
    void notify(std::string text);

    // Rounds (core/rounds.cpp).

    /// The one way to start a round, by `Raid_code`. Does nothing while one runs, and refuses a fourth gold wave.
    void RoundStart(int raid = normal_wave);
    /// Starts a raid if it is open to the player today.
    void BossRound(int raid);
    /// Closes the round. `result` is 1 for a win; `random` and `Rndom_gold` shape the ad offer; `gage` is the wave
    /// gauge's fill; after a `boss` the round counter stays.
    void RoundEnd(int result, int random, float Rndom_gold, bool given_up, float gage, bool boss);
    bool round_running() const { return round_running_; }
    /// The `Raid_code` of the running round, or of the last one.
    int raid() const { return raid_; }
    void set_auto_start(bool on);
    /// How near the next automatic round is, 0..1.
    float auto_start_gauge() const;
    void Infinity_scoreSave(double score);
    void Foor_gold(int random);

    // Speed (core/speed.cpp).

    /// Switches between the two speeds.
    void SpeedControl();
    /// Sets the time scale from `Speed`, the pack and the alliance: the way out of any pause.
    void apply_speed();
    std::string speed_label() const;

    // Start-up and the day (core/start_up.cpp, core/daily_cycle.cpp).

    /// Puts the state onto the scene and sets the game running.
    void SaveinfoSet();
    /// Lets the tutorial begin, once the attendance panel is out of the way.
    void StartTuto();
    /// Pays the next attendance day, if one is left.
    void day_c();
    /// UTC + 9 h.
    DateTime game_clock() const;
    /// Applies the chosen damage-number option.
    void apply_damage_numbers();

    // Saving and leaving (core/saving.cpp).

    /// False when the state did not reach the disk: the player is told if the file could not be written, and not
    /// while the game is leaving for another scene, whose record the file already holds.
    bool Local_save(int mode = save_locally);
    void OnTimeReceived2(bool success, DateTime utc);
    /// Makes `record` the local save and starts the game afresh from it. False if it could not be written.
    bool Restart(const Savefile& record);
    void Load_Ok() { Restart(player); }
    /// Saves and starts the game afresh.
    void SUBMIT();
    void Quit();
    /// Leaves for the offence mode.
    void Scene_chage();
    const std::string& Emain_get() const { return save_email; }

    // The cloud windows (online/account).

    void Cloud_window();
    void Local_load();
    void CloudLoad(std::string_view record);
    void Sure_restart(std::string_view saved_at);

    // Troops (battle/allies).

    /// Turns the troops' health bars to a `Defence_view`.
    void camera_change(int view);
    /// Ends every hero's follow view, without moving the camera.
    void clear_joystics();
    void Auto_setup();

    // The upgrade list (menus).

    void OpenUpgradeList(int tab);
    void SetUList(int tab);
    /// Closes every menu window but the one that `kept`, a `Kept_window`, names.
    void CloseList(int kept);
    void Click_change_100up(int choice);
    void ItemGoldClick(int index);
    void ItemGoldClick100(int index);
    void ItemGemClick(int index);
    void GemUp(int tab);
    void UListInfo(int castle_tower_index);
    void Context_show();

    // Placement (menus).

    void OpenPlaceList(int page);
    void SetPList(int page);
    void Place(int slot);
    void Setplace(int index);
    void Closeplace(int slot);

    // Market, mine and packs (menus).

    void OpenMarket(int page);
    void MarketGemClick(int offer);
    void PickGemClick(int place);
    void Setting_pack();
    void context_pack(int stamp);

    // Training (menus).

    void OpenTownList(int page);
    void SetTList(int page);
    void TrainingStart(int minimi_kind);
    void TrainingStart2(int minimi_kind);
    void TrainingContinue(int minimi_kind);
    Routine ADrun(int minimi_kind, bool first);

    // Items and materials (menus).

    void OpenItem();
    void OpenMaterial();
    void SetIteminfo(int item_index);
    bool select_items(int equip_item);
    bool select_items2(int equip_item);
    int item_return(int equip_item) const { return Newiteminfo[equip_item]; }
    void item_up(int equip_item);
    void item2_set() { iteminfo[item_troop_damage] = bonus_factor; }
    void HP_itemset() { iteminfo[item_troop_health] = bonus_factor; }

    // Codes, rewards and small windows (menus).

    bool code_get(int present);
    void SlimeButton(int reward);
    void cuppont_window();
    void confirm_cuppont();
    /// `warning` is a `Warning_kind`.
    void OpenWaring(int warning);
    /// Closes a window with the closing sound.
    void MyOk(Object& window);
    void myOK_Daycheck(Object& window) { MyOk(window); }
    void MyOk_TAX(Object& window);
    void Tax_twice(Object& window);
    void OpenOption();
    void bgmClick(int sound_switch);
    void Text_click(int option);
    void Rank();

private:
    void on_attach() override;
    void on_first_frame() override;
    void on_frame() override;
    void on_pause(bool paused) override;
    void on_quit() override;

    // The steps of a round's start and end that other folders define.
    void ready_defences();  // battle/defences: the wall first, then towers, cannons, archers, beasts and the skill bar
    void rest_defences();
    void ready_allies();  // battle/allies: heroes and squads
    void rest_allies();
    void ready_dragons();  // battle/allies
    void rest_dragons();
    void send_wave(int raid);  // battle/enemies
    void close_wave();
    void restore_menus();  // menus: slot panels, grades' looks, trainings, miners and packs, at start-up

    void reward_victory(bool boss);
    void count_defeat();
    void offer_ad(int random, float Rndom_gold);
    void run_auto_start();

    void load_local_save();
    bool write_local_save();
    void leave_for_loading();
    void take_offence_result();
    void ask_for_the_day();
    void set_game_clock(DateTime utc);
    void check_the_day();
    void begin_new_day();

    bool round_running_ = false;
    int raid_ = normal_wave;
    float auto_start_wait_ = 0;
    float unsaved_play_ = 0;  ///< Game seconds.
    bool has_record_ = false;
    bool save_failing_ = false;
    bool save_unreadable_ = false;  ///< This state is blank, and must not reach the file or the cloud.
    bool leaving_ = false;          ///< The file holds the next scene's record, and this state must not overwrite it.
    bool knows_the_time_ = false;
    std::string load_report_;
    DateTime clock_at_launch_;
};
