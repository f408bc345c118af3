/*
 * Reads a parsed JSON tree through light handles, and builds the JSON text that is written back.
 * The tree is moved once into shared, constant storage, and a handle made for a child points into
 * it. The readers go through `tree()`, which stands in a missing node for a null pointer, so
 * lookups can be chained without checks.
 */
#include "platform/services/database/snapshot.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "platform/services/database/json_tree.h"

Snapshot::Snapshot(std::string key, Json value, bool whole)
    : name(std::move(key)), value(std::make_shared<const Json>(std::move(value))), whole(whole) {}

Snapshot Snapshot::below(std::string key, const Json& node) const {
    Snapshot result;
    result.name = std::move(key);
    // Shares ownership of the whole tree but points at `node`, so a child keeps its ancestors'
    // tree alive and copies no JSON.
    result.value = {value, &node};
    result.whole = whole;
    return result;
}

const Json& Snapshot::tree() const {
    return value ? *value : json_tree::missing();
}

bool Snapshot::exists() const {
    return !tree().is_null();
}

bool Snapshot::has_children() const {
    return tree().is_structured();
}

Snapshot Snapshot::child(const std::string& key) const {
    return below(key, json_tree::child(tree(), key));
}

std::vector<Snapshot> Snapshot::children() const {
    std::vector<Snapshot> found;
    if (!has_children()) return found;
    found.reserve(tree().size());
    for (const auto& [key, node] : tree().items()) {
        if (!node.is_null()) found.push_back(below(key, node));
    }
    // Keys without an index tie at SIZE_MAX, and the stable sort leaves them in the tree's byte
    // order: "10", "2", "a" become "2", "10", "a".
    const auto numbers_first = [](const Snapshot& node) { return json_tree::index_of(node.key()).value_or(SIZE_MAX); };
    if (!std::ranges::is_sorted(found, {}, numbers_first)) std::ranges::stable_sort(found, {}, numbers_first);
    return found;
}

std::optional<int> Snapshot::integer() const {
    if (is_text()) {
        const std::string text = as_text();
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The number must use up the whole text: "12" gives 12, while "12a", "", " 12" and one too
        // large for an int give nothing.
        return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
    }
    // NAN differs from its own floor, so a node that is no number fails the test below, as 2.5
    // does. The range is checked before the cast, which is undefined for a double outside int.
    const double number = as_double(NAN);
    if (number != std::floor(number) || number < INT_MIN || number > INT_MAX) return std::nullopt;
    return static_cast<int>(number);
}

double Snapshot::as_double(double fallback) const {
    return tree().is_number() ? tree().get<double>() : fallback;
}

bool Snapshot::is_text() const {
    return tree().is_string();
}

std::string Snapshot::as_text(const std::string& fallback) const {
    return is_text() ? tree().get<std::string>() : fallback;
}

std::string_view Snapshot::text_view() const {
    return is_text() ? std::string_view(tree().get_ref<const std::string&>()) : std::string_view();
}

std::string Snapshot::json() const {
    return json_tree::dump(tree());
}

DbValue::DbValue(const std::string& text) : written(json_tree::dump(text)) {}

// Takes the text as it is, neither parsed nor quoted.
DbValue DbValue::json(std::string text) {
    DbValue value;
    value.written = std::move(text);
    return value;
}

DbValue DbValue::record(const std::vector<std::pair<std::string, DbValue>>& fields) {
    std::string members;
    for (const auto& [key, value] : fields) {
        // Values are JSON already and go in unquoted, so records nest: "wave" with 12 adds
        // `"wave":12`. No fields give `{}`, and a repeated key is written twice.
        members += (members.empty() ? "" : ",") + json_tree::dump(key) + ":" + value.written;
    }
    return json("{" + members + "}");
}
