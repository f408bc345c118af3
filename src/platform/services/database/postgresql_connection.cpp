#include <libpq-fe.h>
#include <poll.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/services/database/connection.h"

using namespace std::chrono;

namespace {

constexpr seconds connect_time_out{4};
constexpr seconds silence_time_out{8};
constexpr milliseconds patience_check{50};

/// Every writer holds this key, shared, for the whole of its transaction. A game of a version that made all writes
/// one after another takes it alone, so that it and these writers still never overlap.
constexpr const char* share_the_table = "pg_advisory_xact_lock_shared(hashtext('hearthwall nodes'))";

// Games ask after the nodes they watch instead of being told of every change: an announcement on one channel woke
// every game for every write, and each announcing commit waited for all the others.
constexpr const char* set_up = R"(DO $do$ BEGIN
    IF to_regclass('nodes') IS NULL THEN
        PERFORM pg_advisory_xact_lock(hashtext('hearthwall nodes'));
        CREATE TABLE IF NOT EXISTS nodes (path TEXT COLLATE "C" PRIMARY KEY, value TEXT NOT NULL);
    END IF;
    IF EXISTS (SELECT FROM pg_trigger JOIN pg_class ON pg_class.oid = tgrelid WHERE tgname = 'announce'
               AND tgrelid = 'nodes'::regclass AND pg_has_role(relowner, 'MEMBER')) THEN
        PERFORM pg_advisory_xact_lock(hashtext('hearthwall nodes'));
        DROP TRIGGER IF EXISTS announce ON nodes;
        DROP FUNCTION IF EXISTS announce_node();
    END IF;
EXCEPTION WHEN insufficient_privilege THEN
    RAISE NOTICE 'the announcing trigger stays: only the owner of the table may drop it';
END $do$)";

/// For each row at the depth of a record's field or above (the top, a record, one field such as a chat), the number of
/// times it was added, removed or written again; and below each node at the depth of a field and deeper, the number of
/// rows added, removed or written again below it. Triggers keep both in the writer's own transaction, whoever writes:
/// a game of any version or an operator at the SQL. A game asks after what it watches by the counts at the node and
/// above it, down to its field: a few rows from an index whatever the node holds. A writer counts only at
/// the rows it writes and below nodes of its own record, so that writers of different records never wait for each
/// other's counts, and in the order of the paths, so that two writers of one record never wait for each other in a
/// ring. The triggers' function runs as the owner of the table, so that a login that may only write `nodes` counts
/// too.
constexpr const char* count_changes = R"(DO $do$ BEGIN
    IF to_regclass('node_changes') IS NULL AND pg_has_role((SELECT relowner FROM pg_class
                                                            WHERE oid = 'nodes'::regclass), 'MEMBER') THEN
        PERFORM pg_advisory_xact_lock(hashtext('hearthwall nodes'));
        CREATE TABLE IF NOT EXISTS node_changes (path TEXT COLLATE "C" PRIMARY KEY, here BIGINT NOT NULL DEFAULT 0,
                                                 below BIGINT NOT NULL DEFAULT 0);
        CREATE OR REPLACE FUNCTION count_node_changes() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
        SET search_path FROM CURRENT AS $body$ BEGIN
            IF TG_OP = 'TRUNCATE' THEN
                UPDATE node_changes SET here = here + 1, below = below + 1;
                RETURN NULL;
            END IF;
            INSERT INTO node_changes AS counted (path, here, below)
            SELECT touched.path, sum(touched.here), sum(touched.below) FROM (
                SELECT changed_rows.path, 1 AS here, 0 AS below FROM changed_rows
                WHERE changed_rows.path NOT LIKE '%/%/%/%'
                UNION ALL
                SELECT array_to_string(names[1:depth], '/'), 0, 1
                FROM changed_rows, string_to_array(changed_rows.path, '/') AS names,
                     generate_series(3, cardinality(names) - 1) AS depth
            ) AS touched GROUP BY touched.path ORDER BY touched.path
            ON CONFLICT (path) DO UPDATE SET here = counted.here + excluded.here, below = counted.below + excluded.below;
            RETURN NULL;
        END $body$;
        CREATE TRIGGER count_inserted AFTER INSERT ON nodes REFERENCING NEW TABLE AS changed_rows
            FOR EACH STATEMENT EXECUTE FUNCTION count_node_changes();
        CREATE TRIGGER count_deleted AFTER DELETE ON nodes REFERENCING OLD TABLE AS changed_rows
            FOR EACH STATEMENT EXECUTE FUNCTION count_node_changes();
        CREATE TRIGGER count_updated_from AFTER UPDATE ON nodes REFERENCING OLD TABLE AS changed_rows
            FOR EACH STATEMENT EXECUTE FUNCTION count_node_changes();
        CREATE TRIGGER count_updated_to AFTER UPDATE ON nodes REFERENCING NEW TABLE AS changed_rows
            FOR EACH STATEMENT EXECUTE FUNCTION count_node_changes();
        CREATE TRIGGER count_truncated AFTER TRUNCATE ON nodes
            FOR EACH STATEMENT EXECUTE FUNCTION count_node_changes();
    END IF;
END $do$)";

/// Whether the counts are kept and this login may read them; without them a game reads every row below what it
/// watches, as before.
constexpr const char* counts_kept = R"(SELECT CASE WHEN to_regclass('node_changes') IS NULL THEN false
    ELSE has_table_privilege('node_changes', 'SELECT')
    AND EXISTS (SELECT FROM pg_attribute WHERE attrelid = to_regclass('node_changes') AND attname = 'here'
                AND NOT attisdropped)
    AND (SELECT count(*) FROM pg_trigger WHERE tgrelid = 'nodes'::regclass AND tgenabled <> 'D'
         AND tgname IN ('count_inserted', 'count_deleted', 'count_updated_from', 'count_updated_to',
                        'count_truncated')) = 5 END)";

/// The rows at a field's depth and above have their writes counted; the nodes at that depth and below, the rows below
/// them.
constexpr size_t counted_depth = 3;

/// The counts at the paths of the array. One statement for any watched nodes, so that it is prepared once; each path
/// is one look into the index.
constexpr const char* counted_fingerprints =
    "SELECT path, here || ' ' || below FROM node_changes WHERE path = ANY (CAST($1 AS TEXT[]))";

/// The paths whose counts tell whether anything at a watched node, above it or below it changed: those at and above
/// it down to a field's depth, where the rows below the field are counted too. A node deeper than a field is told of
/// every write to its field.
std::vector<std::string> counted_paths_of(const DbPath& watched) {
    std::vector<std::string> paths;
    for (size_t depth = 1; depth <= std::min(watched.depth(), counted_depth); ++depth)
        paths.push_back(watched.first(depth).text());
    return paths;
}

/// The paths as a text array, as the server reads one.
std::string array_of(const std::set<std::string>& paths) {
    std::string array = "{";
    for (const std::string& path : paths) {
        if (array.size() > 1) array += ',';
        array += '"';
        for (const char letter : path) {
            if (letter == '"' || letter == '\\') array += '\\';
            array += letter;
        }
        array += '"';
    }
    return array + '}';
}

/// Statements that may be prepared, which are all a game sends again and again.
bool preparable(const std::string& sql) {
    for (const char* start : {"SELECT", "INSERT", "DELETE", "UPDATE", "WITH"})
        if (sql.starts_with(start)) return true;
    return false;
}
constexpr size_t most_prepared = 256;

/// The statement that tells, for each node in `watched`, what stands at it, above it and below it now: the number of
/// rows and the sum of the transactions that wrote them, which any write changes.
Statement fingerprints(const std::vector<DbPath>& watched) {
    Statement statement;
    const auto parameter = [&](std::string value) {
        statement.parameters.push_back(std::move(value));
        return fmt::format("${}", statement.parameters.size());
    };
    for (size_t i = 0; i < watched.size(); ++i) {
        const DbPath& path = watched[i];
        std::string condition;
        for (size_t depth = 1; depth <= path.depth(); ++depth)
            condition += fmt::format("path = {} OR ", parameter(path.first(depth).text()));
        condition += fmt::format("(path > {} AND path < {})", parameter(path.text() + '/'),
                                 parameter(path.text() + static_cast<char>('/' + 1)));
        statement.sql += fmt::format(
            "{}SELECT {}, count(*) || ' ' || coalesce(sum(xmin::text::bigint), 0) FROM nodes "
            "WHERE {}",
            i > 0 ? " UNION ALL " : "", i, condition);
    }
    return statement;
}

/// A server that games on many machines share. Login and TLS are libpq's. The socket never blocks, so a server that
/// falls silent costs a time-out and no more.
class PostgresqlConnection : public Connection {
public:
    PostgresqlConnection(DatabaseAddress address, std::function<bool()> give_up)
        : address(std::move(address)), give_up(std::move(give_up)) {}

    std::vector<Row> run(const std::string& sql, const std::vector<std::string>& parameters = {}) override {
        return run_together({{sql, parameters}}).front();
    }

    std::vector<std::vector<Row>> run_together(const std::vector<Statement>& statements) override {
        if (!in_transaction) drop_if_closed();
        if (!server && in_transaction) throw std::runtime_error("PostgreSQL: the connection was lost");
        if (!server) connect();
        std::vector<Statement> sent;
        // A transaction begins with its first exchange, which saves one trip to the server for each.
        if (std::exchange(beginning, false)) sent = {{"BEGIN", {}}, {opening, {}}};
        const size_t opening = sent.size();
        sent.insert(sent.end(), statements.begin(), statements.end());
        // Kept here, as libpq tells a transaction's state only once the pipeline is idle.
        in_transaction = in_transaction || opening > 0;
        auto answers = exchange(sent);
        if (!sent.empty() && (sent.back().sql == "COMMIT" || sent.back().sql == "ROLLBACK")) in_transaction = false;
        answers.erase(answers.begin(), answers.begin() + std::ptrdiff_t(opening));
        return answers;
    }

    void begin_writing() override {
        if (in_transaction || beginning) throw std::logic_error("a transaction is already open");
        beginning = true;
    }

    void roll_back() noexcept override {
        beginning = false;
        try {
            if (server && in_transaction) exchange({{"ROLLBACK", {}}});
        } catch (const std::exception&) {
            server.reset();
        }
        in_transaction = false;
    }

    std::optional<Statement> locking(const std::vector<RecordLock>& locks, bool wait) const override {
        Statement statement{wait ? "SELECT count(CASE WHEN held.exclusive THEN pg_advisory_xact_lock(held.key)::text "
                                   "ELSE pg_advisory_xact_lock_shared(held.key)::text END) >= 0"
                                 : "SELECT coalesce(bool_and(CASE WHEN held.exclusive THEN pg_try_advisory_xact_lock("
                                   "held.key) ELSE pg_try_advisory_xact_lock_shared(held.key) END), true)",
                            {"{", "{"}};
        statement.sql += " FROM unnest(CAST($1 AS BIGINT[]), CAST($2 AS BOOLEAN[])) AS held(key, exclusive)";
        for (const RecordLock& lock : locks) {
            const char* separator = statement.parameters[0].size() > 1 ? "," : "";
            statement.parameters[0] += separator + std::to_string(lock.key);
            statement.parameters[1] += separator + std::string(lock.exclusive ? "t" : "f");
        }
        statement.parameters[0] += '}';
        statement.parameters[1] += '}';
        return statement;
    }

    /// The transaction that wrote the row, as the fingerprints of watched nodes count it.
    std::string row_version() const override { return "xmin::text::bigint"; }

    std::string position_in(const std::string& text, const std::string& part) const override {
        return "strpos(" + text + ", " + part + ")";
    }

    std::vector<DbPath> take_changes() override { return changes_among({}); }

    std::string changes_below(const DbPath& path, size_t parameter) override {
        if (!server) connect();
        if (!counted || path.depth() < counted_depth) return {};
        return fmt::format("coalesce((SELECT below FROM node_changes WHERE path = ${}), 0)", parameter);
    }

    std::vector<DbPath> changes_among(const std::vector<DbPath>& watched) override {
        drop_if_closed();
        if (!server) connect();
        std::vector<DbPath> changes;
        if (std::exchange(newly_connected, false)) {
            changes.emplace_back();
            known_prints.clear();
        }
        if (watched.empty()) return changes;
        const bool shallow =
            std::ranges::any_of(watched, [](const DbPath& path) { return path.depth() < counted_depth; });
        std::map<std::string, std::string> now = counted && !shallow ? counted_prints(watched) : full_prints(watched);
        for (const DbPath& path : watched) {
            const auto known = known_prints.find(path.text());
            const auto print = now.find(path.text());
            if (known == known_prints.end() || print == now.end() || known->second != print->second)
                changes.push_back(path);
        }
        known_prints = std::move(now);
        return changes;
    }

private:
    using Reply = std::unique_ptr<PGresult, decltype(&PQclear)>;

    /// Of each watched node, the count and the transactions of the rows at, above and below it.
    std::map<std::string, std::string> full_prints(const std::vector<DbPath>& watched) {
        const Statement asked = fingerprints(watched);
        std::map<std::string, std::string> prints;
        for (const auto& row : run(asked.sql, asked.parameters))
            prints[watched.at(std::stoul(row.at(0))).text()] = row.at(1);
        return prints;
    }

    /// Of each watched node, what the counts at and above it say, from one prepared statement.
    std::map<std::string, std::string> counted_prints(const std::vector<DbPath>& watched) {
        std::set<std::string> paths;
        for (const DbPath& path : watched)
            for (std::string& counted : counted_paths_of(path)) paths.insert(std::move(counted));
        std::map<std::string, std::string> counts;
        for (auto& row : run(counted_fingerprints, {array_of(paths)}))
            if (row.size() == 2) counts[row[0]] = std::move(row[1]);
        std::map<std::string, std::string> prints;
        for (const DbPath& path : watched) {
            std::string print;
            for (const std::string& counted : counted_paths_of(path)) {
                const auto at = counts.find(counted);
                print += (at == counts.end() ? "-" : at->second) + ';';
            }
            prints[path.text()] = std::move(print);
        }
        return prints;
    }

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
        if (!PQenterPipelineMode(server.get())) fail();
        in_transaction = false;
        // A game that hangs in mid-write must not keep its records; one that waits for a record gives up before it
        // would give up on the server, and keeps its connection; the server process of a game that has gone ends while
        // it waits.
        // Every statement of a game finds its rows by their paths in the primary key, whatever the tables hold: a
        // statement prepared is planned once, not again at each use as the server may choose for a large table, and
        // by the index, also where a table was small when it was planned and has grown since.
        // The check of the client is armed and disarmed around every statement, a tenth of what a poll costs the
        // server, so it is set for a writer's transaction alone: only a writer waits for records, and a read that
        // waits for an operator's lock of the table gives up at the lock's time-out.
        // Behind a pooler that lends a server connection for a transaction at a time, a setting made for the connection
        // would stay with whichever connection it was sent on: the operator sets them for the login, and a writer sets
        // its own for its transaction.
        const bool checks_client = PQserverVersion(server.get()) >= 140000;
        opening = fmt::format("SELECT {}{}{}", share_the_table,
                              address.pooled ? ", set_config('idle_in_transaction_session_timeout', '5s', true), "
                                               "set_config('lock_timeout', '6s', true)"
                                             : "",
                              checks_client ? ", set_config('client_connection_check_interval', '2s', true)" : "");
        std::vector<Statement> settings;
        if (!address.pooled) {
            settings = {{"SET idle_in_transaction_session_timeout = '5s'", {}},
                        {"SET lock_timeout = '6s'", {}},
                        {"SET plan_cache_mode = force_generic_plan", {}},
                        {"SET enable_seqscan = off", {}}};
        }
        settings.push_back({set_up, {}});
        settings.push_back({count_changes, {}});
        prepared.clear();
        sent_before.clear();
        exchange(settings);
        const auto kept = exchange({{counts_kept, {}}});
        counted = !kept.front().empty() && kept.front().front().at(0) == "t";
        newly_connected = true;
    }

    /// Notices a server that went away while nothing was being asked of it.
    void drop_if_closed() {
        while (server && is_ready(POLLIN, 0ms)) {
            if (!PQconsumeInput(server.get())) server.reset();
        }
    }

    /// Sends the statements at once and waits for all their answers. A statement that the server refuses throws,
    /// after the rest have been answered; a broken exchange hangs up.
    std::vector<std::vector<Row>> exchange(const std::vector<Statement>& statements) {
        // Outside a transaction alone: one that a refusal left aborted would refuse this too, and with it skip the
        // rest of the exchange, its "ROLLBACK" as well.
        const bool dropping = deallocate && !in_transaction;
        if (dropping) {
            deallocate = false;
            if (!PQsendQueryParams(server.get(), "DEALLOCATE ALL", 0, nullptr, nullptr, nullptr, nullptr, 0) ||
                !PQpipelineSync(server.get()))
                fail();
        }
        std::vector<bool> preparing;
        for (const Statement& statement : statements) preparing.push_back(queue(statement));
        if (!PQpipelineSync(server.get())) fail();
        flush();
        std::vector<std::vector<Row>> answers;
        std::string refusal;
        if (dropping) {
            while (receive()) {
            }
            const Reply dropped = receive();
            if (!dropped || PQresultStatus(dropped.get()) != PGRES_PIPELINE_SYNC) fail();
        }
        for (size_t i = 0; i < statements.size(); ++i) {
            if (preparing[i]) {
                // The answer to the statement's preparation, which comes before its own.
                const Reply made = receive();
                while (receive()) {
                }
                const ExecStatusType status = made ? PQresultStatus(made.get()) : PGRES_FATAL_ERROR;
                if (status == PGRES_FATAL_ERROR && refusal.empty())
                    refusal = made ? PQresultErrorMessage(made.get()) : PQerrorMessage(server.get());
            }
            const Reply reply = receive();
            while (receive()) {
            }
            const ExecStatusType status = reply ? PQresultStatus(reply.get()) : PGRES_FATAL_ERROR;
            if (status == PGRES_FATAL_ERROR && refusal.empty()) {
                refusal = reply ? PQresultErrorMessage(reply.get()) : PQerrorMessage(server.get());
                if (refusal.empty()) refusal = "the server refused a statement";
            } else if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_PIPELINE_ABORTED &&
                       status != PGRES_FATAL_ERROR) {
                fail();
            }
            answers.push_back(rows_of(reply.get()));
        }
        const Reply synced = receive();
        if (!synced || PQresultStatus(synced.get()) != PGRES_PIPELINE_SYNC) fail();
        if (!refusal.empty()) {
            // A refused preparation leaves no statement of that name, and a table changed by hand may leave the
            // prepared ones unfit: all are made again.
            if (!prepared.empty()) deallocate = true;
            prepared.clear();
        }
        if (!refusal.empty()) throw std::runtime_error("PostgreSQL: " + refusal.substr(0, refusal.find('\n')));
        return answers;
    }

    static std::vector<Row> rows_of(const PGresult* reply) {
        if (!reply || PQresultStatus(reply) != PGRES_TUPLES_OK) return {};
        std::vector<Row> rows(PQntuples(reply), Row(PQnfields(reply)));
        for (int row = 0; row < std::ssize(rows); ++row) {
            for (int field = 0; field < std::ssize(rows[row]); ++field) {
                rows[row][field] = PQgetvalue(reply, row, field);
            }
        }
        return rows;
    }

    /// Sends a statement, prepared from the second time it is sent on this connection; true if it is prepared now,
    /// which brings one answer more.
    bool queue(const Statement& statement) {
        std::vector<const char*> values;
        for (const std::string& parameter : statement.parameters) values.push_back(parameter.c_str());
        const int count = static_cast<int>(values.size());
        const auto known = prepared.find(statement.sql);
        if (known != prepared.end()) {
            if (!PQsendQueryPrepared(server.get(), known->second.c_str(), count, values.data(), nullptr, nullptr, 0))
                fail();
            return false;
        }
        // A pooler may run the next statement on another server connection, which has none of this one's.
        if (!address.pooled && preparable(statement.sql) && prepared.size() < most_prepared &&
            !sent_before.insert(statement.sql).second) {
            const std::string name = fmt::format("s{}", ++statements_prepared);
            if (!PQsendPrepare(server.get(), name.c_str(), statement.sql.c_str(), count, nullptr) ||
                !PQsendQueryPrepared(server.get(), name.c_str(), count, values.data(), nullptr, nullptr, 0))
                fail();
            prepared.emplace(statement.sql, name);
            return true;
        }
        if (sent_before.size() > 4 * most_prepared) sent_before.clear();
        if (!PQsendQueryParams(server.get(), statement.sql.c_str(), count, nullptr, values.data(), nullptr, nullptr, 0))
            fail();
        return false;
    }

    void flush() {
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
    bool beginning = false;  ///< a transaction is begun and not yet sent
    bool newly_connected = false;
    std::map<std::string, std::string> known_prints;  ///< what each watched node's fingerprint was at the last look
    bool counted = false;                             ///< the server keeps the counts of changes below nodes
    std::map<std::string, std::string> prepared;      ///< the name of each statement prepared on this connection
    std::set<std::string> sent_before;
    long long statements_prepared = 0;
    bool deallocate = false;  ///< the prepared statements are to go before the next
    std::string opening;      ///< what a transaction runs after its BEGIN: the shared key and the writer's settings
};

}  // namespace

std::unique_ptr<Connection> connect_postgresql(DatabaseAddress address, std::function<bool()> give_up) {
    return std::make_unique<PostgresqlConnection>(std::move(address), std::move(give_up));
}
