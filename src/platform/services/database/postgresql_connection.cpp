#include <libpq-fe.h>
#include <poll.h>

#include <array>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "platform/services/database/connection.h"

using namespace std::chrono;

namespace {

constexpr seconds connect_time_out{4};
constexpr seconds silence_time_out{8};
constexpr milliseconds patience_check{50};

constexpr const char* take_writer_lock = "SELECT pg_advisory_xact_lock(hashtext('hearthwall nodes'))";

// The trigger also announces what an operator writes by hand.
constexpr const char* set_up = R"(DO $do$ BEGIN
    IF to_regclass('nodes') IS NOT NULL THEN RETURN; END IF;
    PERFORM pg_advisory_xact_lock(hashtext('hearthwall nodes'));
    CREATE TABLE IF NOT EXISTS nodes (path TEXT COLLATE "C" PRIMARY KEY, value TEXT NOT NULL);
    CREATE OR REPLACE FUNCTION announce_node() RETURNS trigger LANGUAGE plpgsql AS $body$ BEGIN
        PERFORM pg_notify('nodes', array_to_string((string_to_array(coalesce(NEW.path, OLD.path), '/'))[1:3], '/'));
        RETURN NULL;
    END $body$;
    CREATE OR REPLACE TRIGGER announce AFTER INSERT OR UPDATE OR DELETE ON nodes
        FOR EACH ROW EXECUTE FUNCTION announce_node();
END $do$)";

/// A server that games on many machines share. Login and TLS are libpq's. The socket never blocks, so a server that
/// falls silent costs a time-out and no more.
class PostgresqlConnection : public Connection {
public:
    PostgresqlConnection(DatabaseAddress address, std::function<bool()> give_up)
        : address(std::move(address)), give_up(std::move(give_up)) {}

    std::vector<Row> run(const std::string& sql, const std::vector<std::string>& parameters = {}) override {
        if (!in_transaction) drop_if_closed();
        if (!server && in_transaction) throw std::runtime_error("PostgreSQL: the connection was lost");
        if (!server) connect();
        auto rows = exchange(sql, parameters);
        in_transaction = PQtransactionStatus(server.get()) != PQTRANS_IDLE;
        return rows;
    }

    void begin_writing() override {
        run("BEGIN");
        run(take_writer_lock);
    }

    void roll_back() noexcept override {
        try {
            if (server && in_transaction) exchange("ROLLBACK");
        } catch (const std::exception&) {
            server.reset();
        }
        in_transaction = false;
    }

    std::vector<DbPath> take_changes() override {
        drop_if_closed();
        if (!server) connect();
        std::vector<DbPath> changes;
        if (std::exchange(newly_connected, false)) changes.emplace_back();
        while (PGnotify* notice = PQnotifies(server.get())) {
            changes.push_back(DbPath::from_text(notice->extra));
            PQfreemem(notice);
        }
        return changes;
    }

private:
    using Reply = std::unique_ptr<PGresult, decltype(&PQclear)>;

    void connect() {
        if (steady_clock::now() < retry_at) throw std::runtime_error("PostgreSQL: the server does not answer");
        const auto start = steady_clock::now();
        try {
            open();
        } catch (const std::exception&) {
            // Rest for as long as the attempt took, so that queued requests fail at once instead of each in turn.
            retry_at = steady_clock::now() + (steady_clock::now() - start);
            server.reset();
            throw;
        }
    }

    void open() {
        // libpq's complaint about a malformed address quotes it, password and all.
        PQconninfoOption* parsed = PQconninfoParse(address.location.c_str(), nullptr);
        if (!parsed) throw std::runtime_error("PostgreSQL: the address in the settings is malformed");
        PQconninfoFree(parsed);

        const std::array<const char*, 6> keys{"client_encoding", "keepalives_idle", "dbname", "sslkey", "sslpassword"};
        const std::array<const char*, 6> values{"UTF8", "20", address.location.c_str(), address.key_file.c_str(),
                                                address.key_password.c_str()};
        server.reset(PQconnectStartParams(keys.data(), values.data(), 1));
        if (!server || PQstatus(server.get()) == CONNECTION_BAD) fail();
        for (auto state = PGRES_POLLING_WRITING; state != PGRES_POLLING_OK; state = PQconnectPoll(server.get())) {
            if (state == PGRES_POLLING_FAILED) fail();
            await(state == PGRES_POLLING_READING ? POLLIN : POLLOUT, connect_time_out);
        }
        PQsetnonblocking(server.get(), 1);
        PQsetNoticeProcessor(
            server.get(), [](void*, const char*) {}, nullptr);
        // A game that hangs in mid-write must not keep the writers' lock.
        exchange("SET idle_in_transaction_session_timeout = '5s'");
        exchange(set_up);
        exchange("LISTEN nodes");
        newly_connected = true;
    }

    /// Notices a server that went away while nothing was being asked of it.
    void drop_if_closed() {
        while (server && is_ready(POLLIN, 0ms)) {
            if (!PQconsumeInput(server.get())) server.reset();
        }
    }

    std::vector<Row> exchange(const std::string& sql, const std::vector<std::string>& parameters = {}) {
        send(sql, parameters);
        const Reply reply = receive();
        while (receive()) {
        }
        const ExecStatusType status = PQresultStatus(reply.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) fail();
        std::vector<Row> rows(PQntuples(reply.get()), Row(PQnfields(reply.get())));
        for (int row = 0; row < std::ssize(rows); ++row) {
            for (int field = 0; field < std::ssize(rows[row]); ++field) {
                rows[row][field] = PQgetvalue(reply.get(), row, field);
            }
        }
        return rows;
    }

    void send(const std::string& sql, const std::vector<std::string>& parameters) {
        std::vector<const char*> values;
        for (const std::string& parameter : parameters) values.push_back(parameter.c_str());
        const int count = static_cast<int>(values.size());
        if (!PQsendQueryParams(server.get(), sql.c_str(), count, nullptr, values.data(), nullptr, nullptr, 0)) fail();
        while (const int unsent = PQflush(server.get())) {
            if (unsent < 0) fail();
            await(POLLIN | POLLOUT, silence_time_out);
            if (!PQconsumeInput(server.get())) fail();
        }
    }

    Reply receive() {
        while (PQisBusy(server.get())) {
            await(POLLIN, silence_time_out);
            if (!PQconsumeInput(server.get())) fail();
        }
        return {PQgetResult(server.get()), PQclear};
    }

    bool is_ready(short events, milliseconds wait) const {
        pollfd socket{.fd = PQsocket(server.get()), .events = events};
        return poll(&socket, 1, static_cast<int>(wait.count())) > 0;
    }

    void await(short events, seconds time_out) {
        const auto deadline = steady_clock::now() + time_out;
        while (!is_ready(events, patience_check)) {
            if (steady_clock::now() < deadline && !give_up()) continue;
            server.reset();
            throw std::runtime_error("PostgreSQL: the server does not answer");
        }
    }

    /// Also hangs up, which ends any transaction.
    [[noreturn]] void fail() {
        const std::string message = PQerrorMessage(server.get());
        server.reset();
        throw std::runtime_error("PostgreSQL: " + message.substr(0, message.find('\n')));
    }

    DatabaseAddress address;
    std::function<bool()> give_up;
    std::unique_ptr<PGconn, decltype(&PQfinish)> server{nullptr, PQfinish};
    steady_clock::time_point retry_at;
    bool in_transaction = false;
    bool newly_connected = false;
};

}  // namespace

std::unique_ptr<Connection> connect_postgresql(DatabaseAddress address, std::function<bool()> give_up) {
    return std::make_unique<PostgresqlConnection>(std::move(address), std::move(give_up));
}
