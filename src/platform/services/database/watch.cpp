#include "platform/services/database/watch.h"

#include <algorithm>
#include <utility>

#include "platform/services/database/node_store.h"

Watch::Events Watch::check(NodeStore& store, const std::vector<DbPath>& changes) {
    const auto touches = [this](const DbPath& change) { return change.overlaps(path); };
    if (up_to_date && std::ranges::none_of(changes, touches)) return {};
    try {
        Events events = kind == Kind::value ? value_events(store.get(path, longest_row)) : child_events(store);
        up_to_date = true;
        failing = false;
        return events;
    } catch (const std::exception& failure) {
        return fail(failure.what());
    }
}

Watch::Events Watch::fail(const std::string& error) {
    up_to_date = false;
    known_tally.clear();
    if (std::exchange(failing, true)) return {};
    return {Result<Snapshot>{Outcome::faulted, error, {}}};
}

Watch::Events Watch::value_events(const Snapshot& node) {
    std::string value = node.json();
    if (value == known_value) return {};
    known_value = std::move(value);
    return {Result<Snapshot>{.value = node}};
}

/// Reads only the children after the last one known, unless the rows before it changed.
Watch::Events Watch::child_events(NodeStore& store) {
    const std::string last = known_tally.empty() || known_children.empty() ? "" : *known_children.rbegin();
    NodeStore::LaterChildren read = store.get_children_after(path, last, longest_row);
    const bool whole = last.empty() || read.earlier != known_tally;
    if (!last.empty() && whole) read = store.get_children_after(path, "", longest_row);
    Events events;
    std::set<std::string> present;
    for (const Snapshot& child : read.node.children()) {
        if (!known_children.contains(child.key())) events.push_back({.value = child});
        present.insert(child.key());
    }
    if (whole) {
        known_children = std::move(present);
    } else {
        known_children.merge(present);
    }
    known_tally = std::move(read.all);
    return events;
}
