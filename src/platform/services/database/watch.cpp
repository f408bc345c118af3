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
        news = std::exchange(read_once, true);
        return events;
    } catch (const std::exception& failure) {
        return fail(failure.what());
    }
}

Watch::Events Watch::fail(const std::string& error) {
    up_to_date = false;
    known_tally.clear();
    known_changes.reset();
    if (std::exchange(failing, true)) return {};
    news = true;
    return {Result<Snapshot>{Outcome::faulted, error, {}}};
}

Watch::Events Watch::value_events(const Snapshot& node) {
    std::string value = node.json();
    if (value == known_value) return {};
    known_value = std::move(value);
    return {Result<Snapshot>{.value = node}};
}

namespace {

/// The rows of a page of the newest children. A page that is full may have cut its oldest child short.
constexpr size_t rows_per_page = 64;

}  // namespace

/// Reads only the children after the last one known, unless the rows before it changed.
Watch::Events Watch::child_events(NodeStore& store) {
    const bool read_before = !known_tally.empty() || known_changes.has_value();
    const std::string last = known_children.empty() ? "" : *known_children.rbegin();
    bool whole = !read_before;
    Children read;
    if (read_before) {
        NodeStore::LaterChildren later = store.get_children_after(path, last, longest_row);
        if (later.changes) {
            whole = !known_changes || *later.changes - *known_changes != static_cast<long long>(later.rows_below);
        } else {
            whole = last.empty() || later.earlier != known_tally;
        }
        read = {later.node.children(), std::move(later.all), later.changes};
    }
    if (whole) read = newest_children(store);
    Events events;
    std::set<std::string> present;
    for (const Snapshot& child : read.nodes) {
        if (!known_children.contains(child.key())) events.push_back({.value = child});
        present.insert(child.key());
    }
    if (whole) {
        known_children = std::move(present);
    } else {
        known_children.merge(present);
    }
    known_tally = std::move(read.tally);
    known_changes = read.changes;
    return events;
}

/// All children, or the newest that fill the window, a page at a time from the newest on.
Watch::Children Watch::newest_children(NodeStore& store) const {
    if (window.room == 0) {
        NodeStore::LaterChildren all = store.get_children_after(path, "", longest_row);
        return {all.node.children(), std::move(all.all), all.changes};
    }
    Children read;
    std::vector<Snapshot> newest_first;
    size_t filled = 0;
    std::string before;
    for (bool first = true, full = false;; first = false) {
        NodeStore::LaterChildren page = store.get_children_before(path, before, rows_per_page, longest_row);
        if (first) read.changes = page.changes;
        std::vector<Snapshot> children = page.node.children();
        const bool cut = page.rows_below >= rows_per_page;
        // A page of rows passed over, each too long to be read, ends the window.
        if (cut && children.empty()) break;
        if (cut) {
            // The oldest child is read again whole with the next page, which ends at the oldest one kept; a child
            // of more rows than a page is passed over.
            before = children.size() > 1 ? children[1].key() : children[0].key();
            children.erase(children.begin());
        }
        for (auto child = children.rbegin(); child != children.rend() && !full; ++child) {
            const size_t size = std::max<size_t>(window.size ? window.size(*child) : 1, 1);
            full = filled + size > window.room;
            if (full) break;
            filled += size;
            newest_first.push_back(*child);
        }
        if (full || !cut) break;
    }
    read.nodes.assign(newest_first.rbegin(), newest_first.rend());
    return read;
}
