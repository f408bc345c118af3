/*
 * Turns row text into JSON trees of one canonical form and back, and finds or opens their children
 * by key. Lookups give references into the tree, or a shared null for what is absent. A damaged
 * value passes through parsing, tidying and lookup as it is, so callers can tell it from an absent
 * one.
 */
#include "platform/services/database/json_tree.h"

#include <charconv>

#include "platform/services/database/path.h"
#include "platform/text/json_text.h"

namespace json_tree {
namespace {

/// Children with larger numbers for keys stay an object, so that one stray key cannot ask for a huge array.
constexpr size_t longest_array = 256;

bool is_storable(const Json& node, size_t depth) {
    if (!node.is_structured()) return true;
    if (depth > DbPath::deepest) return false;
    for (auto entry = node.begin(); entry != node.end(); ++entry) {
        if (node.is_object() && !DbPath::is_name(entry.key())) return false;
        if (!is_storable(*entry, depth + 1)) return false;
    }
    return true;
}

void make_array_if_indexed(Json& object) {
    for (const auto& entry : object.items()) {
        if (index_of(entry.key()).value_or(longest_array) >= longest_array) return;
    }
    Json array = Json::array();
    // Assigning past the end fills the gap with nulls: {"0": a, "2": b} becomes [a, null, b].
    for (const auto& entry : object.items()) array[*index_of(entry.key())] = std::move(entry.value());
    object = std::move(array);
}

}  // namespace

const Json& missing() {
    static const Json nothing;
    return nothing;
}

Json parse(std::string_view text) {
    if (nests_deeper_than(text, DbPath::deepest + 1)) return Json::value_t::discarded;
    Json value = Json::parse(text, nullptr, false);
    // A failed parse is not structured, so it passes this check and `tidy` and is returned still
    // discarded.
    if (!is_storable(value, 0)) return Json::value_t::discarded;
    tidy(value);
    return value;
}

std::string dump(const Json& value) {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<size_t> index_of(std::string_view key) {
    size_t index = 0;
    const auto [end, error] = std::from_chars(key.begin(), key.end(), index);
    // An empty key, "01", "1a" and a number too large for size_t all give nothing.
    if (error != std::errc() || end != key.end() || (key.size() > 1 && key[0] == '0')) return std::nullopt;
    return index;
}

const Json& child(const Json& node, const std::string& key) {
    if (node.is_discarded()) return node;
    if (node.is_array()) {
        const auto index = index_of(key);
        return index && *index < node.size() ? node[*index] : missing();
    }
    // On a plain value `find` gives the end, so it has no children.
    const auto found = node.find(key);
    return found == node.end() ? missing() : *found;
}

Json& open_child(Json& node, const std::string& key) {
    if (!node.is_object()) {
        Json object = Json::object();
        // [a, b] becomes {"0": a, "1": b}; a plain or damaged value is dropped.
        for (size_t i = 0; node.is_array() && i < node.size(); ++i) object[std::to_string(i)] = std::move(node[i]);
        node = std::move(object);
    }
    return node[key];
}

void tidy(Json& node) {
    if (!node.is_structured()) return;
    // Children go first, since one that empties turns null and must then vanish here: {"a": {"b":
    // null}} ends as null.
    for (Json& entry : node) tidy(entry);
    if (node.is_object()) {
        std::erase_if(node.get_ref<Json::object_t&>(), [](const auto& entry) { return entry.second.is_null(); });
        make_array_if_indexed(node);
    }
    while (node.is_array() && !node.empty() && node.back().is_null()) node.erase(node.size() - 1);
    if (node.empty()) node = nullptr;
}

}  // namespace json_tree
