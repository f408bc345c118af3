#include "online/once.h"

#include <algorithm>
#include <charconv>

#include "core/rules.h"
#include "platform/services/crypto.h"

namespace once {

namespace {

/// A token is 32 characters. Rows written before the count was kept hold up to one more id than the kept ones, and
/// a row that names its record holds its token as well.
constexpr size_t longest_id = 64;
constexpr size_t longest_count = 10;
constexpr size_t longest_place = (most_kept + 2) * (longest_id + 2) + longest_count + 2;

bool is_id_character(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
}

/// The count that leads a place's ids, as `#12`, or another count after its `mark`.
std::optional<int> count_in(std::string_view word, char mark = '#') {
    if (word.size() < 2 || word.size() > longest_count + 1 || word[0] != mark) return std::nullopt;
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
    for (size_t start = 0, word_number = 0; start < kept.size(); ++word_number) {
        const size_t end = std::min(kept.find(' ', start), kept.size());
        const std::string_view word = kept.substr(start, end - start);
        if (word_number == 0 && word.starts_with('#')) {
            if (const std::optional<int> count = count_in(word)) count_ = *count, counted = true;
        } else if (word_number == 1 && counted && word.starts_with('@')) {
            // `@token`, or `@token.12` for a record that began at a count of 12.
            const size_t dot = std::min(word.find('.'), word.size());
            const std::string_view token = word.substr(1, dot - 1);
            const std::optional<int> at = dot < word.size() ? count_in(word.substr(dot), '.') : std::nullopt;
            if (is_id(token) && (dot == word.size() || at)) record_ = token, record_began_at = at;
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
    if (!ask.seen || has(ask.id)) return false;
    // Ids alone, as a game of an earlier version writes them, are judged as that version judges them.
    if (!counted && !ids.empty()) return false;
    if (!counts_as_this_record(ask)) return true;
    // A count at its cap stays there, and tells nothing of what was taken since `seen`.
    if (count_ >= Rules::largest_count) return true;
    // Taken after `seen`, an effect is among the last `most_kept` unless more than those were taken since. A count
    // above the place's own comes from a place that has since been made anew, as after leaving and joining again.
    return *ask.seen > count_ || *ask.seen < count_ - most_kept;
}

bool TakenIds::counts_as_this_record(const Ask& ask) const {
    if (ask.record == record_) return true;
    // A place that names no record, as a version before the record wrote it, is judged by its count; where nothing is
    // left at all, nothing is known that the asking game knew to be counted.
    if (record_.empty()) return counted;
    // An ask that names no record may be of the count before the record began here.
    return ask.record.empty() && record_began_at && *ask.seen <= *record_began_at;
}

std::string TakenIds::with(const Ask& ask, std::string_view token) const {
    std::vector<std::string_view> others;
    for (const std::string& id : ids)
        if (id != ask.id) others.push_back(id);
    if (others.size() >= most_kept) others.erase(others.begin(), others.end() - (most_kept - 1));
    std::string kept = '#' + std::to_string(std::min(count_, Rules::largest_count - 1) + 1);
    if (!record_.empty()) {
        (kept += " @") += record_;
        if (record_began_at) (kept += '.') += std::to_string(*record_began_at);
    } else if (!token.empty()) {
        // Begun here. Where an earlier version wrote the place, its asks that name no record may be of this one.
        (kept += " @") += token;
        if (!holds_nothing()) (kept += '.') += std::to_string(count_);
    }
    for (const std::string_view id : others) (kept += ' ') += id;
    return (kept += ' ') += ask.id;
}

std::string record_begun(const std::string& token) {
    return "#0 @" + token;
}

namespace {

/// What the place tells the next ask, as it is.
Taking as_it_is(const TakenIds& taken) {
    return {false, taken.count(), taken.record()};
}

/// Begins the record of a place that holds nothing, and tells what the place holds.
Taking with_a_record(Transaction& nodes, const DbPath& place, const TakenIds& taken) {
    if (!taken.holds_nothing()) return as_it_is(taken);
    std::string token = new_id();
    nodes.set(place, record_begun(token));
    return {false, 0, std::move(token)};
}

}  // namespace

Taking name_record(Transaction& nodes, const DbPath& place, size_t longest_row) {
    return with_a_record(nodes, place, TakenIds(nodes.get(place, longest_row)));
}

Taking take(Transaction& nodes, const DbPath& place, size_t longest_row, const Ask& ask, Keeps keeps) {
    const TakenIds taken(nodes.get(place, longest_row));
    if (taken.has(ask.id)) return as_it_is(taken);
    if (taken.unsure(ask)) return keeps == Keeps::ids_and_record ? with_a_record(nodes, place, taken) : as_it_is(taken);
    // A place that holds nothing, or that a game of an earlier version wrote last, begins its record here: under the
    // one that the asking game knew, if any.
    std::string begun;
    if (taken.record().empty() && keeps == Keeps::ids_and_record) begun = is_id(ask.record) ? ask.record : new_id();
    nodes.set(place, taken.with(ask, begun));
    return {true, std::min(taken.count(), Rules::largest_count - 1) + 1, begun.empty() ? taken.record() : begun};
}

}  // namespace once
