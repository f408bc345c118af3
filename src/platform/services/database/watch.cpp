#include "platform/services/database/watch.h"

#include <algorithm>
#include <utility>

#include "platform/services/database/node_store.h"

Watch::Events Watch::check(NodeStore& store, const std::vector<DbPath>& changes) {
    const auto touches = [this](const DbPath& change) { return change.overlaps(path); };
    if (up_to_date && std::ranges::none_of(changes, touches)) return {};
    try {
        const Snapshot node = store.get(path, longest_row);
        up_to_date = true;
        failing = false;
        return kind == Kind::value ? value_events(node) : child_events(node);
    } catch (const std::exception& failure) {
        return fail(failure.what());
    }
}

Watch::Events Watch::fail(const std::string& error) {
    up_to_date = false;
    if (std::exchange(failing, true)) return {};
    return {Result<Snapshot>{Outcome::faulted, error, {}}};
}

Watch::Events Watch::value_events(const Snapshot& node) {
    std::string value = node.json();
    if (value == known_value) return {};
    known_value = std::move(value);
    return {Result<Snapshot>{.value = node}};
}

Watch::Events Watch::child_events(const Snapshot& node) {
    Events events;
    std::set<std::string> present;
    for (const Snapshot& child : node.children()) {
        if (!known_children.contains(child.key())) events.push_back({.value = child});
        present.insert(child.key());
    }
    known_children = std::move(present);
    return events;
}
