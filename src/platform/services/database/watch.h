#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/services/answer.h"
#include "platform/services/database/path.h"
#include "platform/services/database/snapshot.h"

class NodeStore;

/// What a listener of children first takes: the newest children, as many as fill `room` by their `size`, each at
/// least 1. No room takes them all.
struct ChildWindow {
    size_t room = 0;
    std::function<size_t(const Snapshot&)> size;
};

/// What one listener has been told so far. It lives on the database's thread and turns fresh reads into events.
class Watch {
public:
    enum class Kind { value, child_added };
    using Events = std::vector<Result<Snapshot>>;

    Watch(Kind kind, DbPath path, size_t longest_row, ChildWindow window = {})
        : kind(kind), path(std::move(path)), longest_row(longest_row), window(std::move(window)) {}

    const DbPath& watched() const { return path; }

    /// Reads the node again if it is new to the listener, or if one of `changes` touches it.
    Events check(NodeStore& store, const std::vector<DbPath>& changes);

    /// The first failure in a row is an event; the next check then reads the node whatever has changed.
    Events fail(const std::string& error);

    /// Whether the events of the last check told of something that happened: the first reading of the node only
    /// tells what is there.
    bool told_news() const { return news; }

private:
    Events value_events(const Snapshot& node);
    Events child_events(NodeStore& store);

    /// Children in key order, and what tells whether the ones before the last changed.
    struct Children {
        std::vector<Snapshot> nodes;
        std::string tally;
        std::optional<long long> changes;
    };
    Children newest_children(NodeStore& store) const;

    Kind kind;
    DbPath path;
    size_t longest_row;
    ChildWindow window;
    bool up_to_date = false;
    bool failing = false;
    bool read_once = false;
    bool news = false;
    std::string known_value;
    /// In byte order, so that the last is where new children begin, as pushed keys sort.
    std::set<std::string> known_children;
    /// Of the rows below the node when it was last read, which the rows up to the last known child must still match:
    /// otherwise a child was removed or added out of order, and the node is read whole again.
    std::string known_tally;
    /// Where the back end counts them, the changes below the node when it was last read, which must since have grown by
    /// the rows after the last known child alone; otherwise the node is read whole again.
    std::optional<long long> known_changes;
};
