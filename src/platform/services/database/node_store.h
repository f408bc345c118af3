#pragma once

#include <functional>
#include <memory>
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
class NodeStore {
public:
    explicit NodeStore(std::unique_ptr<Connection> connection) : connection(std::move(connection)) {}

    /// Throws if the node itself is damaged. A damaged child reads as a node of no type. A row longer than
    /// `longest_row` bytes is passed over unread, as if it were not there.
    Snapshot get(const DbPath& path, size_t longest_row);
    /// As `get`, but the node itself may be damaged too.
    Snapshot get_as_it_is(const DbPath& path, size_t longest_row);
    /// As `get`, with only what `read` asks for.
    Snapshot get_fields(const FieldRead& read);

    /// Runs `change` with no other writer at work, and keeps its writes if it returns true.
    bool atomically(const std::function<bool()>& change);

    /// The three writes, for use inside `atomically`.
    void set(const DbPath& path, const DbValue& value);
    void remove(const DbPath& path) { set(path, DbValue::json("null")); }
    /// Adds a child whose key sorts after those pushed before, whatever the clocks of other devices say.
    std::string push(const DbPath& path, const DbValue& value, DateTime now);

    /// Where this store or another writer may have written since the last call.
    std::vector<DbPath> take_changes();

private:
    /// A row longer than `longest_row` comes with an empty value, which no row holds otherwise.
    std::vector<Connection::Row> rows_at_and_above(const DbPath& path, bool also_below, size_t longest_row);
    std::vector<Connection::Row> rows_of_fields(const FieldRead& read);
    void split_down_to(const DbPath& path);
    void insert(const std::string& path, const nlohmann::json& value);

    std::unique_ptr<Connection> connection;
    std::vector<DbPath> written;
};
