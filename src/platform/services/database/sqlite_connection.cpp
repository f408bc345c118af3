#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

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

/// How many levels above a row its change is counted: a chat's line, and the rows of a line that was split.
constexpr int levels_counted = 3;

/// The SQL of the node above the one at `path`, or '' at the top: all but the last name.
std::string parent_of(const std::string& path) {
    const std::string with_slash = "rtrim(" + path + ", replace(" + path + ", '/', ''))";
    return "substr(" + with_slash + ", 1, length(" + with_slash + ") - 1)";
}

/// Triggers that count, below each of the nodes a few levels above a row, the rows added, removed or written again,
/// in the writer's own transaction, whoever writes: a game of any version or an operator in `sqlite3`. They use
/// SQLite's own functions alone, so that every program can still write the file.
std::string count_changes() {
    std::string sql =
        "CREATE TABLE IF NOT EXISTS node_changes (path TEXT PRIMARY KEY NOT NULL, below INTEGER NOT NULL);";
    const auto counting = [](const std::string& row) {
        std::string aboves, above = row;
        for (int level = 0; level < levels_counted; ++level) {
            above = parent_of(above);
            aboves += (level > 0 ? " UNION ALL SELECT " : "SELECT ") + above + " AS above";
        }
        return "INSERT INTO node_changes (path, below) SELECT above, 1 FROM (" + aboves +
               ") WHERE above <> '' ON CONFLICT (path) DO UPDATE SET below = below + 1;";
    };
    sql += "CREATE TRIGGER IF NOT EXISTS count_inserted AFTER INSERT ON nodes BEGIN " + counting("NEW.path") + " END;";
    sql += "CREATE TRIGGER IF NOT EXISTS count_deleted AFTER DELETE ON nodes BEGIN " + counting("OLD.path") + " END;";
    sql += "CREATE TRIGGER IF NOT EXISTS count_updated AFTER UPDATE ON nodes BEGIN " + counting("OLD.path") +
           counting("NEW.path") + " END;";
    return sql;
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

/// The deepest chain of links followed, as the system's own limit.
constexpr int most_links = 40;

/// Where SQLite may put the journal, log and index of a file: beside the path as named, beside each link that it leads
/// through, and beside the file at its end, where SQLite itself puts them.
std::vector<std::string> places_beside(const std::string& file) {
    namespace fs = std::filesystem;
    std::vector<std::string> places{file};
    std::error_code failed;
    fs::path at = file;
    for (int hop = 0; hop < most_links && fs::is_symlink(fs::symlink_status(at, failed)); ++hop) {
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
    SqliteConnection(std::string file, bool synced_commits) : file(std::move(file)), synced_commits(synced_commits) {}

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
        std::vector<Row> rows;
        int status = SQLITE_ROW;
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(row_of(prepared));
        steps += sqlite3_stmt_status(prepared, SQLITE_STMTSTATUS_VM_STEP, 1);
        if (status != SQLITE_DONE) fail();
        return rows;
    }

    std::optional<long long> steps_taken() const override { return steps; }

    void begin_writing() override { run("BEGIN IMMEDIATE"); }

    std::string row_version() const override { return "row_mark(path, rowid)"; }

    std::string position_in(const std::string& text, const std::string& part) const override {
        return "instr(" + text + ", " + part + ")";
    }

    std::string changes_below(const DbPath&, size_t parameter) override {
        return "coalesce((SELECT below FROM node_changes WHERE path = $" + std::to_string(parameter) + "), 0)";
    }

    void roll_back() noexcept override {
        if (handle) sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }

    std::vector<DbPath> take_changes() override {
        std::string version = run("PRAGMA data_version").at(0).at(0);
        if (version == seen_version) return {};
        seen_version = std::move(version);
        return {DbPath()};
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    /// A statement prepared once for this connection, or afresh for one of many that are not kept.
    sqlite3_stmt* prepare(const std::string& sql) {
        const auto known = prepared.find(sql);
        if (known != prepared.end()) return known->second.get();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) fail();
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
    /// someone wrote into it. A file named through a link has them beside the file that the link leads to. Checked at
    /// each open, since a journal is looked for then.
    void refuse_pipes() const {
        for (const std::string& base : places_beside(file)) {
            for (const char* ending : {"", "-journal", "-wal", "-shm"}) {
                const std::string place = base + ending;
                struct stat found {};
                if (stat(place.c_str(), &found) == 0 && S_ISFIFO(found.st_mode))
                    throw std::runtime_error("SQLite: " + place + " is a pipe, not a file; it was left as it is");
            }
        }
    }

    void open() {
        refuse_pipes();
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
        const std::string setting_up = set_up + count_changes();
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

    /// Also lets go of the file, so that the next request starts afresh.
    [[noreturn]] void fail() {
        const std::runtime_error error(std::string("SQLite: ") + sqlite3_errmsg(handle.get()));
        handle.reset();
        throw error;
    }

    std::string file;
    bool synced_commits;
    std::chrono::steady_clock::time_point waiting_since;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> handle{nullptr, sqlite3_close_v2};
    std::map<std::string, Statement> prepared;  ///< freed before the handle, and at the next open after a failure
    std::string seen_version;
    long long steps = 0;
};

}  // namespace

std::unique_ptr<Connection> connect_sqlite(std::string file, bool synced_commits) {
    return std::make_unique<SqliteConnection>(std::move(file), synced_commits);
}
