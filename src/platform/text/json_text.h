#pragma once

#include <string_view>

/// Whether JSON text nests arrays and objects deeper than `deepest`. Damaged or hostile text can open thousands of
/// brackets, and a parser and the copies of what it builds go down the stack once for each, so deep text is turned
/// away before it is parsed.
constexpr bool nests_deeper_than(std::string_view json, int deepest) {
    int depth = 0;
    bool in_string = false, escaped = false;
    for (const char c : json) {
        if (escaped) {
            escaped = false;
        } else if (in_string) {
            escaped = c == '\\';
            in_string = c != '"';
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}
