#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/clock.h"
#include "platform/services/database/connection.h"
#include "platform/services/database/field_read.h"
#include "platform/services/database/snapshot.h"

/// The JSON tree on top of a table of (path, JSON text) rows; it blocks, and throws when a request fails.
///
/// A record is written as one row, which keeps a read of thousands of saves quick. A write below a row first splits
/// that row into its children, level by level, so no row lies under another and a chat line never rewrites its
/// alliance.
///
/// A change holds only the records it reads and writes, and learns their rows once: it reads what it asks for in one
/// statement, answers its later reads from what it knows, and sends its writes together with its next read or its
/// commit.
class NodeStore {
public:
    explicit NodeStore(std::unique_ptr<Connection> connection);
    ~NodeStore();

    /// Throws if the node itself is damaged. A damaged child reads as a node of no type. A row longer than
    /// `longest_row` bytes is passed over unread, as if it were not there.
    Snapshot get(const DbPath& path, size_t longest_row);
    /// As `get`, but the node itself may be damaged too.
    Snapshot get_as_it_is(const DbPath& path, size_t longest_row);
    /// As `get`, without the child `left_out` and what lies below it, whose rows are not read at all.
    Snapshot get_without(const DbPath& path, const std::string& left_out, size_t longest_row);
    /// As `get`, with only what `read` asks for.
    Snapshot get_fields(const FieldRead& read);

    /// The children of a node that sort after a key, and what tells whether the rest changed.
    struct LaterChildren {
        Snapshot node;        ///< what lies at the node and above it, and the children after the key
        std::string earlier;  ///< a tally of the rows below the node up to and with the key's child
        std::string all;      ///< a tally of every row below the node
        /// Where the back end counts them, the count of changes below the node; then there are no tallies.
        std::optional<long long> changes;
        size_t rows_below = 0;  ///< read below the node
    };
    /// As `get`, but of the rows below `path` only those of children whose keys sort after `after` in byte order, or
    /// all of them when `after` is empty. The tallies count the rows and the writes of them: any row added, removed or
    /// written again changes them. The count of changes grows by one for each row added below the node and by at least
    /// one for each other change there, so that it grew by the rows read after the key exactly when nothing but those
    /// rows came below the node.
    LaterChildren get_children_after(const DbPath& path, const std::string& after, size_t longest_row);
    /// As `get_children_after`, but of the rows below `path` the last `most_rows` of children whose keys sort before
    /// `before` in byte order, or of all when it is empty, by an index and newest first; and what lies at the node and
    /// above it only when `before` is empty. A child whose rows the limit cut may come in part.
    LaterChildren get_children_before(const DbPath& path, const std::string& before, size_t most_rows,
                                      size_t longest_row);

    /// Runs `change` with no other writer at work on what it reads and writes, and keeps its writes if it returns
    /// true. A change that would wait for one record while holding another, or that its connection undid, is run again
    /// from the start.
    bool atomically(const std::function<bool()>& change);

    /// For use inside `atomically`: reads the nodes in one statement, so that getting them later costs nothing.
    void read_ahead(const std::vector<DbPath>& paths);

    /// The three writes, for use inside `atomically`.
    void set(const DbPath& path, const DbValue& value);
    void remove(const DbPath& path) { set(path, DbValue::json("null")); }
    /// Adds a child whose key sorts after those pushed before, whatever the clocks of other devices say.
    std::string push(const DbPath& path, const DbValue& value, DateTime now);

    /// Where this store or another writer may have written since the last call; of the `watched` nodes, where the
    /// back end can tell.
    std::vector<DbPath> take_changes(const std::vector<DbPath>& watched = {});

private:
    struct Change;

    /// A row longer than `longest_row` comes with an empty value, which no row holds otherwise.
    std::vector<Connection::Row> rows_at_and_above(const DbPath& path, bool also_below, size_t longest_row);
    /// The rows of one walk of `read` below its path, from the path `from` on and before `until`, and with `above` the
    /// rows at and above its path. A row at "" holds the place where the walk stopped, having visited as many rows as
    /// it may.
    std::vector<Connection::Row> rows_of_fields(const FieldRead& read, const std::string& from,
                                                const std::string& until, bool above);
    std::optional<LaterChildren> read_counted(const DbPath& path, const std::string& sql,
                                              const std::vector<std::string>& parameters, size_t longest_row);
    Snapshot get_known(const DbPath& path, size_t longest_row);
    void learn(const std::vector<DbPath>& paths);
    void learn_above(const DbPath& path);
    std::vector<std::vector<Connection::Row>> exchange(const std::vector<DbPath>& locked, std::vector<Statement> reads,
                                                       bool rewrites_wait = false);
    void hold(const std::vector<RecordLock>& locks);
    void rewrite(const DbPath& path, bool to_remove, std::vector<std::pair<std::string, std::string>> rows);
    void split_down_to(const DbPath& path);
    void lay_out(const std::string& path, const nlohmann::json& value,
                 std::vector<std::pair<std::string, std::string>>& rows);
    void add(const std::vector<std::pair<std::string, std::string>>& rows);
    std::vector<Statement> take_unsent();

    std::unique_ptr<Connection> connection;
    std::unique_ptr<Change> change;  ///< while `atomically` runs
    std::vector<DbPath> written;
};
