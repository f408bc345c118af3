#pragma once

#include <concepts>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The fault of a read whose node is not JSON that the game reads, nor nested within the depth that it reads.
inline constexpr std::string_view damaged_node = "the node is damaged";

/// A node as it was when it was read. Anyone may have written it, so nothing here throws: what is missing or of
/// another type reads as the fallback. Cheap to copy.
class Snapshot {
public:
    Snapshot() = default;
    /// `whole` is false if the read passed over a row of the node, or of one above it, as longer than it may be.
    Snapshot(std::string key, nlohmann::json value, bool whole = true);

    /// The node's own name.
    const std::string& key() const { return name; }
    /// A node with no value and no children does not exist.
    bool exists() const;
    /// False if a row longer than the read's bound was passed over: a part of this node may be missing. A child says
    /// the same as the node that it was read with.
    bool is_whole() const { return whole; }
    bool has_children() const;

    /// An array's entries are its children "0", "1"...
    Snapshot child(const std::string& key) const;
    /// Whole-number keys in numeric order, then the others in byte order.
    std::vector<Snapshot> children() const;

    /// A whole number that fits an int, or a text that spells one.
    std::optional<int> integer() const;
    int as_int(int fallback = 0) const { return integer().value_or(fallback); }
    double as_double(double fallback = 0) const;
    bool is_text() const;
    std::string as_text(const std::string& fallback = "") const;
    /// The text without a copy, empty for a node of another type. It lasts as long as the snapshot or a copy of it.
    std::string_view text_view() const;

    /// The subtree as JSON text: "null" for a missing node, and not valid JSON if part of it is damaged.
    std::string json() const;
    /// The same without the detour through text.
    const nlohmann::json& tree() const;

private:
    Snapshot below(std::string key, const nlohmann::json& node) const;

    std::string name;
    std::shared_ptr<const nlohmann::json> value;
    bool whole = true;
};

/// What is written to a node: a whole number, a text, or `DbValue::json(text)` for a record.
class DbValue {
public:
    DbValue(std::integral auto number) : written(std::to_string(number)) {}
    DbValue(bool flag) : written(flag ? "true" : "false") {}
    DbValue(const std::string& text);
    DbValue(const char* text) : DbValue(std::string(text)) {}

    static DbValue json(std::string text);
    /// `DbValue::record({{"id", name}, {"wave", 12}})`.
    static DbValue record(const std::vector<std::pair<std::string, DbValue>>& fields);

    const std::string& as_json() const { return written; }

private:
    DbValue() = default;
    std::string written;
};
