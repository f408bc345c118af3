/*
 * Drives the start-up from on_frame: each frame walks the same row of conditions from the top and
 * returns at the first that does not hold yet. Answers arrive between frames through flags,
 * Network_check from the request sent here and Data_setting from outside this class, so no step
 * blocks. The local save is inspected last, just before the load is started. When it is withheld a
 * dialog opens, and no further look is taken until that dialog is gone.
 */
#include "online/account/start_up/loading_scene_manager.h"

#include <spdlog/spdlog.h>

#include "content/theme/window.h"
#include "core/save_record.h"
#include "core/scene_names.h"
#include "online/account/start_up/loding_login.h"
#include "online/account/start_up/save_view.h"
#include "online/account/start_up/version_check_mgr.h"
#include "platform/scene/scene.h"
#include "platform/services/http.h"
#include "platform/services/save_store.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"
#include "platform/widgets/text.h"

namespace {

// Counts frame time spent in wait_for_time only, so a slow internet check or version check does
// not bring the recovery button forward.
constexpr float seconds_before_recovery = 10;

}  // namespace

void LoadingSceneManager::on_first_frame() {
    show_tips();
    checkInternetConnection();
}

void LoadingSceneManager::show_tips() {
    Context->set(tr(
        "1. 소중한 시간을 할애해주셨는데, 만족할만한 시간이 되었으면 합니다.\n"
        "2. 업그레이드 꾹 눌러 빠르게 올리세요.\n"
        "3. 몹이 많아짐에따라 렉이 걸리시면 설정창에서 데미지표시를 낮추시면됩니다.\n"
        "4. 설정 창에서 클라우드 저장 해주세요.\n"
        "5. 설정 창을 통해 커뮤니티로 오세요!! 커뮤니티 이벤트를 진행합니다.",
        "1. It may be inconvenient because it is the first game you created.\n"
        "If you have any inconveniences, please let us know by reviewing your comments or e-mail.\n"
        "2. If you delete a game, the data you are saving disappears. Please save the cloud in the settings window!!\n"
        " 3.Press and hold the upgrade."));
    CC->set(tr("혹시 모를 오류로 인해 데이터가 유실될 수 \n있으니 클라우드 저장을 꼭 해주시기 바랍니다.",
               "Please be sure to save the cloud because you may lose data due to unknown error."));
    say_please_wait();
    Login_context->set(
        tr("계정 이메일을 정확하게 써넣어야만\n데이터 저장 및 불러오기가\n정상적으로 이루어집니다.",
           "If you write your account\nemail correctly,Data storage\nand retrieval It is done normally."));
}

void LoadingSceneManager::say_please_wait() {
    wait->set(tr("잠시만 기다려 주세요.", "Please wait."));
}

// Sent once, from the first frame. A good answer is what lets on_frame past its first line; a
// failed one only changes the status line.
void LoadingSceneManager::checkInternetConnection() {
    Services& services = scene().services();
    services.http().get(services.settings().internet_check, lifetime(), [this](const Result<HttpResponse>& page) {
        Network_check = page.ok();
        Net_Version->set(Network_check ? tr("버전 체크 중입니다.", "Version checking is in progress.")
                                       : tr("네트워크 상태를 확인해주세요.", "Please check the network status."));
    });
}

void LoadingSceneManager::on_frame() {
    // LoadScene is started as a routine and on_frame may run again before the scene changes, so
    // ones_ keeps a second load from being started.
    if (!Network_check || ones_) return;
    // std::exchange sets the flag and hands back its old value, so exactly one frame asks the gate
    // and ends there. Later frames go on and read the answer below.
    if (!std::exchange(Check_wall, true)) return login_logding->Chechk_Version();
    CVersionCheckMgr& start_up = *CVersionCheckMgr::GetInstance(scene());
    if (!start_up.isSamePlayStoreVersion) return;
    // Runs on every frame that gets this far, also while a save dialog holds the load back, so it
    // has to bear repeated calls.
    start_up.Check_NTP_Time();
    if (!Data_setting) return wait_for_time();
    if (!save_readable()) return;
    Net_Version->set(tr("버전 확인 완료, 잠시만 기다려 주세요.", "Version verification done, please wait."));
    ones_ = true;
    start(LoadScene(scene_names::main));
}

/// Looks again each time the player asks to try again. A key is read at launch, so a save sealed with another one
/// waits for the next launch.
bool LoadingSceneManager::save_readable() {
    // An open dialog means the player has not answered yet. Without this line the file would be
    // inspected and the error logged on every frame. Started_anew counts too, so the new game
    // waits until its notice has been closed.
    if (Save_problem->shown() || Start_anew->shown() || Started_anew->shown()) return false;
    Services& services = scene().services();
    const LoadedSave found = services.saves().inspect(std::string(save_identifier), save_record_kind);
    if (!found.withheld()) {
        say_please_wait();
        return true;
    }
    spdlog::error("The save {} cannot be opened: {}", found.file.string(), found.why_withheld());
    const bool shut = found.sealed_shut();
    Net_Version->set(shut ? sealed_shut_line(scene(), found.condition)
                          : tr("저장 파일을 읽을 수 없습니다.", "The save cannot be read."));
    // Takes away "Please wait.", since the next move is the player's. say_please_wait puts it back
    // once a look succeeds.
    wait->set("");
    Save_retry->set_shown(!shut);
    Save_anew->set_shown(shut);
    Save_problem->open(shut ? sealed_shut_notice(scene(), found.condition, device_key_file(services.data_folder()))
                            : unreadable_save_notice(scene(), found.problem, found.file));
    return false;
}

void LoadingSceneManager::ask_to_start_anew() {
    Start_anew->open(start_anew_question(scene(), scene().services().saves().copies(std::string(save_identifier))));
}

/// The next look at the save finds none, and the main scene begins a new game.
void LoadingSceneManager::start_anew() {
    SaveStore& saves = scene().services().saves();
    // An empty optional means the copies were not all set aside, and last_error and
    // set_aside_failure then tell why. The notice opens in both cases; after a failure, closing it
    // leads to another look, and a save still withheld brings up Save_problem again.
    const auto kept = saves.set_aside(std::string(save_identifier));
    if (kept) {
        Net_Version->set("");
        say_please_wait();
        for (const auto& copy : *kept)
            spdlog::info("For a new game, a copy of the save was set aside as {}", copy.string());
    } else {
        spdlog::error("The save was not set aside for a new game: {}", saves.last_error());
    }
    Started_anew->open(started_anew_notice(scene(), kept, saves.set_aside_failure()));
}

// The limit must be passed, not just reached: with frames of 0.5 s the sum is 10 after 20 frames,
// and the button appears on the 21st at 10.5. Waiting goes on after that, and the time may still
// arrive.
void LoadingSceneManager::wait_for_time() {
    Time_server += frame_time();
    if (Time_server > seconds_before_recovery && !Login_button->shown()) {
        Login_button->show();
        Login_button_Text->set(tr("서버 연결이 되지않는다면....", "If the server does not connect...."));
    }
    Net_Version->set(tr("서버 연결 중....", "Connecting server..."));
}
