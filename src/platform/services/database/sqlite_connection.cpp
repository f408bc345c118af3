#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "platform/services/database/connection.h"

namespace {

constexpr std::chrono::milliseconds busy_time_out{4000};
constexpr int busy_pause_us = 1000;
constexpr int set_up_attempts = 50;
constexpr int set_up_pause_ms = 20;
constexpr size_t most_prepared = 64;

constexpr const char* set_up = R"(
    PRAGMA journal_mode = WAL;
    CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);
)";

constexpr const char* counts_columns = "node_changes (path TEXT PRIMARY KEY NOT NULL, below INTEGER NOT NULL)";

// The rows added, removed or written again below each record, such as an alliance's chat, are counted, and those
// below no other node, as the one kind of watch that reads the count is of a chat.

/// The SQL of the record above the row at `path`, of a row deeper than a record: up to its third "/".
std::string counted_node_of(const std::string& path) {
    std::string end = "0";
    for (size_t level = 0; level < record_depth; ++level)
        end = "(" + end + " + instr(substr(" + path + ", " + end + " + 1), '/'))";
    return "substr(" + path + ", 1, " + end + " - 1)";
}

/// A pattern of the paths of `names` names or more.
std::string of_names(size_t names) {
    std::string pattern = "'*";
    for (size_t name = 1; name < names; ++name) pattern += "/*";
    return pattern + "'";
}

/// Whether the row at `path` lies below a record.
std::string is_counted(const std::string& path) {
    return path + " GLOB " + of_names(record_depth + 1);
}

/// The clock in 65,536 a millisecond, from SQLite's own functions of every version. A count kept afresh starts at it,
/// so that it starts above every count that its node ever had, as long as fewer than 65,536 changes a millisecond were
/// counted and the clock does not go back.
constexpr const char* counts_clock = "CAST((julianday('now') - 2440587.5) * 86400000 AS INTEGER) * 65536";

/// One more change below the node of the row at `path`.
std::string count_one(const std::string& path, const std::string& condition) {
    return "INSERT INTO node_changes (path, below) SELECT " + counted_node_of(path) + ", " + counts_clock + " WHERE " +
           condition + " ON CONFLICT (path) DO UPDATE SET below = below + 1;";
}

/// Once the row at `path` was the last below its node, the node's count goes, so that what the table keeps is bounded
/// by the nodes there are.
std::string forget_if_gone(const std::string& path, const std::string& condition) {
    return "DELETE FROM node_changes WHERE path = " + counted_node_of(path) + " AND " + condition +
           " AND NOT EXISTS (SELECT 1 FROM nodes WHERE nodes.path > node_changes.path || '/' AND nodes.path < "
           "node_changes.path || '0');";
}

struct Trigger {
    const char* name;
    std::string sql;  ///< as SQLite keeps it, so that one made otherwise is told apart
};

/// Triggers that count, below each record, the rows added, removed or written again, one for each, in the writer's
/// own transaction, whoever writes: a game of any version or an operator in `sqlite3`. They use
/// SQLite's own functions alone, so that every program can still write the file, and run only for the rows that lie
/// that deep.
std::vector<Trigger> counting_triggers() {
    const std::string new_row = is_counted("NEW.path"), old_row = is_counted("OLD.path");
    const std::string moved = old_row + " AND OLD.path <> NEW.path";
    return {
        {"count_inserted", "CREATE TRIGGER count_inserted AFTER INSERT ON nodes WHEN " + new_row + " BEGIN " +
                               count_one("NEW.path", "true") + " END"},
        {"count_deleted", "CREATE TRIGGER count_deleted AFTER DELETE ON nodes WHEN " + old_row + " BEGIN " +
                              count_one("OLD.path", "true") + forget_if_gone("OLD.path", "true") + " END"},
        {"count_updated", "CREATE TRIGGER count_updated AFTER UPDATE ON nodes WHEN " + new_row + " OR " + old_row +
                              " BEGIN " + count_one("NEW.path", new_row) + count_one("OLD.path", moved) +
                              forget_if_gone("OLD.path", moved) + " END"},
    };
}

/// Counts made again after they were not whole, for a while or for good, are taken past all they were and to the
/// clock at least, so that none reads what it read before writes went uncounted. Rows of nodes that are gone, and of
/// other depths, which earlier triggers kept, go.
std::string restart_counts() {
    return std::string("UPDATE node_changes SET below = max(below + 1, ") + counts_clock + ");" +
           "DELETE FROM node_changes WHERE path NOT GLOB " + of_names(record_depth) + " OR " + is_counted("path") +
           " OR NOT EXISTS (SELECT 1 FROM nodes WHERE nodes.path > node_changes.path || '/' AND nodes.path < "
           "node_changes.path || '0');";
}

/// The length of a text in bytes, which the reads bound rows by, where the library does not have it: it came with 3.43,
/// which measures a row without loading it.
void octet_length(sqlite3_context* context, int, sqlite3_value** arguments) {
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) return sqlite3_result_null(context);
    sqlite3_result_int64(context, sqlite3_value_bytes(arguments[0]));
}

/// A mark of a row's path and rowid, whose sum over rows changes with any row added or removed, and with one written
/// again, which takes a new rowid. The path is in it because a rowid is given again to a row inserted right after the
/// last one was removed. Neither needs the value, which may be long. 32 bits, so that a sum over all the rows that a
/// file can hold stays within SQLite's integers.
void row_mark(sqlite3_context* context, int count, sqlite3_value** arguments) {
    uint32_t hash = 2166136261U;
    for (int argument = 0; argument < count; ++argument) {
        const auto* bytes = static_cast<const unsigned char*>(sqlite3_value_blob(arguments[argument]));
        const int length = sqlite3_value_bytes(arguments[argument]);
        for (int at = 0; at < length; ++at) hash = (hash ^ bytes[at]) * 16777619U;
        hash = (hash ^ 0xffU) * 16777619U;
    }
    sqlite3_result_int64(context, hash);
}

/// SQLite follows a chain of links itself, link by link, further than the system's 40.
constexpr int most_links = most_links_followed;

/// Where SQLite may put the journal, log and index of a file: beside the path as named, beside each link that it leads
/// through, and beside the file at its end, where SQLite itself puts them.
std::vector<std::string> places_beside(const std::string& file) {
    namespace fs = std::filesystem;
    std::vector<std::string> places{file};
    std::error_code failed;
    fs::path at = file;
    for (int hop = 0; fs::is_symlink(fs::symlink_status(at, failed)); ++hop) {
        if (hop == most_links)
            throw FileRefused(
                FileRefused::Kind::too_many_links, file,
                fmt::format("SQLite: {} leads through more than {} links; it was not opened", file, most_links));
        const fs::path target = fs::read_symlink(at, failed);
        if (failed) break;
        // Its folder as the system finds it, through links and "..", but not the link at its end.
        at = target.is_absolute() ? target : at.parent_path() / target;
        at = fs::weakly_canonical(at.has_parent_path() ? at.parent_path() : ".", failed) / at.filename();
        if (failed) break;
        places.push_back(at.string());
    }
    if (const fs::path end = fs::weakly_canonical(file, failed); !failed) places.push_back(end.string());
    return places;
}

/// A file that the games on one machine share.
class SqliteConnection : public Connection {
public:
    SqliteConnection(std::string file, bool synced_commits, std::function<void(const FileRefused*)> refused)
        : file(std::move(file)), synced_commits(synced_commits), refused(std::move(refused)) {}

    std::vector<Row> run(const std::string& sql, const std::vector<std::string>& parameters = {}) override {
        if (!handle) open();
        sqlite3_stmt* prepared = prepare(sql);
        // Ready for its next use however this one ends.
        const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> reset(prepared, [](sqlite3_stmt* statement) {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        });
        for (size_t i = 0; i < parameters.size(); ++i) {
            const int slot = sqlite3_bind_parameter_index(prepared, ("$" + std::to_string(i + 1)).c_str());
            sqlite3_bind_text64(prepared, slot, parameters[i].data(), parameters[i].size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        std::vector<Row> rows = step(prepared);
        if (status_of_last_step != SQLITE_DONE) {
            // A write whose triggers count into a table of another shape fails as it runs; its changes are undone, so
            // that it can run again once the counts are whole.
            const std::string error = said();
            sqlite3_reset(prepared);
            if (!counts_were_in_the_way(status_of_last_step)) fail(error);
            rows = step(prepared);
            if (status_of_last_step != SQLITE_DONE) fail(said());
        }
        return rows;
    }

    std::optional<long long> steps_taken() const override { return steps; }

    void begin_writing() override { run("BEGIN IMMEDIATE"); }

    std::string row_version() const override { return "row_mark(path, rowid)"; }

    std::string position_in(const std::string& text, const std::string& part) const override {
        return "instr(" + text + ", " + part + ")";
    }

    /// Once counts were found not whole, every count this game reads is taken far past what it read before, so that
    /// each of its watches reads again what it watches.
    std::string changes_below(const DbPath& path, size_t parameter) override {
        if (!handle) open();
        if (!counts_whole || path.depth() != record_depth) return {};
        return "(coalesce((SELECT below FROM node_changes WHERE path = $" + std::to_string(parameter) + "), 0) + " +
               std::to_string(restarts << 40) + ")";
    }

    void roll_back() noexcept override {
        if (handle) sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }

    std::vector<DbPath> take_changes() override {
        std::string version = run("PRAGMA data_version").at(0).at(0);
        if (version == seen_version) return {};
        seen_version = std::move(version);
        // A change of the schema, such as a trigger or the table of counts dropped, comes with a change of the data.
        if (run("PRAGMA schema_version").at(0).at(0) != seen_schema) look_at_counts();
        return {DbPath()};
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    /// The rows of a statement run from its start; `status_of_last_step` tells how it ended.
    std::vector<Row> step(sqlite3_stmt* statement) {
        std::vector<Row> rows;
        while ((status_of_last_step = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(row_of(statement));
        steps += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 1);
        return rows;
    }

    /// A statement prepared once for this connection, or afresh for one of many that are not kept.
    sqlite3_stmt* prepare(const std::string& sql) {
        const auto known = prepared.find(sql);
        if (known != prepared.end()) return known->second.get();
        sqlite3_stmt* statement = nullptr;
        if (const int status = sqlite3_prepare_v2(handle.get(), sql.c_str(), -1, &statement, nullptr);
            status != SQLITE_OK) {
            // A write whose triggers count into a table that someone dropped, or made of another shape, fails to
            // prepare: the counts are made whole and the write goes on.
            const std::string error = said();
            if (!counts_were_in_the_way(status)) fail(error);
            if (sqlite3_prepare_v2(handle.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) fail(said());
        }
        if (prepared.size() >= most_prepared) prepared.clear();
        return prepared.emplace(sql, Statement(statement, sqlite3_finalize)).first->second.get();
    }

    static Row row_of(sqlite3_stmt* statement) {
        Row row(sqlite3_column_count(statement));
        for (int column = 0; column < std::ssize(row); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            if (text) row[column].assign(text, sqlite3_column_bytes(statement, column));
        }
        return row;
    }

    /// SQLite opens the file and the journal, log and index beside it without O_NONBLOCK, so that a pipe in one of
    /// those places, left there by another program or another player of a shared file, would hold the open until
    /// someone wrote into it; and it removes a journal that reads as empty, such as a link to a device, in the place
    /// of the file. Anything there but a file, or a link to one, is refused and left as it is. A file named through a
    /// link has them beside the file that the link leads to. Checked at each open, since a journal is looked for then.
    void refuse_what_is_not_a_file() const {
        for (const std::string& base : places_beside(file)) {
            for (const char* ending : {"", "-journal", "-wal", "-shm"}) {
                const std::string place = base + ending;
                struct stat found {};
                if (stat(place.c_str(), &found) != 0) {
                    // A link that leads nowhere would have SQLite make its journal wherever it points.
                    if (*ending && lstat(place.c_str(), &found) == 0)
                        throw FileRefused(
                            FileRefused::Kind::link_to_nothing, place,
                            "SQLite: " + place + " is a link to nothing, not a file; it was left as it is");
                    continue;
                }
                if (S_ISREG(found.st_mode)) continue;
                using enum FileRefused::Kind;
                const auto [kind, what] = S_ISFIFO(found.st_mode)   ? std::pair(pipe, "a pipe")
                                          : S_ISDIR(found.st_mode)  ? std::pair(folder, "a folder")
                                          : S_ISSOCK(found.st_mode) ? std::pair(socket, "a socket")
                                          : S_ISCHR(found.st_mode) || S_ISBLK(found.st_mode)
                                              ? std::pair(device, "a device")
                                              : std::pair(other, "something else");
                throw FileRefused(kind, place,
                                  "SQLite: " + place + " is " + what + ", not a file; it was left as it is");
            }
        }
    }

    void open() {
        try {
            refuse_what_is_not_a_file();
        } catch (const FileRefused& refusal) {
            if (refused) refused(&refusal);
            throw;
        }
        if (refused) refused(nullptr);
        sqlite3* opened = nullptr;
        int status = sqlite3_open(file.c_str(), &opened);
        // Those of the handle that failed, which closes once they are gone.
        prepared.clear();
        handle.reset(opened);
        seen_version.clear();
        if (status != SQLITE_OK) fail();
        constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
        if (sqlite3_libversion_number() < 3'043'000 &&
            sqlite3_create_function_v2(opened, "octet_length", 1, flags, nullptr, octet_length, nullptr, nullptr,
                                       nullptr) != SQLITE_OK)
            fail();
        if (sqlite3_create_function_v2(opened, "row_mark", 2, flags, nullptr, row_mark, nullptr, nullptr, nullptr) !=
            SQLITE_OK)
            fail();
        sqlite3_busy_handler(opened, wait_briefly, this);
        // The switch to WAL does not wait for another game that is making the same file.
        const std::string setting_up = set_up;
        for (int attempt = 0; attempt < set_up_attempts; ++attempt) {
            status = sqlite3_exec(opened, setting_up.c_str(), nullptr, nullptr, nullptr);
            if (status != SQLITE_BUSY) break;
            sqlite3_sleep(set_up_pause_ms);
        }
        if (status != SQLITE_OK) fail();
        // FULL syncs the log at every commit; NORMAL only at checkpoints, so that a power cut may undo the last
        // commits.
        const char* synchronous = synced_commits ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL";
        if (sqlite3_exec(opened, synchronous, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
        look_at_counts();
    }

    /// The value of the first column of the first row of a statement of no parameters but `texts`. A failure throws
    /// with its own text.
    long long number_of(const std::string& sql, const std::vector<std::string>& texts = {}) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) fail(said());
        const Statement owned(statement, sqlite3_finalize);
        for (size_t i = 0; i < texts.size(); ++i)
            sqlite3_bind_text64(statement, int(i + 1), texts[i].data(), texts[i].size(), SQLITE_STATIC, SQLITE_UTF8);
        if (sqlite3_step(statement) != SQLITE_ROW) fail(said());
        return sqlite3_column_int64(statement, 0);
    }

    /// Whether anything named `node_changes`, or made on it, is other than this game makes it: a table of other
    /// columns or constraints, a view, or an index or trigger of an operator's. Names are compared as SQLite compares
    /// them, whatever their case.
    bool counts_of_another_shape() {
        return number_of(
                   "SELECT count(*) FROM sqlite_master WHERE (name = 'node_changes' COLLATE NOCASE OR tbl_name = "
                   "'node_changes' COLLATE NOCASE) AND NOT (type = 'table' AND name = 'node_changes' AND sql = "
                   "?1) AND NOT (type = 'index' AND name = 'sqlite_autoindex_node_changes_1')",
                   {counts_table_as_kept}) > 0;
    }

    /// The table of counts and the three triggers as this game makes them, and nothing else of the counts.
    bool counts_are_whole() {
        std::string sql =
            "SELECT count(*) FROM sqlite_master WHERE (type = 'table' AND name = 'node_changes' AND sql = ?1)";
        std::vector<std::string> texts{counts_table_as_kept};
        for (const Trigger& trigger : triggers) {
            texts.insert(texts.end(), {trigger.name, trigger.sql});
            sql += fmt::format(" OR (type = 'trigger' AND tbl_name = 'nodes' AND name = ?{} AND sql = ?{})",
                               texts.size() - 1, texts.size());
        }
        return number_of(sql, texts) == std::ssize(triggers) + 1 && !counts_of_another_shape();
    }

    /// Makes the counts whole, each step safe to repeat, in a transaction of its own or within the one that runs.
    /// Whether they are whole after it: not where the file refuses them, as one that this game may only read. A
    /// failure of the file itself, such as a lock held too long, throws with its own text and turns nothing off.
    bool make_counts_whole() {
        sqlite3* file = handle.get();
        int refused = SQLITE_OK;
        std::string error;
        const auto exec = [&](const std::string& sql) {
            const int status = sqlite3_exec(file, sql.c_str(), nullptr, nullptr, nullptr);
            if (status != SQLITE_OK && refused == SQLITE_OK) {
                refused = status;
                error = said();
            }
            return status == SQLITE_OK;
        };
        // Looked at before the lock too, which most games need not take.
        if (counts_are_whole()) return true;
        const bool alone = sqlite3_get_autocommit(file) != 0;
        if (!exec(alone ? "BEGIN IMMEDIATE" : "SAVEPOINT counts")) {
            if (is_of_the_file(refused)) fail(error);
            return false;
        }
        bool made = counts_are_whole();
        if (!made) {
            // A table of another shape holds nothing that a count could be read from.
            made = !counts_of_another_shape() ||
                   exec(view_of_counts() ? "DROP VIEW node_changes" : "DROP TABLE node_changes");
            made = made && exec(std::string("CREATE TABLE IF NOT EXISTS ") + counts_columns);
            for (const Trigger& trigger : triggers)
                made = made && exec(fmt::format("DROP TRIGGER IF EXISTS {}", trigger.name)) && exec(trigger.sql);
            made = made && exec(restart_counts());
        }
        if (alone) {
            made = exec(made ? "COMMIT" : "ROLLBACK") && made;
        } else {
            if (!made) exec("ROLLBACK TO counts");
            made = exec("RELEASE counts") && made;
        }
        if (!made && is_of_the_file(refused)) fail(error);
        return made;
    }

    bool view_of_counts() {
        return number_of(
                   "SELECT count(*) FROM sqlite_master WHERE type = 'view' AND name = 'node_changes' COLLATE "
                   "NOCASE") > 0;
    }

    /// At the open and at each change of the schema: writes may have gone uncounted since the counts were last
    /// looked at, so what this game knows of them is left behind, and they are made whole. A game that cannot make
    /// them whole reads what it watches without them.
    void look_at_counts() {
        counts_whole = make_counts_whole();
        ++restarts;
        seen_schema = std::to_string(number_of("PRAGMA schema_version"));
    }

    /// Whether a statement that failed with `status` did for counts that were not whole, and they are whole now. A
    /// failure of the file itself tells nothing of them.
    bool counts_were_in_the_way(int status) {
        if (is_of_the_file(status)) return false;
        try {
            if (counts_are_whole()) return false;
            look_at_counts();
        } catch (const std::runtime_error&) {
            // The look has let go of the file; the statement's own failure is the one told.
            return false;
        }
        return counts_whole;
    }

    /// A failure of the file itself or of the machine, which says nothing of what the statement asked.
    static bool is_of_the_file(int status) {
        switch (status & 0xff) {
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
            case SQLITE_IOERR:
            case SQLITE_FULL:
            case SQLITE_NOMEM:
            case SQLITE_INTERRUPT:
            case SQLITE_PROTOCOL:
            case SQLITE_CANTOPEN:
            case SQLITE_CORRUPT:
            case SQLITE_NOTADB: return true;
            default: return false;
        }
    }

    /// SQLite's own wait sleeps longer at each try, up to a tenth of a second, so that among twenty writers one that
    /// came first can be passed by later ones for seconds on end. Short, even tries keep each wait near the time that
    /// the writers ahead take.
    static int wait_briefly(void* connection, int tries) {
        auto& waiting_since = static_cast<SqliteConnection*>(connection)->waiting_since;
        const auto now = std::chrono::steady_clock::now();
        if (tries == 0) waiting_since = now;
        if (now - waiting_since > busy_time_out) return 0;
        std::this_thread::sleep_for(std::chrono::microseconds(busy_pause_us));
        return 1;
    }

    /// What SQLite said of the last failure, which the next statement run overwrites.
    std::string said() const { return sqlite3_errmsg(handle.get()); }

    /// Also lets go of the file, so that the next request starts afresh.
    [[noreturn]] void fail(const std::string& error) {
        // The handle closes only once its kept statements are freed, at the next open: until then a transaction
        // would hold every other writer off.
        if (handle && sqlite3_get_autocommit(handle.get()) == 0)
            sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        handle.reset();
        throw std::runtime_error("SQLite: " + error);
    }
    [[noreturn]] void fail() { fail(said()); }

    std::string file;
    bool synced_commits;
    std::function<void(const FileRefused*)> refused;
    std::chrono::steady_clock::time_point waiting_since;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> handle{nullptr, sqlite3_close_v2};
    std::map<std::string, Statement> prepared;  ///< freed before the handle, and at the next open after a failure
    std::string seen_version;
    std::string seen_schema;
    const std::vector<Trigger> triggers = counting_triggers();
    /// The table of counts as SQLite keeps the text that made it.
    const std::string counts_table_as_kept = std::string("CREATE TABLE ") + counts_columns;
    bool counts_whole = false;
    int status_of_last_step = SQLITE_OK;
    long long restarts = 0;  ///< times that what this game knew of the counts was left behind
    long long steps = 0;
};

}  // namespace

std::unique_ptr<Connection> connect_sqlite(std::string file, bool synced_commits,
                                           std::function<void(const FileRefused*)> refused) {
    return std::make_unique<SqliteConnection>(std::move(file), synced_commits, std::move(refused));
}
