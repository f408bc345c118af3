#include "online/once.h"

#include <algorithm>
#include <charconv>

#include "core/rules.h"
#include "platform/services/crypto.h"

namespace once {

namespace {

/// A token is 32 characters. Rows written before the count was kept hold up to one more id than the kept ones.
constexpr size_t longest_id = 64;
constexpr size_t longest_count = 10;
constexpr size_t longest_place = (most_kept + 1) * (longest_id + 1) + longest_count + 2;

bool is_id_character(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
}

/// The count that leads a place's ids, as `#12`.
std::optional<int> count_in(std::string_view word) {
    if (word.size() < 2 || word.size() > longest_count + 1 || word[0] != '#') return std::nullopt;
    int count = 0;
    const auto [end, error] = std::from_chars(word.data() + 1, word.data() + word.size(), count);
    if (error != std::errc() || end != word.data() + word.size() || count < 0 || count > Rules::largest_count)
        return std::nullopt;
    return count;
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
    if (kept.size() > longest_place) return;
    for (size_t start = 0; start < kept.size();) {
        const size_t end = std::min(kept.find(' ', start), kept.size());
        const std::string_view word = kept.substr(start, end - start);
        if (start == 0 && word.starts_with('#')) {
            if (const std::optional<int> count = count_in(word)) count_ = *count, counted = true;
        } else if (is_id(word)) {
            ids.emplace_back(word);
        }
        start = end + 1;
    }
    if (!counted) count_ = static_cast<int>(ids.size());
}

bool TakenIds::has(std::string_view id) const {
    return std::ranges::find(ids, id) != ids.end();
}

bool TakenIds::unsure(const Ask& ask) const {
    if (!counted || !ask.seen || has(ask.id)) return false;
    // Taken after `seen`, an effect is among the last `most_kept` unless more than those were taken since. A count
    // above the place's own comes from a place that has since been made anew, as after leaving and joining again.
    return *ask.seen > count_ || *ask.seen < count_ - most_kept;
}

std::string TakenIds::with(const Ask& ask) const {
    std::vector<std::string_view> others;
    for (const std::string& id : ids)
        if (id != ask.id) others.push_back(id);
    if (others.size() >= most_kept) others.erase(others.begin(), others.end() - (most_kept - 1));
    std::string kept = '#' + std::to_string(std::min(count_, Rules::largest_count - 1) + 1);
    for (const std::string_view id : others) (kept += ' ') += id;
    return (kept += ' ') += ask.id;
}

Taking take(Transaction& nodes, const DbPath& place, size_t longest_row, const Ask& ask) {
    const TakenIds taken(nodes.get(place, longest_row));
    if (taken.has(ask.id) || taken.unsure(ask)) return {false, taken.count()};
    nodes.set(place, taken.with(ask));
    return {true, std::min(taken.count(), Rules::largest_count - 1) + 1};
}

}  // namespace once
