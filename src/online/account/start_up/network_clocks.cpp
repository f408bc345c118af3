/*
 * Two independent components fetch the time from the network, one from the clock service and one
 * from the date of a web answer. Each leaves its result in an optional field, which a failed
 * request does not touch.
 */
#include "online/account/start_up/network_clocks.h"

#include <spdlog/spdlog.h>

#include "platform/scene/scene.h"
#include "platform/services/http.h"
#include "platform/services/network_clock.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"

TimeManager* TimeManager::datasc_s(const Scene& scene) {
    return scene.find_sole<TimeManager>();
}

void TimeManager::on_create() {
    // Loading the carrying scene again creates another TimeManager beside the surviving one. The
    // newcomer destroys itself before asking, so the answer already held stays the one in use.
    if (datasc_s(scene()) != this) return object().destroy();
    object().survive_loads();
    GetNetworkTime();
}

void TimeManager::GetNetworkTime() {
    scene().services().network_clock().utc_time(lifetime(), [this](const Result<DateTime>& time) {
        if (time.ok()) loading_time = scene().services().clock().to_local(time.value);
    });
}

void Timeserver::GetText() {
    Services& services = scene().services();
    services.http().get(services.settings().internet_check, lifetime(), [this](const Result<HttpResponse>& page) {
        if (!page.ok()) return spdlog::debug("{}", page.error);
        if (const auto sent = page.value.date()) Time_Sync(scene().services().clock().to_local(*sent));
    });
}

void Timeserver::Time_Sync(DateTime o_Time) {
    // The fixed nine hours undo the conversion to local time: 08:30 on 2 March becomes 23:30 on 1
    // March, so the day can change as well as the hour.
    const DateParts utc = date_parts(o_Time - std::chrono::hours(9));
    const auto word = [](int part) { return static_cast<std::uint16_t>(part); };
    // The values stand in the member order of SYSTEMTIME. The weekday is always 0 and the
    // milliseconds always 100; neither is taken from o_Time.
    system_time = {word(utc.year),   word(utc.month),  0,  word(utc.day), word(utc.hour),
                   word(utc.minute), word(utc.second), 100};
    spdlog::debug("{}", format_date(o_Time, "yyyy\nMM\ndd\nHH\nmm"));
}
