#include "platform/services/settings.h"

// The parser asserts on some broken headers, such as a bare "[[", that it would otherwise go on to report.
#define TOML_ASSERT(condition) static_cast<void>(0)

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <variant>

#include "platform/services/files.h"
#include "platform/services/start_up_stop.h"
#include "platform/text/utf8.h"

namespace {

constexpr size_t largest_settings = 1 << 20;  // bytes
/// The TOML reader stops nested arrays and inline tables at this depth, but neither dotted keys nor the headers of
/// tables, through which it, its tables and this reader would recurse until the stack ran out.
constexpr int deepest_key = TOML_MAX_NESTED_VALUES;
constexpr int longest_name_shown = 60;  // characters

constexpr std::string_view first_file = R"(# Hearthwall's settings. Take the # off a line to change it.

# language = "en"        # "en" or "ko"; without it the game follows the locale
# full_screen = false
# encode_save = false    # encrypt the local save with this device's identifier

[online]
# Your account. Write the same address on another device to carry your progress there.
account = "{}"
# Games that name the same database play together: a SQLite file, or a postgresql:// address.
# database = "online.db"
# database_key_file = ""       # a TLS client key for PostgreSQL
# database_key_password = ""
# database_pooled = false      # true where the address is a pooler's that lends a connection a transaction at a time
# internet_check = ""          # a web page that must answer before the game starts
# time_server = ""             # an SNTP server; without one the time is this device's
# ad_game_id = "1000001"

[links]
# store_page = ""
# community = ["", ""]

[codes]
# presents = ["", "", ""]
# coupon = "brackenfoil"
)";

using Field = std::variant<bool*, std::string*, std::span<std::string>>;
using Fields = std::map<std::string, Field>;

Fields fields_of(Settings& settings) {
    return {
        {"language", &settings.language},
        {"full_screen", &settings.full_screen},
        {"encode_save", &settings.encode_save},
        {"online.account", &settings.account},
        {"online.database", &settings.database},
        {"online.database_key_file", &settings.database_key_file},
        {"online.database_key_password", &settings.database_key_password},
        {"online.database_pooled", &settings.database_pooled},
        {"online.internet_check", &settings.internet_check},
        {"online.time_server", &settings.time_server},
        {"online.ad_game_id", &settings.ad_game_id},
        {"links.store_page", &settings.store_page},
        {"links.community", std::span<std::string>(settings.community_links)},
        {"codes.presents", std::span<std::string>(settings.present_codes)},
        {"codes.coupon", &settings.coupon_code},
    };
}

[[noreturn]] void refuse(const toml::node& node, const std::string& name, const std::string& complaint) {
    throw toml::parse_error(fmt::format("\"{}\" {}", utf8::plain(name, longest_name_shown), complaint).c_str(),
                            node.source());
}

void read(const toml::node& node, const std::string& name, bool* field) {
    if (!node.is_boolean()) refuse(node, name, "must be true or false");
    *field = node.as_boolean()->get();
}

void read(const toml::node& node, const std::string& name, std::string* field) {
    if (!node.is_string()) refuse(node, name, "must be a text in quotes");
    *field = node.as_string()->get();
    if (name == "language" && *field != "" && *field != "en" && *field != "ko") {
        refuse(node, name, "must be \"en\" or \"ko\"");
    }
}

void read(const toml::node& node, const std::string& name, std::span<std::string> field) {
    const toml::array* list = node.as_array();
    if (!list || list->size() > field.size()) {
        refuse(node, name, fmt::format("must be a list of at most {} texts", field.size()));
    }
    for (size_t i = 0; i < list->size(); ++i) read((*list)[i], name, &field[i]);
}

/// Skips a quoted text that begins at `at`, which may span lines if its quotes are tripled, and counts its lines.
std::size_t past_quoted(std::string_view text, std::size_t at, int& line) {
    const char quote = text[at];
    const bool long_form = text.substr(at, 3) == std::string(3, quote);
    std::size_t end = at + (long_form ? 3 : 1);
    for (; end < text.size(); ++end) {
        if (text[end] == '\\' && quote == '"') {
            line += end + 1 < text.size() && text[end + 1] == '\n';
            ++end;
        } else if (text[end] == '\n') {
            if (!long_form) return end;
            ++line;
        } else if (text[end] == quote && (!long_form || text.substr(end, 3) == std::string(3, quote))) {
            return end + (long_form ? 3 : 1);
        }
    }
    return end;
}

/// The line of the first key of more than `deepest_key` dotted parts, if any. A run of bare words, quoted texts and
/// dots counts as one key, which a value can only be in a text that the TOML reader would refuse anyway.
std::optional<int> line_of_too_deep_key(std::string_view text) {
    int line = 1, dots = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '"' || c == '\'') {
            at = past_quoted(text, at, line);
            continue;
        }
        if (c == '.' && ++dots >= deepest_key) return line;
        if (c == '#') {
            at = std::min(text.size(), text.find('\n', at));
            continue;
        }
        const bool in_a_key =
            c == '.' || c == ' ' || c == '\t' || c == '_' || c == '-' || std::isalnum((unsigned char)c);
        if (!in_a_key) dots = 0;
        line += c == '\n';
        ++at;
    }
    return std::nullopt;
}

/// Whether a setting's name begins with `prefix`.
bool holds_settings(const Fields& fields, const std::string& prefix) {
    const auto after = fields.lower_bound(prefix);
    return after != fields.end() && after->first.starts_with(prefix);
}

void read_table(const toml::table& table, const std::string& prefix, const Fields& fields) {
    for (const auto& [key, node] : table) {
        const std::string name = prefix + std::string(key.str());
        if (const auto field = fields.find(name); field != fields.end()) {
            std::visit([&, &value = node](auto target) { read(value, name, target); }, field->second);
        } else if (!node.is_table()) {
            refuse(node, name, "is not a setting");
        } else if (holds_settings(fields, name + ".")) {
            read_table(*node.as_table(), name + ".", fields);
        } else if (!node.as_table()->empty()) {
            // Refused here, and not at its deepest key, which could be too deep to reach.
            refuse(node, name, "holds no settings");
        }
    }
}

/// The reader's own words stay in English, after a Korean line.
StartUpStop broken_line(const std::filesystem::path& file, int line, const std::string& why) {
    return StartUpStop(fmt::format("{}, line {}: {}", file.string(), line, why),
                       fmt::format("설정 파일 {}의 {}번째 줄을 읽을 수 없습니다: {}", file.string(), line, why));
}

}  // namespace

std::string settings_language(const std::filesystem::path& file) {
    const FileRead read = read_whole_file(file, largest_settings);
    if (!read.bytes || line_of_too_deep_key(*read.bytes)) return "";
    try {
        const toml::table table = toml::parse(*read.bytes);
        return table["language"].value_or(std::string());
    } catch (const toml::parse_error&) {
        return "";
    }
}

Settings load_settings(const std::filesystem::path& file, const std::string& new_account) {
    Settings settings;
    const FileRead read = read_whole_file(file, largest_settings);
    if (read.problem.fault == ReadFault::missing) {
        // On a disk that takes no writes the game still starts, with the defaults.
        replace_file(file, fmt::format(first_file, new_account), Durability::cached);
    } else if (read.bytes) {
        if (const std::optional<int> line = line_of_too_deep_key(*read.bytes)) {
            throw broken_line(file, *line, fmt::format("a key has more than {} dotted parts", deepest_key));
        }
        try {
            read_table(toml::parse(*read.bytes), "", fields_of(settings));
        } catch (const toml::parse_error& error) {
            std::string why(error.description());
            std::ranges::replace(why, '\n', ' ');
            throw broken_line(file, int(error.source().begin.line), why);
        }
    } else {
        throw StartUpStop(
            fmt::format("{} cannot be read: {}", file.string(), read.problem.why()),
            fmt::format("설정 파일 {}을(를) 읽을 수 없습니다: {}", file.string(), read.problem.why_in_korean()));
    }
    if (settings.account.empty()) settings.account = new_account;
    if (settings.database.empty()) settings.database = "online.db";
    return settings;
}
