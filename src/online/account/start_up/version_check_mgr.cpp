/*
 * Keeps one start-up component alive across scene loads and points it at the new scene's objects
 * on later visits. The version callbacks set the gate's flag, and a failed check passes it just as
 * a completed one does. The network time is stored beside the elapsed clock's reading, so that the
 * current time can later be worked out without another request.
 */
#include "online/account/start_up/version_check_mgr.h"

#include <spdlog/spdlog.h>

#include "online/account/start_up/loading_scene_manager.h"
#include "platform/scene/scene.h"
#include "platform/services/device.h"
#include "platform/services/network_clock.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"

namespace {

constexpr std::chrono::hours game_time_zone{9};

}  // namespace

CVersionCheckMgr* CVersionCheckMgr::GetInstance(const Scene& scene) {
    return scene.find_sole<CVersionCheckMgr>();
}

void CVersionCheckMgr::on_create() {
    scene().time.scale = 1;
    CVersionCheckMgr* instance = GetInstance(scene());
    // Whichever component the lookup finds is the one that stays. A later copy passes itself as
    // the set of links before it is destroyed.
    if (instance == this) return object().survive_loads();
    instance->begin_visit(*this);
    object().destroy();
}

void CVersionCheckMgr::begin_visit(const LoadingSceneLinks& links) {
    // The cast limits the assignment to the links, so saves and the network time from earlier
    // visits are kept.
    static_cast<LoadingSceneLinks&>(*this) = links;
    isSamePlayStoreVersion = false;
    Current_Iem = false;
}

void CVersionCheckMgr::Check_complet() {
    isSamePlayStoreVersion = true;
    spdlog::debug("확인 완료");
}

void CVersionCheckMgr::Check_out() {
    isSamePlayStoreVersion = false;
    Update_popup->show();
    spdlog::debug("업데이트 있음");
}

void CVersionCheckMgr::Check_fail() {
    isSamePlayStoreVersion = true;
    spdlog::debug("확인 실패");
}

void CVersionCheckMgr::Link_GooglePlay() {
    Services& services = scene().services();
    services.device().open_url(services.settings().store_page);
}

NetworkClock& CVersionCheckMgr::netclock() const {
    return scene().services().network_clock();
}

void CVersionCheckMgr::Check_NTP_Time() {
    // Setting the flag while testing it stops a second request during the first or after a
    // success. A failed answer clears it, which allows another try.
    if (std::exchange(Current_Iem, true)) return;
    // The request is tied to the loading manager's lifetime, not to this longer-lived object,
    // because a successful answer writes through that scene link.
    netclock().utc_time(Loding_manager->lifetime(), [this](const Result<DateTime>& time) {
        spdlog::debug("Connection: {}", time.ok() ? "True" : "False");
        OnTimeReceived(time.ok(), time.value);
    });
}

void CVersionCheckMgr::OnTimeReceived(bool success, DateTime utc) {
    Current_Iem = success;
    if (!success) return;
    Data_time = utc + game_time_zone;
    answered_at_ = scene().services().clock().elapsed();
    Loding_manager->Data_setting = true;
}

DateTime CVersionCheckMgr::utc_now() const {
    const double since_answer = scene().services().clock().elapsed() - answered_at_;
    // An answer of 12:00 UTC is stored as 21:00; 60.7 seconds later this gives 21:00 - 9 h + 60 s
    // = 12:01. The cast drops the fraction.
    return Data_time - game_time_zone + std::chrono::seconds(static_cast<long>(since_answer));
}
