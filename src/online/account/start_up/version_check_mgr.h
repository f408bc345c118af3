#pragma once

#include <span>

#include "core/player_state.h"
#include "platform/scene/component.h"

class LoadingSceneManager;
class Loding_login;
class NetworkClock;
class Text;

/// What the start-up singleton uses of one visit's loading scene. None of it is valid outside that scene.
struct LoadingSceneLinks {
    Required<LoadingSceneManager> Loding_manager;
    Required<Loding_login> glogin;
    Required<Object> Update_popup;

    Required<Object> data_object;  ///< The recovery panel.
    Required<Object> Email_input;
    Required<Object> Cloud_saveOBJ;
    std::array<Required<Text>, 2> Local_Text;  ///< The date, then the wave.
    std::array<Required<Text>, 2> Cloud_Text;
};

/// The start-up singleton: it holds the outcome of the version gate and the network time, and runs the recovery panel.
/// The first loading scene's is kept for good; the copy in each later one hands its links over and destroys itself.
class CVersionCheckMgr : public Component, public LoadingSceneLinks {
public:
    using Savefile = PlayerState;

    /// Null before the first loading scene.
    static CVersionCheckMgr* GetInstance(const Scene& scene);

    // The version gate.

    bool isSamePlayStoreVersion = false;  ///< The gate has passed.

    void Check_complet();
    void Check_out();
    void Check_fail();
    void Link_GooglePlay();

    // The network time.

    bool Current_Iem = false;  ///< A request is under way, or has succeeded.
    DateTime Data_time;        ///< UTC + 9 h when the answer came.

    void Check_NTP_Time();
    void OnTimeReceived(bool success, DateTime utc);
    /// The network's time, carried on from the moment of its answer.
    DateTime utc_now() const;

    // The recovery panel (recovery_panel.cpp).

    Savefile savefile;  ///< The local save.
    Savefile player;    ///< The record in the games service's slot.
    double DB_gold = 0;
    int DB_gem = 0;
    std::array<int, 24> DB_Material{};

    /// Opens the panel.
    void GLogin();
    void Cloud_save();
    void Data_Load();
    void Cloud_LoadData(const Savefile& record);
    /// The cloud save is there but is none that the game reads: too large, or damaged.
    void show_unreadable_cloud(bool too_large);
    void CloudLoad(const std::string& Data);
    void Indata_get();
    void Server_Data(double gold, int gem, std::span<const int> Material);
    void Mail_confirm();

private:
    void on_create() override;

    NetworkClock& netclock() const;
    void begin_visit(const LoadingSceneLinks& links);
    void show_cloud_lines(const std::string& saved_at, int round);

    double answered_at_ = 0;  ///< Real seconds since launch.
};
