/*
 * Chooses the language of a launch and words the reason that it stopped in that language. A
 * language asked for comes first, then the one in the settings file, then the locale's; an empty
 * string at one stage passes the choice to the next.
 */
#include "platform/services/start_up_stop.h"

#include <cstdlib>
#include <string_view>

#include "platform/services/device.h"
#include "platform/services/settings.h"

namespace {

std::string locale_name() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* name = std::getenv(variable);
        // An empty variable counts as unset, so an empty `LC_ALL` still lets `LANG` decide.
        if (name && *name) return name;
    }
    return "";
}

}  // namespace

int chosen_language(const std::string& setting) {
    const std::string name = setting.empty() ? locale_name() : setting;
    return name.starts_with("ko") ? Device::korean : Device::english;
}

int launch_language(const std::string& asked, const std::filesystem::path& data_folder) {
    return chosen_language(asked.empty() ? settings_language(data_folder / "settings.toml") : asked);
}

std::string stop_line(const std::exception& stop, int language) {
    std::string line = stop.what();
    if (language == Device::korean && !dynamic_cast<const StartUpStop*>(&stop)) {
        return "게임을 시작할 수 없습니다: " + line;
    }
    if (!line.empty() && line[0] >= 'a' && line[0] <= 'z') line[0] = char(line[0] - 'a' + 'A');
    // The cast holds because the branch above has already returned for a Korean stop of another
    // type.
    if (language == Device::korean) return static_cast<const StartUpStop&>(stop).korean() + "\n" + line;
    return line;
}

bool desktop_to_tell(const Environment& environment) {
    const auto set = [&](const char* name) {
        const char* value = environment(name);
        return value && *value;
    };
    // A driver that shows nothing outweighs a display that is set.
    if (const char* driver = environment("SDL_VIDEODRIVER")) {
        const std::string_view name = driver;
        if (name == "offscreen" || name == "dummy") return false;
    }
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}
