#pragma once

#include <functional>
#include <memory>
#include <string>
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

    bool is_postgresql() const { return location.starts_with("postgresql://") || location.starts_with("postgres://"); }
};

/// A SQL back end that holds the table `nodes(path, value)`. It connects at first use and again after a loss, blocks,
/// belongs to one thread, and throws `std::runtime_error` on any failure.
class Connection {
public:
    using Row = std::vector<std::string>;

    virtual ~Connection() = default;

    /// Runs one statement whose parameters are written $1, $2...
    virtual std::vector<Row> run(const std::string& sql, const std::vector<std::string>& parameters = {}) = 0;

    /// Begins a transaction that no other writer overlaps. It ends with "COMMIT" or `roll_back`.
    virtual void begin_writing() = 0;
    virtual void roll_back() noexcept = 0;

    /// Where others may have written since the last call. An empty path stands for anywhere.
    virtual std::vector<DbPath> take_changes() = 0;
};

std::unique_ptr<Connection> connect_sqlite(std::string file, bool synced_commits = true);
/// Every wait ends early once `give_up` is true.
std::unique_ptr<Connection> connect_postgresql(DatabaseAddress address, std::function<bool()> give_up);
