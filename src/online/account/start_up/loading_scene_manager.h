#pragma once

#include "online/account/start_up/scene_loader.h"

class Loding_login;

namespace theme {
class Dialog;
}

/// The controller of the scene "Loading", which is the only way into the main scene. It polls the steps of the
/// start-up in order: the internet check, the version gate, the network time, and then the load itself. The load waits
/// while the local save cannot be read or opened, which the main scene would otherwise take for a new game.
class LoadingSceneManager : public SceneLoader {
public:
    Sole<Loding_login> login_logding;
    Required<Object> Login_button;  ///< Leads to the recovery panel when the time is long in coming.
    Required<Text> Login_button_Text;
    Required<Text> Net_Version;  ///< The status line.
    Required<Text> CC;           ///< The cloud-save warning.
    Required<Text> wait;
    Required<Text> Login_context;
    Required<theme::Dialog> Save_problem;  ///< Holds the way in while the local save cannot be read.
    Required<Object> Save_retry;           ///< Shown where looking again may find the save readable.
    Required<Object> Save_anew;            ///< Shown where no copy opens with this device's key.
    Required<theme::Dialog> Start_anew;    ///< Asks before the copies are set aside for a new game.
    Required<theme::Dialog> Started_anew;  ///< Names the copies as they were set aside.

    float Time_server = 0;  ///< Seconds waited for the network time.
    bool Network_check = false;
    bool Check_wall = false;    ///< The gate has been asked.
    bool Data_setting = false;  ///< The network time has arrived.
    bool ones_ = false;         ///< The load has been started.
    bool Login_sucsse = false;

    void ask_to_start_anew();
    void start_anew();

private:
    void on_first_frame() override;
    void on_frame() override;

    void show_tips();
    void say_please_wait();
    void checkInternetConnection();
    void wait_for_time();
    bool save_readable();
};
