#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// The depth of a record: one player's save, one field of an alliance such as its chat. Writers of different records
/// never wait for each other, and the changes below each record are counted.
inline constexpr size_t record_depth = 3;

/// The address of a node, one name a level: `DbPath{"Gift", key}.child(gift)`. Names come from players, so any text
/// may be put in; the database faults a request whose path is not valid, and no name can reach another node.
class DbPath {
public:
    static constexpr size_t longest_name = 256;  ///< bytes
    static constexpr size_t deepest = 32;

    DbPath() = default;
    DbPath(std::initializer_list<std::string> names) : levels(names) {}

    /// Not empty, well-formed UTF-8, and free of / . # $ [ ] and control characters.
    static bool is_name(std::string_view name);
    static DbPath from_text(std::string_view text);

    DbPath child(std::string name) const;
    DbPath first(size_t count) const;
    const std::vector<std::string>& names() const { return levels; }
    size_t depth() const { return levels.size(); }

    /// The root is no valid path, so an unset path can never clear the database.
    bool is_valid() const;
    /// Whether one of the two lies at or below the other.
    bool overlaps(const DbPath& other) const;
    /// The names joined by "/".
    std::string text() const;

    bool operator==(const DbPath&) const = default;

private:
    std::vector<std::string> levels;
};
