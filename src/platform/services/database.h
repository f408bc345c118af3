#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/database/connection.h"
#include "platform/services/database/field_read.h"
#include "platform/services/database/path.h"
#include "platform/services/database/snapshot.h"
#include "platform/services/database/watch.h"
#include "platform/services/service.h"

class Clock;

class NodeStore;
class Watch;
struct DatabaseAddress;

/// The reads and writes of one `Database::transact`. No other writer runs between them on the records they touch, and
/// a change that gives way to another writer is made again, so it must do nothing but read and write through here.
class Transaction {
public:
    Transaction(NodeStore& store, std::chrono::sys_seconds now) : store(store), now(now) {}

    /// A damaged node reads as one of no type, so that a write can mend it.
    Snapshot get(const DbPath& path, size_t longest_row);
    /// Reads all of `paths` in one request to the server, so that the gets of them that follow wait for nothing.
    void read_ahead(const std::vector<DbPath>& paths);
    void set(const DbPath& path, const DbValue& value);
    void remove(const DbPath& path);
    void push(const DbPath& path, const DbValue& value);

private:
    NodeStore& store;
    std::chrono::sys_seconds now;
};

/// How an integer transaction ended.
struct Counted {
    bool committed = false;
    int before = 0;
    int after = 0;
};

/// Who the database takes the player for.
struct DatabaseAccount {
    std::string user_id;
    std::string display_name;
    std::string email;
};

/// A read that is made again and again, such as a check every few seconds. It keeps its path, its answer and the
/// room for the value, so that reading again allocates nothing on the stepping thread. Drop it and it answers no more.
struct StandingRead;

/// Keeps a listener registered. Drop, `reset` or reassign it and the listener is never called again.
using Listener = std::shared_ptr<void>;

/// The realtime JSON database that players share: a tree of named nodes in a SQLite file or on a PostgreSQL server.
///
/// One game's requests take effect, and are answered, in the order in which they were made. A request with an invalid
/// path, or one made while the database is out of reach, is faulted; the next one connects again. A set replaces the
/// whole subtree and makes missing parents. Functions marked "off the main thread" must touch nothing but what they
/// captured by value.
///
/// Every read names the longest row that it takes, in bytes, and passes over a longer one unread, as if it were not
/// there: a row holds a node whole, or the node above it, or a part of either once something was written below. So the
/// longest that any row of a kind can be, as the game writes it, is the bound.
class Database : public Service {
public:
    Database(const DatabaseAddress& address, const Clock& clock);
    ~Database() override;

    void get(const DbPath& path, size_t longest_row, Owner owner, Answer<Snapshot> answer);

    /// Reads `path` whenever `read_again` is called, answering as `get` does.
    [[nodiscard]] std::shared_ptr<StandingRead> standing_read(DbPath path, size_t longest_row, Owner owner,
                                                              Answer<Snapshot> answer);
    /// False, with nothing asked, while the read's last answer has not come.
    bool read_again(StandingRead& read);

    /// For big nodes: `digest` boils the node down off the main thread, so that no step pays for its size.
    template <class Value>
    void get(const DbPath& path, size_t longest_row, std::function<Value(const Snapshot&)> digest, Owner owner,
             Answer<Value> answer) {
        request<Value>(
            std::move(owner), [this, path, longest_row, digest] { return digest(read(path, longest_row)); },
            std::move(answer));
    }

    /// As `get`, without the child `left_out` and all below it, which is not read at all: an alliance without its
    /// chat, say.
    template <class Value>
    void get_without(const DbPath& path, const std::string& left_out, size_t longest_row,
                     std::function<Value(const Snapshot&)> digest, Owner owner, Answer<Value> answer) {
        request<Value>(
            std::move(owner),
            [this, path, left_out, longest_row, digest] { return digest(read_without(path, left_out, longest_row)); },
            std::move(answer));
    }

    void set(const DbPath& path, const DbValue& value, Owner owner = {}, Answer<> answer = {});
    void remove(const DbPath& path, Owner owner = {}, Answer<> answer = {});
    /// Adds a child whose key, which is the answer, sorts after all that were pushed before.
    void push(const DbPath& path, const DbValue& value, Owner owner = {}, Answer<std::string> answer = {});

    /// For many players' records: reads only what `read` asks for, and boils it down as `get` does.
    template <class Value>
    void get(FieldRead read, std::function<Value(const Snapshot&)> digest, Owner owner, Answer<Value> answer) {
        request<Value>(
            std::move(owner), [this, read = std::move(read), digest] { return digest(read_fields(read)); },
            std::move(answer));
    }

    /// Replaces a whole number (0 if missing) by what `update` makes of it off the main thread; nothing leaves it be.
    void transact(const DbPath& path, size_t longest_row, std::function<std::optional<int>(int)> update,
                  Owner owner = {}, Answer<Counted> answer = {});

    /// Runs `change` off the main thread, for writes that depend on other nodes. They all take effect if it returns
    /// true and none does otherwise; the answer's value says which.
    void transact(std::function<bool(Transaction&)> change, Owner owner = {}, Answer<bool> answer = {});

    /// Called with the value now, and then whenever it has really changed. When the database goes out of reach, a
    /// listener is called once with the fault, and catches up when it is back. Scripts do not apply to listeners.
    [[nodiscard]] Listener on_value(const DbPath& path, size_t longest_row, Owner owner, Answer<Snapshot> listener);
    /// Called with each child there is now, in key order, and then with each new one. A window takes first only the
    /// newest children that fill it, read newest first.
    [[nodiscard]] Listener on_child_added(const DbPath& path, size_t longest_row, Owner owner,
                                          Answer<Snapshot> listener, ChildWindow window = {});

    /// Signs in with a games-service credential, or anonymously with an empty one. Access rights do not depend on it:
    /// they are those of the file, or of the login in the address.
    void sign_in(DatabaseAccount credential, Owner owner, Answer<DatabaseAccount> answer);

    /// The player touched the screen or typed: listeners look for others' writes at the quick rate again, from now.
    void player_is_here();

    /// Why the shared file was last refused, until it opens: what the windows of online play show. Logged once.
    std::optional<FileRefused> refusal() const;
    /// Why the server could not be used at the last attempt, until it takes the game again: what the windows of online
    /// play show. A refusal is logged once, and an outage once for as long as it lasts.
    std::optional<ServerTrouble> server_trouble() const;

private:
    struct Registration;
    struct Check;

    Snapshot read(const DbPath& path, size_t longest_row);
    Snapshot read_fields(const FieldRead& read);
    Snapshot read_without(const DbPath& path, const std::string& left_out, size_t longest_row);
    template <class Value>
    void write(std::function<bool(Value&)> change, Owner owner, Answer<Value> answer);
    Listener listen(std::shared_ptr<Watch> watch, Owner owner, Answer<Snapshot> listener);
    void on_step() override;
    void check_listeners();
    /// Something is going on: the quick rate of looks holds from now, and the next look is at most that far off.
    void stir();
    /// On the service's thread, at each open of a shared file.
    void refused(const FileRefused* refusal);
    /// On the service's thread, at each attempt to connect to a server that fails, and once it takes the game again.
    void troubled(const ServerTrouble* trouble);

    const Clock& clock;
    const std::string location;  ///< kept for what it names, never shown: it may hold a password
    std::shared_ptr<NodeStore> store;
    std::vector<std::weak_ptr<Registration>> registrations;
    std::vector<std::shared_ptr<StandingRead>> standing_reads;  ///< kept while a read is out, also if it is dropped
    std::unique_ptr<Check> check;  ///< kept from one check to the next, so that checking allocates nothing
    mutable std::mutex refusal_lock;
    std::optional<FileRefused> refusal_;    ///< written on the service's thread
    std::optional<ServerTrouble> trouble_;  ///< written on the service's thread
    int steps_to_check = 0;
    int steps_quiet = 0;  ///< since something was last going on, counted up to where it makes no difference
    bool checking = false;
};
