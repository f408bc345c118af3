#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/database/connection.h"

/// A connection of its own to the database at `location`, of either kind.
inline std::unique_ptr<Connection> connect_to(const std::string& location) {
    const DatabaseAddress address{location};
    return address.is_postgresql() ? connect_postgresql(address, [] { return false; }) : connect_sqlite(location);
}

/// What a connection has brought from its server.
struct Traffic {
    int exchanges = 0;
    size_t rows = 0;
    size_t bytes = 0;                ///< of the rows' texts
    std::vector<std::string> paths;  ///< the first text of each row, which is a node's path in a read of nodes
};

/// A connection that counts its exchanges with the server and what they bring.
class CountedConnection : public Connection {
public:
    CountedConnection(std::unique_ptr<Connection> server, Traffic& traffic)
        : server(std::move(server)), traffic(traffic) {}

    std::vector<Row> run(const std::string& sql, const std::vector<std::string>& parameters = {}) override {
        ++traffic.exchanges;
        auto rows = server->run(sql, parameters);
        count(rows);
        return rows;
    }
    std::vector<std::vector<Row>> run_together(const std::vector<Statement>& statements) override {
        ++traffic.exchanges;
        auto answers = server->run_together(statements);
        for (const auto& rows : answers) count(rows);
        return answers;
    }
    void begin_writing() override { server->begin_writing(); }
    void roll_back() noexcept override { server->roll_back(); }
    std::optional<Statement> locking(const std::vector<RecordLock>& locks, bool wait) const override {
        return server->locking(locks, wait);
    }
    std::vector<Statement> rewriting(const Rewrite& rewrite) const override { return server->rewriting(rewrite); }
    std::string row_version() const override { return server->row_version(); }
    std::string position_in(const std::string& text, const std::string& part) const override {
        return server->position_in(text, part);
    }
    std::string changes_below(const DbPath& path, size_t parameter) override {
        return server->changes_below(path, parameter);
    }
    std::optional<long long> steps_taken() const override { return server->steps_taken(); }
    std::vector<DbPath> take_changes() override { return server->take_changes(); }
    std::vector<DbPath> changes_among(const std::vector<DbPath>& watched) override {
        return server->changes_among(watched);
    }

    /// The rows that the server has read from the game's tables for every connection so far, as its statistics count
    /// them: from the tables one after another and from their indexes, this connection's own counted at once. For a
    /// file, the steps that SQLite took for this connection, which grow with the rows it read.
    long long server_rows_read() {
        if (const auto steps = server->steps_taken()) return *steps;
        server->run("SELECT pg_stat_force_next_flush()");
        const auto rows = server->run(
            "SELECT (SELECT coalesce(sum(seq_tup_read), 0) FROM pg_stat_user_tables) + "
            "(SELECT coalesce(sum(idx_tup_read), 0) FROM pg_stat_user_indexes)");
        return std::stoll(rows.at(0).at(0));
    }

private:
    void count(const std::vector<Row>& rows) {
        traffic.rows += rows.size();
        for (const Row& row : rows) {
            for (const std::string& text : row) traffic.bytes += text.size();
            if (!row.empty()) traffic.paths.push_back(row[0]);
        }
    }

    std::unique_ptr<Connection> server;
    Traffic& traffic;
};
