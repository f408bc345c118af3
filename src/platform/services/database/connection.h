#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/database/path.h"

/// Where a database is and how to get in.
struct DatabaseAddress {
    std::string location;  ///< a postgresql:// address, or else the path of a SQLite file
    std::string key_file;
    std::string key_password;
    /// A SQLite file's commits reach the disk before they are answered, so that a power cut undoes none that a player
    /// was told of, such as a claimed gift. Only the benchmarks turn it off, to measure what it costs.
    bool synced_commits = true;
    /// A PostgreSQL server reached through a pooler that lends a server connection for a transaction at a time: the
    /// game then prepares no statement and sets nothing for its connection, as the next statement may run on another
    /// connection. Without it, a game that finds a statement it prepared gone or a setting of its connection undone
    /// goes on as with it.
    bool pooled = false;

    bool is_postgresql() const { return location.starts_with("postgresql://") || location.starts_with("postgres://"); }
};

/// One statement and its parameters, written $1, $2...
struct Statement {
    std::string sql;
    std::vector<std::string> parameters;
};

/// Nodes written again: the rows where `removed` holds go (a condition on `path`, empty for none, whose parameters are
/// $1, $2... of `parameters`), then the rows of `added` come, each a path and its value, where a row that is still
/// there is kept.
struct Rewrite {
    std::string removed;
    std::vector<std::string> parameters;
    std::vector<std::pair<std::string, std::string>> added;

    /// Removes the row at `path` too, and every row below it: in byte order, those between "a/" and "a0".
    void remove_at_and_below(const DbPath& path) {
        const std::string at = std::to_string(parameters.size() + 1), first = std::to_string(parameters.size() + 2),
                          after = std::to_string(parameters.size() + 3);
        parameters.insert(parameters.end(), {path.text(), path.text() + '/', path.text() + '0'});
        removed += (removed.empty() ? "path = $" : " OR path = $") + at + " OR (path > $" + first + " AND path < $" +
                   after + ")";
    }
};

/// The list of `rows` as VALUES takes it, their parameters put after those in `parameters`.
inline std::string values_of(const std::vector<std::pair<std::string, std::string>>& rows,
                             std::vector<std::string>& parameters) {
    std::string values;
    for (const auto& [path, value] : rows) {
        parameters.push_back(path);
        parameters.push_back(value);
        values += (values.empty() ? "($" : ", ($") + std::to_string(parameters.size() - 1) + ", $" +
                  std::to_string(parameters.size()) + ")";
    }
    return values;
}

/// A key that a writer holds until its transaction ends: exclusive for a record it reads or writes, shared for the
/// nodes above that record, so that a write above waits for every writer below it and writers below wait for it.
struct RecordLock {
    long long key = 0;
    bool exclusive = false;

    auto operator<=>(const RecordLock&) const = default;
};

/// A writer that would have to wait for a record while it holds another: it lets all go and starts again, so that
/// no two writers ever wait for each other.
class Contended : public std::runtime_error {
public:
    Contended() : std::runtime_error("a record is held by another writer") {}
};

/// A connection that found out in mid-transaction that it is lent a server connection a transaction at a time, where
/// what it prepared or set before does not hold: nothing of the transaction is kept, and it goes again from the start,
/// in a way that holds there.
class Undone : public std::runtime_error {
public:
    Undone() : std::runtime_error("the transaction was undone, as the server connection is lent by a pooler") {}
};

/// The longest chain of links followed to a shared file; one longer, or a loop, is refused.
inline constexpr int most_links_followed = 100;

/// A shared file that the game does not open, since what lies at its place or beside it is not what it should be. It is
/// left as it is; the game plays without the database until it is mended.
class FileRefused : public std::runtime_error {
public:
    enum class Kind { too_many_links, link_to_nothing, pipe, folder, socket, device, other };

    FileRefused(Kind kind, std::string place, const std::string& line)
        : std::runtime_error(line), kind(kind), place(std::move(place)) {}

    Kind kind;
    std::string place;  ///< the file, or what lies beside it in its stead, as its folder names it
};

/// Why a server could not be used: it did not answer, as in an outage that the game waits out, or it answered and
/// said no, which lasts until the settings or the server are mended.
struct ServerTrouble {
    enum class Kind {
        unreachable,  ///< no answer, or one that says to come back later, such as a server starting up or full
        login,        ///< the login was refused: no such role, a wrong password, or the server's rules of access
        database,     ///< no such database
        tls,          ///< TLS was asked for, and the server would not speak it or could not be trusted
        rights,       ///< the login may not use the game's database or table
        other,        ///< any other refusal, such as an address that cannot be read
    };

    Kind kind;
    /// The first line of what libpq or the server said, which names host, port and user at most, never a password.
    std::string said;
};

/// A SQL back end that holds the table `nodes(path, value)`. It connects at first use and again after a loss, blocks,
/// belongs to one thread, and throws `std::runtime_error` on any failure.
class Connection {
public:
    using Row = std::vector<std::string>;

    virtual ~Connection() = default;

    /// Runs one statement whose parameters are written $1, $2...
    virtual std::vector<Row> run(const std::string& sql, const std::vector<std::string>& parameters = {}) = 0;

    /// Runs the statements in turn, in one exchange with the server where it can, and gives each one's rows. The
    /// first failure throws; in a transaction the rest are then not run.
    virtual std::vector<std::vector<Row>> run_together(const std::vector<Statement>& statements) {
        std::vector<std::vector<Row>> answers;
        for (const Statement& statement : statements) answers.push_back(run(statement.sql, statement.parameters));
        return answers;
    }

    /// Begins a transaction that no other writer overlaps in what it locks (in all, where there are no locks). It
    /// ends with "COMMIT" or `roll_back`.
    virtual void begin_writing() = 0;
    virtual void roll_back() noexcept = 0;

    /// A statement that takes `locks`, in their order, for the rest of the transaction. Its one row begins with "t" if
    /// it holds them all; without `wait` it takes none that another writer holds. None where writers run one at a
    /// time, as in a file.
    virtual std::optional<Statement> locking(const std::vector<RecordLock>& /*locks*/, bool /*wait*/) const {
        return std::nullopt;
    }

    /// The statements of `rewrite`, in turn: the removal, then the addition.
    virtual std::vector<Statement> rewriting(const Rewrite& rewrite) const {
        std::vector<Statement> statements;
        if (!rewrite.removed.empty())
            statements.push_back({"DELETE FROM nodes WHERE " + rewrite.removed, rewrite.parameters});
        if (!rewrite.added.empty()) {
            Statement adding;
            adding.sql = "INSERT INTO nodes (path, value) VALUES " + values_of(rewrite.added, adding.parameters) +
                         " ON CONFLICT DO NOTHING";
            statements.push_back(std::move(adding));
        }
        return statements;
    }

    /// An expression over a row of `nodes` whose sum over some rows changes whenever one of them is added, removed or
    /// written again, such as the number of the transaction that wrote it. It does not read the row's value.
    virtual std::string row_version() const = 0;

    /// An expression of where the text `part` first begins in the text `text`, counting from 1, or 0 where it does
    /// not occur.
    virtual std::string position_in(const std::string& text, const std::string& part) const = 0;

    /// An expression of a count of the changes below the node at `path`, from an index whatever the node holds: it
    /// grows by one for each row added below the node and by at least one for each row removed or written again. Its
    /// path is given as the parameter numbered `parameter`. It connects to learn whether the count is kept. Empty where
    /// the back end does not keep that count for the node, or no longer can use it.
    virtual std::string changes_below(const DbPath& /*path*/, size_t /*parameter*/) { return {}; }

    /// The steps that an engine in this process has taken for this connection's statements so far, which grow with
    /// the rows they read. None where a server does the work.
    virtual std::optional<long long> steps_taken() const { return std::nullopt; }

    /// Where others may have written since the last call. An empty path stands for anywhere.
    virtual std::vector<DbPath> take_changes() = 0;
    /// As `take_changes`, for a back end that can tell which of the `watched` nodes others wrote.
    virtual std::vector<DbPath> changes_among(const std::vector<DbPath>& /*watched*/) { return take_changes(); }
};

/// `refused`, where given, is told at each open of the file: of the refusal, or of none once the file opens.
std::unique_ptr<Connection> connect_sqlite(std::string file, bool synced_commits = true,
                                           std::function<void(const FileRefused*)> refused = {});
/// How often a game on a server looks again whether the counts of changes are whole, which an operator may undo.
inline constexpr std::chrono::milliseconds counts_looked_at_every{30'000};

/// Every wait ends early once `give_up` is true. `troubled`, where given, is told of each attempt to connect that
/// fails and of each statement refused for the login's rights, and of none once the server takes the game again.
std::unique_ptr<Connection> connect_postgresql(DatabaseAddress address, std::function<bool()> give_up,
                                               std::chrono::milliseconds between_looks = counts_looked_at_every,
                                               std::function<void(const ServerTrouble*)> troubled = {});
