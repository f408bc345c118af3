#pragma once

#include <functional>
#include <string>

/// Facts about the machine that the game runs on, and the little that the game asks of it.
struct Device {
    static constexpr int korean = 23;
    static constexpr int english = 10;
    /// The version of this game, which the database's `VersionCheck` may turn away at the start. It is raised whenever
    /// what the game writes to the rows that players share comes to mean what an older version would misread: 2 with
    /// the records of each member's awards.
    static constexpr int this_version = 2;

    /// Secret: the password of the encoded save. Each data folder counts as one device.
    std::string unique_id;
    /// Stands for this device in records that others can read.
    std::string owner_mark;
    int language = english;
    int app_version = this_version;

    /// Set by the window, which hands the address to the desktop's browser.
    std::function<void(const std::string& url)> browser;

    /// False when the address is unset or there is no browser to open it with.
    bool open_url(const std::string& url) const {
        if (url.empty() || !browser) return false;
        browser(url);
        return true;
    }
};
