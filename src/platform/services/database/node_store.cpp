#include "platform/services/database/node_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/services/database/json_tree.h"

namespace {

/// A write holds every other writer off for as long as it takes, and no record of the game comes near this.
constexpr size_t largest_value = 1024 * 1024;
constexpr size_t most_writes_remembered = 64;
constexpr int pushes_per_second_bits = 20;

void require_valid(const DbPath& path) {
    if (!path.is_valid()) throw std::runtime_error("a name in the path is empty or not allowed");
}

// In byte order, everything below "a" lies between "a/" and "a0".
std::string first_below(const DbPath& path) {
    return path.text() + '/';
}

std::string after_all_below(const DbPath& path) {
    return path.text() + static_cast<char>('/' + 1);
}

/// Keeps `fields` of each record `levels` below `node`.
void keep_fields(Json& node, size_t levels, const std::vector<std::string>& fields) {
    if (!node.is_object()) return;
    if (levels > 0) {
        for (Json& below : node) keep_fields(below, levels - 1, fields);
        return;
    }
    for (auto member = node.begin(); member != node.end();) {
        member = std::ranges::count(fields, member.key()) > 0 ? std::next(member) : node.erase(member);
    }
}

/// Escapes a text for LIKE ... ESCAPE '!'.
std::string like_text(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (letter == '%' || letter == '_' || letter == '!') escaped += '!';
        escaped += letter;
    }
    return escaped;
}

/// Lays one row into `tree`, the value of the node at `path`. `shape` may trim the row's value, which stands at the
/// given depth below `path`.
void lay_in(Json& tree, const DbPath& path, const Connection::Row& row,
            const std::function<void(Json&, size_t)>& shape = {}) {
    const DbPath place = DbPath::from_text(row[0]);
    if (!place.is_valid()) return;
    Json value = json_tree::parse(row[1]);
    for (size_t level = place.depth(); level < path.depth(); ++level) {
        value = Json(json_tree::child(value, path.names()[level]));
    }
    if (shape) shape(value, std::max(place.depth(), path.depth()) - path.depth());
    Json* node = &tree;
    for (size_t level = path.depth(); level < place.depth(); ++level) {
        node = &json_tree::open_child(*node, place.names()[level]);
    }
    *node = std::move(value);
}

}  // namespace

// One statement, so that it sees one moment of the database. Parents come before their children. A row that is too
// long is measured where it lies and never sent.
std::vector<Connection::Row> NodeStore::rows_at_and_above(const DbPath& path, bool also_below, size_t longest_row) {
    std::vector<std::string> parameters{std::to_string(longest_row)};
    std::string condition;
    for (size_t depth = 1; depth <= path.depth(); ++depth) {
        parameters.push_back(path.first(depth).text());
        condition += fmt::format("{}path = ${}", depth > 1 ? " OR " : "", parameters.size());
    }
    if (also_below) {
        condition += fmt::format(" OR (path > ${} AND path < ${})", parameters.size() + 1, parameters.size() + 2);
        parameters.insert(parameters.end(), {first_below(path), after_all_below(path)});
    }
    auto rows = connection->run(
        "SELECT path, CASE WHEN octet_length(value) <= CAST($1 AS INTEGER) THEN value ELSE '' END FROM nodes WHERE " +
            condition,
        parameters);
    std::ranges::sort(rows);
    return rows;
}

std::vector<Connection::Row> NodeStore::rows_of_fields(const FieldRead& read) {
    const DbPath& path = read.path;
    std::vector<std::string> parameters{std::to_string(read.longest_row)};
    const auto parameter = [&](std::string value) {
        parameters.push_back(std::move(value));
        return fmt::format("${}", parameters.size());
    };
    std::string above;
    for (size_t depth = 1; depth <= path.depth(); ++depth)
        above += fmt::format("{}path = {}", depth > 1 ? " OR " : "", parameter(path.first(depth).text()));
    const std::string below =
        fmt::format("path > {} AND path < {}", parameter(first_below(path)), parameter(after_all_below(path)));
    // A row below a record holds a part of it, which is read only if it is one of the fields.
    std::string record = like_text(path.text());
    for (size_t level = 0; level < read.levels; ++level) record += "/%";
    std::string parts = fmt::format("path NOT LIKE {} ESCAPE '!'", parameter(record + "/%"));
    for (const std::string& field : read.fields) {
        parts += fmt::format(" OR path LIKE {} ESCAPE '!'", parameter(record + '/' + like_text(field)));
        parts += fmt::format(" OR path LIKE {} ESCAPE '!'", parameter(record + '/' + like_text(field) + "/%"));
    }
    auto rows =
        connection->run(fmt::format("SELECT path, value FROM nodes WHERE octet_length(value) <= CAST($1 AS INTEGER) "
                                    "AND ({} OR ({} AND ({})))",
                                    above, below, parts),
                        parameters);
    std::ranges::sort(rows);
    return rows;
}

Snapshot NodeStore::get_fields(const FieldRead& read) {
    require_valid(read.path);
    const size_t record_depth = read.path.depth() + read.levels;
    const auto shape = [&](Json& value, size_t depth) {
        if (depth <= read.levels) keep_fields(value, read.levels - depth, read.fields);
    };
    Json tree;
    for (const auto& row : rows_of_fields(read)) {
        const DbPath place = DbPath::from_text(row[0]);
        // LIKE lets a name match one deeper down, and SQLite's ignores case.
        if (place.depth() > record_depth && std::ranges::count(read.fields, place.names()[record_depth]) == 0) continue;
        lay_in(tree, read.path, row, shape);
    }
    json_tree::tidy(tree);
    if (tree.is_discarded()) throw std::runtime_error("the node is damaged");
    return {read.path.names().back(), std::move(tree)};
}

Snapshot NodeStore::get(const DbPath& path, size_t longest_row) {
    Snapshot node = get_as_it_is(path, longest_row);
    if (node.tree().is_discarded()) throw std::runtime_error("the node is damaged");
    return node;
}

Snapshot NodeStore::get_as_it_is(const DbPath& path, size_t longest_row) {
    require_valid(path);
    Json tree;
    bool whole = true;
    for (const auto& row : rows_at_and_above(path, true, longest_row)) {
        if (row[1].empty()) {
            whole = false;
        } else {
            lay_in(tree, path, row);
        }
    }
    json_tree::tidy(tree);
    return {path.names().back(), std::move(tree), whole};
}

bool NodeStore::atomically(const std::function<bool()>& change) {
    try {
        connection->begin_writing();
        if (change()) {
            connection->run("COMMIT");
            return true;
        }
    } catch (...) {
        connection->roll_back();
        throw;
    }
    connection->roll_back();
    return false;
}

void NodeStore::set(const DbPath& path, const DbValue& value) {
    require_valid(path);
    if (value.as_json().size() > largest_value) throw std::runtime_error("the value is too large to write");
    const Json tree = json_tree::parse(value.as_json());
    if (tree.is_discarded()) throw std::runtime_error("the value is not JSON that the database can hold");
    split_down_to(path.first(path.depth() - 1));
    connection->run("DELETE FROM nodes WHERE path = $1 OR (path > $2 AND path < $3)",
                    {path.text(), first_below(path), after_all_below(path)});
    insert(path.text(), tree);
    if (written.size() >= most_writes_remembered) written = {DbPath()};
    written.push_back(path);
}

std::string NodeStore::push(const DbPath& path, const DbValue& value, DateTime now) {
    require_valid(path);
    split_down_to(path);
    const std::string prefix = first_below(path) + '-';
    auto number = static_cast<unsigned long long>(now.time_since_epoch().count()) << pushes_per_second_bits;
    for (const auto& last :
         connection->run("SELECT path FROM nodes WHERE path > $1 AND path < $2 ORDER BY path DESC LIMIT 1",
                         {prefix + '0', prefix + '1'})) {
        unsigned long long taken = 0;
        std::from_chars(last[0].data() + prefix.size(), last[0].data() + last[0].size(), taken, 16);
        number = std::max(number, taken + 1);
    }
    const std::string key = fmt::format("-{:016x}", number);
    set(path.child(key), value);
    return key;
}

/// Afterwards no row lies at `path` or above it. A plain or damaged value on the way gives way to the new children, and
/// so does one longer than the game writes, which is not read.
void NodeStore::split_down_to(const DbPath& path) {
    while (path.depth() > 0) {
        const auto rows = rows_at_and_above(path, false, largest_value);
        if (rows.empty()) return;
        const std::string& parent = rows.front()[0];
        connection->run("DELETE FROM nodes WHERE path = $1", {parent});
        const Json value = json_tree::parse(rows.front()[1]);
        if (!value.is_structured()) continue;
        for (const auto& entry : value.items()) insert(parent + '/' + entry.key(), entry.value());
    }
}

void NodeStore::insert(const std::string& path, const Json& value) {
    if (value.is_null()) return;
    std::string text = json_tree::dump(value);
    if (text.size() > largest_row && value.is_structured()) {
        for (const auto& entry : value.items()) insert(path + '/' + entry.key(), entry.value());
        return;
    }
    // Only an operator's row can be in the way, and a deeper row holds over the record above it.
    connection->run("INSERT INTO nodes (path, value) VALUES ($1, $2) ON CONFLICT DO NOTHING", {path, std::move(text)});
}

std::vector<DbPath> NodeStore::take_changes() {
    std::vector<DbPath> changes = connection->take_changes();
    changes.insert(changes.end(), written.begin(), written.end());
    written.clear();
    return changes;
}
