#include "platform/services/database/node_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/services/database/json_tree.h"
#include "platform/services/warn_once.h"

namespace {

/// A write holds every other writer off for as long as it takes, and no record of the game comes near this.
constexpr size_t largest_value = 1024 * 1024;
constexpr size_t most_writes_remembered = 64;
/// The rows that a walk of a field read visits where it names no bound: more than any table holds.
constexpr size_t most_visited = 2'000'000'000;
constexpr int pushes_per_second_bits = 20;
/// A change gives way when it would wait for a record while holding another, and then takes all it learned it needs
/// at once; it gives way again only for a record that it did not need before.
constexpr int most_attempts = 16;
constexpr size_t rows_per_insert = 200;
/// Nodes written again in one statement, whose parameters then stay well within what any SQLite takes (999).
constexpr size_t most_rewritten = 64;

/// A lock's key: the same for a path in every game, whatever its build.
long long key_of(const std::string& path) {
    uint64_t hash = 14695981039346656037ULL;
    for (const char letter : path) hash = (hash ^ static_cast<unsigned char>(letter)) * 1099511628211ULL;
    return static_cast<long long>(hash);
}

/// Whether `path` is `top` or lies below it.
bool lies_within(const DbPath& path, const DbPath& top) {
    return top.depth() <= path.depth() && path.first(top.depth()) == top;
}

/// A row's value where it is at most $1 bytes long; a longer one comes empty, which no row holds otherwise.
const std::string bounded_value = "CASE WHEN octet_length(value) <= CAST($1 AS INTEGER) THEN value ELSE '' END";

/// Reads rows whose value is at most $1 bytes long, and the paths of the longer ones.
const std::string bounded_rows = "SELECT path, " + bounded_value + " FROM nodes WHERE ";

/// The tree of a value that the database can hold.
Json tree_to_write(const DbValue& value) {
    if (value.as_json().size() > largest_value) throw std::runtime_error("the value is too large to write");
    Json tree = json_tree::parse(value.as_json());
    if (tree.is_discarded()) throw std::runtime_error("the value is not JSON that the database can hold");
    return tree;
}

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

/// The condition on `path` of rows at the node and above it, and optionally below it.
std::string rows_condition(const DbPath& path, bool also_below, std::vector<std::string>& parameters) {
    std::string condition;
    for (size_t depth = 1; depth <= path.depth(); ++depth) {
        parameters.push_back(path.first(depth).text());
        condition += fmt::format("{}path = ${}", depth > 1 ? " OR " : "", parameters.size());
    }
    if (also_below) {
        parameters.insert(parameters.end(), {first_below(path), after_all_below(path)});
        condition += fmt::format(" OR (path > ${} AND path < ${})", parameters.size() - 1, parameters.size());
    }
    return condition;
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

/// Lays one row into `tree`, the value of the node at `path`. `shape` may trim the row's value, which stands at the
/// given depth below `path`.
void lay_in(Json& tree, const DbPath& path, const Connection::Row& row,
            const std::function<void(Json&, size_t)>& shape = {}) {
    const DbPath place = DbPath::from_text(row[0]);
    if (!place.is_valid()) return warn_once("row:path:" + row[0], "A row at a path that no node can have was not read");
    Json value = json_tree::parse(row[1]);
    if (value.is_discarded())
        warn_once("row:damaged:" + row[0], fmt::format("The row at {} is not JSON that the game reads; it was read as "
                                                       "damaged, and the next write there replaces it",
                                                       row[0]));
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

/// Takes out of `tree`, the value of the node at `path`, the record (or the part above records) that holds `place`.
/// The tree has not been tidied, so each level is an object.
void leave_out(Json& tree, const DbPath& path, const DbPath& place, size_t record_level) {
    const size_t depth = std::min(place.depth(), record_level);
    Json* node = &tree;
    for (size_t level = path.depth(); level < depth; ++level) {
        if (!node->is_object() || !node->contains(place.names()[level])) return;
        if (level + 1 == depth) return void(node->erase(place.names()[level]));
        node = &(*node)[place.names()[level]];
    }
}

/// Says once, by its place and the length that it exceeds, that a row was passed over unread.
void note_passed_over(const std::string& path, size_t longest_row) {
    warn_once(
        fmt::format("row:long:{}:{}", longest_row, path),
        fmt::format("The row at {} is longer than the {} bytes that a read of it takes; it was passed over unread",
                    path, longest_row));
}

/// The node at `path` from its rows, parents first. A row longer than `longest_row`, or one that a bounded read
/// passed over and left empty, is not laid in, and the node is not whole.
Snapshot node_of(const DbPath& path, const std::vector<Connection::Row>& rows, size_t longest_row) {
    Json tree;
    bool whole = true;
    for (const auto& row : rows) {
        if (row[1].empty() || row[1].size() > longest_row) {
            note_passed_over(row[0], longest_row);
            whole = false;
        } else {
            lay_in(tree, path, row);
        }
    }
    json_tree::tidy(tree);
    return {path.names().back(), std::move(tree), whole};
}

}  // namespace

/// What a change in progress holds and knows. Its locks keep every row that it knows as it knows it.
struct NodeStore::Change {
    std::map<long long, bool> held;     ///< each key, and whether it is held alone
    std::map<long long, bool> to_take;  ///< what an attempt that gave way learned it needs
    std::vector<DbPath> known;          ///< nodes whose rows at, above and below them are all in `rows`
    std::vector<DbPath> known_above;    ///< nodes whose rows at and above them are in `rows`
    std::map<std::string, std::string> rows;
    std::vector<Statement> unsent;  ///< writes that go with the next exchange
    /// Nodes written again after `unsent`, none at or below another, so that removing the rows of all of them before
    /// adding theirs does what each in turn would.
    std::optional<Rewrite> rewrites;
    std::vector<DbPath> rewritten;  ///< the nodes in `rewrites`

    bool knows(const DbPath& path) const {
        return std::ranges::any_of(known, [&](const DbPath& node) { return lies_within(path, node); });
    }

    bool knows_row(const DbPath& row) const {
        const auto above = [&](const DbPath& node) { return lies_within(node, row); };
        return knows(row) || std::ranges::any_of(known, above) || std::ranges::any_of(known_above, above);
    }

    bool knows_above(const DbPath& path) const {
        for (size_t depth = 1; depth <= path.depth(); ++depth)
            if (!knows_row(path.first(depth))) return false;
        return true;
    }

    /// The locks that a read or write of `path` needs and does not hold: the record alone and what lies above it
    /// shared, unless something at or above it is held alone already.
    std::vector<RecordLock> missing_locks(const DbPath& path) const {
        std::vector<RecordLock> locks;
        const size_t record = std::min(path.depth(), record_depth);
        for (size_t depth = 1; depth <= record; ++depth) {
            const long long key = key_of(path.first(depth).text());
            const auto holding = held.find(key);
            if (holding != held.end() && holding->second) return {};
            if (holding == held.end() || depth == record) locks.push_back({key, depth == record});
        }
        return locks;
    }

    /// The rows at `path`, above it and below it, parents first.
    std::vector<Connection::Row> rows_of(const DbPath& path) const {
        std::vector<Connection::Row> found;
        for (size_t depth = 1; depth <= path.depth(); ++depth)
            if (const auto row = rows.find(path.first(depth).text()); row != rows.end())
                found.push_back({row->first, row->second});
        for (auto row = rows.lower_bound(first_below(path)); row != rows.end() && row->first < after_all_below(path);
             ++row)
            found.push_back({row->first, row->second});
        return found;
    }

    void keep(std::vector<Connection::Row>& read) {
        for (auto& row : read)
            if (row.size() == 2) rows[row[0]] = std::move(row[1]);
    }

    void forget_at_and_below(const DbPath& path) {
        rows.erase(path.text());
        rows.erase(rows.lower_bound(first_below(path)), rows.lower_bound(after_all_below(path)));
    }

    /// Whether the change knows that no row lies at `path` or below it, as at a key just pushed.
    bool knows_nothing_at(const DbPath& path) const {
        return knows(path) && !rows.contains(path.text()) &&
               rows.lower_bound(first_below(path)) == rows.lower_bound(after_all_below(path));
    }

    /// Whether `added` more rows at `path` may join the rewrites that are not sent: they stay within one statement,
    /// and no node there lies at, above or below `path`, whose removal would then come after its own rows.
    bool fits_the_rewrites(const DbPath& path, size_t added) const {
        return rewrites->added.size() + added <= rows_per_insert && rewritten.size() < most_rewritten &&
               std::ranges::none_of(rewritten, [&](const DbPath& other) { return other.overlaps(path); });
    }
};

NodeStore::NodeStore(std::unique_ptr<Connection> connection) : connection(std::move(connection)) {}

NodeStore::~NodeStore() = default;

// One statement, so that it sees one moment of the database. Parents come before their children. A row that is too
// long is measured where it lies and never sent.
std::vector<Connection::Row> NodeStore::rows_at_and_above(const DbPath& path, bool also_below, size_t longest_row) {
    std::vector<std::string> parameters{std::to_string(longest_row)};
    const std::string condition = rows_condition(path, also_below, parameters);
    auto rows = connection->run(bounded_rows + condition, parameters);
    std::ranges::sort(rows);
    return rows;
}

// The rows below the records are walked in the order of the index, one lookup a step, and the walk leaps over every
// field that is not read: all that lies below "record/field" sorts from "record/field/" up to "record/field0". So what
// the read costs is bounded by the records and the fields it takes, whatever the others hold, such as a long chat, and
// by the rows that it may visit. A row of a field too long to read comes as its path and its length alone, so that the
// reader can tell of it.
std::vector<Connection::Row> NodeStore::rows_of_fields(const FieldRead& read, const std::string& from,
                                                       const std::string& until, bool above_too) {
    const DbPath& path = read.path;
    std::vector<std::string> parameters{std::to_string(read.longest_row)};
    const auto parameter = [&](std::string value) {
        parameters.push_back(std::move(value));
        return fmt::format("CAST(${} AS TEXT)", parameters.size());
    };
    const std::string above = above_too ? rows_condition(path, false, parameters) : "1 = 0";
    const std::string below = parameter(first_below(path)), start = parameter(from), end = parameter(until);
    parameters.push_back(std::to_string(read.most_rows_visited > 0 ? read.most_rows_visited : most_visited));
    const std::string most = fmt::format("CAST(${} AS INTEGER)", parameters.size());
    std::string wanted_names;
    for (const std::string& field : read.fields) wanted_names += (wanted_names.empty() ? "" : ", ") + parameter(field);
    const auto first_slash_in = [&](const std::string& text) { return connection->position_in(text, "'/'"); };

    // Each step of the walk stands at one row, `place`. Of its path: what follows the node, how many levels down that
    // goes, and what follows the levels down to the record, which begins with the name of the field.
    const std::string rest = fmt::format("substr(place, length({}) + 1)", below);
    const std::string levels_below = fmt::format("(length({0}) - length(replace({0}, '/', '')))", rest);
    std::string field_starts = "1";
    for (size_t level = 0; level < read.levels; ++level)
        field_starts =
            fmt::format("({} + {})", field_starts, first_slash_in(fmt::format("substr({}, {})", rest, field_starts)));
    const std::string from_field = fmt::format("substr({}, {})", rest, field_starts);
    const std::string field_ends = first_slash_in(from_field);
    const std::string field =
        fmt::format("(CASE WHEN {1} = 0 THEN {0} ELSE substr({0}, 1, {1} - 1) END)", from_field, field_ends);
    const std::string field_is_read =
        wanted_names.empty() ? std::string("1 = 0") : fmt::format("{} IN ({})", field, wanted_names);
    // A row at or above a record holds a part of it, which the reader trims to its fields.
    const std::string taken = fmt::format("({} < {} OR {})", levels_below, read.levels, field_is_read);
    // Where the rows after everything below the row's field begin. Only a leap that moves on is taken, so that no row
    // the walk cannot read for what it is stops it.
    const std::string past_field =
        fmt::format("substr(place, 1, length(place) - length({}) + {} - 1) || '0'", from_field, field_ends);
    const std::string leaps =
        fmt::format("{} > {} AND NOT {} AND {} > place", levels_below, read.levels, field_is_read, past_field);
    const auto next_row = [&](const std::string& condition) {
        return fmt::format("(SELECT path FROM nodes WHERE {} AND path < {} ORDER BY path LIMIT 1)", condition, end);
    };
    // The walk's last place comes as a row at "", when it stops before the end.
    const std::string sql = fmt::format(
        "WITH RECURSIVE walk(place, visited) AS (SELECT {first}, 1 UNION ALL SELECT CASE WHEN {leaps} THEN {leap} "
        "ELSE {step} END, visited + 1 FROM walk WHERE place IS NOT NULL AND visited < {most}) "
        "SELECT path, {value} FROM nodes WHERE ({above}) "
        "UNION ALL SELECT path, {value} FROM walk JOIN nodes ON path = place WHERE {taken} "
        "UNION ALL SELECT '', place FROM walk WHERE visited = {most} AND place IS NOT NULL",
        fmt::arg("first", next_row("path >= " + start)), fmt::arg("leaps", leaps),
        fmt::arg("leap", next_row("path >= " + past_field)), fmt::arg("step", next_row("path > place")),
        fmt::arg("above", above), fmt::arg("taken", taken), fmt::arg("value", bounded_value), fmt::arg("most", most));
    auto rows = connection->run(sql, parameters);
    std::ranges::sort(rows);
    return rows;
}

Snapshot NodeStore::get_fields(const FieldRead& read) {
    require_valid(read.path);
    const size_t field_level = read.path.depth() + read.levels;
    const auto shape = [&](Json& value, size_t depth) {
        if (depth <= read.levels) keep_fields(value, read.levels - depth, read.fields);
    };
    const std::string all_below = first_below(read.path), start = all_below + read.start;
    std::vector<Connection::Row> rows = rows_of_fields(read, start, after_all_below(read.path), true);
    const bool stopped_short = !rows.empty() && rows.front()[0].empty();
    if (!read.start.empty() && !stopped_short) {
        std::vector<Connection::Row> rest = rows_of_fields(read, all_below, start, false);
        rows.insert(rows.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    }
    Json tree;
    std::vector<DbPath> stops;
    for (const auto& row : rows) {
        if (row[0].empty()) {
            stops.push_back(DbPath::from_text(row[1]));
            continue;
        }
        const DbPath place = DbPath::from_text(row[0]);
        // Only the rows of the fields come, but a row that the walk could not read for what it is may be among them.
        if (place.depth() > field_level && std::ranges::count(read.fields, place.names()[field_level]) == 0) continue;
        if (row[1].empty()) {
            note_passed_over(row[0], read.longest_row);
            continue;
        }
        lay_in(tree, read.path, row, shape);
    }
    for (const DbPath& stop : stops) leave_out(tree, read.path, stop, field_level);
    json_tree::tidy(tree);
    if (tree.is_discarded()) throw std::runtime_error(std::string(damaged_node));
    return {read.path.names().back(), std::move(tree)};
}

namespace {

/// Splits the rows of a read of children into the node's and the tallies or the count that came as rows at "" and
/// "/", which no node is.
NodeStore::LaterChildren children_of(const DbPath& path, std::vector<Connection::Row> rows, size_t longest_row,
                                     bool counted) {
    NodeStore::LaterChildren read;
    std::ranges::sort(rows);
    std::vector<Connection::Row> nodes;
    const std::string below = first_below(path);
    for (auto& row : rows) {
        if (row.size() != 2) continue;
        if (row[0].empty() || row[0] == "/") {
            if (counted) {
                long long changes = 0;
                const auto [end, error] = std::from_chars(row[1].data(), row[1].data() + row[1].size(), changes);
                if (error == std::errc() && end == row[1].data() + row[1].size()) read.changes = changes;
            } else {
                (row[0].empty() ? read.earlier : read.all) = std::move(row[1]);
            }
        } else {
            read.rows_below += row[0].starts_with(below);
            nodes.push_back(std::move(row));
        }
    }
    if (counted && !read.changes) throw std::runtime_error("the count of changes is not a number");
    read.node = node_of(path, nodes, longest_row);
    if (read.node.tree().is_discarded()) throw std::runtime_error(std::string(damaged_node));
    return read;
}

}  // namespace

NodeStore::LaterChildren NodeStore::get_children_after(const DbPath& path, const std::string& after,
                                                       size_t longest_row) {
    require_valid(path);
    if (change) throw std::logic_error("a read of later children inside a change");
    if (!after.empty() && !DbPath::is_name(after)) throw std::runtime_error("a key that is not a name");
    // Every row below a child whose key sorts after `after` lies from "path/after0" on, and every other row below
    // the node before it.
    const std::string from = after.empty() ? first_below(path) : after_all_below(path.child(after));
    std::vector<std::string> parameters{std::to_string(longest_row)};
    std::string sql = bounded_rows + rows_condition(path, false, parameters);
    parameters.insert(parameters.end(), {from, after_all_below(path)});
    const size_t at = parameters.size() - 1;  // the number of `from`
    sql += fmt::format(" OR (path >= ${} AND path < ${})", at, at + 1);
    parameters.push_back(path.text());
    if (auto counted = read_counted(path, sql, parameters, longest_row)) return std::move(*counted);
    parameters.back() = first_below(path);
    const std::string version = connection->row_version();
    const auto tally = [&](const std::string& marker, size_t until) {
        return fmt::format(
            " UNION ALL SELECT '{}', (SELECT count(*) || ' ' || coalesce(sum({}), 0) FROM nodes WHERE "
            "path > ${} AND path < ${})",
            marker, version, at + 2, until);
    };
    sql += tally("", at) + tally("/", at + 1);
    return children_of(path, connection->run(sql, parameters), longest_row, false);
}

NodeStore::LaterChildren NodeStore::get_children_before(const DbPath& path, const std::string& before, size_t most_rows,
                                                        size_t longest_row) {
    require_valid(path);
    if (change) throw std::logic_error("a read of earlier children inside a change");
    if (!before.empty() && !DbPath::is_name(before)) throw std::runtime_error("a key that is not a name");
    std::vector<std::string> parameters{std::to_string(longest_row)};
    std::string sql;
    if (before.empty()) sql = bounded_rows + rows_condition(path, false, parameters) + " UNION ALL ";
    // The rows of the child at `before` and below it all sort from "path/before" on.
    parameters.insert(parameters.end(),
                      {first_below(path), before.empty() ? after_all_below(path) : path.child(before).text(),
                       std::to_string(most_rows)});
    const size_t at = parameters.size() - 2;
    sql += fmt::format(
        "SELECT * FROM (SELECT path, CASE WHEN octet_length(value) <= CAST($1 AS INTEGER) THEN value ELSE '' END "
        "FROM nodes WHERE path > ${} AND path < ${} ORDER BY path DESC LIMIT CAST(${} AS INTEGER)) AS newest",
        at, at + 1, at + 2);
    parameters.push_back(path.text());
    if (auto counted = read_counted(path, sql, parameters, longest_row)) return std::move(*counted);
    parameters.pop_back();
    return children_of(path, connection->run(sql, parameters), longest_row, false);
}

/// The read of children `sql` with the count of changes below `path`, whose path is the last of `parameters`. None
/// where the back end keeps no count there, or stopped keeping it, as when the read of the counts is refused; the
/// caller then reads without.
std::optional<NodeStore::LaterChildren> NodeStore::read_counted(const DbPath& path, const std::string& sql,
                                                                const std::vector<std::string>& parameters,
                                                                size_t longest_row) {
    const std::string changes = connection->changes_below(path, parameters.size());
    if (changes.empty()) return std::nullopt;
    try {
        return children_of(
            path, connection->run(sql + fmt::format(" UNION ALL SELECT '', CAST({} AS TEXT)", changes), parameters),
            longest_row, true);
    } catch (const std::runtime_error&) {
        if (!connection->changes_below(path, parameters.size()).empty()) throw;
        return std::nullopt;
    }
}

Snapshot NodeStore::get(const DbPath& path, size_t longest_row) {
    Snapshot node = get_as_it_is(path, longest_row);
    if (node.tree().is_discarded()) throw std::runtime_error(std::string(damaged_node));
    return node;
}

Snapshot NodeStore::get_without(const DbPath& path, const std::string& left_out, size_t longest_row) {
    require_valid(path);
    if (!DbPath::is_name(left_out)) throw std::runtime_error("a key that is not a name");
    if (change) throw std::logic_error("a read that leaves a child out inside a change");
    std::vector<std::string> parameters{std::to_string(longest_row)};
    std::string condition = rows_condition(path, false, parameters);
    // Below the node, the rows before the child's and after them: two ranges of the index, and the names that sort
    // between the child's own and those below it.
    const DbPath child = path.child(left_out);
    parameters.insert(parameters.end(), {first_below(path), child.text(), first_below(child), after_all_below(child),
                                         after_all_below(path)});
    const size_t at = parameters.size() - 4;
    condition +=
        fmt::format(" OR (path > ${} AND path < ${}) OR (path > ${} AND path < ${}) OR (path >= ${} AND path < ${})",
                    at, at + 1, at + 1, at + 2, at + 3, at + 4);
    auto rows = connection->run(bounded_rows + condition, parameters);
    std::ranges::sort(rows);
    Snapshot node = node_of(path, rows, longest_row);
    if (node.tree().is_discarded()) throw std::runtime_error(std::string(damaged_node));
    // A row above may hold the child in its value.
    Json tree = node.tree();
    if (tree.is_object()) tree.erase(left_out);
    return {node.key(), std::move(tree), node.is_whole()};
}

Snapshot NodeStore::get_as_it_is(const DbPath& path, size_t longest_row) {
    require_valid(path);
    if (change) return get_known(path, longest_row);
    return node_of(path, rows_at_and_above(path, true, longest_row), longest_row);
}

Snapshot NodeStore::get_known(const DbPath& path, size_t longest_row) {
    learn({path});
    return node_of(path, change->rows_of(path), longest_row);
}

void NodeStore::read_ahead(const std::vector<DbPath>& paths) {
    for (const DbPath& path : paths) require_valid(path);
    if (change) learn(paths);
}

/// Reads the rows at, above and below each of `paths` that the change does not know yet, in one exchange.
void NodeStore::learn(const std::vector<DbPath>& paths) {
    std::vector<DbPath> unknown;
    for (const DbPath& path : paths)
        if (!change->knows(path) && std::ranges::count(unknown, path) == 0) unknown.push_back(path);
    if (unknown.empty()) return;
    Statement read{bounded_rows, {std::to_string(largest_value)}};
    for (const DbPath& path : unknown)
        read.sql += (&path == &unknown.front() ? "" : " OR ") + rows_condition(path, true, read.parameters);
    auto answers = exchange(unknown, {read});
    change->keep(answers.front());
    change->known.insert(change->known.end(), unknown.begin(), unknown.end());
}

/// Makes sure that the change holds `path` and knows the rows at it and above it.
void NodeStore::learn_above(const DbPath& path) {
    if (change->knows_above(path) && change->missing_locks(path).empty()) return;
    Statement read{bounded_rows, {std::to_string(largest_value)}};
    read.sql += rows_condition(path, false, read.parameters);
    auto answers = exchange({path}, {read});
    change->keep(answers.front());
    change->known_above.push_back(path);
}

/// Sends the unsent writes, then the locks that `locked` needs, then `reads`, in one exchange, and gives the answers
/// to the reads. The first locks of an attempt are waited for; a later one that another writer holds makes it give
/// way.
std::vector<std::vector<Connection::Row>> NodeStore::exchange(const std::vector<DbPath>& locked,
                                                              std::vector<Statement> reads, bool rewrites_wait) {
    std::map<long long, bool> wanted = std::exchange(change->to_take, {});
    for (const DbPath& path : locked)
        for (const RecordLock& lock : change->missing_locks(path))
            wanted[lock.key] = wanted[lock.key] || lock.exclusive;
    // The nodes written again so far come after every other write, so they may wait for a later statement.
    std::vector<Statement> statements = rewrites_wait ? std::exchange(change->unsent, {}) : take_unsent();
    std::optional<size_t> tried;
    if (!wanted.empty()) {
        std::vector<RecordLock> locks;
        for (const auto& [key, exclusive] : wanted)
            if (!change->held.contains(key) || (exclusive && !change->held[key])) locks.push_back({key, exclusive});
        const bool wait = change->held.empty();
        if (!locks.empty()) {
            if (auto statement = connection->locking(locks, wait)) {
                if (!wait) tried = statements.size();
                statements.push_back(std::move(*statement));
            }
        }
        for (const RecordLock& lock : locks) change->held[lock.key] = change->held[lock.key] || lock.exclusive;
    }
    const auto first_read = std::ptrdiff_t(statements.size());
    statements.insert(statements.end(), std::make_move_iterator(reads.begin()), std::make_move_iterator(reads.end()));
    if (statements.empty()) return {};
    auto answers = connection->run_together(statements);
    if (tried && (answers.at(*tried).empty() || answers[*tried][0].empty() || !answers[*tried][0][0].starts_with('t')))
        throw Contended();
    answers.erase(answers.begin(), answers.begin() + first_read);
    return answers;
}

void NodeStore::hold(const std::vector<RecordLock>& locks) {
    if (locks.empty()) return;
    for (const RecordLock& lock : locks) change->to_take[lock.key] = change->to_take[lock.key] || lock.exclusive;
    exchange({}, {});
}

bool NodeStore::atomically(const std::function<bool()>& made) {
    if (change) throw std::logic_error("a change is already being made");
    std::map<long long, bool> learned;
    for (int attempt = 1;; ++attempt) {
        change = std::make_unique<Change>();
        change->to_take = learned;
        try {
            connection->begin_writing();
            if (made()) {
                std::vector<Statement> statements = take_unsent();
                statements.push_back({"COMMIT", {}});
                connection->run_together(statements);
                change.reset();
                return true;
            }
            connection->roll_back();
            change.reset();
            return false;
        } catch (const Contended&) {
            learned = change->held;
            connection->roll_back();
            change.reset();
            if (attempt == most_attempts) throw std::runtime_error("the records stay busy");
        } catch (const Undone&) {
            // Nothing of it was kept, and the connection now makes it in a way that holds: at most once for each.
            connection->roll_back();
            change.reset();
            if (attempt == most_attempts) throw;
        } catch (...) {
            connection->roll_back();
            change.reset();
            throw;
        }
    }
}

void NodeStore::set(const DbPath& path, const DbValue& value) {
    require_valid(path);
    if (!change) throw std::logic_error("a write outside a change");
    const Json tree = tree_to_write(value);
    learn_above(path);
    split_down_to(path.first(path.depth() - 1));
    const bool nothing_there = change->knows_nothing_at(path);
    change->forget_at_and_below(path);
    std::vector<std::pair<std::string, std::string>> rows;
    lay_out(path.text(), tree, rows);
    rewrite(path, !nothing_there, std::move(rows));
    change->known.push_back(path);
    if (written.size() >= most_writes_remembered) written = {DbPath()};
    written.push_back(path);
}

/// Sends, with the next exchange, the removal of what lay at `path` and below it (where `to_remove`), and then `rows`:
/// together with the nodes written again before it where they fit in one statement.
void NodeStore::rewrite(const DbPath& path, bool to_remove, std::vector<std::pair<std::string, std::string>> rows) {
    if (change->rewrites && !change->fits_the_rewrites(path, rows.size())) change->unsent = take_unsent();
    if (rows.size() > rows_per_insert) {
        // Too many rows for one statement, as a value far larger than the game writes: the removal goes alone.
        change->rewrites.emplace().remove_at_and_below(path);
        add(rows);
        return;
    }
    Rewrite& rewrite = change->rewrites ? *change->rewrites : change->rewrites.emplace();
    change->rewritten.push_back(path);
    if (to_remove) rewrite.remove_at_and_below(path);
    rewrite.added.insert(rewrite.added.end(), std::make_move_iterator(rows.begin()),
                         std::make_move_iterator(rows.end()));
}

std::string NodeStore::push(const DbPath& path, const DbValue& value, DateTime now) {
    require_valid(path);
    if (!change) throw std::logic_error("a write outside a change");
    const std::string prefix = first_below(path) + '-';
    std::string last;
    if (!change->knows(path) || !change->missing_locks(path).empty()) {
        // What lies above and the last key below, in one exchange.
        std::vector<Statement> reads{{bounded_rows, {std::to_string(largest_value)}},
                                     {"SELECT path FROM nodes WHERE path > $1 AND path < $2 ORDER BY path DESC LIMIT 1",
                                      {prefix + '0', prefix + '1'}}};
        reads[0].sql += rows_condition(path, false, reads[0].parameters);
        // A read that no node written again meets leaves them to go with the new row, in one statement, which the
        // counts of a server count once.
        const bool apart =
            std::ranges::none_of(change->rewritten, [&](const DbPath& other) { return other.overlaps(path); });
        auto answers = exchange({path}, std::move(reads), apart);
        change->keep(answers[0]);
        change->known_above.push_back(path);
        if (!answers[1].empty() && !answers[1][0].empty()) last = answers[1][0][0];
    }
    split_down_to(path);
    // The split may have laid out children that were pushed into a row at `path`.
    const auto known_last = change->rows.lower_bound(prefix + '1');
    if (known_last != change->rows.begin() && std::prev(known_last)->first > prefix + '0')
        last = std::max(last, std::prev(known_last)->first);
    auto number = static_cast<unsigned long long>(now.time_since_epoch().count()) << pushes_per_second_bits;
    if (!last.empty()) {
        unsigned long long taken = 0;
        std::from_chars(last.data() + prefix.size(), last.data() + last.size(), taken, 16);
        number = std::max(number, taken + 1);
    }
    const std::string key = fmt::format("-{:016x}", number);
    // Nothing lies at a key after the last one.
    change->known.push_back(path.child(key));
    set(path.child(key), value);
    return key;
}

/// Afterwards no row lies at `path` or above it. A plain or damaged value on the way gives way to the new children, and
/// so does one longer than the game writes, which is not read. The change knows the rows at `path` and above it.
void NodeStore::split_down_to(const DbPath& path) {
    for (;;) {
        size_t depth = 1;
        while (depth <= path.depth() && !change->rows.contains(path.first(depth).text())) ++depth;
        if (depth > path.depth()) return;
        const DbPath parent = path.first(depth);
        // A row above a record is shared by the writers of all the records in it.
        if (depth < record_depth) hold(change->missing_locks(parent));
        const auto row = change->rows.extract(parent.text());
        change->unsent = take_unsent();
        change->unsent.push_back({"DELETE FROM nodes WHERE path = $1", {parent.text()}});
        const Json value = json_tree::parse(row.mapped());
        if (!value.is_structured()) continue;
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& entry : value.items()) lay_out(parent.text() + '/' + entry.key(), entry.value(), rows);
        add(rows);
    }
}

/// The rows of a value: one row, or a larger value as its children. Only an operator's row can be in the way, and a
/// deeper row holds over the record above it. The change knows them from now on.
void NodeStore::lay_out(const std::string& path, const Json& value,
                        std::vector<std::pair<std::string, std::string>>& rows) {
    if (value.is_null()) return;
    std::string text = json_tree::dump(value);
    if (text.size() > largest_row && value.is_structured()) {
        for (const auto& entry : value.items()) lay_out(path + '/' + entry.key(), entry.value(), rows);
        return;
    }
    if (change->rows.emplace(path, text).second) rows.emplace_back(path, std::move(text));
}

/// Adds rows after every write before them.
void NodeStore::add(const std::vector<std::pair<std::string, std::string>>& rows) {
    change->unsent = take_unsent();
    for (size_t first = 0; first < rows.size(); first += rows_per_insert)
        for (Statement& adding : connection->rewriting(
                 {.added = {rows.begin() + std::ptrdiff_t(first),
                            rows.begin() + std::ptrdiff_t(std::min(rows.size(), first + rows_per_insert))}}))
            change->unsent.push_back(std::move(adding));
}

/// The writes that are to go, in the order they were made.
std::vector<Statement> NodeStore::take_unsent() {
    std::vector<Statement> statements = std::exchange(change->unsent, {});
    if (const std::optional<Rewrite> rewrites = std::exchange(change->rewrites, std::nullopt)) {
        for (Statement& statement : connection->rewriting(*rewrites)) statements.push_back(std::move(statement));
        change->rewritten.clear();
    }
    return statements;
}

std::vector<DbPath> NodeStore::take_changes(const std::vector<DbPath>& watched) {
    std::vector<DbPath> changes = connection->changes_among(watched);
    changes.insert(changes.end(), written.begin(), written.end());
    written.clear();
    return changes;
}
