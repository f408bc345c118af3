#pragma once

#include <array>
#include <filesystem>
#include <string>

/// What `settings.toml` in the data folder can change. The defaults work on a machine with no network.
struct Settings {
    std::string language;  ///< "en" or "ko"; empty follows the locale
    bool full_screen = false;
    bool encode_save = false;

    std::string account;   ///< the address that the games service signs in as
    std::string database;  ///< a SQLite file (relative to the data folder) or a postgresql:// address
    std::string database_key_file;
    std::string database_key_password;
    bool database_pooled = false;  ///< the PostgreSQL address is a pooler's that lends a connection a transaction
    std::string internet_check;    ///< a web page; empty passes the check
    std::string time_server;       ///< an SNTP "host" or "host:port"; empty uses the device's clock
    std::string ad_game_id = "1000001";

    std::string store_page;
    std::array<std::string, 2> community_links;

    std::array<std::string, 3> present_codes;  ///< an empty code matches nothing
    std::string coupon_code = "brackenfoil";
};

/// Reads the file, first writing a commented one if there is none. `new_account` is the address of a player who has
/// not chosen one. A broken file, or one that cannot be read, is left alone and throws `std::runtime_error` with one
/// line that says where or why.
Settings load_settings(const std::filesystem::path& file, const std::string& new_account);

/// The language that the file names, or nothing where it names none or cannot be read, changing nothing on disk.
std::string settings_language(const std::filesystem::path& file);
