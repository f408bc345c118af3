#pragma once

#include <functional>
#include <string>

/// Facts about the machine that the game runs on, and the little that the game asks of it.
struct Device {
    static constexpr int korean = 23;
    static constexpr int english = 10;

    /// Secret: the password of the encoded save. Each data folder counts as one device.
    std::string unique_id;
    /// Stands for this device in records that others can read.
    std::string owner_mark;
    int language = english;
    int app_version = 1;

    /// Set by the window, which hands the address to the desktop's browser.
    std::function<void(const std::string& url)> browser;

    /// False when the address is unset or there is no browser to open it with.
    bool open_url(const std::string& url) const {
        if (url.empty() || !browser) return false;
        browser(url);
        return true;
    }
};
