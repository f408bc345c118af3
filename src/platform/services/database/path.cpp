/*
 * Splits addresses at slashes into levels and joins them again without checking them; a bad name
 * stays in the path until `is_valid` tests every level.
 */
#include "platform/services/database/path.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/text/utf8.h"

namespace {

bool is_refused(char32_t letter) {
    const bool is_control = letter < 0x20 || (letter >= 0x7F && letter < 0xA0);
    return is_control || letter == utf8::replacement_mark ||
           std::u32string_view(U"/.#$[]").find(letter) != std::u32string_view::npos;
}

}  // namespace

bool DbPath::is_name(std::string_view name) {
    if (name.empty() || name.size() > longest_name) return false;
    while (!name.empty()) {
        if (is_refused(utf8::take_first(name))) return false;
    }
    return true;
}

DbPath DbPath::from_text(std::string_view text) {
    DbPath path;
    // `<=` lets a slash at the end yield a last empty level: "a/" becomes "a" and "", which
    // `is_valid` refuses, while empty text gives no levels.
    for (size_t start = 0; start <= text.size() && !text.empty();) {
        const size_t end = std::min(text.find('/', start), text.size());
        path.levels.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return path;
}

DbPath DbPath::child(std::string name) const {
    DbPath longer = *this;
    // The child of an unset path must not turn into a root node.
    if (levels.empty()) longer.levels.emplace_back();
    longer.levels.push_back(std::move(name));
    return longer;
}

DbPath DbPath::first(size_t count) const {
    DbPath shorter = *this;
    // Without the minimum, a count past the depth would pad the path with empty names.
    shorter.levels.resize(std::min(count, levels.size()));
    return shorter;
}

bool DbPath::is_valid() const {
    return !levels.empty() && levels.size() <= deepest && std::ranges::all_of(levels, is_name);
}

bool DbPath::overlaps(const DbPath& other) const {
    const size_t shared = std::min(depth(), other.depth());
    // Whole names are compared, so "a/b" overlaps "a/b/c" but not "a/bc"; a path without levels
    // overlaps every path.
    return std::equal(levels.begin(), levels.begin() + shared, other.levels.begin());
}

std::string DbPath::text() const {
    return fmt::format("{}", fmt::join(levels, "/"));
}
