#pragma once

#include <cstdint>
#include <optional>

#include "platform/scene/component.h"
#include "platform/text/dates.h"

// Two small clocks that a scene can carry. The game's own clock uses neither, so no scene does.

/// Asks the time server once, and keeps the answer through all scene loads.
class TimeManager : public Component {
public:
    std::optional<DateTime> loading_time;  ///< In the device's local time; unset until an answer has come.

    static TimeManager* datasc_s(const Scene& scene);
    void GetNetworkTime();

private:
    void on_create() override;
};

/// Works out from a web page's "Date" header what the system's clock should say. It never sets that clock: anyone on
/// the way can forge a header.
class Timeserver : public Component {
public:
    struct SYSTEMTIME {
        std::uint16_t wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
    };

    std::optional<SYSTEMTIME> system_time;  ///< UTC.

    void GetText();
    /// Takes the device to run on UTC + 9 h.
    void Time_Sync(DateTime o_Time);

private:
    void on_first_frame() override { GetText(); }
};
