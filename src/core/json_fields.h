#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/text/dates.h"

/// Reads and writes plain records by field name. A record lists its fields once, in an overload of `list_fields`:
///
///     void list_fields(Score& score, auto&& field) {
///         field("Name", score.name);
///         field("Wave", score.wave, json_fields::Range{1, 9999});
///     }
///
/// Reading suits data from outside: an absent field or entry keeps its value, a number is clamped to its range, and a
/// value of the wrong type refuses the whole record.
namespace json_fields {

struct Range {
    double low = -std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::max();
};

inline constexpr std::string_view date_pattern = "yyyy-MM-dd-HH-mm-ss";

template <class T>
inline constexpr bool is_array = false;
template <class T, std::size_t size>
inline constexpr bool is_array<std::array<T, size>> = true;

template <class T>
inline constexpr bool is_vector = false;
template <class T>
inline constexpr bool is_vector<std::vector<T>> = true;

/// A list from outside keeps no more entries than this.
inline constexpr std::size_t most_entries = 64;

template <class T>
inline constexpr bool is_optional = false;
template <class T>
inline constexpr bool is_optional<std::optional<T>> = true;

template <class Number>
Number clamped(double value, Range range) {
    const double low = std::max(range.low, double(std::numeric_limits<Number>::lowest()));
    const double high = std::min(range.high, double(std::numeric_limits<Number>::max()));
    return Number(std::clamp(std::isnan(value) ? 0 : value, low, high));
}

template <class Json = nlohmann::json, class T>
Json write(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return clamped<T>(value, {});  // JSON has no infinity.
    } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return format_date(value, date_pattern);
    } else if constexpr (is_optional<T>) {
        return value ? write<Json>(*value) : Json();
    } else if constexpr (is_array<T> || is_vector<T>) {
        Json entries = Json::array();
        for (const auto& entry : value) entries.push_back(write<Json>(entry));
        return entries;
    } else {
        Json fields = Json::object();
        T record = value;
        list_fields(record, [&](const char* name, auto& field, Range = {}) { fields[name] = write<Json>(field); });
        return fields;
    }
}

/// False when a type is wrong; `value` may then be partly written.
template <class Json, class T>
bool read(const Json& json, T& value, Range range = {}) {
    if (json.is_null()) return true;
    if constexpr (std::is_same_v<T, bool>) {
        if (json.is_boolean()) value = json.template get<bool>();
        return json.is_boolean();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (json.is_number()) value = clamped<T>(json.template get<double>(), range);
        return json.is_number();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_string()) value = json.template get<std::string>();
        return json.is_string();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (json.is_string()) value = parse_date(json.template get<std::string>(), date_pattern).value_or(DateTime{});
        return json.is_string();
    } else if constexpr (is_optional<T>) {
        return read(json, value.emplace(), range);
    } else if constexpr (is_array<T>) {
        // The database may hand an array over as the children "0", "1" and so on.
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (json.is_array() && i < json.size() && !read(json[i], value[i], range)) return false;
            const auto child = json.find(std::to_string(i));
            if (child != json.end() && !read(*child, value[i], range)) return false;
        }
        return json.is_structured();
    } else if constexpr (is_vector<T>) {
        value.clear();
        for (std::size_t i = 0; value.size() < most_entries; ++i) {
            const Json* entry = json.is_array() && i < json.size() ? &json[i] : nullptr;
            if (const auto child = json.find(std::to_string(i)); json.is_object() && child != json.end())
                entry = &*child;
            if (!entry) break;
            if (!read(*entry, value.emplace_back(), range)) return false;
        }
        return json.is_structured();
    } else {
        bool sound = json.is_object();
        list_fields(value, [&](const char* name, auto& field, Range limits = {}) {
            const auto found = json.find(name);
            if (found != json.end() && !read(*found, field, limits)) sound = false;
        });
        return sound;
    }
}

}  // namespace json_fields
