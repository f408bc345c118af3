#include "platform/services/database.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/services/crypto.h"
#include "platform/services/database/node_store.h"
#include "platform/services/database/watch.h"
#include "platform/services/warn_once.h"

namespace {

/// How often listeners look for the writes of other games: four times a second while something is going on, and once a
/// second while nothing has been for `quiet_steps`. Something is going on when a look saw a change or the player
/// touched the screen or typed; what a new listener first hears is no change. A new listener and this game's own writes
/// are looked at at the next step and leave the rate as it is, so that the writes and listeners of a launch, which no
/// player made, do not keep an idle game looking four times a second.
constexpr int steps_between_quick_checks = Clock::steps_per_second / 4;
constexpr int steps_between_quiet_checks = Clock::steps_per_second;
constexpr int quiet_steps = 10 * Clock::steps_per_second;
/// A launch looks at the quick rate only while it reads what it listens to one node after another.
constexpr int launching_steps = 2 * Clock::steps_per_second;

std::vector<Watch::Events> check_all(NodeStore& store, const std::vector<std::shared_ptr<Watch>>& watches) {
    std::vector<Watch::Events> events;
    try {
        std::vector<DbPath> watched;
        for (const auto& watch : watches) watched.push_back(watch->watched());
        const std::vector<DbPath> changes = store.take_changes(watched);
        for (const auto& watch : watches) events.push_back(watch->check(store, changes));
    } catch (const std::exception& failure) {
        for (const auto& watch : watches) events.push_back(watch->fail(failure.what()));
    }
    return events;
}

}  // namespace

Snapshot Transaction::get(const DbPath& path, size_t longest_row) {
    return store.get_as_it_is(path, longest_row);
}

void Transaction::read_ahead(const std::vector<DbPath>& paths) {
    store.read_ahead(paths);
}

void Transaction::set(const DbPath& path, const DbValue& value) {
    store.set(path, value);
}

void Transaction::remove(const DbPath& path) {
    store.remove(path);
}

void Transaction::push(const DbPath& path, const DbValue& value) {
    store.push(path, value, now);
}

struct Database::Registration {
    std::shared_ptr<Watch> watch;
    Owner owner;
    Answer<Snapshot> listener;
};

Database::Database(const DatabaseAddress& address, const Clock& clock)
    : clock(clock),
      location(address.location),
      store(std::make_shared<NodeStore>(
          address.is_postgresql() ? connect_postgresql(
                                        address, [this] { return stopping(); }, counts_looked_at_every,
                                        [this](const ServerTrouble* trouble) { troubled(trouble); })
                                  : connect_sqlite(address.location, address.synced_commits,
                                                   [this](const FileRefused* refusal) { refused(refusal); }))),
      check(std::make_unique<Check>()) {
    steps_quiet = quiet_steps - launching_steps;
}

Database::~Database() {
    stop();
}

Snapshot Database::read(const DbPath& path, size_t longest_row) {
    return store->get(path, longest_row);
}

Snapshot Database::read_without(const DbPath& path, const std::string& left_out, size_t longest_row) {
    return store->get_without(path, left_out, longest_row);
}

Snapshot Database::read_fields(const FieldRead& read) {
    return store->get_fields(read);
}

void Database::get(const DbPath& path, size_t longest_row, Owner owner, Answer<Snapshot> answer) {
    request<Snapshot>(
        std::move(owner), [this, path, longest_row] { return read(path, longest_row); }, std::move(answer));
}

struct StandingRead {
    DbPath path;
    size_t longest_row = 0;
    Owner owner;
    Answer<Snapshot> answer;
    Result<Snapshot> result;  ///< the service's thread writes it while the read is out
    bool out = false;
};

std::shared_ptr<StandingRead> Database::standing_read(DbPath path, size_t longest_row, Owner owner,
                                                      Answer<Snapshot> answer) {
    return standing_reads.emplace_back(
        std::make_shared<StandingRead>(std::move(path), longest_row, std::move(owner), std::move(answer)));
}

bool Database::read_again(StandingRead& standing) {
    if (standing.out) return false;
    standing.out = true;
    const Fate fate = next_fate();
    Result<Snapshot>& result = standing.result;
    result.outcome = fate.outcome;
    if (result.ok()) {
        result.error.clear();
    } else {
        result = {.outcome = fate.outcome, .error = "refused by a script"};
    }
    // Both closures fit in a function's own room: neither allocates.
    StandingRead* const asked = &standing;
    const auto work = [this, asked] {
        Result<Snapshot>& result = asked->result;
        if (!result.ok()) return;
        try {
            result.value = read(asked->path, asked->longest_row);
        } catch (const std::exception& failure) {
            result = {.outcome = Outcome::faulted, .error = failure.what()};
        }
    };
    const auto tell = [this, asked] {
        asked->out = false;
        const auto held = std::ranges::find(standing_reads, asked, &std::shared_ptr<StandingRead>::get);
        if (held->use_count() > 1 && !asked->owner.expired()) asked->answer(asked->result);
    };
    // Owned by the store, which lives as long as the database, so that the answer always comes to mark the read in.
    enqueue(store, fate.delay_steps, work, tell);
    return true;
}

template <class Value>
void Database::write(std::function<bool(Value&)> change, Owner owner, Answer<Value> answer) {
    const auto work = [this, change = std::move(change)] {
        Value value{};
        store->atomically([&] {
            // A change that gave way to another writer is made again from the start.
            value = Value{};
            return change(value);
        });
        return value;
    };
    request<Value>(std::move(owner), work, std::move(answer));
    steps_to_check = 0;
}

void Database::set(const DbPath& path, const DbValue& value, Owner owner, Answer<> answer) {
    const auto change = [this, path, value](Nothing&) {
        store->set(path, value);
        return true;
    };
    write<Nothing>(change, std::move(owner), std::move(answer));
}

void Database::remove(const DbPath& path, Owner owner, Answer<> answer) {
    set(path, DbValue::json("null"), std::move(owner), std::move(answer));
}

void Database::push(const DbPath& path, const DbValue& value, Owner owner, Answer<std::string> answer) {
    const auto change = [this, path, value, now = clock.utc_now()](std::string& key) {
        key = store->push(path, value, now);
        return true;
    };
    write<std::string>(change, std::move(owner), std::move(answer));
}

void Database::transact(const DbPath& path, size_t longest_row, std::function<std::optional<int>(int)> update,
                        Owner owner, Answer<Counted> answer) {
    const auto change = [this, path, longest_row, update = std::move(update)](Counted& count) {
        const Snapshot node = store->get(path, longest_row);
        if (node.exists() && !node.integer()) throw std::runtime_error("the node is not a whole number");
        const std::optional<int> next = update(node.as_int());
        if (next) store->set(path, *next);
        count = {.committed = next.has_value(), .before = node.as_int(), .after = next.value_or(node.as_int())};
        return count.committed;
    };
    write<Counted>(change, std::move(owner), std::move(answer));
}

void Database::transact(std::function<bool(Transaction&)> change, Owner owner, Answer<bool> answer) {
    const auto run = [this, change = std::move(change), now = clock.utc_now()](bool& committed) {
        Transaction transaction(*store, now);
        return committed = change(transaction);
    };
    write<bool>(run, std::move(owner), std::move(answer));
}

void Database::sign_in(DatabaseAccount credential, Owner owner, Answer<DatabaseAccount> answer) {
    const auto work = [this, credential] {
        // Only whether the database answers matters here.
        read({"VersionCheck"}, 64);
        const std::string id = credential.user_id.empty() ? random_token() : digest("user", credential.user_id);
        return DatabaseAccount{id, credential.display_name, credential.email};
    };
    request<DatabaseAccount>(std::move(owner), work, std::move(answer));
}

Listener Database::on_value(const DbPath& path, size_t longest_row, Owner owner, Answer<Snapshot> listener) {
    return listen(std::make_shared<Watch>(Watch::Kind::value, path, longest_row), std::move(owner),
                  std::move(listener));
}

Listener Database::on_child_added(const DbPath& path, size_t longest_row, Owner owner, Answer<Snapshot> listener,
                                  ChildWindow window) {
    return listen(std::make_shared<Watch>(Watch::Kind::child_added, path, longest_row, std::move(window)),
                  std::move(owner), std::move(listener));
}

Listener Database::listen(std::shared_ptr<Watch> watch, Owner owner, Answer<Snapshot> listener) {
    auto registration = std::make_shared<Registration>(std::move(watch), std::move(owner), std::move(listener));
    registrations.push_back(registration);
    steps_to_check = 0;
    return registration;
}

void Database::refused(const FileRefused* refusal) {
    if (refusal) warn_once(refusal->what(), std::string(refusal->what()) + "; online play waits until it is mended");
    const std::scoped_lock held(refusal_lock);
    refusal_ = refusal ? std::optional(*refusal) : std::nullopt;
}

std::optional<FileRefused> Database::refusal() const {
    const std::scoped_lock held(refusal_lock);
    return refusal_;
}

void Database::troubled(const ServerTrouble* trouble) {
    std::optional<ServerTrouble> was;
    {
        const std::scoped_lock held(refusal_lock);
        was = std::exchange(trouble_, trouble ? std::optional(*trouble) : std::nullopt);
    }
    const bool was_out = was && was->kind == ServerTrouble::Kind::unreachable;
    if (!trouble) {
        if (was_out) spdlog::info("The PostgreSQL server answers again");
        return;
    }
    if (trouble->kind != ServerTrouble::Kind::unreachable) {
        // By the address too, which the cause alone keeps, so that each database's refusal is told once.
        return warn_once("postgresql:" + location + '\n' + trouble->said,
                         "The PostgreSQL server refused the game: " + trouble->said +
                             "; online play waits until the settings or the server are mended");
    }
    if (!was_out)
        warn_plainly("The PostgreSQL server cannot be reached: " + trouble->said +
                     "; the game plays on and connects again by itself");
}

std::optional<ServerTrouble> Database::server_trouble() const {
    const std::scoped_lock held(refusal_lock);
    return trouble_;
}

void Database::player_is_here() {
    stir();
}

void Database::stir() {
    steps_quiet = 0;
    steps_to_check = std::min(steps_to_check, steps_between_quick_checks);
}

void Database::on_step() {
    if (steps_quiet < quiet_steps) ++steps_quiet;
    if (checking || --steps_to_check > 0) return;
    steps_to_check = steps_quiet < quiet_steps ? steps_between_quick_checks : steps_between_quiet_checks;
    std::erase_if(registrations, [](const auto& entry) { return entry.expired() || entry.lock()->owner.expired(); });
    std::erase_if(standing_reads, [](const auto& read) { return read.use_count() == 1 && !read->out; });
    if (!registrations.empty()) check_listeners();
}

/// What one check of the listeners works on. Only one check runs at a time: the service's thread fills in the events
/// while the main thread leaves them alone.
struct Database::Check {
    std::vector<std::shared_ptr<Watch>> watches;
    std::vector<std::weak_ptr<Registration>> listeners;
    std::vector<Watch::Events> events;
};

void Database::check_listeners() {
    check->watches.clear();
    for (const auto& entry : registrations) check->watches.push_back(entry.lock()->watch);
    check->listeners = registrations;
    const auto tell = [this] {
        checking = false;
        const auto& listeners = check->listeners;
        for (size_t i = 0; i < listeners.size(); ++i) {
            // A change seen, or the database gone out of reach or back, is something going on.
            if (!check->events[i].empty() && check->watches[i]->told_news()) stir();
            for (const auto& event : check->events[i]) {
                // Looked up for each event: a listener may remove itself or another.
                const auto registration = listeners[i].lock();
                if (registration && !registration->owner.expired()) registration->listener(event);
            }
        }
    };
    checking = true;
    enqueue(
        store, 0, [this] { check->events = check_all(*store, check->watches); }, tell);
}
