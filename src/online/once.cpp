#include "online/once.h"

#include <algorithm>

#include "platform/services/crypto.h"

namespace once {

namespace {

/// A token is 32 characters; the save holds no more than 64 owed effects of a kind.
constexpr size_t longest_id = 64;
constexpr size_t most_kept = 65;

bool is_id_character(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
}

}  // namespace

bool is_id(std::string_view id) {
    return !id.empty() && id.size() <= longest_id && std::ranges::all_of(id, is_id_character);
}

std::string new_id() {
    return random_token();
}

TakenIds::TakenIds(const Snapshot& node) {
    // Another game may have written anything here; what is longer than the ids that can be kept holds none of them.
    const std::string_view kept = node.text_view();
    if (kept.size() > most_kept * (longest_id + 1)) return;
    for (size_t start = 0; start < kept.size();) {
        const size_t end = std::min(kept.find(' ', start), kept.size());
        if (const std::string_view id = kept.substr(start, end - start); is_id(id)) ids.emplace_back(id);
        start = end + 1;
    }
}

bool TakenIds::has(std::string_view id) const {
    return std::ranges::find(ids, id) != ids.end();
}

std::string TakenIds::with(const Ask& ask) const {
    std::string kept;
    size_t count = 0;
    for (const std::string& id : ids) {
        if (id == ask.id || std::ranges::find(ask.owed, id) == ask.owed.end()) continue;
        if (++count == most_kept) break;
        kept += id + ' ';
    }
    return kept + ask.id;
}

bool take(Transaction& nodes, const DbPath& place, size_t longest_row, const Ask& ask) {
    const TakenIds taken(nodes.get(place, longest_row));
    if (taken.has(ask.id)) return false;
    nodes.set(place, taken.with(ask));
    return true;
}

}  // namespace once
