/*
 * Each call about achievements, scores or slots becomes a piece of work on one SQLite-backed
 * store, which `as_player` hands to `request`. The rows lie under `achievements`, `leaderboard`
 * and `slots`, with a digest of the account's email as the next part of the path. `sign_in` goes
 * through `enqueue` instead and sets the account only when its queued step runs, so calls made
 * before then find nobody signed in.
 */
#include "platform/services/games_service.h"

#include <algorithm>
#include <stdexcept>

#include "platform/services/crypto.h"
#include "platform/services/database/node_store.h"

namespace {

/// The file is the player's own but lies open in the data folder, so a read of it passes over a row longer than the
/// longest that it holds: a saved-game slot, a save of at most 64 kB as one JSON text.
constexpr size_t longest_row = 6 * 64 * 1024 + 2;

// Gives `Nothing`, so that a write can be the return value of work whose answer carries no data.
Nothing put(NodeStore& store, const DbPath& path, const DbValue& value) {
    store.atomically([&] {
        store.set(path, value);
        return true;
    });
    return {};
}

}  // namespace

GamesService::GamesService(std::string address, const std::filesystem::path& file)
    : address(std::move(address)), store(std::make_shared<NodeStore>(connect_sqlite(file))) {}

// The stop belongs here, while the members still live: queued work holds `this` and uses `store`
// and `signed_in`.
GamesService::~GamesService() {
    stop();
}

std::string GamesService::refusal(const std::string& address) {
    const size_t at = address.find('@');
    if (at == address.npos || at == 0 || at + 1 == address.size())
        return "The account must look like name@example.com.";
    // The game's key is the address up to its first full stop, so "a.b@" and "a.c@" would share one record.
    if (address.find('.') < at) return "The account must have no full stop before the @.";
    if (!DbPath::is_name(address.substr(0, address.find('.')))) return "The account must not hold / # $ [ or ].";
    return "";
}

// A refused address is faulted whatever outcome the fate drew. The value is filled in only on
// success, with the part before the @ as the display name.
void GamesService::sign_in(Owner owner, Answer<GamesAccount> answer) {
    const Fate fate = next_fate();
    Result<GamesAccount> result{.outcome = fate.outcome, .error = refusal(address)};
    if (!result.error.empty()) result.outcome = Outcome::faulted;
    if (result.ok()) result.value = {address, address.substr(0, address.find('@')), digest("token", address)};
    // The sign-in holds even if whoever asked for it has gone.
    enqueue(store, fate.delay_steps, {}, [this, result, owner = std::move(owner), answer = std::move(answer)] {
        // Set before the answer runs, so that the listener already finds the account. A failed
        // sign-in leaves an earlier account in place.
        if (result.ok()) signed_in = result.value;
        if (answer && !owner.expired()) answer(result);
    });
}

template <class Value>
void GamesService::as_player(Owner owner, std::function<Value(const std::string&)> work, Answer<Value> answer) {
    // The account is copied at the time of the call, so a later `sign_out` does not change work
    // already queued. A missing account throws inside the work, not at the caller.
    const auto checked = [account = signed_in, work = std::move(work)] {
        if (!account) throw std::runtime_error("nobody is signed in");
        return work(digest("player", account->email));
    };
    request<Value>(std::move(owner), checked, std::move(answer));
}

// The achievement is the key and `true` only marks it, so a repeat writes the same row again.
void GamesService::unlock(const std::string& achievement) {
    const auto work = [this, achievement](const std::string& player) {
        return put(*store, {"achievements", player, achievement}, true);
    };
    as_player<Nothing>({}, work, {});
}

void GamesService::unlocked(Owner owner, Answer<std::set<std::string>> answer) {
    const auto work = [this](const std::string& player) {
        std::set<std::string> ids;
        for (const Snapshot& entry : store->get({"achievements", player}, longest_row).children())
            ids.insert(entry.key());
        return ids;
    };
    as_player<std::set<std::string>>(std::move(owner), work, std::move(answer));
}

void GamesService::report_score(int score, Owner owner, Answer<> answer) {
    const auto work = [this, score, name = signed_in ? signed_in->display_name : ""](const std::string& player) {
        const DbPath row{"leaderboard", player};
        // With no score stored, the fallback is the new score itself, so a first score of -5 stays
        // -5. With 120 stored, a report of 90 writes 120 again, along with the current name.
        const int best = std::max(score, store->get(row, longest_row).child("score").as_int(score));
        return put(*store, row, DbValue::record({{"name", name}, {"score", best}}));
    };
    as_player<Nothing>(std::move(owner), work, std::move(answer));
}

void GamesService::leaderboard(Owner owner, Answer<std::vector<LeaderboardEntry>> answer) {
    const auto work = [this](const std::string&) {
        std::vector<LeaderboardEntry> entries;
        for (const Snapshot& row : store->get({"leaderboard"}, longest_row).children()) {
            entries.push_back({row.child("name").as_text(), row.child("score").as_int()});
        }
        // Stable, so equal scores keep the order in which the store gave them.
        std::ranges::stable_sort(entries, std::greater(), &LeaderboardEntry::score);
        return entries;
    };
    as_player<std::vector<LeaderboardEntry>>(std::move(owner), work, std::move(answer));
}

// Opening only reads: a slot gets its row from `commit_slot`.
void GamesService::open_slot(const std::string& slot, Owner owner, Answer<std::string> answer) {
    const auto work = [this, slot](const std::string& player) {
        return store->get({"slots", player, slot}, longest_row).key();
    };
    as_player<std::string>(std::move(owner), work, std::move(answer));
}

void GamesService::read_slot(const std::string& slot, Owner owner, Answer<std::string> answer) {
    const auto work = [this, slot](const std::string& player) {
        return store->get({"slots", player, slot}, longest_row).as_text();
    };
    as_player<std::string>(std::move(owner), work, std::move(answer));
}

// Replaces the slot's whole text. Its JSON form must stay within `longest_row`, 6 * 64 * 1024 + 2
// = 393218, or `read_slot` passes over it.
void GamesService::commit_slot(const std::string& slot, std::string text, Owner owner, Answer<> answer) {
    const auto work = [this, slot, text = std::move(text)](const std::string& player) {
        return put(*store, {"slots", player, slot}, text);
    };
    as_player<Nothing>(std::move(owner), work, std::move(answer));
}
