/*
 * Checks what a player is told when a launch stops, in which language, and whether a box can show
 * it. `stop_of` makes a launch fail in a prepared folder and turns the one exception into two
 * texts, the line for the player and the line for the terminal. The language comes from the one
 * asked for, then the settings file, then the locale, which `Locale` replaces for the length of a
 * test so that the machine's own does not decide. The last test hands its own environment to
 * `desktop_to_tell`.
 */
#include "platform/services/start_up_stop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "platform/services/device.h"
#include "platform/services/files.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"
#include "support/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

/// While it lives, the locale is the one given, as the desktop would set it.
class Locale {
public:
    explicit Locale(const char* name) {
        // LC_ALL and LC_MESSAGES outrank LANG, so they have to go before LANG can decide. The
        // value is copied into `kept` before `unsetenv`, after which the pointer from `getenv` may
        // no longer hold.
        for (const char* variable : variables) {
            if (const char* value = std::getenv(variable)) kept[variable] = value;
            unsetenv(variable);
        }
        setenv("LANG", name, 1);
    }
    // Clears the three first, so that a variable that was not set before is unset again; one that
    // was set but empty comes back empty.
    ~Locale() {
        for (const char* variable : variables) unsetenv(variable);
        for (const auto& [variable, value] : kept) setenv(variable.c_str(), value.c_str(), 1);
    }

private:
    static constexpr const char* variables[]{"LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::string> kept;
};

struct Stop {
    std::string shown;   ///< to the player
    std::string logged;  ///< on the terminal
};

/// What a launch in the folder would show and print: nothing where it goes on.
Stop stop_of(const fs::path& folder, const std::string& asked) {
    // The services were not built, so the language is worked out afresh from what was asked for
    // and the folder. `Services` is destroyed inside the `try`, which leaves the folder free for
    // another launch.
    try {
        const Services services({.data_folder = folder, .language = asked});
    } catch (const std::exception& stop) {
        return {stop_line(stop, launch_language(asked, folder)), stop.what()};
    }
    return {};
}

}  // namespace

TEST(StartUpStop, IsShownInThePlayersLanguageWhereItIsKnown) {
    struct Case {
        const char* name;
        const char* locale;
        std::string asked, settings;
        std::function<void(const fs::path& key)> plant;
        std::string shown;  ///< its start, after the folder's name where it is "{}"
    };
    // `ASSERT_TRUE` needs a function that returns nothing, and on failure it leaves this lambda,
    // not the test.
    const auto empty = [](const fs::path& key) { ASSERT_TRUE(write_file(key, "", Durability::cached)); };
    const auto dead_link = [](const fs::path& key) { fs::create_symlink("/media/hearthwall-gone/device-id", key); };
    const auto none = [](const fs::path&) {};
    const Case cases[]{
        {"an empty key, Korean asked for", "C", "ko", "", empty,
         "이 기기의 키 {}/device-id을(를) 읽을 수 없습니다(파일이 비어 있습니다). 파일은 그대로 두었습니다."},
        {"an empty key, English asked for", "ko_KR.UTF-8", "en", "", empty,
         "This device's key {}/device-id cannot be read (it is empty); it was left as it is"},
        {"a key behind a dead link, Korean in the settings", "C", "", "language = 'ko'\n", dead_link,
         "이 기기의 키 {}/device-id을(를) 읽을 수 없습니다(지금은 없는 곳을 가리키는 링크입니다)."},
        {"a key behind a dead link, a Korean locale", "ko_KR.UTF-8", "", "", dead_link,
         "이 기기의 키 {}/device-id을(를) 읽을 수 없습니다(지금은 없는 곳을 가리키는 링크입니다)."},
        {"broken settings, whose language cannot be read: the locale's", "ko_KR.UTF-8", "",
         "language = 'en'\nfull_screen = maybe\n", none, "설정 파일 {}/settings.toml의 2번째 줄을 읽을 수 없습니다: "},
        {"broken settings, in English", "C", "", "[online]\naccount = \n", none, "{}/settings.toml, line 2: "},
    };
    for (const Case& planted : cases) {
        SCOPED_TRACE(planted.name);
        const TemporaryFolder folder;
        const Locale locale(planted.locale);
        planted.plant(folder.path() / "device-id");
        // A case without settings leaves the file out, which is not the same as an empty one.
        if (!planted.settings.empty()) {
            ASSERT_TRUE(write_file(folder.path() / "settings.toml", planted.settings, Durability::cached));
        }
        const auto [shown, logged] = stop_of(folder.path(), planted.asked);
        // `fmt::runtime` is needed because the pattern comes from the table and cannot be checked
        // at compile time.
        const std::string start = fmt::format(fmt::runtime(planted.shown), folder.path().string());
        EXPECT_TRUE(shown.starts_with(start)) << shown;
        EXPECT_EQ(logged.find('\n'), std::string::npos) << logged;
        if (const size_t korean_end = shown.find('\n'); korean_end != std::string::npos) {
            EXPECT_TRUE(start.starts_with("이") || start.starts_with("설정")) << "only Korean is followed by English";
            // Skips the line break and one letter more, since the shown line begins with a capital
            // and the printed one does not: "This device's" and "this device's" are both compared
            // from "his device's".
            EXPECT_EQ(shown.substr(korean_end + 2), logged.substr(1)) << "the English line, as printed";
        }
    }
}

TEST(StartUpStop, AnyOtherStopIsShownWithItsLineInEither) {
    // A stop with no Korean wording of its own: in English it gains a capital, in Korean an
    // introduction before the unchanged line.
    const std::runtime_error stop("there is no display to open a window on");
    EXPECT_EQ(stop_line(stop, Device::english), "There is no display to open a window on");
    EXPECT_EQ(stop_line(stop, Device::korean), "게임을 시작할 수 없습니다: there is no display to open a window on");

    const TemporaryFolder folder;
    // Holds the folder, so the launch inside `stop_of` is refused. Korean is asked for outright,
    // and the machine's locale plays no part.
    const Services running({folder.path()});
    EXPECT_EQ(stop_of(folder.path(), "ko").shown, folder.path().string() + "에서 이미 다른 게임이 실행 중입니다.\n" +
                                                      "Another game is already running in " + folder.path().string());
}

TEST(StartUpStop, ReadingTheLanguageForItChangesNothing) {
    const TemporaryFolder folder;
    const Locale locale("ko_KR.UTF-8");
    // The order matters: with no settings file the locale decides, then the file written below
    // overrules it, and at last the language asked for overrules the file.
    EXPECT_EQ(launch_language("", folder.path()), Device::korean);
    EXPECT_FALSE(fs::exists(folder.path() / "settings.toml")) << "no first file is written for it";
    ASSERT_TRUE(write_file(folder.path() / "settings.toml", "language = 'en'", Durability::cached));
    EXPECT_EQ(launch_language("", folder.path()), Device::english);
    EXPECT_EQ(launch_language("ko", folder.path()), Device::korean);
}

TEST(StartUpStop, IsShownInABoxOnlyWhereADesktopCanShowOne) {
    struct Case {
        std::map<std::string, std::string> environment;
        bool shown;
    };
    const Case cases[]{
        {{{"DISPLAY", ":0"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"DISPLAY", ":0"}, {"SDL_VIDEODRIVER", "x11"}}, true},
        {{}, false},
        {{{"DISPLAY", ""}}, false},
        {{{"DISPLAY", ":0"}, {"SDL_VIDEODRIVER", "offscreen"}}, false},
        {{{"DISPLAY", ":0"}, {"SDL_VIDEODRIVER", "dummy"}}, false},
    };
    for (const Case& run : cases) {
        // Stands in for `getenv`, with a null pointer for a name that is not set, so the process's
        // own environment is neither read nor changed. An empty DISPLAY is a different case from a
        // missing one, and has to count as no desktop too. The "offscreen" and "dummy" drivers of
        // SDL open no visible window, even with a display named.
        const bool shown = desktop_to_tell([&](const char* name) -> const char* {
            const auto found = run.environment.find(name);
            return found == run.environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(shown, run.shown) << testing::PrintToString(run.environment);
    }
}
