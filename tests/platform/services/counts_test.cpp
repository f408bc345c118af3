// The counts of changes that a server keeps for the games' asks: made safely by many games at once, lost or damaged
// by an operator without stopping a write, and never blind to a row written by hand.

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <sstream>
#include <thread>

#include "platform/services/clock.h"
#include "platform/services/database.h"
#include "platform/services/database/connection.h"
#include "platform/services/database/node_store.h"
#include "support/postgresql_server.h"

namespace {

using namespace std::chrono_literals;
using Paths = std::vector<DbPath>;

const DbPath chat{"Aliance", "Oaks", "Chat"};
const DbPath marker{"Userss", "ann", "ann@example", "SAliance_me"};
const Paths watched{chat, marker};

/// The database as a game of the version before the counts left it: its rows, the trigger that announced every write,
/// and no counts; or, without `announcing`, as an operator leaves it who did without the counts.
std::string database_of_the_version_before(bool announcing = true) {
    const std::string location = PostgresqlServer::shared().new_database();
    SessionByHand session(location);
    session.run(R"(CREATE TABLE nodes (path TEXT COLLATE "C" PRIMARY KEY, value TEXT NOT NULL))");
    if (announcing)
        session.run(R"(
        CREATE FUNCTION announce_node() RETURNS trigger LANGUAGE plpgsql AS $body$ BEGIN
            PERFORM pg_notify('nodes', coalesce(NEW.path, OLD.path));
            RETURN NULL;
        END $body$;
        CREATE TRIGGER announce AFTER INSERT OR UPDATE OR DELETE ON nodes FOR EACH ROW EXECUTE FUNCTION announce_node();
    )");
    session.run(R"(
        INSERT INTO nodes VALUES ('Aliance/Oaks', '{"Level":3}'), ('Aliance/Oaks/Chat/-1', '"hi"'),
            ('Userss/ann/ann@example', '{"SAliance_me":"Oaks"}');
    )");
    return location;
}

std::unique_ptr<Connection> game_at(const std::string& location,
                                    std::chrono::milliseconds between_looks = counts_looked_at_every) {
    return connect_postgresql(
        {location}, [] { return false; }, between_looks);
}

/// Whether the counts are whole as the owner's set-up leaves them: the table of its shape, readable, its function,
/// the five triggers turned on, and the mark of counts made whole.
bool counts_are_whole(const std::string& location) {
    SessionByHand session(location);
    return session.run(R"(SELECT to_regclass('node_changes') IS NOT NULL
        AND (SELECT count(*) FROM pg_attribute WHERE attrelid = to_regclass('node_changes')
             AND attname IN ('path', 'here', 'below')) = 3
        AND has_table_privilege(to_regclass('node_changes'), 'SELECT')
        AND (SELECT count(*) FROM pg_trigger WHERE tgrelid = 'nodes'::regclass AND tgenabled = 'O'
             AND tgfoid = to_regprocedure('count_node_changes()')) = 5)") == std::vector<std::string>{"t"} &&
           session.run("SELECT count(*) FROM node_changes WHERE path = ''") == std::vector<std::string>{"1"};
}

/// Asks until the game is told of `expected`, for at most `limit`, as a game asks four times a second.
Paths told_within(Connection& game, const Paths& expected, std::chrono::milliseconds limit) {
    Paths told;
    for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        told = game.changes_among(watched);
        if (told == expected) break;
        std::this_thread::sleep_for(50ms);
    }
    return told;
}

void ten_games_connect_at_once(bool beside_the_version_before);

/// The version before gave way to this one on an evening when every player launched it: ten games start at once
/// while a game is in mid-write, and all connect and hear what an operator does by hand. The writer is a game of the
/// version before, which holds the whole table, or one of this version, which holds it shared.
TEST(Counts, TenGamesConnectAtOnceToADatabaseOfTheVersionBefore) {
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "beside a game of the version before" : "beside a game of this version");
        ten_games_connect_at_once(before);
    }
}

void ten_games_connect_at_once(bool beside_the_version_before) {
    const std::string location = database_of_the_version_before(beside_the_version_before);
    SessionByHand writer(location);
    writer.run("BEGIN");
    writer.run(beside_the_version_before ? "SELECT pg_advisory_xact_lock(hashtext('hearthwall nodes'))"
                                         : "SELECT pg_advisory_xact_lock_shared(hashtext('hearthwall nodes'))");
    writer.run(R"(INSERT INTO nodes VALUES ('Aliance/Elms', '{"Level":1}'))");

    const Clock clock(std::nullopt);
    const auto owner = std::make_shared<int>();
    std::vector<std::unique_ptr<Database>> games;
    std::vector<std::vector<std::string>> heard(10);
    std::vector<Listener> listeners;
    for (auto& lines : heard) {
        games.push_back(std::make_unique<Database>(DatabaseAddress{location}, clock));
        listeners.push_back(games.back()->on_value(chat, any_row, owner, [&lines](const Result<Snapshot>& event) {
            lines.push_back(event.ok() ? event.value.json() : "fault: " + event.error);
        }));
    }
    const auto all_heard = [&](size_t count, std::chrono::milliseconds limit) {
        for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
            for (auto& game : games) game->deliver(false);
            if (std::ranges::all_of(heard, [&](const auto& lines) { return lines.size() >= count; })) return;
            std::this_thread::sleep_for(5ms);
        }
    };
    all_heard(1, 300ms);
    writer.run("COMMIT");
    all_heard(1, 10s);
    SessionByHand operator_session(location);
    operator_session.run("TRUNCATE nodes");
    all_heard(2, 5s);
    operator_session.run(R"(INSERT INTO nodes VALUES ('Aliance/Oaks/Chat/-2', '"written by hand"'))");
    all_heard(3, 5s);
    for (const auto& lines : heard)
        EXPECT_EQ(lines, (std::vector<std::string>{R"({"-1":"hi"})", "null", R"({"-2":"written by hand"})"}));
    EXPECT_TRUE(counts_are_whole(location));
    EXPECT_EQ(operator_session.run("SELECT count(*) FROM pg_trigger WHERE tgname = 'announce'"),
              std::vector<std::string>{"0"});
}

/// Whatever an operator does to the counts, every write goes on, a game that asks is told of it at once, and the next
/// game of the owner makes the counts whole again where it can.
TEST(Counts, CountsLostOrDamagedStopNoWriteAndNoAsk) {
    struct Case {
        const char* damage;
        bool made_whole_again;
    };
    for (const auto& [damage, made_whole_again] : {
             Case{"DROP TABLE node_changes", true},
             Case{"ALTER TABLE node_changes DROP COLUMN below", false},
             Case{"DROP TABLE node_changes; CREATE TABLE node_changes (path TEXT PRIMARY KEY, changes INTEGER)", false},
             Case{"DROP TRIGGER count_inserted ON nodes", true},
             Case{"DELETE FROM node_changes", true},
         }) {
        const std::string location = PostgresqlServer::shared().new_database();
        const auto game = game_at(location);
        EXPECT_EQ(game->changes_among(watched), (Paths{DbPath(), chat, marker}));
        SessionByHand operator_session(location);
        operator_session.run(damage);
        EXPECT_NO_THROW(operator_session.run(R"(INSERT INTO nodes VALUES ('Aliance/Oaks/Chat/-1', '"hi"'))")) << damage;
        const auto writer = game_at(location);
        writer->begin_writing();
        EXPECT_NO_THROW(writer->run_together(
            {{R"(INSERT INTO nodes VALUES ('Userss/ann/ann@example', '{}'))", {}}, {"COMMIT", {}}}))
            << damage;
        EXPECT_EQ(told_within(*game, {chat, marker}, 2s), (Paths{chat, marker})) << damage;
        EXPECT_EQ(counts_are_whole(location), made_whole_again) << damage;
        EXPECT_NO_THROW(operator_session.run("TRUNCATE nodes")) << damage;
        EXPECT_EQ(told_within(*game, {chat, marker}, 2s), (Paths{chat, marker})) << damage;
    }
}

/// Counts that an operator leaves whole in the catalog but that no write can fill any more: writes go on uncounted, and
/// a game that runs, as one that connects after, is told of them at its next ask and reads in full.
TEST(Counts, CountsThatCanNoLongerBeWrittenStopNoWriteAndBlindNoGame) {
    struct Case {
        const char* change;
        bool still_counted;
    };
    for (const auto& [change, still_counted] : {
             Case{"ALTER TABLE node_changes ADD CONSTRAINT none_meets CHECK (here < 0) NOT VALID", false},
             Case{"ALTER TABLE node_changes ADD CONSTRAINT only_the_mark CHECK (position('/' IN path) = 0) NOT VALID",
                  false},
             Case{"ALTER TABLE node_changes ADD CONSTRAINT not_the_mark CHECK (path <> '') NOT VALID", true},
             Case{"DELETE FROM node_changes; ALTER TABLE node_changes ADD COLUMN x INTEGER NOT NULL", false},
             Case{"ALTER TABLE node_changes ADD COLUMN x INTEGER NOT NULL DEFAULT 0", true},
         }) {
        const std::string location = PostgresqlServer::shared().new_database();
        const auto running = game_at(location);
        EXPECT_EQ(running->changes_among(watched), (Paths{DbPath(), chat, marker})) << change;
        EXPECT_EQ(running->changes_among(watched), Paths{}) << change;
        SessionByHand operator_session(location);
        operator_session.run(change);
        std::unique_ptr<Connection> later;
        ASSERT_NO_THROW(later = game_at(location)) << change;
        EXPECT_NO_THROW(later->changes_among(watched)) << change;
        for (int round = 1; round <= 2; ++round) {
            EXPECT_NO_THROW(operator_session.run(
                fmt::format(R"(INSERT INTO nodes VALUES ('Aliance/Oaks/Chat/-{}', '"hi"'))", round)))
                << change;
            later->begin_writing();
            EXPECT_NO_THROW(later->run_together(
                {{fmt::format(R"(INSERT INTO nodes VALUES ('Userss/ann/ann@example', '{{"Level":{}}}') ON CONFLICT
                    (path) DO UPDATE SET value = excluded.value)",
                              round),
                  {}},
                 {"COMMIT", {}}}))
                << change;
            // Well within the look at the catalog, every 30 seconds.
            EXPECT_EQ(told_within(*running, {chat, marker}, 2s), (Paths{chat, marker})) << change << ", " << round;
            EXPECT_EQ(told_within(*later, {chat, marker}, 2s), (Paths{chat, marker})) << change << ", " << round;
            EXPECT_EQ(running->changes_among(watched), Paths{}) << change << ", " << round;
        }
        EXPECT_EQ(counts_are_whole(location), still_counted) << change;
        EXPECT_EQ(running->changes_below(chat, 1).empty(), !still_counted) << change;
    }
}

/// A statement that names the counts and fails for its moment, not for the counts, leaves them in use: the game still
/// reads a chat's new lines by its count.
TEST(Counts, AFailureThatIsNotARefusalOfTheCountsKeepsThem) {
    for (const bool lost : {false, true}) {
        const std::string location = PostgresqlServer::shared().new_database();
        const auto game = game_at(location);
        game->changes_among(watched);
        ASSERT_FALSE(game->changes_below(chat, 1).empty());
        SessionByHand operator_session(location);
        if (!lost) {
            game->run("SET lock_timeout = '100ms'");
            operator_session.run("BEGIN");
            operator_session.run("LOCK TABLE node_changes IN ACCESS EXCLUSIVE MODE");
        }
        EXPECT_THROW(game->run(lost ? "SELECT count(*) FROM node_changes WHERE pg_terminate_backend(pg_backend_pid())"
                                    : "SELECT count(*) FROM node_changes"),
                     std::runtime_error)
            << lost;
        if (!lost) {
            // The ask reads in full meanwhile, and is told of nothing that did not change.
            game->changes_among(watched);
            EXPECT_EQ(game->changes_among(watched), Paths{});
            operator_session.run("ROLLBACK");
        }
        EXPECT_FALSE(game->changes_below(chat, 1).empty()) << (lost ? "a lost connection" : "a lock's time-out");
        game->changes_among(watched);
        operator_session.run(R"(INSERT INTO nodes VALUES ('Aliance/Oaks/Chat/-1', '"hi"'))");
        EXPECT_EQ(told_within(*game, {chat}, 2s), Paths{chat}) << lost;
    }
}

/// Games of two versions on one database: a game keeps counts that a later version made and that it can read, and
/// makes anew those of an earlier version, of none, of a later one that it cannot read, or whose body was changed.
TEST(Counts, AGameKeepsCountsOfItsVersionOrALaterOneThatItReads) {
    struct Case {
        const char* counts;
        const char* stamp;  ///< %s for the digest of the body
        bool edited;
        bool kept;
    };
    for (const auto& [counts, stamp, edited, kept] : {
             Case{"its own", nullptr, false, true},
             Case{"of a later version that it reads", "hearthwall counts 9 read from 2 %s", true, true},
             Case{"of a later version that it cannot read", "hearthwall counts 9 read from 9 %s", true, false},
             Case{"of an earlier version", "hearthwall counts 1 read from 1 %s", true, false},
             Case{"with no stamp, as the version before left them", "", true, false},
             Case{"its own, with a body changed by hand", nullptr, true, false},
         }) {
        const std::string location = PostgresqlServer::shared().new_database();
        game_at(location)->run("SELECT 1");
        SessionByHand operator_session(location);
        if (edited)
            operator_session.run(R"(DO $do$ BEGIN
                EXECUTE format('CREATE OR REPLACE FUNCTION count_node_changes() RETURNS trigger LANGUAGE plpgsql AS %L',
                    (SELECT prosrc FROM pg_proc WHERE oid = 'count_node_changes()'::regprocedure) || '-- another');
            END $do$)");
        if (stamp)
            operator_session.run(fmt::format(R"(DO $do$ BEGIN
                EXECUTE format('COMMENT ON FUNCTION count_node_changes() IS %L', format('{}',
                    (SELECT md5(prosrc) FROM pg_proc WHERE oid = 'count_node_changes()'::regprocedure)));
            END $do$)",
                                             stamp));
        const auto body = [&] {
            return operator_session.run("SELECT prosrc FROM pg_proc WHERE oid = 'count_node_changes()'::regprocedure");
        };
        const auto mark = [&] { return operator_session.run("SELECT here FROM node_changes WHERE path = ''"); };
        const auto body_before = body();
        const auto mark_before = mark();
        for (int game = 0; game < 2; ++game) game_at(location)->run("SELECT 1");
        EXPECT_EQ(body() == body_before, kept) << counts;
        EXPECT_EQ(mark() == mark_before, kept) << counts;
        EXPECT_TRUE(counts_are_whole(location)) << counts;
        // Made anew once, then kept.
        const auto mark_after = mark();
        game_at(location)->run("SELECT 1");
        EXPECT_EQ(mark(), mark_after) << counts;
    }
}

/// On a database taken over from the version before, rows written before the counts were made are seen when they are
/// removed or written again by hand.
TEST(Counts, RowsOlderThanTheCountsAreSeenWhenChangedByHand) {
    for (const auto& [sql, told] : std::vector<std::pair<std::string, Paths>>{
             {"TRUNCATE nodes", {chat, marker}},
             {"DELETE FROM nodes WHERE path = 'Aliance/Oaks/Chat/-1'", {chat}},
             {"DELETE FROM nodes WHERE path LIKE 'Userss/%'", {marker}},
             {R"(UPDATE nodes SET value = '{"SAliance_me":"Elms"}' WHERE path = 'Userss/ann/ann@example')", {marker}},
             {"UPDATE nodes SET path = 'Aliance/Elms' WHERE path = 'Aliance/Oaks'", {chat}},
         }) {
        const std::string location = database_of_the_version_before();
        const auto game = game_at(location);
        EXPECT_EQ(game->changes_among(watched), (Paths{DbPath(), chat, marker}));
        EXPECT_EQ(game->changes_among(watched), Paths{});
        SessionByHand(location).run(sql);
        // A node of such rows that is gone tells every game of everything, as its count was never kept.
        const Paths changes = game->changes_among(watched);
        for (const DbPath& path : told) EXPECT_NE(std::ranges::find(changes, path), changes.end()) << sql;
    }
}

/// The address of a login that may write `nodes` and read the counts, which the owner made first.
std::string as_a_player(const std::string& location) {
    game_at(location)->run("SELECT 1");
    const std::string address = as_the_player_login(location);
    run_as_operator(location, "GRANT SELECT ON node_changes TO player");
    return address;
}

/// A chat's listener reads the lines after the last one it has by the count below the chat; where that read is
/// refused, it reads them at once without it.
TEST(Counts, AReadOfLinesFallsBackAtOnceWhereTheCountsAreRefused) {
    const std::string location = PostgresqlServer::shared().new_database();
    NodeStore store(game_at(as_a_player(location)));
    run_as_operator(location, R"(INSERT INTO nodes VALUES ('Aliance/Oaks/Chat/-1', '"hi"'))");
    EXPECT_TRUE(store.get_children_after(chat, "", any_row).changes.has_value());
    run_as_operator(location, "REVOKE SELECT ON node_changes FROM player");
    run_as_operator(location, R"(INSERT INTO nodes VALUES ('Aliance/Oaks/Chat/-2', '"ho"'))");
    const NodeStore::LaterChildren later = store.get_children_after(chat, "-1", any_row);
    EXPECT_FALSE(later.changes.has_value());
    EXPECT_FALSE(later.all.empty());
    EXPECT_EQ(later.node.json(), R"({"-2":"ho"})");
}

/// Counts that stop being whole while games run: a read revoked is noticed at the next ask, a trigger dropped or
/// turned off within the time between two looks at the counts.
TEST(Counts, CountsThatStopWhileGamesRunAreNoticed) {
    for (const std::string damage :
         {"REVOKE SELECT ON node_changes FROM player", "DROP TRIGGER count_inserted ON nodes",
          "ALTER TABLE nodes DISABLE TRIGGER count_inserted",
          "ALTER TABLE nodes ENABLE REPLICA TRIGGER count_inserted"}) {
        const std::string location = PostgresqlServer::shared().new_database();
        const auto game = game_at(as_a_player(location), 500ms);
        game->changes_among(watched);
        EXPECT_EQ(game->changes_among(watched), Paths{});
        SessionByHand operator_session(location);
        operator_session.run(damage);
        // A line every tenth of a second, as players chat, until the game is told or gives up.
        Paths told;
        const auto end = std::chrono::steady_clock::now() + 3s;
        for (int line = 1; told.empty() && std::chrono::steady_clock::now() < end; ++line) {
            operator_session.run(fmt::format(R"(INSERT INTO nodes VALUES ('Aliance/Oaks/Chat/-{}', '"hi"'))", line));
            std::this_thread::sleep_for(100ms);
            told = game->changes_among(watched);
        }
        // Going without the counts, the game reads everything it watches once more.
        EXPECT_NE(std::ranges::find(told, chat), told.end()) << damage;
    }
}

/// An alliance dissolved takes its counts with it, and one founded again under the name is told as new to a game
/// that knew the old one.
// A node written again, as an award writes its fields, is there before and after its write: its count row is kept and
// counts the write, rather than let go as of a node gone and made anew, which cost a write on the server half again.
TEST(Counts, ANodeWrittenAgainKeepsItsCountRow) {
    const std::string location = PostgresqlServer::shared().new_database();
    const auto game = game_at(location);
    NodeStore store(game_at(location));
    const DbPath oaks{"Aliance", "Oaks"};
    const auto award = [&](int points) {
        store.atomically([&] {
            store.set(oaks.child("exp"), DbValue::json(std::to_string(points)));
            store.set(oaks.child("Rating_Score"), DbValue::json(std::to_string(points)));
            store.set(oaks.child("Members").child("ann").child("Score"), DbValue::json(std::to_string(points)));
            return true;
        });
    };
    award(5);
    game->changes_among(watched);
    SessionByHand operator_session(location);
    const auto counts = [&] {
        std::map<std::string, long long> read;
        for (const std::string& row : operator_session.run(
                 "SELECT path || ' ' || here || ' ' || below FROM node_changes WHERE path LIKE 'Aliance/Oaks/%'")) {
            std::istringstream words(row);
            std::string path;
            long long here = 0, below = 0;
            words >> path >> here >> below;
            read[path] = here + below;
        }
        return read;
    };
    const auto before = counts();
    ASSERT_EQ(before.size(), 4U) << "exp, Rating_Score, Members and Members/ann";
    award(10);
    const auto after = counts();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [path, count] : before) {
        ASSERT_TRUE(after.contains(path)) << path;
        EXPECT_GT(after.at(path), count) << path;
        EXPECT_LE(after.at(path), count + 4) << path << " was made anew";
    }
    EXPECT_EQ(store.get(oaks, any_row).json(), R"({"Members":{"ann":{"Score":10}},"Rating_Score":10,"exp":10})");
    EXPECT_EQ(operator_session.run("SELECT count(*) FROM node_changes WHERE path = ''"), std::vector<std::string>{"1"});
}

TEST(Counts, CountRowsOfNodesThatAreGoneDoNotPileUp) {
    const std::string location = PostgresqlServer::shared().new_database();
    const auto game = game_at(location);
    NodeStore store(game_at(location));
    const auto write = [&](const DbPath& path, const std::string& json) {
        store.atomically([&] {
            store.set(path, DbValue::json(json));
            return true;
        });
    };
    const DbPath oaks{"Aliance", "Oaks"};
    game->changes_among(watched);
    SessionByHand operator_session(location);
    const auto count_rows = [&] { return std::stoi(operator_session.run("SELECT count(*) FROM node_changes").at(0)); };
    const int at_first = count_rows();
    for (int round = 0; round < 3; ++round) {
        for (int alliance = 0; alliance < 20; ++alliance) {
            const DbPath path{"Aliance", fmt::format("A{}", alliance)};
            write(path, R"({"Level":1,"Members":{"ann":1}})");
            for (int line = 0; line < 3; ++line)
                store.atomically([&] {
                    store.push(path.child("Chat"), DbValue::json(R"("hi")"), DateTime{});
                    return true;
                });
            write(path, "null");
        }
        EXPECT_LE(count_rows(), at_first) << "round " << round;
        // Founded again, written to in the same way as before, and dissolved: each time the game is told.
        write(oaks, R"({"Level":1})");
        write(chat.child("-1"), R"("hi")");
        EXPECT_EQ(game->changes_among(watched), Paths{chat}) << round;
        write(oaks, "null");
        EXPECT_EQ(game->changes_among(watched), Paths{chat}) << round;
    }
    // A record written again and again stays told of every write.
    for (int level = 1; level <= 3; ++level) {
        write(marker.first(3), fmt::format(R"({{"SAliance_me":"Oaks","Level":{}}})", level));
        EXPECT_EQ(game->changes_among(watched), Paths{marker}) << level;
    }
}

}  // namespace
