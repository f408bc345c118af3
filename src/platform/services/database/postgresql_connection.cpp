#include <libpq-fe.h>
#include <poll.h>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/services/crypto.h"
#include "platform/services/database/connection.h"

using namespace std::chrono;

namespace {

constexpr seconds connect_time_out{4};
constexpr seconds silence_time_out{8};
constexpr milliseconds patience_check{50};

/// Every writer holds this key, shared, for the whole of its transaction. A game of a version that made all writes
/// one after another takes it alone, so that it and these writers still never overlap.
constexpr const char* share_the_table = "pg_advisory_xact_lock_shared(hashtext('hearthwall nodes'))";

/// What a game sets for its connection, as the server shows each: see `PostgresqlConnection::open`.
constexpr std::array<std::pair<const char*, const char*>, 4> connection_settings{{
    {"idle_in_transaction_session_timeout", "5s"},
    {"lock_timeout", "6s"},
    {"plan_cache_mode", "force_generic_plan"},
    {"enable_seqscan", "off"},
}};

/// Where a game finds that its server connection is lent a transaction at a time, none of what it prepared or set
/// holds from one transaction to the next.
namespace signs_of_a_pooler {
constexpr const char* statement_gone = "26000";  ///< a statement prepared before is not there
constexpr const char* name_taken = "42P05";      ///< a name of this game's is there already
}  // namespace signs_of_a_pooler

/// The counts of changes that games ask after instead of being told of every write: an announcement on one channel
/// woke every game for every write, and each announcing commit waited for all the others.
///
/// For each row at a record's depth or above (the top of a tree, one record, one field such as a chat), `here` counts
/// the statements that added, removed or wrote it again; for each node at a record's depth and below, `below` counts
/// the rows added, removed or written again below it. A row written again, by an UPDATE in place or removed and added
/// in one statement, counts once; one moved counts at its old path and at its new. Triggers on `nodes` keep both in the
/// writer's own transaction, whoever writes: a game of any version, or an operator at the SQL. A writer counts only at
/// the rows it writes and below nodes of its own record, in the order of the paths, so that writers of different
/// records never wait for each other's counts and two writers of one record never wait for each other in a ring. The
/// function runs as the owner of `nodes`, so that a login that may only write `nodes` counts too.
///
/// A node where nothing is left loses its count row, so that the table holds no more than what exists. A count row
/// made starts at a value of the making transaction's own, 2^20 apart from every other transaction's, so that a count
/// never comes back to a value that a game knew: a game that knew it is told.
///
/// The row at the path '' marks counts that are whole, and every ask reads it. It takes a new value, which tells every
/// game of everything, where the owner's set-up made the counts whole again, at a TRUNCATE, and where a node that had
/// no count row is gone: its rows were written before the counts were made, or while they were not whole.
namespace counts {

struct Trigger {
    const char* name;
    const char* when;
    const char* side;  ///< which rows the transition table holds: those that are there now, or those that were
};
constexpr std::array<Trigger, 5> triggers{{
    {"count_inserted", "AFTER INSERT ON nodes REFERENCING NEW TABLE AS changed_rows", "'added'"},
    {"count_deleted", "AFTER DELETE ON nodes REFERENCING OLD TABLE AS changed_rows", "'removed'"},
    {"count_updated_from", "AFTER UPDATE ON nodes REFERENCING OLD TABLE AS changed_rows", "'removed'"},
    {"count_updated_to", "AFTER UPDATE ON nodes REFERENCING NEW TABLE AS changed_rows", "'added'"},
    {"count_truncated", "AFTER TRUNCATE ON nodes", ""},
}};

/// The version of the counts that the set-up makes, and the oldest version of the game that reads them. A game keeps
/// counts of its version or a later one that it can read, and makes older or damaged ones anew, so that games of two
/// versions on one database never make each other's counts anew in turn. Raise the version with any change of what
/// the set-up makes; raise the readers' version only with a change of what the counts mean.
constexpr int counts_version = 4;
constexpr int read_from_version = 2;

// The depths in the body's patterns and series are those of a record.
static_assert(record_depth == 3);

/// The statement that adds what the rows of `rows` (a relation of paths named `changed_rows`) count: a row counts at
/// its own path if that is a record's or shallower, and below each node above it from a record's depth on. One scan
/// of the rows, whose series of depths the projection makes without a scan of a function for each row, and a sort,
/// which also takes the count rows in the order of their paths.
std::string count_rows_of(const std::string& rows) {
    return fmt::format(R"(INSERT INTO node_changes AS counts (path, here, below)
        SELECT touched.path, base + count(*) FILTER (WHERE touched.here), base + count(*) FILTER (WHERE NOT touched.here)
        FROM (SELECT array_to_string(names[1:depth], '/'), depth = cardinality(names)
              FROM (SELECT names, generate_series(least({1}, cardinality(names)), cardinality(names))
                    FROM (SELECT string_to_array(changed_rows.path, '/') FROM {0}) AS written(names)) AS series(names, depth)
              WHERE depth < cardinality(names) OR depth <= {1} ORDER BY 1) AS touched(path, here)
        GROUP BY touched.path ORDER BY touched.path
        ON CONFLICT (path) DO UPDATE SET here = counts.here + excluded.here - base,
                                         below = counts.below + excluded.below - base;)",
                       rows, record_depth);
}

/// What the triggers' blocks do at an error: one that a writer must see, as a lock not had in time, goes on to the
/// write; at any other the mark of whole counts goes where it can.
constexpr const char* when_refused =
    R"(WHEN lock_not_available OR deadlock_detected OR serialization_failure THEN RAISE;
        WHEN OTHERS THEN
            BEGIN
                DELETE FROM node_changes WHERE path = '';
            EXCEPTION
                WHEN lock_not_available OR deadlock_detected OR serialization_failure THEN RAISE;
                WHEN OTHERS THEN NULL;
            END;)";

/// The body of the triggers' function. The rows added, which nearly every write has, are counted first, with the
/// fewest steps before. A row removed counts only where it went: one that the same statement added again, as a game
/// writes a node again, is counted once, as added. Whatever became of the counts (the table gone, its rights revoked, a
/// table of another shape, or one that refuses what the counts write) the write goes on uncounted; the mark of whole
/// counts then goes with it where it can, so that games, which find the counts not whole at their next ask, read in
/// full. A count that another writer holds is waited for as any lock is.
const std::string function_body =
    fmt::format(R"(
DECLARE
    base BIGINT;
    went TEXT[];
    gone TEXT[];
BEGIN
    -- Rows of `nodes` alone are read before a block that catches errors, which costs a subtransaction.
    IF TG_ARGV[0] = 'removed' THEN
        IF NOT EXISTS (SELECT FROM changed_rows
                       WHERE NOT EXISTS (SELECT FROM nodes WHERE nodes.path = changed_rows.path)) THEN
            RETURN NULL;
        END IF;
    ELSIF TG_OP <> 'TRUNCATE' THEN
        base := txid_current() * 1048576;
        BEGIN
            {0}
        EXCEPTION
            {2}
        END;
        RETURN NULL;
    END IF;
    base := txid_current() * 1048576;
    BEGIN
        IF TG_OP = 'TRUNCATE' THEN
            DELETE FROM node_changes WHERE path <> '';
            UPDATE node_changes SET here = base, below = base WHERE path = '';
            RETURN NULL;
        END IF;
        SELECT array_agg(changed_rows.path) INTO went FROM changed_rows
        WHERE NOT EXISTS (SELECT FROM nodes WHERE nodes.path = changed_rows.path);
        -- A node left empty by the rows that went loses its count row.
        SELECT array_agg(touched.path) INTO gone FROM (
            SELECT DISTINCT node.path FROM unnest(went) AS went(path), LATERAL (
                SELECT went.path WHERE went.path NOT LIKE '%/%/%/%'
                UNION ALL SELECT array_to_string(names[1:depth], '/')
                FROM string_to_array(went.path, '/') AS names, generate_series(3, cardinality(names) - 1) AS depth
            ) AS node(path)) AS touched
        WHERE NOT EXISTS (SELECT FROM nodes WHERE nodes.path = touched.path)
            AND (touched.path NOT LIKE '%/%/%' OR NOT EXISTS (SELECT FROM nodes WHERE nodes.path > touched.path || '/'
                                                              AND nodes.path < touched.path || '0'));
        -- A node gone that has no count was never counted, as rows older than the counts: every game is told.
        IF EXISTS (SELECT FROM unnest(gone) AS uncounted(path)
                   WHERE NOT EXISTS (SELECT FROM node_changes WHERE node_changes.path = uncounted.path)) THEN
            UPDATE node_changes SET here = base, below = base WHERE path = '';
        END IF;
        {1}
        IF gone IS NOT NULL THEN
            DELETE FROM node_changes WHERE path = ANY (gone);
        END IF;
    EXCEPTION
        {2}
    END;
    RETURN NULL;
END)",
                count_rows_of("changed_rows"), count_rows_of("unnest(went) AS changed_rows(path)"), when_refused);

/// Whether `node_changes`, where there is one, has the columns that the counts are kept in.
constexpr const char* of_its_shape =
    "(SELECT count(*) FROM pg_attribute WHERE attrelid = to_regclass('node_changes') AND NOT attisdropped AND "
    "(attname, atttypid) IN (('path', 'text'::regtype), ('here', 'bigint'::regtype), ('below', 'bigint'::regtype))) "
    "= 3";

/// Whether the catalog holds the counts as the set-up makes them: the table of its shape, and the five triggers on
/// `nodes`, turned on, with their function.
std::string in_the_catalog() {
    std::string names;
    for (const Trigger& trigger : triggers) names += fmt::format("{}'{}'", names.empty() ? "" : ", ", trigger.name);
    return fmt::format(
        "(to_regclass('node_changes') IS NOT NULL AND {} AND (SELECT count(*) FROM pg_trigger WHERE tgrelid = "
        "to_regclass('nodes') AND tgenabled IN ('O', 'A') AND tgfoid = to_regprocedure('count_node_changes()') AND "
        "tgname IN ({})) = {})",
        of_its_shape, names, triggers.size());
}

/// The function's stamp, which the set-up writes as its comment: the version, the oldest version that reads it, and a
/// digest of the body, by which a body changed by hand is known.
constexpr const char* stamp_prefix = "hearthwall counts";

/// Whether the function is of a version that this game keeps: its own or a later one that it reads, with the body
/// that its stamp names. Its own stamp is compared whole first, so that a game that finds it, as nearly every one
/// does, has no pattern compiled, which cost a new server process about a millisecond.
std::string of_a_version_kept() {
    return fmt::format(
        "coalesce((SELECT CASE WHEN stamp = '{0} {1} read from {2} ' || md5(prosrc) THEN true ELSE "
        "substring(stamp FROM '^{0} ([0-9]{{1,6}}) ')::integer >= {1} AND "
        "substring(stamp FROM '^{0} [0-9]+ read from ([0-9]{{1,6}}) ')::integer <= {1} AND "
        "stamp = format('{0} %s read from %s %s', substring(stamp FROM '^{0} ([0-9]+) '), "
        "substring(stamp FROM ' read from ([0-9]+) '), md5(prosrc)) END "
        "FROM (SELECT prosrc, obj_description(oid, 'pg_proc') AS stamp FROM pg_proc "
        "WHERE oid = to_regprocedure('count_node_changes()')) AS function), false)",
        stamp_prefix, counts_version, read_from_version);
}

/// The set-up of a game whose login owns `nodes`, which makes the table first where there is none. It looks whether
/// the counts are whole and of a version it keeps; where they are not, it takes the lock of the whole table, which
/// waits for every writer, looks again, and makes what is missing, each step safe to do again. It gives up on a lock
/// that does not come in time, on a right it lacks and on a table of counts that refuses what it writes, and the game
/// goes on without the counts.
std::string set_up() {
    std::string make_triggers;
    for (const Trigger& trigger : triggers)
        make_triggers += fmt::format(
            "DROP TRIGGER IF EXISTS {0} ON nodes; CREATE TRIGGER {0} {1} FOR EACH STATEMENT EXECUTE FUNCTION "
            "count_node_changes({2});\n",
            trigger.name, trigger.when, trigger.side);
    return fmt::format(R"(DO $do$
DECLARE
    whole BOOLEAN;
BEGIN
    IF to_regclass('nodes') IS NULL THEN
        PERFORM pg_advisory_xact_lock(hashtext('hearthwall nodes'));
        CREATE TABLE IF NOT EXISTS nodes (path TEXT COLLATE "C" PRIMARY KEY, value TEXT NOT NULL);
    END IF;
    IF NOT pg_has_role((SELECT relowner FROM pg_class WHERE oid = 'nodes'::regclass), 'MEMBER') THEN
        RETURN;
    END IF;
    FOR attempt IN 1..2 LOOP
        whole := NOT EXISTS (SELECT FROM pg_trigger WHERE tgrelid = 'nodes'::regclass AND tgname = 'announce')
            AND {in_the_catalog} AND {of_a_version_kept};
        IF whole THEN
            whole := EXISTS (SELECT FROM node_changes WHERE path = '');
        END IF;
        EXIT WHEN whole OR attempt = 2;
        PERFORM pg_advisory_xact_lock(hashtext('hearthwall nodes'));
    END LOOP;
    IF whole THEN
        RETURN;
    END IF;
    DROP TRIGGER IF EXISTS announce ON nodes;
    DROP FUNCTION IF EXISTS announce_node();
    IF to_regclass('node_changes') IS NOT NULL AND NOT {of_its_shape} THEN
        RAISE NOTICE 'a table node_changes of another shape is kept as it is, and nothing is counted';
        RETURN;
    END IF;
    BEGIN
        CREATE TABLE IF NOT EXISTS node_changes (path TEXT COLLATE "C" PRIMARY KEY, here BIGINT NOT NULL DEFAULT 0,
                                                 below BIGINT NOT NULL DEFAULT 0);
        CREATE OR REPLACE FUNCTION count_node_changes() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
            SET search_path FROM CURRENT AS $body${function_body}$body$;
        EXECUTE format('COMMENT ON FUNCTION count_node_changes() IS %L', format('{stamp_prefix} {version} read from {read_from} %s',
            (SELECT md5(prosrc) FROM pg_proc WHERE oid = 'count_node_changes()'::regprocedure)));
        {make_triggers}
        INSERT INTO node_changes (path, here, below) VALUES ('', txid_current() * 1048576, txid_current() * 1048576)
        ON CONFLICT (path) DO UPDATE SET here = excluded.here, below = excluded.below;
    EXCEPTION WHEN OTHERS THEN
        -- Such as a table of counts that an operator let refuse every count: it is kept as it is.
        RAISE NOTICE 'the counts are not made: %', SQLERRM;
    END;
EXCEPTION WHEN insufficient_privilege OR lock_not_available THEN
    RAISE NOTICE 'the counts stay as they are: %', SQLERRM;
END $do$)",
                       fmt::arg("in_the_catalog", in_the_catalog()), fmt::arg("of_a_version_kept", of_a_version_kept()),
                       fmt::arg("of_its_shape", of_its_shape), fmt::arg("function_body", function_body),
                       fmt::arg("stamp_prefix", stamp_prefix), fmt::arg("version", counts_version),
                       fmt::arg("read_from", read_from_version), fmt::arg("make_triggers", make_triggers));
}

/// Whether the set-up would find everything as it makes it, but for the mark of whole counts, which can be asked only
/// where the table is there: a plain look, so that a game that finds the counts whole, as nearly every launch does,
/// does not have the set-up's block compiled and run.
std::string set_up_done() {
    return fmt::format(
        "SELECT to_regclass('nodes') IS NOT NULL AND NOT EXISTS (SELECT FROM pg_trigger WHERE tgrelid = "
        "to_regclass('nodes') AND tgname = 'announce') AND {} AND {}",
        in_the_catalog(), of_a_version_kept());
}

/// Whether this login may use the counts: whole in the catalog and readable. The mark of whole counts is asked in a
/// statement of its own, as a read of a table that is not there cannot even be planned.
const std::string& usable() {
    static const std::string statement = fmt::format(
        "SELECT CASE WHEN {} THEN has_table_privilege('node_changes', 'SELECT') ELSE false END", in_the_catalog());
    return statement;
}
constexpr const char* marked_whole = "SELECT count(*) FROM node_changes WHERE path = ''";

/// The counts at the paths of the array. One statement for any watched nodes, so that it is prepared once; each path
/// is one look into the index. The counts come as numbers: `bigint || text` is an SQL function that the server
/// inlines at each planning, which behind a pooler is every look, a fifth of its cost.
constexpr const char* at_paths = "SELECT path, here, below FROM node_changes WHERE path = ANY (CAST($1 AS TEXT[]))";

/// The paths whose counts tell whether anything at a watched node, above it or below it changed: those at and above
/// it down to a record's depth, where the rows below the record are counted too. A node deeper than a record is told
/// of every write to its record.
std::vector<std::string> paths_of(const DbPath& watched) {
    std::vector<std::string> paths;
    for (size_t depth = 1; depth <= std::min(watched.depth(), record_depth); ++depth)
        paths.push_back(watched.first(depth).text());
    return paths;
}

}  // namespace counts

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

/// The SQLSTATE that libpq's verbose words give after the severity ("FATAL:  28P01: password ..."), taken out of
/// them with the severity, which tells a player nothing; empty where libpq gave up by itself, as on a connection
/// refused or a time-out.
std::string take_state(std::string& said) {
    const size_t at = said.find(":  ");
    if (at == std::string::npos) return {};
    const size_t severity = said.rfind(' ', at) == std::string::npos ? 0 : said.rfind(' ', at) + 1;
    std::string state;
    size_t end = at + 3;
    const auto code = std::string_view(said).substr(end, 5);
    if (said.size() >= end + 7 && said.compare(end + 5, 2, ": ") == 0 &&
        std::ranges::all_of(code, [](char letter) { return std::isdigit(letter) || std::isupper(letter); })) {
        state = code;
        end += 7;
    }
    said.erase(severity, end - severity);
    return state;
}

/// What a failed attempt to connect, or a refused statement, tells of the server: `in_tls` where it failed while TLS
/// was being agreed, before the server could say why.
ServerTrouble::Kind trouble_of(std::string_view state, bool in_tls) {
    using enum ServerTrouble::Kind;
    if (state.empty()) return in_tls ? tls : unreachable;
    if (state.starts_with("28")) return login;
    if (state == "3D000") return database;
    if (state == "42501") return rights;
    // Connection troubles, a server full, starting up or shutting down: come back later.
    if (state.starts_with("08") || state.starts_with("53") || state.starts_with("57")) return unreachable;
    return other;
}

/// The statements prepared on one connection. A statement is prepared the second time it is sent, so that one sent
/// once, such as the set-up, is not kept; past a bound, the rest go as they are. Their names are this game's own: a
/// pooler may lend the server connection that holds them to another game, which must never run one of them.
class PreparedStatements {
public:
    /// The name under which to send `sql` prepared, and whether it is to be prepared now; no name to send it as it is.
    std::pair<std::string, bool> name_for(const std::string& sql) {
        if (const auto known = names.find(sql); known != names.end()) return {known->second, false};
        if (names.size() >= most || sent_once.insert(sql).second) {
            if (sent_once.size() > 4 * most) sent_once.clear();
            return {};
        }
        const std::string name = fmt::format("{}{}", prefix, ++made);
        names.emplace(sql, name);
        return {name, true};
    }

    /// After a refusal: a refused preparation leaves no statement of that name, and a table changed by hand may leave
    /// the prepared ones unfit. All are made again, and those on the server are to go first.
    void drop_all() {
        to_drop = to_drop || !names.empty();
        names.clear();
    }
    /// Whether the server still holds statements that are to go.
    bool take_drop() { return std::exchange(to_drop, false); }
    /// A new connection holds none.
    void forget() {
        names.clear();
        sent_once.clear();
        to_drop = false;
    }

private:
    static constexpr size_t most = 256;
    const std::string prefix = fmt::format("h{}_", random_token().substr(0, 16));
    std::map<std::string, std::string> names;
    std::set<std::string> sent_once;
    long long made = 0;
    bool to_drop = false;
};

/// A server that games on many machines share. Login and TLS are libpq's. The socket never blocks, so a server that
/// falls silent costs a time-out and no more.
class PostgresqlConnection : public Connection {
public:
    PostgresqlConnection(DatabaseAddress address, std::function<bool()> give_up, milliseconds between_looks,
                         std::function<void(const ServerTrouble*)> troubled)
        : address(std::move(address)),
          give_up(std::move(give_up)),
          troubled(std::move(troubled)),
          between_looks(between_looks) {}

    std::vector<Row> run(const std::string& sql, const std::vector<std::string>& parameters = {}) override {
        return run_together({{sql, parameters}}).front();
    }

    std::vector<std::vector<Row>> run_together(const std::vector<Statement>& statements) override {
        if (!in_transaction) drop_if_closed();
        if (!server && in_transaction) throw std::runtime_error("PostgreSQL: the connection was lost");
        if (!server) connect();
        std::vector<Statement> sent;
        // A transaction begins with its first exchange, which saves one trip to the server for each.
        if (std::exchange(beginning, false)) sent = {{"BEGIN", {}}, {transaction_opening, {}}};
        const size_t opening = sent.size();
        sent.insert(sent.end(), statements.begin(), statements.end());
        // Kept here, as libpq tells a transaction's state only once the pipeline is idle.
        in_transaction = in_transaction || opening > 0;
        std::vector<std::vector<Row>> answers;
        try {
            answers = exchange(sent);
        } catch (const Undone&) {
            throw;
        } catch (const std::runtime_error& failure) {
            // A read of the counts that is refused, as when an operator revoked it, goes without them from now on.
            const bool of_counts = refused_at >= opening && refused_at < sent.size() &&
                                   sent[refused_at].sql.find("node_changes") != std::string::npos;
            if (counts_refused() && of_counts) counts_usable = false;
            if (server && refusal_state == "42501" && !of_counts) tell_of_refusal(failure, ServerTrouble::Kind::rights);
            throw;
        }
        if (trouble_told) tell(nullptr);
        if (!sent.empty() && (sent.back().sql == "COMMIT" || sent.back().sql == "ROLLBACK")) in_transaction = false;
        // The opening tells, last, whether what was set for the connection holds in this transaction.
        if (opening > 0 && !pooled && answers.at(1).at(0).back() != "t") {
            go_pooled("a setting made for its connection did not hold in a later transaction");
            if (in_transaction) throw Undone();
        }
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

    /// One statement, so that the counts' triggers, which run at its end, find a node written again there: its count
    /// row is not let go and made anew as for a node gone. Rows with the same path as one removed are added only once
    /// the removal has run to its end, which the addition's condition waits for; otherwise they would be kept out by
    /// the rows about to go.
    std::vector<Statement> rewriting(const Rewrite& rewrite) const override {
        if (rewrite.removed.empty() || rewrite.added.empty()) return Connection::rewriting(rewrite);
        Statement statement{{}, rewrite.parameters};
        statement.sql = "WITH removed AS (DELETE FROM nodes WHERE " + rewrite.removed +
                        " RETURNING 1) INSERT INTO nodes (path, value) SELECT * FROM (VALUES " +
                        values_of(rewrite.added, statement.parameters) +
                        ") AS added WHERE (SELECT count(*) FROM removed) >= 0 ON CONFLICT DO NOTHING";
        return {std::move(statement)};
    }

    /// The transaction that wrote the row, as the fingerprints of watched nodes count it.
    std::string row_version() const override { return "xmin::text::bigint"; }

    std::string position_in(const std::string& text, const std::string& part) const override {
        return "strpos(" + text + ", " + part + ")";
    }

    std::vector<DbPath> take_changes() override { return changes_among({}); }

    std::string changes_below(const DbPath& path, size_t parameter) override {
        if (!server) connect();
        if (!counts_usable || path.depth() < record_depth) return {};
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
        const bool shallow =
            std::ranges::any_of(watched, [](const DbPath& path) { return path.depth() < record_depth; });
        const bool counted = counts_usable && !shallow && !watched.empty();
        const bool look_due = steady_clock::now() >= next_look_at_counts;
        if (look_due && !counted) look_at_counts();
        if (watched.empty()) return changes;
        std::optional<std::map<std::string, std::string>> now;
        if (counts_usable && !shallow) now = counted_prints(watched, look_due && counted);
        if (!now) now = full_prints(watched);
        for (const DbPath& path : watched) {
            const auto known = known_prints.find(path.text());
            const auto print = now->find(path.text());
            if (known == known_prints.end() || print == now->end() || known->second != print->second)
                changes.push_back(path);
        }
        known_prints = std::move(*now);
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

    /// Of each watched node, what the counts at and above it say, and the mark of whole counts, from one prepared
    /// statement; none where the counts are not whole or the read is refused, which a game notices at once. The look at
    /// whether the counts can still be used, where it is due, goes in the same exchange, so that an idle game has one
    /// exchange with the server a second.
    std::optional<std::map<std::string, std::string>> counted_prints(const std::vector<DbPath>& watched,
                                                                     bool looking_at_counts) {
        std::set<std::string> paths{""};
        for (const DbPath& path : watched)
            for (std::string& counted : counts::paths_of(path)) paths.insert(std::move(counted));
        std::vector<Statement> asked{{counts::at_paths, {array_of(paths)}}};
        if (looking_at_counts) {
            next_look_at_counts = steady_clock::now() + between_looks;
            asked.insert(asked.begin(), {counts::usable(), {}});
        }
        std::map<std::string, std::string> counts;
        try {
            const auto answers = run_together(asked);
            if (looking_at_counts && (answers.front().empty() || answers.front().front().at(0) != "t")) {
                counts_usable = false;
                return std::nullopt;
            }
            for (const auto& row : answers.back())
                if (row.size() == 3) counts[row[0]] = row[1] + ' ' + row[2];
        } catch (const std::runtime_error&) {
            if (!server) throw;
            // Counts that are there but could not be read this time, as behind an operator's lock, stay in use.
            if (!counts_refused()) return std::nullopt;
        }
        const auto mark = counts.find("");
        if (mark == counts.end()) {
            counts_usable = false;
            return std::nullopt;
        }
        std::map<std::string, std::string> prints;
        for (const DbPath& path : watched) {
            std::string print = mark->second + ';';
            for (const std::string& counted : counts::paths_of(path)) {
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
        refusal_state.clear();
        in_tls = false;
        reaching = false;
        try {
            open();
        } catch (const std::runtime_error& failure) {
            // Rest for as long as the attempt took, so that queued requests fail at once instead of each in turn.
            retry_at = steady_clock::now() + (steady_clock::now() - start);
            const std::string state = refusal_state;
            server.reset();
            tell_of_refusal(failure, reaching ? std::nullopt : std::optional(ServerTrouble::Kind::other), state);
            throw;
        } catch (const std::exception&) {
            retry_at = steady_clock::now() + (steady_clock::now() - start);
            server.reset();
            throw;
        }
        if (trouble_told) tell(nullptr);
    }

    /// Tells `troubled` why `failure` came: of `kind`, or as the server's SQLSTATE, in `state` or in its words, says.
    void tell_of_refusal(const std::runtime_error& failure, std::optional<ServerTrouble::Kind> kind,
                         const std::string& state = {}) {
        if (!troubled) return;
        std::string said = failure.what();
        if (said.starts_with("PostgreSQL: ")) said.erase(0, 12);
        const std::string stated = take_state(said);
        const ServerTrouble trouble{kind.value_or(trouble_of(state.empty() ? stated : state, in_tls)), said};
        tell(&trouble);
    }

    void tell(const ServerTrouble* trouble) {
        trouble_told = trouble != nullptr;
        if (troubled) troubled(trouble);
    }

    void open() {
        // libpq's complaint about a malformed address quotes it, password and all.
        PQconninfoOption* parsed = PQconninfoParse(address.location.c_str(), nullptr);
        if (!parsed) throw std::runtime_error("PostgreSQL: the address in the settings is malformed");
        PQconninfoFree(parsed);
        reaching = true;

        const std::array<const char*, 6> keys{"client_encoding", "keepalives_idle", "dbname", "sslkey", "sslpassword"};
        const std::array<const char*, 6> values{"UTF8", "20", address.location.c_str(), address.key_file.c_str(),
                                                address.key_password.c_str()};
        server.reset(PQconnectStartParams(keys.data(), values.data(), 1));
        if (!server || PQstatus(server.get()) == CONNECTION_BAD) fail();
        // The server's refusal then names its SQLSTATE, by which the game tells a refusal from an outage.
        PQsetErrorVerbosity(server.get(), PQERRORS_VERBOSE);
        for (auto state = PGRES_POLLING_WRITING; state != PGRES_POLLING_OK;) {
            if (state == PGRES_POLLING_FAILED) fail();
            // A server that falls silent while TLS is agreed is an outage like any other.
            in_tls = false;
            await(state == PGRES_POLLING_READING ? POLLIN : POLLOUT, connect_time_out);
            in_tls = PQstatus(server.get()) == CONNECTION_SSL_STARTUP;
            state = PQconnectPoll(server.get());
        }
        in_tls = false;
        PQsetErrorVerbosity(server.get(), PQERRORS_DEFAULT);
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
        checks_client = PQserverVersion(server.get()) >= 140000;
        transaction_opening = opening();
        std::vector<Statement> settings;
        if (!pooled) {
            for (const auto& [name, value] : connection_settings)
                settings.push_back({fmt::format("SET {} = '{}'", name, value), {}});
        }
        static const std::string set_up_done = counts::set_up_done();
        settings.push_back({set_up_done, {}});
        prepared.forget();
        bool done = exchange(settings).back().at(0).at(0) == "t";
        if (done) {
            try {
                done = exchange({{counts::marked_whole, {}}}).front().at(0).at(0) == "1";
            } catch (const std::runtime_error&) {
                if (!server) throw;
                done = false;
            }
        }
        if (done) {
            // Whole in the catalog, and the mark read: this login may use them.
            counts_usable = true;
            next_look_at_counts = steady_clock::now() + between_looks;
        } else {
            static const std::string set_up = counts::set_up();
            exchange({{set_up, {}}});
            look_at_counts();
        }
        newly_connected = true;
    }

    /// What a transaction runs after its BEGIN. Without a pooler that was named, it tells last whether the settings of
    /// the connection hold, which costs nothing where they do.
    std::string opening() const {
        std::string settings;
        if (pooled) {
            settings =
                ", set_config('idle_in_transaction_session_timeout', '5s', true), "
                "set_config('lock_timeout', '6s', true)";
        }
        if (checks_client) settings += ", set_config('client_connection_check_interval', '2s', true)";
        if (!pooled) {
            std::string held;
            for (const auto& [name, value] : connection_settings)
                held += fmt::format("{}current_setting('{}') = '{}'", held.empty() ? "" : " AND ", name, value);
            settings += ", " + held;
        }
        return fmt::format("SELECT {}{}", share_the_table, settings);
    }

    /// From now on, as if the pooler had been named in the settings. What this game prepared stays on the server
    /// connections it was sent on, under names no other game uses, until the pooler closes them.
    void go_pooled(const std::string& why) {
        pooled = true;
        prepared.forget();
        transaction_opening = opening();
        spdlog::warn(
            "The PostgreSQL server is reached through a pooler that lends its connections a transaction at a time, as "
            "{}: from now on the game prepares no statement and sets nothing for its connection, as with "
            "database_pooled = true in [online], which spares it finding this out",
            why);
    }

    /// Learns whether the counts are whole and this login may read them, which an operator may change at any time;
    /// until the next look, a game that finds them not whole reads every row below what it watches, as exactly.
    void look_at_counts() {
        next_look_at_counts = steady_clock::now() + between_looks;
        const std::string& usable = counts::usable();
        try {
            // Counts that were usable are asked after with their mark in one exchange; others first alone, so that a
            // login that may not read them is not refused every time.
            if (counts_usable) {
                const auto answers = exchange({{usable, {}}, {counts::marked_whole, {}}});
                counts_usable = answers.at(0).at(0).at(0) == "t" && answers.at(1).at(0).at(0) == "1";
            } else {
                counts_usable = exchange({{usable, {}}}).front().at(0).at(0) == "t" &&
                                exchange({{counts::marked_whole, {}}}).front().at(0).at(0) == "1";
            }
        } catch (const std::runtime_error&) {
            if (!server) throw;
            if (counts_refused()) counts_usable = false;
        }
    }

    /// Whether the last refusal was of the statement itself, as of a table or a right that is not there, rather than
    /// of its moment, as a lock that did not come in time.
    bool counts_refused() const { return server && refusal_state.starts_with("42"); }

    /// Notices a server that went away while nothing was being asked of it.
    void drop_if_closed() {
        while (server && is_ready(POLLIN, 0ms)) {
            if (!PQconsumeInput(server.get())) server.reset();
        }
    }

    /// Thrown by `exchange_once` where a refusal showed that the server connection is lent by a pooler.
    struct LentByAPooler {};

    /// As `exchange_once`. An exchange refused for what a pooler undid goes again at once without prepared statements,
    /// outside a transaction, where it ran as one of its own and was undone whole; a transaction is undone and goes
    /// again from the start, never from the middle.
    std::vector<std::vector<Row>> exchange(const std::vector<Statement>& statements) {
        try {
            return exchange_once(statements);
        } catch (const LentByAPooler&) {
            const bool only_ends = statements.size() == 1 && statements.front().sql == "ROLLBACK";
            if (in_transaction && !only_ends) throw Undone();
            return exchange_once(statements);
        }
    }

    /// Sends the statements at once and waits for all their answers. A statement that the server refuses throws,
    /// after the rest have been answered; a broken exchange hangs up.
    std::vector<std::vector<Row>> exchange_once(const std::vector<Statement>& statements) {
        // Outside a transaction alone: one that a refusal left aborted would refuse this too, and with it skip the
        // rest of the exchange, its "ROLLBACK" as well.
        const bool dropping = !in_transaction && prepared.take_drop();
        if (dropping) {
            if (!PQsendQueryParams(server.get(), "DEALLOCATE ALL", 0, nullptr, nullptr, nullptr, nullptr, 0) ||
                !PQpipelineSync(server.get()))
                fail();
        }
        std::vector<Sent> sent;
        for (const Statement& statement : statements) sent.push_back(queue(statement));
        if (!PQpipelineSync(server.get())) fail();
        flush();
        std::vector<std::vector<Row>> answers;
        std::string refusal;
        const auto refused = [&](const PGresult* reply, size_t at) {
            refusal = reply ? PQresultErrorMessage(reply) : PQerrorMessage(server.get());
            const char* state = reply ? PQresultErrorField(reply, PG_DIAG_SQLSTATE) : nullptr;
            refusal_state = state ? state : "";
            refused_at = at;
        };
        refusal_state.clear();
        const char* pooler_sign = nullptr;
        const auto sign_of = [&](const PGresult* reply, const char* sign) {
            const char* state = reply ? PQresultErrorField(reply, PG_DIAG_SQLSTATE) : nullptr;
            if (!pooler_sign && state && std::string_view(state) == sign) pooler_sign = sign;
        };
        if (dropping) {
            while (receive()) {
            }
            const Reply dropped = receive();
            if (!dropped || PQresultStatus(dropped.get()) != PGRES_PIPELINE_SYNC) fail();
        }
        for (size_t i = 0; i < statements.size(); ++i) {
            if (sent[i].preparing) {
                // The answer to the statement's preparation, which comes before its own.
                const Reply made = receive();
                while (receive()) {
                }
                const ExecStatusType status = made ? PQresultStatus(made.get()) : PGRES_FATAL_ERROR;
                if (status == PGRES_FATAL_ERROR && refusal.empty()) {
                    refused(made.get(), i);
                    sign_of(made.get(), signs_of_a_pooler::name_taken);
                }
            }
            const Reply reply = receive();
            while (receive()) {
            }
            const ExecStatusType status = reply ? PQresultStatus(reply.get()) : PGRES_FATAL_ERROR;
            if (status == PGRES_FATAL_ERROR && refusal.empty()) {
                if (sent[i].named && !sent[i].preparing) sign_of(reply.get(), signs_of_a_pooler::statement_gone);
                refused(reply.get(), i);
                if (refusal.empty()) refusal = "the server refused a statement";
            } else if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_PIPELINE_ABORTED &&
                       status != PGRES_FATAL_ERROR) {
                fail();
            }
            answers.push_back(rows_of(reply.get()));
        }
        const Reply synced = receive();
        if (!synced || PQresultStatus(synced.get()) != PGRES_PIPELINE_SYNC) fail();
        if (pooler_sign && !pooled) {
            go_pooled(pooler_sign == signs_of_a_pooler::statement_gone ? "a statement that it prepared was not there"
                                                                       : "a name of its own statements was taken");
            throw LentByAPooler{};
        }
        if (!refusal.empty()) prepared.drop_all();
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

    struct Sent {
        bool preparing = false;  ///< prepared now, which brings one answer more
        bool named = false;      ///< run as a prepared statement
    };

    /// Sends a statement, prepared from the second time it is sent on this connection.
    Sent queue(const Statement& statement) {
        std::vector<const char*> values;
        for (const std::string& parameter : statement.parameters) values.push_back(parameter.c_str());
        const int count = static_cast<int>(values.size());
        // A pooler may run the next statement on another server connection, which has none of this one's.
        const auto [name, preparing] = pooled ? std::pair<std::string, bool>() : prepared.name_for(statement.sql);
        if (preparing && !PQsendPrepare(server.get(), name.c_str(), statement.sql.c_str(), count, nullptr)) fail();
        if (!name.empty()) {
            if (!PQsendQueryPrepared(server.get(), name.c_str(), count, values.data(), nullptr, nullptr, 0)) fail();
            return {.preparing = preparing, .named = true};
        }
        if (!PQsendQueryParams(server.get(), statement.sql.c_str(), count, nullptr, values.data(), nullptr, nullptr, 0))
            fail();
        return {};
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
    std::function<void(const ServerTrouble*)> troubled;
    bool trouble_told = false;  ///< the last that `troubled` heard was of a trouble
    bool in_tls = false;        ///< the attempt to connect is agreeing on TLS
    bool reaching = false;      ///< the attempt to connect got past reading the address
    std::unique_ptr<PGconn, decltype(&PQfinish)> server{nullptr, PQfinish};
    steady_clock::time_point retry_at;
    bool in_transaction = false;
    bool beginning = false;  ///< a transaction is begun and not yet sent
    bool newly_connected = false;
    std::map<std::string, std::string> known_prints;  ///< what each watched node's fingerprint was at the last look
    milliseconds between_looks;
    bool counts_usable = false;  ///< the counts were whole and readable at the last look, and no read of them failed
    steady_clock::time_point next_look_at_counts;
    std::string refusal_state;  ///< the SQLSTATE of the last exchange's refusal, if the server gave one
    size_t refused_at = 0;      ///< and the statement of the exchange that it refused
    PreparedStatements prepared;
    /// What a transaction runs after its BEGIN: the shared key and the writer's own settings.
    std::string transaction_opening;
    /// The server connection is lent a transaction at a time, as the settings say or as this game found out.
    bool pooled = address.pooled;
    bool checks_client = false;  ///< the server can look whether a writer is still there
};

}  // namespace

std::unique_ptr<Connection> connect_postgresql(DatabaseAddress address, std::function<bool()> give_up,
                                               std::chrono::milliseconds between_looks,
                                               std::function<void(const ServerTrouble*)> troubled) {
    return std::make_unique<PostgresqlConnection>(std::move(address), std::move(give_up), between_looks,
                                                  std::move(troubled));
}
