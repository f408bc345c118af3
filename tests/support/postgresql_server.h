#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// A throw-away PostgreSQL on loopback, with a password. PostgreSQL will not run as root, so for root it runs as
/// "nobody". It ends with this object, or with the process if that is killed.
class PostgresqlServer {
public:
    PostgresqlServer();
    ~PostgresqlServer();

    /// One server for all the tests of a process.
    static PostgresqlServer& shared();

    /// Makes an empty database and gives its address, as the settings take it.
    std::string new_database();

    /// The address of `database` through a pooler that lends each client one of `connections` server connections for
    /// a transaction at a time. It ends with the server.
    std::string through_pooler(const std::string& database, int connections);
    /// The process of the pooler that `through_pooler` started for `address`, whatever other poolers run beside it.
    pid_t pooler_of(const std::string& address) const;

    /// Has the server's rules of access turn away every login of `role` from now on.
    void turn_away(const std::string& role);

    /// Stops as in a crash; `start` brings the same data back at the same address.
    void stop();
    void start();

private:
    pid_t spawn(const std::vector<std::string>& command) const;
    std::string address_of(const std::string& database) const;

    std::filesystem::path folder;
    std::string password;
    int port = 0;
    pid_t server = 0;
    int databases_made = 0;
    std::map<std::string, pid_t> poolers;  ///< by the address that each serves
};

/// A session of an operator's own at a postgresql:// address, which sets nothing up: the database stays as it was
/// found, as a game of an earlier version or a restore left it. A transaction stays open across `run`s until it ends.
class SessionByHand {
public:
    explicit SessionByHand(const std::string& location);
    ~SessionByHand();
    SessionByHand(const SessionByHand&) = delete;
    SessionByHand& operator=(const SessionByHand&) = delete;

    /// The first column of each row; throws what the server refused.
    std::vector<std::string> run(const std::string& sql);
    /// Sends a statement without waiting for its end, which `finish` then waits for, as a writer in mid-statement.
    void start(const std::string& sql);
    void finish();

private:
    struct pg_conn* session = nullptr;
};

/// Runs SQL on a SQLite file or a postgresql:// address behind the game's back, as an operator would.
void run_as_operator(const std::string& location, const std::string& sql);
/// The address of the server at `location` as the login "player", made where there is none, that may write `nodes`
/// and does not own it.
std::string as_the_player_login(const std::string& location);
/// The bound of a read that takes every row, as an operator's own does.
inline constexpr size_t any_row = 0x7fffffff;

enum class BackEnd { sqlite, postgresql };

/// For a suite that runs on both: `INSTANTIATE_TEST_SUITE_P(, Suite, both_back_ends, back_end_name)`.
inline const auto both_back_ends = testing::Values(BackEnd::sqlite, BackEnd::postgresql);
inline std::string back_end_name(const testing::TestParamInfo<BackEnd>& run) {
    return run.param == BackEnd::sqlite ? "sqlite" : "postgresql";
}

/// The location of a new, empty database. A SQLite file is put in `folder`.
std::string new_database(BackEnd back_end, const std::filesystem::path& folder);
