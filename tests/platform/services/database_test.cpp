#include "platform/services/database.h"

#include <fmt/format.h>
#include <libpq-fe.h>

#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "platform/services/clock.h"
#include "platform/services/database/connection.h"
#include "platform/services/database/node_store.h"
#include "platform/services/database/watch.h"
#include "platform/services/files.h"
#include "platform/services/launched.h"
#include "support/captured_log.h"
#include "support/counted_connection.h"
#include "support/postgresql_server.h"

namespace {

using Texts = std::vector<std::string>;

struct Client : Launched {
    explicit Client(const std::string& location)
        : Launched([&](Settings& settings) { settings.database = location; }) {}

    Result<Snapshot> get(const DbPath& path) {
        return ask<Snapshot>([&](Owner asker, auto answer) { database.get(path, any_row, asker, answer); });
    }
    std::string json(const DbPath& path) { return get(path).value.json(); }
    bool set(const DbPath& path, const std::string& json) {
        return ask([&](Owner asker, auto answer) { database.set(path, DbValue::json(json), asker, answer); }).ok();
    }

    /// Listeners are heard on the thread that steps the game, as they change the scene.
    Answer<Snapshot> into(Texts& heard) {
        return [&heard, stepper = std::this_thread::get_id()](const Result<Snapshot>& event) {
            if (std::this_thread::get_id() != stepper) return heard.push_back("off the stepping thread");
            heard.push_back(event.ok() ? event.value.json() : "fault");
        };
    }

    /// Lets the news of other games' writes arrive, which takes a server real time.
    void catch_up() {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        run(Clock::steps_per_second);
    }

    Database& database = services.database();
};

Texts keys_of(const Snapshot& node) {
    Texts keys;
    for (const Snapshot& child : node.children()) keys.push_back(child.key());
    return keys;
}

/// What both back ends must do alike.
struct DatabaseContract : testing::TestWithParam<BackEnd> {
    TemporaryFolder folder;
    std::string location = new_database(GetParam(), folder.path());
    Client ann{location};
    Client bob{location};
};

INSTANTIATE_TEST_SUITE_P(, DatabaseContract, both_back_ends, back_end_name);

TEST_P(DatabaseContract, WritesAtAnyDepthMakeOneTree) {
    ann.set({"Aliance", "용사"}, R"({"Level":1,"Skill":[0,0,0],"notice":null,"Notice":{"Title":"it's \"ours\""}})");
    ann.set({"Aliance", "용사 2"}, R"({"Level":9})");
    bob.set({"Aliance", "용사", "Skill", "1"}, "4");
    bob.set({"Aliance", "용사", "Members", "bob", "Rank"}, "5");
    EXPECT_EQ(ann.json({"Aliance", "용사"}),
              R"({"Level":1,"Members":{"bob":{"Rank":5}},"Notice":{"Title":"it's \"ours\""},"Skill":[0,4,0]})");
    EXPECT_EQ(ann.get({"Aliance", "용사 2", "Level"}).value.as_int(), 9);

    ann.database.remove({"Aliance", "용사", "Members", "bob", "Rank"});
    EXPECT_FALSE(ann.get({"Aliance", "용사", "Members"}).value.exists()) << "a node with no children does not exist";

    ann.set({"Aliance", "용사"}, R"({"Level":2})");
    EXPECT_EQ(bob.json({"Aliance"}), R"({"용사":{"Level":2},"용사 2":{"Level":9}})")
        << "a set replaces its subtree only";
}

TEST_P(DatabaseContract, ChildrenComeInKeyOrderAndPushesInTheirOwn) {
    ann.set({"mixed"}, R"({"b":1,"10":1,"9":1,"B":1,"010":1})");
    EXPECT_EQ(keys_of(ann.get({"mixed"}).value), (Texts{"9", "10", "010", "B", "b"}));

    ann.services.clock().skip(std::chrono::hours(5));
    for (int line = 0; line < 20; ++line) {
        Client& speaker = line % 2 ? bob : ann;
        speaker.database.push({"Chat"}, line);
        speaker.run(1);
    }
    int expected = 0;
    for (const Snapshot& line : ann.get({"Chat"}).value.children()) EXPECT_EQ(line.as_int(), expected++);
    EXPECT_EQ(expected, 20);
}

TEST_P(DatabaseContract, NoNameReachesAnotherNode) {
    ann.set({"Gift", "ann"}, "1");
    for (const std::string& name : Texts{"", "ann/x", "..", "#", "$1", "[", "]", "a\nb", std::string("ann\0x", 5),
                                         "\xff", std::string(300, 'a')}) {
        EXPECT_FALSE(ann.set({"Gift", name}, "null")) << name;
        EXPECT_FALSE(ann.get({"Gift", name}).ok()) << name;
    }
    EXPECT_FALSE(ann.set({}, "null"));
    EXPECT_FALSE(ann.set(DbPath().child("Gift"), "null"));
    EXPECT_FALSE(ann.set({"Gift"}, R"({"a/b":1})"));
    EXPECT_FALSE(ann.set({"Gift"}, "{broken"));
    for (const char* name : {"%", "_nn", "'; DROP TABLE nodes; --", "an"}) EXPECT_TRUE(ann.set({"Gift", name}, "null"));
    EXPECT_EQ(ann.json({"Gift"}), R"({"ann":1})");
}

TEST_P(DatabaseContract, GarbageSpoilsOnlyItsOwnNode) {
    ann.set({"board", "good"}, R"({"wave":7})");
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    run_as_operator(location, "INSERT INTO nodes VALUES ('board/cut', '{\"wave\":'), ('board/deep', '" + deep +
                                  "'), ('board//x', '1')");
    EXPECT_FALSE(ann.get({"board", "cut"}).ok());
    EXPECT_FALSE(ann.get({"board", "deep", "0"}).ok());
    const Snapshot board = ann.get({"board"}).value;
    EXPECT_EQ(board.child("good").child("wave").as_int(), 7);
    EXPECT_FALSE(board.child("cut").has_children());
    EXPECT_TRUE(ann.set({"board", "cut", "wave"}, "3"));
    EXPECT_EQ(ann.json({"board", "cut"}), R"({"wave":3})");
}

TEST_P(DatabaseContract, ALargeValueComesBackWhole) {
    std::vector<std::pair<std::string, DbValue>> rows;
    for (int i = 0; i < 300; ++i) rows.emplace_back("k" + std::to_string(1000 + i), std::string(100, 'x'));
    const std::string json = DbValue::record(rows).as_json();
    ASSERT_TRUE(ann.set({"big"}, json));
    EXPECT_EQ(bob.json({"big"}), json);
}

TEST_P(DatabaseContract, AWriteTooLargeForTheSharedFileIsRefusedAndWritesNothing) {
    ASSERT_TRUE(ann.set({"Userss", "ann", "ann"}, R"({"Sround":5})"));
    const std::string huge = R"({"Sround":6,"SSave_nick":")" + std::string(2 * 1024 * 1024, 'n') + R"("})";
    EXPECT_FALSE(ann.set({"Userss", "ann", "ann"}, huge));
    EXPECT_EQ(bob.json({"Userss", "ann", "ann"}), R"({"Sround":5})");
}

/// The arena's read of every cloud save: the fields that it asks for, of records whole or written as their parts.
TEST_P(DatabaseContract, AFieldReadTakesOnlyItsFieldsAndNoLongRow) {
    ann.set({"Userss", "ann", "ann"}, R"({"Sround":5,"S_x":1,"Sax":2,"Long":")" + std::string(3000, 'l') + R"("})");
    ann.set({"Userss", "bob", "bob"}, R"({"Sround":6,"Arms":[1,2]})");
    ann.set({"Userss", "bob", "bob", "S_x"}, "3");
    ann.set({"Userss", "bob", "bob", "Sax"}, "4");
    ann.set({"Userss", "bob", "bob", "Arms", "1"}, "7");
    ann.set({"Userss", "bob", "bob", "Long"}, '"' + std::string(3000, 'l') + '"');
    ann.set({"Userss", "eve", "eve"}, R"({"Sround":7,"S_x":")" + std::string(3000, 'x') + R"("})");
    ann.set({"Userss", "eve", "eve", "Deep", "Sround"}, "1");  // a name that LIKE takes for a field
    ann.set({"Userss", "bob", "bob", "SROUND"}, "9");
    ann.set({"Other"}, R"({"Sround":1})");

    const auto read = [&](size_t longest_row) {
        const FieldRead fields{
            .path = {"Userss"}, .levels = 2, .fields = {"Sround", "S_x", "Arms"}, .longest_row = longest_row};
        return ann
            .ask<std::string>([&](Owner asker, auto answer) {
                ann.database.get<std::string>(
                    fields, [](const Snapshot& all) { return all.json(); }, asker, answer);
            })
            .value;
    };
    EXPECT_EQ(read(100), R"({"bob":{"bob":{"Arms":[1,7],"S_x":3,"Sround":6}},"eve":{"eve":{"Sround":7}}})")
        << "ann's whole record and eve's long part are too long to read";
    EXPECT_EQ(read(10000), R"({"ann":{"ann":{"S_x":1,"Sround":5}},"bob":{"bob":{"Arms":[1,7],"S_x":3,"Sround":6}},)"
                           R"("eve":{"eve":{"S_x":")" +
                               std::string(3000, 'x') + R"(","Sround":7}}})");
}

/// The arena's read of a bounded share of the cloud saves, wherever it starts: it goes round from its start, stops
/// after the rows it may visit, and leaves out the record where it stopped rather than take a part of it for the whole.
TEST_P(DatabaseContract, AFieldReadGoesRoundFromItsStartAndStopsAtItsBound) {
    ann.set({"Userss", "a", "a1"}, R"({"Sround":1})");
    ann.set({"Userss", "b", "b1"}, R"({"Sround":2,"Long":"l"})");
    ann.set({"Userss", "b", "b1", "S_x"}, "3");  // now a row for each field
    ann.set({"Userss", "m", "m1"}, R"({"Sround":4})");
    ann.set({"Userss", "m", "m2"}, R"({"Sround":5})");
    ann.set({"Userss", "z", "z1"}, R"({"Sround":6})");
    const std::string all = R"({"a":{"a1":{"Sround":1}},"b":{"b1":{"S_x":3,"Sround":2}},"m":{"m1":{"Sround":4},)"
                            R"("m2":{"Sround":5}},"z":{"z1":{"Sround":6}}})";
    const struct {
        const char* start;
        size_t most_rows_visited;
        std::string read;
    } cases[]{
        {"", 0, all},
        {"m", 0, all},
        {"m", 5, all},  // three rows from "m" on, and four before it
        {"m", 2, R"({"m":{"m1":{"Sround":4}}})"},
        {"b", 2, "null"},  // b1's rows "Long" and "S_x", but not yet "Sround"
        {"c", 3, R"({"m":{"m1":{"Sround":4},"m2":{"Sround":5}}})"},
    };
    for (const auto& [start, most, expected] : cases) {
        const FieldRead fields{.path = {"Userss"},
                               .levels = 2,
                               .fields = {"Sround", "S_x"},
                               .longest_row = 100,
                               .start = start,
                               .most_rows_visited = most};
        const std::string read = ann.ask<std::string>([&](Owner asker, auto answer) {
                                        ann.database.get<std::string>(
                                            fields, [](const Snapshot& all) { return all.json(); }, asker, answer);
                                    })
                                     .value;
        EXPECT_EQ(read, expected) << start << " " << most;
    }
}

/// Another player's row that is longer than its kind can be costs the reader nothing: every read passes it over.
TEST_P(DatabaseContract, EveryReadPassesOverARowLongerThanItsLimit) {
    const std::string long_line = '"' + std::string(300, 'l') + '"';
    ann.set({"Chat", "-01"}, R"("a")");
    run_as_operator(location, "INSERT INTO nodes VALUES ('Chat/-02', '" + long_line + "'), ('Chat/-03', '\"c\"')");
    ann.set({"Notice"}, R"({"Title":"t"})");
    run_as_operator(location, "INSERT INTO nodes VALUES ('Notice/Content', '" + long_line + "')");
    constexpr size_t limit = 100;
    const std::string chat = R"({"-01":"a","-03":"c"})";

    const auto get = [&](const DbPath& path, size_t longest_row) {
        return ann.ask<Snapshot>([&](Owner asker, auto answer) { ann.database.get(path, longest_row, asker, answer); });
    };
    EXPECT_EQ(get({"Chat"}, limit).value.json(), chat);
    EXPECT_FALSE(get({"Chat"}, limit).value.is_whole()) << "a reader may refuse what it cannot read whole";
    EXPECT_TRUE(get({"Chat", "-01"}, limit).value.is_whole());
    EXPECT_EQ(get({"Chat", "-02"}, limit).value.json(), "null");
    EXPECT_EQ(get({"Notice"}, limit).value.json(), R"({"Title":"t"})");
    EXPECT_EQ(get({"Chat", "-02"}, 1000).value.json(), long_line) << "a row within the limit is read";
    const auto boiled = ann.ask<std::string>([&](Owner asker, auto answer) {
        ann.database.get<std::string>(
            {"Chat"}, limit, [](const Snapshot& node) { return node.json(); }, asker, answer);
    });
    EXPECT_EQ(boiled.value, chat);

    std::string in_transaction;
    ann.ask<bool>([&](Owner asker, auto answer) {
        ann.database.transact(
            [&in_transaction](Transaction& nodes) { return in_transaction = nodes.get({"Chat"}, limit).json(), false; },
            asker, answer);
    });
    EXPECT_EQ(in_transaction, chat);

    Texts heard, children;
    const Listener value = ann.database.on_value({"Notice"}, limit, ann.owner, ann.into(heard));
    const Listener added = ann.database.on_child_added({"Chat"}, limit, ann.owner, ann.into(children));
    const auto standing = ann.database.standing_read({"Chat"}, limit, ann.owner, ann.into(heard));
    ann.run(1);
    ASSERT_TRUE(ann.database.read_again(*standing));
    ann.run(1);
    EXPECT_EQ(heard, (Texts{R"({"Title":"t"})", chat}));
    EXPECT_EQ(children, (Texts{R"("a")", R"("c")"}));
}

/// No read takes a row longer than the game writes, so a write below one does not bring its parts to light either.
TEST_P(DatabaseContract, AWriteBelowARowLongerThanTheGameWritesDropsIt) {
    const std::string huge = R"({"a":")" + std::string(1100 * 1024, 'a') + R"(","b":1})";
    run_as_operator(location, "INSERT INTO nodes VALUES ('Big', '" + huge + "'), ('Small', '{\"b\":1}')");
    EXPECT_TRUE(ann.set({"Big", "c"}, "1"));
    EXPECT_TRUE(ann.set({"Small", "c"}, "1"));
    EXPECT_EQ(bob.json({"Big"}), R"({"c":1})");
    EXPECT_EQ(bob.json({"Small"}), R"({"b":1,"c":1})");
}

TEST_P(DatabaseContract, SimultaneousTransactionsLoseNothing) {
    std::vector<std::unique_ptr<Client>> members;
    for (int i = 0; i < 8; ++i) members.push_back(std::make_unique<Client>(location));
    for (int award = 0; award < 10; ++award) {
        for (auto& member : members) member->database.transact({"a", "exp"}, 16, [](int exp) { return exp + 5; });
    }
    for (auto& member : members) member->run(1);
    EXPECT_EQ(ann.json({"a", "exp"}), "400");
}

TEST_P(DatabaseContract, TransactionsThatTakeRecordsInOppositeOrdersLoseNothing) {
    std::vector<std::unique_ptr<Client>> members;
    for (int i = 0; i < 6; ++i) members.push_back(std::make_unique<Client>(location));
    for (int round = 0; round < 8; ++round) {
        for (size_t i = 0; i < members.size(); ++i) {
            const DbPath first = i % 2 ? DbPath{"a", "x", "n"} : DbPath{"b", "y", "n"};
            const DbPath second = i % 2 ? DbPath{"b", "y", "n"} : DbPath{"a", "x", "n"};
            members[i]->database.transact([first, second](Transaction& nodes) {
                nodes.set(first, nodes.get(first, any_row).as_int() + 1);
                nodes.set(second, nodes.get(second, any_row).as_int() + 1);
                return true;
            });
        }
    }
    for (auto& member : members) member->run(1);
    EXPECT_EQ(ann.json({"a", "x", "n"}), "48");
    EXPECT_EQ(ann.json({"b", "y", "n"}), "48");
}

// The writes of one transaction go to the server together; each must still act as if it went alone and in turn,
// over what was there before and over what the transaction wrote before it.
TEST_P(DatabaseContract, WritesOfOneTransactionTakeEffectInTheirOrder) {
    std::string many;
    for (int child = 0; child < 300; ++child) many += fmt::format(R"({}"k{:03}":"{:060}")", child ? "," : "", child, 0);
    ann.set({"a"}, R"({"x":{"deep":1},"y":2,"gone":{"z":1}})");
    ann.set({"b", "c"}, "1");
    const auto change = [&](Transaction& nodes) {
        nodes.set({"a", "x"}, 3);                       // a row below that was there
        nodes.set({"b"}, DbValue::json(R"({"d":2})"));  // above one that was there
        nodes.set({"b", "d"}, 4);                       // below one written just before
        nodes.set({"c"}, 1);
        nodes.remove({"c"});
        nodes.set({"a", "gone"}, DbValue::json("null"));
        nodes.push({"chat"}, DbValue::json(R"("first")"));
        nodes.push({"chat"}, DbValue::json(R"("second")"));
        nodes.set({"e"}, DbValue::json("{" + many + "}"));  // more rows than one statement takes
        nodes.set({"e", "k007"}, DbValue::json(R"("seven")"));
        nodes.set({"f"}, 1);
        nodes.set({"f"}, 2);
        return true;
    };
    ASSERT_TRUE(ann.ask<bool>([&](Owner asker, auto answer) { ann.database.transact(change, asker, answer); }).value);
    EXPECT_EQ(bob.json({"a"}), R"({"x":3,"y":2})");
    EXPECT_EQ(bob.json({"b"}), R"({"d":4})");
    EXPECT_EQ(bob.json({"c"}), "null");
    const Snapshot chat = bob.get({"chat"}).value;
    ASSERT_EQ(chat.children().size(), 2U);
    EXPECT_EQ(chat.children()[0].json() + chat.children()[1].json(), R"("first""second")");
    const Snapshot e = bob.get({"e"}).value;
    EXPECT_EQ(e.children().size(), 300U);
    EXPECT_EQ(e.child("k007").json(), R"("seven")");
    EXPECT_EQ(e.child("k299").json().size(), 62U);
    EXPECT_EQ(bob.json({"f"}), "2");
}

TEST_P(DatabaseContract, ATransactionThatGivesUpWritesNothing) {
    for (const DbPath& second : {DbPath{"b"}, DbPath{"not.valid"}}) {
        const auto change = [second](Transaction& nodes) {
            nodes.set({"a"}, 1);
            nodes.set(second, 1);
            return false;
        };
        const auto result =
            ann.ask<bool>([&](Owner asker, auto answer) { ann.database.transact(change, asker, answer); });
        EXPECT_EQ(result.ok(), second.is_valid());
        EXPECT_FALSE(result.value);
        EXPECT_EQ(ann.json({"a"}), "null");
    }
}

TEST_P(DatabaseContract, AValueListenerHearsRealChangesOnly) {
    Texts heard;
    Listener listener = ann.database.on_value({"Userss", "ann", "SAliance_me"}, any_row, ann.owner, ann.into(heard));
    ann.run(1);
    bob.set({"Userss", "ann"}, R"({"SAliance_me":"","Sround":1})");
    ann.catch_up();
    bob.set({"Userss", "ann"}, R"({"SAliance_me":"","Sround":2})");
    ann.catch_up();
    ann.set({"Userss", "ann", "SAliance_me"}, R"("Oaks")");
    run_as_operator(location, "DELETE FROM nodes");
    ann.catch_up();
    listener.reset();
    ann.set({"Userss", "ann", "SAliance_me"}, R"("Elms")");
    EXPECT_EQ(heard, (Texts{"null", R"("")", R"("Oaks")", "null"}));
}

/// A game where nothing is going on looks for others' writes less often, and a change heard or the player's touch
/// brings the quick looks back at once.
TEST_P(DatabaseContract, AnIdleGameHearsOthersWithinASecondAndABusyOneWithinAQuarter) {
    constexpr int quick = Clock::steps_per_second / 4, slow = Clock::steps_per_second;
    constexpr int quiet = 11 * Clock::steps_per_second;  // past the while that something goes on for
    const DbPath watched{"Userss", "ann", "SAliance_me"};
    Texts heard;
    Listener listener = ann.database.on_value(watched, any_row, ann.owner, ann.into(heard));
    ann.run(1);
    int written = 0;
    const auto steps_to_hear = [&] {
        bob.set(watched, fmt::format("{}", ++written));
        const size_t known = heard.size();
        for (int steps = 1; steps <= 3 * slow; ++steps) {
            ann.run(1);
            if (heard.size() > known) return steps;
        }
        return 3 * slow + 1;
    };

    int longest = 0;
    for (const int offset : {0, 16, 32, 48}) {
        ann.run(quiet + offset);
        const int steps = steps_to_hear();
        EXPECT_LE(steps, slow) << "idle, " << offset << " steps on";
        longest = std::max(longest, steps);
        EXPECT_LE(steps_to_hear(), quick) << "just after a change was heard";
    }
    EXPECT_GT(longest, quick) << "an idle game looks as often as a busy one";

    ann.run(quiet);
    ann.database.player_is_here();
    ann.run(1);
    EXPECT_LE(steps_to_hear(), quick) << "the player touched the screen";

    // Looked at at once, but no player is there to see: a launch writes and makes its listeners so.
    Listener other;
    const std::vector<std::pair<std::string, std::function<void()>>> no_stirs{
        {"this game wrote",
         [&] {
             ann.set({"Userss", "ann", "Sround"}, "1");
         }},
        {"a listener was made",
         [&] {
             other = ann.database.on_value({"Userss", "bob"}, any_row, ann.owner, [](const auto&) {});
         }},
    };
    for (const auto& [what, act] : no_stirs) {
        int slowest = 0;
        for (const int offset : {0, 16, 32, 48}) {
            ann.run(quiet);
            act();
            ann.run(1 + offset);  // past the look that a write or a new listener makes at once
            slowest = std::max(slowest, steps_to_hear());
        }
        EXPECT_GT(slowest, quick) << what << " made an idle game look as often as a busy one";
        EXPECT_LE(slowest, slow) << what;
    }
    EXPECT_EQ(heard.size(), size_t(written + 1));
}

TEST_P(DatabaseContract, AChildListenerReplaysAndThenFollows) {
    Texts heard;
    bob.set({"Chat"}, R"({"-01":"a","-02":"b"})");
    const Listener listener = ann.database.on_child_added({"Chat"}, any_row, ann.owner, ann.into(heard));
    ann.run(1);
    bob.database.push({"Chat"}, "c");
    bob.set({"Chat", "-01"}, R"("edited")");
    ann.catch_up();
    ann.owner.reset();
    ann.database.push({"Chat"}, "unheard");
    ann.run(1);
    EXPECT_EQ(heard, (Texts{R"("a")", R"("b")", R"("c")"}));
}

/// A member's chat of many lines: each check reads only what is new, and a removal or a line written out of order
/// below the last one is still told right, once and in key order.
TEST_P(DatabaseContract, AChildListenerReadsOnlyWhatItHasNotHeard) {
    const DbPath chat{"Aliance", "Oaks", "Chat"};
    NodeStore writer(connect_to(location));
    DateTime now{std::chrono::seconds(1'800'000'000)};
    const auto post = [&](const std::string& text) {
        writer.atomically([&] {
            now += std::chrono::seconds(1);
            writer.push(chat, DbValue::record({{"user_name", "Bob"}, {"Message", text}}), now);
            return true;
        });
    };
    for (int line = 0; line < 100; ++line) post("line " + std::to_string(line));

    Traffic traffic;
    NodeStore reader(std::make_unique<CountedConnection>(connect_to(location), traffic));
    Watch watch(Watch::Kind::child_added, chat, 1000);
    const auto check = [&] {
        traffic = {};
        Texts heard;
        for (const auto& event : watch.check(reader, {DbPath()}))
            heard.push_back(event.ok() ? event.value.child("Message").as_text() : "fault");
        return heard;
    };
    const Texts first = check();
    ASSERT_EQ(first.size(), 100u);
    EXPECT_EQ(first.front(), "line 0");
    EXPECT_EQ(first.back(), "line 99");

    const auto operator_writes = [&](const std::string& sql) { return [&, sql] { run_as_operator(location, sql); }; };
    const std::string some_line = "Aliance/Oaks/Chat/" + keys_of(writer.get(chat, 1000))[40];
    struct Case {
        const char* what;
        std::function<void()> make;
        Texts heard;
        size_t most_rows;  ///< read for it
    };
    const std::vector<Case> cases{
        {"a new line", [&] { post("new"); }, {"new"}, 3},
        {"two new lines", [&] { post("one"), post("two"); }, {"one", "two"}, 4},
        {"nothing", [] {}, {}, 2},
        {"a line removed", operator_writes("DELETE FROM nodes WHERE path = '" + some_line + "'"), {}, 110},
        {"a line written before the others",
         operator_writes("INSERT INTO nodes VALUES ('Aliance/Oaks/Chat/-0000000000000001', "
                         "'{\"user_name\":\"Op\",\"Message\":\"early\"}')"),
         {"early"},
         110},
        {"a line removed and another written before it",
         [&] {
             run_as_operator(location, "DELETE FROM nodes WHERE path = 'Aliance/Oaks/Chat/-0000000000000001'");
             run_as_operator(location,
                             "INSERT INTO nodes VALUES ('Aliance/Oaks/Chat/-0000000000000002', "
                             "'{\"user_name\":\"Op\",\"Message\":\"earlier\"}')");
         },
         {"earlier"},
         110},
        {"a new line after all that", [&] { post("after"); }, {"after"}, 3},
    };
    for (const Case& test : cases) {
        test.make();
        EXPECT_EQ(check(), test.heard) << test.what;
        EXPECT_LE(traffic.rows, test.most_rows) << test.what;
    }
}

/// A chat of `lines` lines from key 1 on, in one statement, as an operator or a game of the version before would leave
/// it.
std::string chat_rows(const std::string& chat, int lines, int first = 1) {
    std::string sql = "INSERT INTO nodes VALUES ";
    for (int line = first; line < first + lines; ++line)
        sql += fmt::format(R"({}('{}/-{:016x}', '{{"user_name":"Bob","Message":"line {}"}}'))", line > first ? "," : "",
                           chat, line, line);
    return sql;
}

/// The chat window keeps only its last lines: the listener first reads only the newest that fill it, newest first,
/// and after that only what is new, even after a line within it was removed or written out of order.
TEST_P(DatabaseContract, AChildListenersWindowFirstTakesOnlyTheNewestThatFillIt) {
    const std::string chat = "Aliance/Oaks/Chat";
    run_as_operator(location, chat_rows(chat, 2000));
    Traffic traffic;
    NodeStore reader(std::make_unique<CountedConnection>(connect_to(location), traffic));
    // Each line takes 10 of the window's 100.
    Watch watch(Watch::Kind::child_added, DbPath::from_text(chat), 1000,
                ChildWindow{100, [](const Snapshot&) { return size_t(10); }});
    const auto check = [&] {
        traffic = {};
        Texts heard;
        for (const auto& event : watch.check(reader, {DbPath()}))
            heard.push_back(event.ok() ? event.value.child("Message").as_text() : event.error);
        return heard;
    };
    Texts newest;
    for (int line = 1991; line <= 2000; ++line) newest.push_back("line " + std::to_string(line));
    EXPECT_EQ(check(), newest);
    EXPECT_LE(traffic.rows, 70u) << "a page of the newest lines and the count, not the 2,000";

    struct Case {
        const char* what;
        std::string sql;
        Texts heard;
        size_t most_rows;
    };
    const std::vector<Case> cases{
        {"a new line", chat_rows(chat, 1, 3000), {"line 3000"}, 3},
        {"a line in the window removed", "DELETE FROM nodes WHERE path = '" + chat + "/-00000000000007d0'", {}, 70},
        {"a line written out of order", chat_rows(chat, 1, 2500), {"line 2500"}, 70},
        {"an old line removed", "DELETE FROM nodes WHERE path = '" + chat + "/-0000000000000001'", {}, 70},
        {"another new line", chat_rows(chat, 1, 3001), {"line 3001"}, 3},
    };
    for (const Case& test : cases) {
        run_as_operator(location, test.sql);
        EXPECT_EQ(check(), test.heard) << test.what;
        EXPECT_LE(traffic.rows, test.most_rows) << test.what;
    }
}

/// An alliance read without its chat reads none of the chat's rows, and all else: the fields whose names sort next to
/// the chat's too.
TEST_P(DatabaseContract, ANodeReadWithoutAChildReadsNoneOfItsRows) {
    run_as_operator(location, chat_rows("Aliance/Oaks/Chat", 3000));
    run_as_operator(location, R"(INSERT INTO nodes VALUES ('Aliance/Oaks', '{"Level":2,"Chat":{"-0":"old"}}'),
        ('Aliance/Oaks/Chat-log', '1'), ('Aliance/Oaks/ChatX', '2'), ('Aliance/Oaks/Members/ann', '3'),
        ('Aliance/Oaks/Chat/-0000000000000001/Message', '"split"'), ('Aliance/Oaks/Chat/-1', '4'),
        ('Aliance/Oaks0', '5'), ('Aliance/Oaks.x', '6'))");
    Traffic traffic;
    NodeStore reader(std::make_unique<CountedConnection>(connect_to(location), traffic));
    const Snapshot alliance = reader.get_without({"Aliance", "Oaks"}, "Chat", 1000);
    EXPECT_EQ(keys_of(alliance), (Texts{"Chat-log", "ChatX", "Level", "Members"}));
    EXPECT_EQ(alliance.child("Members").child("ann").as_int(), 3);
    EXPECT_LE(traffic.rows, 5u);
}

/// What a game's watching costs the server, in rows that it reads (for a file, in SQLite's steps), beside a chat of 10
/// lines and one of 3,000: an ask after what it watches and each listener's read of what the ask found, once a line
/// was added to the chat.
TEST_P(DatabaseContract, WatchingALongChatCostsTheServerNoMoreRowsThanAShortOne) {
    run_as_operator(location, chat_rows("Aliance/Short/Chat", 10));
    run_as_operator(location, chat_rows("Aliance/Long/Chat", 3000));
    Traffic traffic;
    auto connection = std::make_unique<CountedConnection>(connect_to(location), traffic);
    CountedConnection& counted = *connection;
    NodeStore reader(std::move(connection));
    struct Cost {
        long long ask = 0, listeners = 0;
    };
    const auto cost = [&](const std::string& name) {
        const DbPath chat{"Aliance", name, "Chat"};
        std::vector<Watch> watches{{Watch::Kind::child_added, chat, 1000},
                                   {Watch::Kind::value, {"Aliance", name, "Skill"}, 1000},
                                   {Watch::Kind::value, {"Userss", "ann", "ann@example", "SAliance_me"}, 1000}};
        std::vector<DbPath> watched;
        for (Watch& watch : watches) {
            watched.push_back(watch.watched());
            watch.check(reader, {DbPath()});
        }
        counted.changes_among(watched);
        run_as_operator(location, chat_rows(chat.text(), 1, 5000));
        // A server process counts its reads as it ends: the operator's are in before the count starts.
        if (GetParam() == BackEnd::postgresql) std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Cost cost;
        const long long start = counted.server_rows_read();
        const std::vector<DbPath> changes = counted.changes_among(watched);
        cost.ask = counted.server_rows_read() - start;
        Texts heard;
        for (Watch& watch : watches)
            for (const auto& event : watch.check(reader, changes)) heard.push_back(event.ok() ? "" : event.error);
        cost.listeners = counted.server_rows_read() - start - cost.ask;
        EXPECT_EQ(heard, Texts{""}) << name << ": the new line alone";
        return cost;
    };
    const Cost short_chat = cost("Short"), long_chat = cost("Long");
    // A step or two more where an index is a level deeper.
    EXPECT_LE(long_chat.ask, short_chat.ask * 11 / 10 + 2) << short_chat.ask;
    EXPECT_LE(long_chat.listeners, short_chat.listeners * 11 / 10 + 2) << short_chat.listeners;
    // Far below the 3,000 lines either way.
    EXPECT_LT(long_chat.ask + long_chat.listeners, GetParam() == BackEnd::postgresql ? 40 : 1000);
}

/// The alliance directory reads each alliance's record and its notice: what lies below its other fields, such as a
/// chat of thousands of lines, costs the server nothing, and what it reads is the same whatever their length.
TEST_P(DatabaseContract, AFieldReadCostsTheServerNoMoreRowsBesideALongChatThanAShortOne) {
    const Texts alliances{"Oaks", "Elms", "Ash_%!"};
    std::string rows =
        "INSERT INTO nodes VALUES ('Aliance/Oaks', '{\"Skill\":1,\"Notice\":\"n\"}'), "
        "('Aliance/Elms/Notice/Title', '\"t\"'), ('Aliance/Elms/Notice-old', '\"o\"'), "
        "('Aliance/Elms/Skill', '2'), ('Aliance/Ash_%!/Notice', '{\"Title\":\"a\"}'), "
        "('Aliance/Ash_%!/Members/ann', '{\"Notice\":1}'), ('Aliance/Ash_%!/Members/bob', '1'), "
        "('Aliance/Ash_%!/Apply/eve', '1'), ('Aliance/Ash_%!/Apply/Notice/x', '1'), "
        "('Aliance0', '1'), ('Aliance-x/Notice', '1')";
    run_as_operator(location, rows);
    for (const std::string& name : alliances) run_as_operator(location, chat_rows("Aliance/" + name + "/Chat", 10));
    Traffic traffic;
    auto connection = std::make_unique<CountedConnection>(connect_to(location), traffic);
    CountedConnection& counted = *connection;
    NodeStore reader(std::move(connection));
    const FieldRead directory{.path = {"Aliance"}, .levels = 1, .fields = {"Notice"}, .longest_row = 1000};
    const auto read = [&](long long& cost) {
        // A server process counts its reads as it ends: the operator's are in before the count starts.
        if (GetParam() == BackEnd::postgresql) std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const long long start = counted.server_rows_read();
        const std::string read = reader.get_fields(directory).json();
        cost = counted.server_rows_read() - start;
        return read;
    };
    long long short_chats = 0, long_chats = 0;
    const std::string beside_short = read(short_chats);
    EXPECT_EQ(beside_short,
              R"({"Ash_%!":{"Notice":{"Title":"a"}},"Elms":{"Notice":{"Title":"t"}},"Oaks":{"Notice":"n"}})");
    for (const std::string& name : alliances)
        run_as_operator(location, chat_rows("Aliance/" + name + "/Chat", 3000, 100));
    EXPECT_EQ(read(long_chats), beside_short);
    EXPECT_LE(long_chats, short_chats * 11 / 10 + 2) << short_chats;
}

/// Counts the syncs of a file that this process makes while it lives: strace attaches to every thread of it.
class SyncCounter {
public:
    explicit SyncCounter(std::string file) : file(std::move(file)) {
        const std::string pid = std::to_string(getpid());
        std::vector<std::string> words{"strace", "-f",         "-qq", "-y", "-e", "trace=fsync,fdatasync",
                                       "-o",     log.string(), "-p",  pid};
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&strace, "strace", nullptr, nullptr, argv.data(), environ) != 0) strace = 0;
        while (strace && !traced() && waited++ < 1000) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    SyncCounter(const SyncCounter&) = delete;
    ~SyncCounter() { detach(); }

    bool attached() const { return strace && traced(); }

    /// Ends the tracing and counts.
    int count() {
        detach();
        std::istringstream lines(read_file(log).value_or(""));
        int syncs = 0;
        for (std::string line; std::getline(lines, line);)
            syncs += line.find("sync(") != line.npos && line.find("<" + file + ">") != line.npos;
        return syncs;
    }

private:
    static bool traced() {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("TracerPid:")) return std::stoi(line.substr(10)) != 0;
        return false;
    }
    void detach() {
        if (!strace) return;
        kill(strace, SIGINT);
        waitpid(strace, nullptr, 0);
        strace = 0;
    }

    std::string file;
    TemporaryFolder folder;
    std::filesystem::path log = folder.path() / "syncs";
    pid_t strace = 0;
    int waited = 0;
};

/// So that a power cut undoes no commit that a player was told of, such as a gift that was claimed. The benchmarks
/// alone turn it off, and then a commit reaches only the log, which is synced at its checkpoints.
/// A file's statements are prepared once and kept: they still read what is there after another program changed the
/// table's shape or emptied it, after more statements than are kept, and after a refused one.
TEST(Database, AFilesKeptStatementsReadWhatIsThere) {
    const TemporaryFolder folder;
    const std::string file = (folder.path() / "shared.db").string();
    const auto game = connect_sqlite(file);
    const std::string read = "SELECT count(*) FROM nodes WHERE path > $1";
    EXPECT_EQ(game->run(read, {"a"}).at(0).at(0), "0");
    run_as_operator(file, "INSERT INTO nodes VALUES ('a/b', '1')");
    run_as_operator(file, "ALTER TABLE nodes ADD COLUMN note TEXT");
    EXPECT_EQ(game->run(read, {"a"}).at(0).at(0), "1");
    for (int other = 0; other < 100; ++other) game->run(fmt::format("SELECT {} FROM nodes", other));
    // A failure that is not of the counts says its own cause, whatever the game looks at after it.
    for (const auto& [refused, cause] : std::vector<std::pair<std::string, std::string>>{
             {"SELECT missing FROM nodes", "no such column: missing"},
             {"INSERT INTO nodes (path, value) VALUES ('Aliance/Oaks/Chat/-1', NULL)",
              "NOT NULL constraint failed: nodes.value"}}) {
        try {
            game->run(refused);
            ADD_FAILURE() << refused;
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(failure.what(), "SQLite: " + cause);
        }
    }
    run_as_operator(file, "DELETE FROM nodes");
    EXPECT_EQ(game->run(read, {"a"}).at(0).at(0), "0");
}

TEST(Database, TheSharedFileReachesTheDiskAtEveryCommit) {
    constexpr int commits = 20;
    for (const bool synced : {true, false}) {
        SCOPED_TRACE(synced ? "synced commits" : "commits synced at checkpoints");
        const TemporaryFolder folder;
        const std::string file = (folder.path() / "shared.db").string();
        const auto shared = connect_sqlite(file, synced);
        shared->run("SELECT 1");
        SyncCounter syncs(file + "-wal");
        ASSERT_TRUE(syncs.attached()) << "strace is needed, as for the fault trial";
        for (int commit = 0; commit < commits; ++commit)
            shared->run("INSERT INTO nodes VALUES ($1, '1')", {std::to_string(commit)});
        const int counted = syncs.count();
        if (synced)
            EXPECT_GE(counted, commits);
        else
            EXPECT_LT(counted, commits);
    }
}

/// SQL run on a shared file by a program that sets nothing up, as `sqlite3` would: the error, or "".
std::string run_by_hand(const std::string& file, const std::string& sql) {
    sqlite3* handle = nullptr;
    sqlite3_open(file.c_str(), &handle);
    char* error = nullptr;
    sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error);
    std::string said = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(handle);
    return said;
}

/// The first column of the first row that SQL gives, read by a program that sets nothing up.
std::string read_by_hand(const std::string& file, const std::string& sql) {
    sqlite3* handle = nullptr;
    sqlite3_open(file.c_str(), &handle);
    std::string value = "no row";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return value;
}

/// A shared file keeps counts only of the nodes there are: those of twenty alliances go when they are dissolved. A
/// count made again never reads what a game read before, and a row written again counts one.
TEST(Database, ASharedFileKeepsCountsOnlyOfNodesThatExist) {
    const TemporaryFolder folder;
    const std::string file = (folder.path() / "shared.db").string();
    NodeStore game(connect_to(file));
    const DbPath chat{"Aliance", "A0", "Chat"};
    const auto changes = [&] { return game.get_children_after(chat, "", any_row).changes.value_or(-1); };
    const auto found = [&](const std::string& alliance) {
        run_as_operator(file, chat_rows("Aliance/" + alliance + "/Chat", 3));
        run_as_operator(file, "INSERT INTO nodes VALUES ('Aliance/" + alliance +
                                  "/Members/ann', '{\"Rank\":5}'), ('Aliance/" + alliance + "/Level', '1')");
    };
    for (int alliance = 0; alliance < 20; ++alliance) found("A" + std::to_string(alliance));
    const long long founded = changes();
    run_as_operator(file, "UPDATE nodes SET value = '{\"Message\":\"edited\"}' WHERE path = '" + chat.text() +
                              "/-0000000000000001'");
    EXPECT_EQ(changes(), founded + 1) << "a row written again";
    const long long known = changes();

    run_as_operator(file, "DELETE FROM nodes WHERE path > 'Aliance/' AND path < 'Aliance0'");
    EXPECT_EQ(read_by_hand(file, "SELECT count(*) FROM node_changes"), "0");
    found("A0");
    EXPECT_GT(changes(), known) << "the same rows again";

    // Counts that earlier triggers kept above the fields, and of a field that is gone, go once the triggers are made
    // again as they are now.
    EXPECT_EQ(run_by_hand(file,
                          "INSERT INTO node_changes VALUES ('Aliance', 9), ('Aliance/A0', 9), "
                          "('Aliance/A1/Chat', 9); DROP TRIGGER count_deleted"),
              "");
    run_as_operator(file, "SELECT 1");
    EXPECT_EQ(read_by_hand(file, "SELECT group_concat(path, ' ') FROM (SELECT path FROM node_changes ORDER BY path)"),
              "Aliance/A0/Chat Aliance/A0/Members");
}

/// Whatever an operator drops of the counts while games run, a write goes on and a game that listens to a chat hears
/// every line, even one written out of order while the counts were not kept; and the counts are whole again.
TEST(Database, ASharedFilesCountsDroppedWhileGamesRunStopNoWriteAndBlindNoGame) {
    const std::vector<std::pair<const char*, std::string>> cases{
        {"the table of counts", "DROP TABLE node_changes"},
        {"a trigger", "DROP TRIGGER count_inserted"},
        {"every trigger", "DROP TRIGGER count_inserted; DROP TRIGGER count_deleted; DROP TRIGGER count_updated"},
        {"a trigger made otherwise",
         "DROP TRIGGER count_inserted; CREATE TRIGGER count_inserted AFTER INSERT ON nodes BEGIN SELECT 1; END"},
    };
    for (const auto& [what, drop] : cases) {
        SCOPED_TRACE(what);
        const TemporaryFolder folder;
        const std::string file = (folder.path() / "shared.db").string();
        Client ann(file), bob(file);
        const DbPath chat{"Aliance", "Oaks", "Chat"};
        run_as_operator(file, chat_rows(chat.text(), 3, 10));
        Texts heard;
        const Listener listener = ann.database.on_child_added(chat, any_row, ann.owner, ann.into(heard));
        ann.catch_up();
        ASSERT_EQ(heard.size(), 3u);
        heard.clear();

        EXPECT_EQ(run_by_hand(file, drop), "");
        const std::string early = chat_rows(chat.text(), 1, 5);
        const bool table_dropped = std::string(what) == "the table of counts";
        // Until a game makes the counts whole again, a write by hand fails where the table is gone.
        if (!table_dropped) {
            EXPECT_EQ(run_by_hand(file, early), "");
        }
        const auto pushed = bob.ask<std::string>(
            [&](Owner asker, auto answer) { bob.database.push(chat, DbValue::json("\"new\""), asker, answer); });
        EXPECT_TRUE(pushed.ok()) << pushed.error;
        if (table_dropped) {
            EXPECT_EQ(run_by_hand(file, early), "");
        }
        ann.catch_up();
        EXPECT_EQ(heard, (Texts{R"({"Message":"line 5","user_name":"Bob"})", R"("new")"}));
        EXPECT_EQ(read_by_hand(file,
                               "SELECT count(*) FROM sqlite_master WHERE name = 'node_changes' OR "
                               "(name GLOB 'count_*' AND sql LIKE '%node_changes%')"),
                  "4");
    }
}

/// What an operator may leave in the place of the table of counts, found when a game opens the file or while games
/// run: a write goes on, the table is made again of its own shape (it holds nothing but counts), a game that reads a
/// chat by its count is told of the write, and so is one of a write by hand after it.
TEST(Database, ASharedFilesCountsOfAnotherShapeStopNoWriteAndAreMadeAgain) {
    const std::vector<std::pair<const char*, const char*>> shapes{
        {"other columns", "CREATE TABLE node_changes (node TEXT PRIMARY KEY, changes INTEGER)"},
        {"no primary key", "CREATE TABLE node_changes (path TEXT, below INTEGER)"},
        {"a column that every row must fill",
         "CREATE TABLE node_changes (path TEXT PRIMARY KEY NOT NULL, below INTEGER NOT NULL, note TEXT NOT NULL)"},
        {"a check that no count meets",
         "CREATE TABLE node_changes (path TEXT PRIMARY KEY NOT NULL, below INTEGER NOT NULL CHECK (below < 0))"},
        {"a trigger that refuses every count",
         "CREATE TABLE node_changes (path TEXT PRIMARY KEY NOT NULL, below INTEGER NOT NULL); CREATE TRIGGER refused "
         "BEFORE INSERT ON node_changes BEGIN SELECT RAISE(ABORT, 'refused'); END"},
        {"a view", "CREATE VIEW node_changes AS SELECT 'Aliance/Oaks/Chat' AS path, 1 AS below"},
    };
    const DbPath chat{"Aliance", "Oaks", "Chat"};
    for (const auto& [shape, made] : shapes) {
        for (const bool running : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", shape, running ? "while games run" : "before a game opens"));
            const TemporaryFolder folder;
            const std::string file = (folder.path() / "shared.db").string();
            run_as_operator(file, chat_rows(chat.text(), 1));
            std::optional<NodeStore> writer, reader;
            const auto open = [&] {
                writer.emplace(connect_sqlite(file));
                reader.emplace(connect_sqlite(file));
            };
            const auto write = [&](int line) {
                try {
                    writer->atomically([&] {
                        writer->set(chat.child(fmt::format("-{:016x}", line)), DbValue::json(R"("new")"));
                        return true;
                    });
                    return std::string();
                } catch (const std::exception& failure) {
                    return std::string(failure.what());
                }
            };
            const auto changes = [&]() -> long long {
                try {
                    reader->take_changes();
                    return reader->get_children_after(chat, "", any_row).changes.value_or(-1);
                } catch (const std::exception& failure) {
                    ADD_FAILURE() << failure.what();
                    return -2;
                }
            };
            long long seen = -1;
            if (running) {
                open();
                ASSERT_EQ(write(2), "");
                seen = changes();
                ASSERT_GE(seen, 0);
            }
            ASSERT_EQ(run_by_hand(file, std::string("DROP TABLE node_changes; ") + made), "");
            if (!running) open();
            EXPECT_EQ(write(3), "");
            EXPECT_EQ(read_by_hand(file, "SELECT sql FROM sqlite_master WHERE name = 'node_changes'"),
                      "CREATE TABLE node_changes (path TEXT PRIMARY KEY NOT NULL, below INTEGER NOT NULL)");
            EXPECT_EQ(read_by_hand(file,
                                   "SELECT count(*) FROM sqlite_master WHERE tbl_name = 'node_changes' OR "
                                   "(name GLOB 'count_*' AND sql LIKE '%node_changes%')"),
                      "5");
            EXPECT_GT(changes(), seen);
            seen = changes();
            EXPECT_EQ(run_by_hand(file, chat_rows(chat.text(), 1, 5)), "");
            EXPECT_GT(changes(), seen);
            EXPECT_NO_THROW(EXPECT_EQ(reader->get(chat, any_row).children().size(), running ? 4u : 3u));
        }
    }
}

/// The counts are turned off only where they cannot be made: a lock that another program holds too long fails the
/// look that would make them, as it fails any request, and the next look makes them.
TEST(Database, ALockHeldTooLongDoesNotTurnASharedFilesCountsOff) {
    const TemporaryFolder folder;
    const std::string file = (folder.path() / "shared.db").string();
    const DbPath chat{"Aliance", "Oaks", "Chat"};
    run_as_operator(file, chat_rows(chat.text(), 1));
    NodeStore game(connect_sqlite(file));
    const auto counted = [&] { return game.get_children_after(chat, "", any_row).changes.has_value(); };
    ASSERT_TRUE(counted());

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "DROP TRIGGER count_inserted; BEGIN IMMEDIATE", nullptr, nullptr, nullptr),
              SQLITE_OK);
    std::string said;
    try {
        game.take_changes();
    } catch (const std::runtime_error& failure) {
        said = failure.what();
    }
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(said, "SQLite: database is locked");

    game.take_changes();
    EXPECT_TRUE(counted());
    EXPECT_EQ(read_by_hand(file, "SELECT count(*) FROM sqlite_master WHERE name GLOB 'count_*'"), "3");
}

/// A write that fails lets go of the file at once, so that no other program waits for the game's next request.
TEST(Database, AWriteThatFailsOnASharedFileHoldsNoOtherWriterOff) {
    const TemporaryFolder folder;
    const std::string file = (folder.path() / "shared.db").string();
    run_as_operator(file, "SELECT 1");
    ASSERT_EQ(run_by_hand(file,
                          "CREATE TRIGGER refused AFTER INSERT ON nodes WHEN NEW.path GLOB 'Aliance/Oaks/*' "
                          "BEGIN SELECT RAISE(ABORT, 'refused here'); END"),
              "");
    NodeStore game(connect_sqlite(file));
    try {
        game.atomically([&] {
            game.set(DbPath{"Aliance", "Oaks", "Chat", "-1"}, DbValue::json("1"));
            return true;
        });
        ADD_FAILURE() << "written";
    } catch (const std::runtime_error& failure) {
        EXPECT_EQ(std::string(failure.what()), "SQLite: refused here");
    }
    EXPECT_EQ(run_by_hand(file, "INSERT INTO nodes VALUES ('Other', '1')"), "");
}

/// A file of the version before the counts: the lines written before them are counted once they are removed, and a
/// line written out of order after that is heard.
TEST(Database, ASharedFilesRowsOlderThanTheCountsAreSeen) {
    const TemporaryFolder folder;
    const std::string file = (folder.path() / "shared.db").string();
    const std::string chat = "Aliance/Oaks/Chat";
    ASSERT_EQ(run_by_hand(file, "CREATE TABLE nodes (path TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);" +
                                    chat_rows(chat, 3, 10)),
              "");
    Client ann(file);
    Texts heard;
    const Listener listener = ann.database.on_child_added(DbPath::from_text(chat), any_row, ann.owner, ann.into(heard));
    ann.catch_up();
    ASSERT_EQ(heard.size(), 3u);
    heard.clear();
    EXPECT_EQ(run_by_hand(file, "DELETE FROM nodes WHERE path = '" + chat + "/-000000000000000a'"), "");
    ann.catch_up();
    EXPECT_EQ(run_by_hand(file, chat_rows(chat, 1, 5)), "");
    ann.catch_up();
    EXPECT_EQ(heard, Texts{R"({"Message":"line 5","user_name":"Bob"})"});
}

/// What a request on a SQLite file answers within `limit`, or nothing. It runs on a thread of its own, which is left
/// behind if it never ends.
std::optional<std::string> answer_within(const std::string& file, std::chrono::seconds limit) {
    auto answer = std::make_shared<std::promise<std::string>>();
    std::future<std::string> answered = answer->get_future();
    std::thread([file, answer] {
        try {
            connect_sqlite(file)->run("SELECT count(*) FROM nodes");
            answer->set_value("answered");
        } catch (const std::exception& failure) {
            answer->set_value(failure.what());
        }
    }).detach();
    if (answered.wait_for(limit) != std::future_status::ready) return std::nullopt;
    return answered.get();
}

/// What lies at a place, as a program that looks at it without following a link tells it.
std::string kind_at(const std::string& place) {
    struct stat found {};
    if (lstat(place.c_str(), &found) != 0) return "nothing";
    if (S_ISLNK(found.st_mode)) return "a link to " + std::filesystem::read_symlink(place).string();
    return S_ISFIFO(found.st_mode)   ? "a pipe"
           : S_ISDIR(found.st_mode)  ? "a folder"
           : S_ISSOCK(found.st_mode) ? "a socket"
                                     : "a file";
}

/// Another program, or another player of a shared file, may leave anything beside it: SQLite would wait for ever on a
/// pipe, and remove a journal that reads as empty, such as a link to a device. Anything but a file fails the request
/// and is left as it is, beside the game's own files as beside a shared one.
TEST(Database, AnythingButAFileBesideASqliteFileFailsTheRequestAndIsLeftAsItIs) {
    struct Plant {
        const char* what;
        std::function<void(const std::string&)> make;
        std::string said;  ///< what it is, as the error says it
    };
    const auto link_to = [](const char* target) {
        return [target](const std::string& place) { std::filesystem::create_symlink(target, place); };
    };
    const std::vector<Plant> plants{
        {"a pipe", [](const std::string& place) { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); }, "a pipe"},
        {"a folder", [](const std::string& place) { std::filesystem::create_directory(place); }, "a folder"},
        {"a socket",
         [](const std::string& place) {
             const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
             ASSERT_LT(place.size(), sizeof address.sun_path);
             place.copy(address.sun_path, place.size());
             ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             close(listening);
         },
         "a socket"},
        {"a link to an endless device", link_to("/dev/zero"), "a device"},
        {"a link to nothing", link_to("/media/hearthwall-gone/journal"), "a link to nothing"},
    };
    for (const std::string name : {"games.db", "shared.db"}) {
        for (const std::string ending : {"-journal", "-wal", "-shm", ""}) {
            for (const Plant& plant : plants) {
                // Made as the file is first made, or beside one made before.
                for (const bool made : {true, false}) {
                    if (ending.empty() && (!made || plant.said == "a link to nothing")) continue;
                    SCOPED_TRACE(std::string(plant.what) + " at " + name + ending + (made ? "" : ", not yet made"));
                    const TemporaryFolder folder;
                    const std::string file = (folder.path() / name).string(), place = file + ending;
                    if (made) {
                        connect_sqlite(file)->run("SELECT 1");
                        run_as_operator(file, "INSERT INTO nodes VALUES ('a/b', '1')");
                        std::filesystem::remove(place);
                    }
                    plant.make(place);
                    const std::string planted = kind_at(place);

                    const std::optional<std::string> answer = answer_within(file, std::chrono::seconds(5));
                    // Lets an open held by a pipe through, so that the test can go on.
                    if (!answer) close(open(place.c_str(), O_WRONLY | O_NONBLOCK));
                    ASSERT_TRUE(answer) << "no answer";
                    EXPECT_EQ(*answer, "SQLite: " + place + " is " + plant.said + ", not a file; it was left as it is");
                    EXPECT_EQ(kind_at(place), planted);
                    std::filesystem::remove(place);
                    EXPECT_EQ(answer_within(file, std::chrono::seconds(5)), "answered") << "once it is gone";
                }
            }
        }
    }
}

/// SQLite follows a chain of links itself, further than the system does: a pipe beside the file at the end of the
/// longest that it follows is found, and a longer chain is refused.
TEST(Database, AChainOfLinksIsCheckedToItsEndOrRefused) {
    for (const int links : {40, 41, 100, 101}) {
        SCOPED_TRACE(std::to_string(links) + " links");
        const TemporaryFolder folder;
        const std::string shared = (folder.path() / "shared.db").string();
        connect_sqlite(shared)->run("SELECT 1");
        std::string named = shared;
        for (int link = 0; link < links; ++link) {
            const std::string next = (folder.path() / fmt::format("link{}.db", link)).string();
            std::filesystem::create_symlink(std::filesystem::path(named).filename(), next);
            named = next;
        }
        const std::string pipe = shared + "-journal";
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        const std::optional<std::string> answer = answer_within(named, std::chrono::seconds(5));
        if (!answer) close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
        ASSERT_TRUE(answer) << "no answer";
        EXPECT_EQ(*answer, links > 100 ? "SQLite: " + named + " leads through more than 100 links; it was not opened"
                                       : "SQLite: " + pipe + " is a pipe, not a file; it was left as it is");
        EXPECT_EQ(kind_at(pipe), "a pipe");
    }
}

/// SQLite follows a link and keeps its journal beside the file at the end of it: a shared file named through links.
TEST(Database, APipeBesideTheFileThatALinkLeadsToFailsTheRequest) {
    const TemporaryFolder folder;
    const std::filesystem::path shared = folder.path() / "nas" / "shared.db", middle = folder.path() / "middle.db",
                                named = folder.path() / "home" / "shared.db";
    std::filesystem::create_directories(shared.parent_path());
    std::filesystem::create_directories(named.parent_path());
    connect_sqlite(shared.string())->run("SELECT 1");
    std::filesystem::create_symlink("nas/shared.db", middle);
    std::filesystem::create_symlink("../middle.db", named);
    for (const std::string& place :
         {shared.string() + "-journal", shared.string() + "-wal", middle.string() + "-journal"}) {
        SCOPED_TRACE("a pipe at " + place);
        std::filesystem::remove(place);
        ASSERT_EQ(mkfifo(place.c_str(), 0600), 0);
        const std::optional<std::string> answer = answer_within(named.string(), std::chrono::seconds(5));
        if (!answer) close(open(place.c_str(), O_WRONLY | O_NONBLOCK));
        ASSERT_TRUE(answer) << "no answer";
        EXPECT_EQ(*answer, "SQLite: " + place + " is a pipe, not a file; it was left as it is");
        std::filesystem::remove(place);
        EXPECT_EQ(answer_within(named.string(), std::chrono::seconds(5)), "answered") << "once it is gone";
    }
}

TEST(Database, CarriesOnWhenTheServerComesBack) {
    PostgresqlServer& server = PostgresqlServer::shared();
    const std::string location = server.new_database();
    Client ann(location), bob(location);
    Texts heard;
    const Listener listener = ann.database.on_value({"n"}, any_row, ann.owner, ann.into(heard));
    ann.set({"n"}, "1");
    bob.get({"n"});

    server.stop();
    EXPECT_FALSE(ann.set({"n"}, "2"));
    ann.catch_up();
    server.start();
    EXPECT_TRUE(bob.set({"n"}, "3")) << "a connection that died while idle costs no request";
    ann.catch_up();
    EXPECT_EQ(heard, (Texts{"1", "fault", "3"}));
}

/// Steps a database by hand, as a game does, until `done` or for `limit`.
void step_until(Database& database, const std::atomic<bool>& done, std::chrono::milliseconds limit) {
    for (const auto end = std::chrono::steady_clock::now() + limit; !done && std::chrono::steady_clock::now() < end;) {
        database.deliver(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST(Database, AWriterOnAServerWaitsOnlyForTheRecordsItShares) {
    using namespace std::chrono_literals;
    const std::string location = PostgresqlServer::shared().new_database();
    const Clock clock(std::nullopt);
    Database holder(DatabaseAddress{location}, clock), other(DatabaseAddress{location}, clock);
    const auto owner = std::make_shared<int>();
    struct Case {
        DbPath written;
        bool waits;
    };
    // The holder counts points at Aliance/Oaks/exp and keeps its transaction open; the other game counts there too
    // once, and its count must wait for the holder's and come on top of it.
    for (const auto& [written, waits] :
         {Case{{"Aliance", "Elms", "exp"}, false}, Case{{"Aliance", "Oaks", "Level"}, false},
          Case{{"Userss", "ann", "ann@example"}, false}, Case{{"Aliance", "Oaks", "exp"}, true},
          Case{{"Aliance", "Oaks"}, true}}) {
        if (written == DbPath{"Aliance", "Oaks"}) {
            std::atomic<bool> read = false;
            int exp = 0;
            other.get({"Aliance", "Oaks", "exp"}, any_row, owner, [&](const Result<Snapshot>& result) {
                exp = result.value.as_int();
                read = true;
            });
            step_until(other, read, 5s);
            EXPECT_EQ(exp, 4 * 5 + 100);
        }
        std::atomic<bool> holding = false, release = false, counted = false, done = false;
        holder.transact(
            [&holding, &release](Transaction& nodes) {
                nodes.set({"Aliance", "Oaks", "exp"}, nodes.get({"Aliance", "Oaks", "exp"}, any_row).as_int() + 5);
                holding = true;
                while (!release) std::this_thread::sleep_for(5ms);
                return true;
            },
            owner, [&](const Result<bool>& result) { counted = result.ok() && result.value; });
        step_until(holder, holding, 5s);
        ASSERT_TRUE(holding);
        const auto answer = [&](const auto& result) { done = result.ok(); };
        if (written == DbPath{"Aliance", "Oaks", "exp"}) {
            other.transact(
                written, 16, [](int exp) { return exp + 100; }, owner, answer);
        } else {
            other.set(written, 1, owner, answer);
        }
        step_until(other, done, 500ms);
        EXPECT_EQ(done, !waits) << written.text();
        release = true;
        step_until(holder, counted, 5s);
        step_until(other, done, 5s);
        EXPECT_TRUE(counted && done) << written.text();
    }
    std::atomic<bool> read = false;
    std::string oaks;
    other.get({"Aliance", "Oaks"}, any_row, owner, [&](const Result<Snapshot>& result) {
        oaks = result.value.json();
        read = true;
    });
    step_until(other, read, 5s);
    EXPECT_EQ(oaks, "1") << "the write above came after the last count";
}

TEST(Database, AGameOfTheVersionBeforeStillWritesAlone) {
    using namespace std::chrono_literals;
    const std::string location = PostgresqlServer::shared().new_database();
    const auto before = connect_postgresql({location}, [] { return false; });
    const Clock clock(std::nullopt);
    Database game(DatabaseAddress{location}, clock);
    const auto owner = std::make_shared<int>();
    std::atomic<bool> done = false;
    game.get({"n"}, any_row, owner, [&](const Result<Snapshot>& result) { done = result.ok(); });
    step_until(game, done, 5s);
    done = false;

    before->run("BEGIN");
    before->run("SELECT pg_advisory_xact_lock(hashtext('hearthwall nodes'))");
    game.set({"n"}, 1, owner, [&](const Result<>& result) { done = result.ok(); });
    step_until(game, done, 500ms);
    EXPECT_FALSE(done);
    before->run("COMMIT");
    step_until(game, done, 5s);
    EXPECT_TRUE(done);
}

TEST(Database, AWriteThatWaitsTooLongOnAServerFailsAndKeepsItsConnection) {
    using namespace std::chrono_literals;
    const std::string location = PostgresqlServer::shared().new_database();
    const auto before = connect_postgresql({location}, [] { return false; });
    const auto operator_count = connect_postgresql({location}, [] { return false; });
    const auto connections = [&] {
        return operator_count
            ->run(
                "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND "
                "pid <> pg_backend_pid()")
            .at(0)
            .at(0);
    };
    const Clock clock(std::nullopt);
    Database game(DatabaseAddress{location}, clock);
    const auto owner = std::make_shared<int>();
    std::atomic<bool> done = false;
    game.get({"n"}, any_row, owner, [&](const Result<Snapshot>&) { done = true; });
    step_until(game, done, 5s);

    // A game of the version before holds the whole table for longer than a game waits for its server.
    before->run("BEGIN");
    before->run("SELECT pg_advisory_xact_lock(hashtext('hearthwall nodes'))");
    std::thread holding([&] { before->run("SELECT pg_sleep(7.5)"); });
    Result<> written{.outcome = Outcome::completed};
    done = false;
    game.set({"n"}, 1, owner, [&](const Result<>& result) {
        written = result;
        done = true;
    });
    step_until(game, done, 10s);
    EXPECT_FALSE(written.ok()) << "the write gave up before the holder was done";
    done = false;
    game.get({"n"}, any_row, owner, [&](const Result<Snapshot>& result) { done = result.ok(); });
    step_until(game, done, 5s);
    EXPECT_TRUE(done);
    EXPECT_EQ(connections(), "2") << "no server process waits on for a write that the game gave up";
    holding.join();
    before->run("COMMIT");
    done = false;
    game.set({"n"}, 2, owner, [&](const Result<>& result) { done = result.ok(); });
    step_until(game, done, 5s);
    EXPECT_TRUE(done);
    EXPECT_EQ(connections(), "2") << "the game still has its one connection";
}

/// A benchmark measures the pooler that it started, also where another runs beside it: the process named for an address
/// is the one that answers there, so that while it is stopped that address alone is silent.
TEST(Database, ThePoolerNamedForAnAddressIsTheOneThatAnswersThere) {
    PostgresqlServer& server = PostgresqlServer::shared();
    const std::string database = server.new_database();
    const std::string first = server.through_pooler(database, 1), second = server.through_pooler(database, 1);
    const auto answers = [](const std::string& address) {
        return PQping((address + "?connect_timeout=2").c_str()) == PQPING_OK;
    };
    for (const auto& [stopped, other] : {std::pair{first, second}, {second, first}}) {
        const pid_t pooler = server.pooler_of(stopped);
        ASSERT_EQ(kill(pooler, SIGSTOP), 0);
        const bool stopped_answers = answers(stopped), other_answers = answers(other);
        kill(pooler, SIGCONT);
        EXPECT_FALSE(stopped_answers);
        EXPECT_TRUE(other_answers);
    }
    EXPECT_THROW(server.pooler_of(database), std::logic_error);
}

/// A field read leaves a row too long for it in the database, yet the game learns of it, and logs it once by its place
/// and the length that it exceeds, never by what it holds.
TEST_P(DatabaseContract, AFieldReadLogsEachRowThatItPassesOverOnce) {
    // A run logs a place once, so each back end has places of its own.
    const std::string bucket = GetParam() == BackEnd::sqlite ? "lite" : "server";
    const std::string secret(3000, 'l');
    ann.set({"Userss", bucket, "ann"}, R"({"Sround":5,"Long":")" + secret + R"("})");
    ann.set({"Userss", bucket, "bob"}, R"({"Sround":6})");
    ann.set({"Userss", bucket, "bob", "S_x"}, '"' + secret + '"');
    ann.set({"Userss", bucket, "bob", "Long"}, '"' + secret + '"');
    const CapturedLog log;
    for (int read = 0; read < 3; ++read) {
        const FieldRead fields{.path = {"Userss"}, .levels = 2, .fields = {"Sround", "S_x"}, .longest_row = 100};
        const std::string found = ann.ask<std::string>([&](Owner asker, auto answer) {
                                         ann.database.get<std::string>(
                                             fields, [](const Snapshot& all) { return all.json(); }, asker, answer);
                                     })
                                      .value;
        EXPECT_EQ(found, fmt::format(R"({{"{}":{{"bob":{{"Sround":6}}}}}})", bucket));
    }
    const std::string ann_row = fmt::format("Userss/{}/ann is longer than the 100 bytes", bucket);
    const std::string bob_row = fmt::format("Userss/{}/bob/S_x is longer than the 100 bytes", bucket);
    EXPECT_EQ(log.lines_with(ann_row), 1) << log.text();
    EXPECT_EQ(log.lines_with(bob_row), 1) << log.text();
    EXPECT_EQ(log.lines_with("Userss/" + bucket + "/bob/Long"), 0) << "a field that is not read is not looked at";
    EXPECT_EQ(log.text().find("llll"), std::string::npos);
}

/// Games behind a pooler that lends them a few server connections, a transaction at a time, whether the settings name
/// it or not: each one's statements and settings must hold on a connection that another has just used, and every
/// award and chat line counts once.
TEST(Database, GamesBehindAPoolerMissNothing) {
    using namespace std::chrono_literals;
    struct Case {
        bool named;
        int connections;
        int games;
    };
    for (const Case& pooler : {Case{true, 1, 2}, Case{false, 2, 6}}) {
        SCOPED_TRACE(pooler.named ? "a pooler named in the settings" : "a pooler that nobody named");
        PostgresqlServer& server = PostgresqlServer::shared();
        const std::string direct = server.new_database();
        const std::string pooled = server.through_pooler(direct, pooler.connections);
        const CapturedLog log;
        {
            const Clock clock(std::nullopt);
            std::vector<std::unique_ptr<Database>> games;
            for (int game = 0; game < pooler.games; ++game)
                games.push_back(
                    std::make_unique<Database>(DatabaseAddress{.location = pooled, .pooled = pooler.named}, clock));
            const auto owner = std::make_shared<int>();
            const DbPath score{"Aliance", "Oaks", "Rating_Score"}, chat{"Aliance", "Oaks", "Chat"};
            int last_heard = 0, answered = 0, failed = 0;
            const Listener listening =
                games.back()->on_value(score, any_row, owner, [&](const Result<Snapshot>& heard) {
                    if (heard.ok()) last_heard = heard.value.as_int();
                });
            constexpr int awards = 10;
            const int all = awards * pooler.games;
            for (int award = 0; award < awards; ++award) {
                for (const auto& game : games) {
                    game->transact(
                        score, any_row, [](int points) { return points + 1; }, owner,
                        [&](const Result<Counted>& counted) {
                            ++answered;
                            failed += !counted.ok() || !counted.value.committed;
                        });
                    game->push(chat, DbValue::json(R"("gg")"), owner, [&](const Result<std::string>& pushed) {
                        ++answered;
                        failed += !pushed.ok();
                    });
                    game->get(score, any_row, owner, [&](const Result<Snapshot>& read) { failed += !read.ok(); });
                }
            }
            for (const auto end = std::chrono::steady_clock::now() + 20s;
                 (answered < 2 * all || last_heard < all) && std::chrono::steady_clock::now() < end;) {
                for (const auto& game : games) game->deliver(false);
                std::this_thread::sleep_for(5ms);
            }
            EXPECT_EQ(failed, 0);
            EXPECT_EQ(answered, 2 * all);
            EXPECT_EQ(last_heard, all) << "the listener heard every award";
            NodeStore operator_view(connect_postgresql({direct}, [] { return false; }));
            EXPECT_EQ(operator_view.get(score, any_row).as_int(), all) << "each award counted once";
            EXPECT_EQ(operator_view.get(chat, any_row).children().size(), size_t(all)) << "each line said once";
        }
        const int told = log.lines_with("through a pooler");
        if (pooler.named) {
            EXPECT_EQ(told, 0);
        } else {
            EXPECT_GE(told, 1) << "a game found the pooler out";
            EXPECT_LE(told, pooler.games) << "no game said it twice";
        }

        if (!pooler.named) continue;
        // A writer's own settings hold in its transaction, whichever connection it is lent.
        const auto writer = connect_postgresql({.location = pooled, .pooled = true}, [] { return false; });
        writer->begin_writing();
        const auto settings = writer->run(
            "SELECT current_setting('lock_timeout'), current_setting('idle_in_transaction_session_timeout'), "
            "current_setting('client_connection_check_interval')");
        writer->run("COMMIT");
        EXPECT_EQ(settings, (std::vector<Connection::Row>{{"6s", "5s", "2s"}}));
    }
}

/// A game that finds behind a pooler nobody named what it prepared or set undone goes on as if the pooler were named:
/// what was refused goes again, a transaction from its start, so that nothing is lost or kept twice, and the log says
/// why once. The operator undoes one thing on the one server connection that the pooler lends.
TEST(Database, AGameThatFindsAPoolerGoesOnWithoutWhatItUndoes) {
    struct Case {
        const char* undone;
        std::string by_hand;  ///< a statement whose first column is one of the game's statements, or empty
        int runs_of_the_change;
    };
    const std::vector<Case> cases{
        {"a read outside a transaction", "SELECT path, CASE%", 1},
        {"the transaction's beginning", "BEGIN", 2},
        {"a write in the middle of the transaction", "WITH removed AS%", 2},
        {"the commit", "COMMIT", 2},
        {"a setting of the connection", "", 2},
    };
    for (const Case& undoing : cases) {
        SCOPED_TRACE(undoing.undone);
        PostgresqlServer& server = PostgresqlServer::shared();
        const std::string pooled = server.through_pooler(server.new_database(), 1);
        const CapturedLog log;
        NodeStore game(connect_postgresql({pooled}, [] { return false; }));
        const DbPath score{"Aliance", "Oaks", "Rating_Score"};
        int runs = 0;
        const auto award = [&] {
            return game.atomically([&] {
                ++runs;
                game.set(score, game.get(score, any_row).as_int() + 1);
                return true;
            });
        };
        // Sent three times, each statement is prepared and then run by its name.
        for (int sent = 0; sent < 3; ++sent) {
            EXPECT_EQ(game.get(score, any_row).as_int(), sent);
            award();
        }
        SessionByHand by_hand(pooled);
        if (undoing.by_hand.empty()) {
            by_hand.run("RESET lock_timeout");
        } else {
            const std::vector<std::string> names =
                by_hand.run("SELECT name FROM pg_prepared_statements WHERE statement LIKE '" + undoing.by_hand + "'");
            ASSERT_EQ(names.size(), 1u) << "the game prepared it";
            by_hand.run("DEALLOCATE \"" + names.front() + "\"");
        }
        const std::string prepared = "SELECT count(*) FROM pg_prepared_statements";
        const std::string prepared_before = by_hand.run(prepared).at(0);

        runs = 0;
        EXPECT_EQ(game.get(score, any_row).as_int(), 3);
        EXPECT_TRUE(award());
        EXPECT_EQ(runs, undoing.runs_of_the_change);
        EXPECT_EQ(game.get(score, any_row).as_int(), 4) << "the award counted once";
        for (int sent = 0; sent < 3; ++sent) award();
        EXPECT_EQ(game.get(score, any_row).as_int(), 7);
        EXPECT_EQ(by_hand.run(prepared).at(0), prepared_before) << "the game prepares nothing more";
        EXPECT_EQ(log.lines_with("through a pooler"), 1);
    }
}

/// Games that do not know that a pooler lends them one server connection in turn: each game's statements, prepared
/// there, must never run with another game's parameters, nor make another's fail.
TEST(Database, GamesBehindAPoolerNobodyNamedRunOnlyTheirOwnStatements) {
    PostgresqlServer& server = PostgresqlServer::shared();
    const std::string pooled = server.through_pooler(server.new_database(), 1);
    const std::vector<std::string> names{"ann", "bob", "cat"};
    std::vector<std::unique_ptr<Connection>> games;
    for (size_t game = 0; game < names.size(); ++game)
        games.push_back(connect_postgresql({pooled}, [] { return false; }));
    // Each sends its statement again and again, so that it is prepared; one game's failure would make it drop what the
    // server connection holds, and another then prepare its own in that place.
    const std::vector<std::pair<size_t, int>> turns{{0, 2}, {2, 3}, {1, 2}, {0, 2}, {2, 2}, {1, 1}};
    for (const auto& [game, sends] : turns) {
        for (int sent = 0; sent < sends; ++sent) {
            const std::string sql = fmt::format("SELECT '{}', CAST($1 AS TEXT)", names[game]);
            try {
                EXPECT_EQ(games[game]->run(sql, {names[game] + "'s"}),
                          (std::vector<Connection::Row>{{names[game], names[game] + "'s"}}))
                    << names[game] << "'s statement, sent " << sent + 1 << " times in this turn";
            } catch (const std::runtime_error& refused) {
                ADD_FAILURE() << names[game] << " was refused: " << refused.what();
            }
        }
    }
}

TEST(Database, AGameOnAServerIsToldOnlyOfWritesToWhatItWatches) {
    const std::string location = PostgresqlServer::shared().new_database();
    const auto game = connect_postgresql({location}, [] { return false; });
    const auto writer = connect_postgresql({location}, [] { return false; });
    const DbPath chat{"Aliance", "Oaks", "Chat"};
    const std::vector<DbPath> watched{chat, {"Userss", "ann", "ann@example", "SAliance_me"}};
    EXPECT_EQ(game->changes_among(watched), (std::vector<DbPath>{DbPath(), chat, watched[1]})) << "all is new";
    EXPECT_EQ(game->changes_among(watched), std::vector<DbPath>{});

    // Written by hand, as an operator would, since a game must hear of that too.
    const std::vector<std::pair<std::string, std::vector<DbPath>>> writes{
        {R"(INSERT INTO nodes VALUES ('Aliance/Elms/Chat/-1', '"hi"'), ('Aliance/Oaks/exp', '5'))", {}},
        {R"(INSERT INTO nodes VALUES ('Aliance/Oaks/Chat/-1', '"hi"'))", {chat}},
        {R"(UPDATE nodes SET value = '"hey"' WHERE path = 'Aliance/Oaks/Chat/-1')", {chat}},
        {R"(INSERT INTO nodes VALUES ('Userss/ann/ann@example', '{"SAliance_me":"Oaks"}'))", {watched[1]}},
        {R"(INSERT INTO nodes VALUES ('Aliance/Oaks', '{"Level":1}'))", {chat}},
        {R"(DELETE FROM nodes WHERE path LIKE 'Aliance/Oaks/%')", {chat}},
        {R"(UPDATE nodes SET value = '6' WHERE path = 'Aliance/Oaks/exp')", {}},
        {R"(INSERT INTO nodes VALUES ('Userss/ann/ann@example/SAliance_me/x', '1'))", {watched[1]}},
        {R"(DELETE FROM nodes WHERE path NOT LIKE 'Aliance/Oaks/Chat/%')", {chat, watched[1]}},
        {R"(INSERT INTO nodes VALUES ('Aliance/Oaks/Chat/-2', '"ho"'))", {chat}},
        {R"(UPDATE nodes SET path = 'Aliance/Oaks/Chat/-3' WHERE path = 'Aliance/Oaks/Chat/-2')", {chat}},
        // Truncation tells every watched node whose count was ever kept.
        {R"(TRUNCATE nodes)", {chat, watched[1]}},
    };
    for (const auto& [sql, told] : writes) {
        writer->run(sql);
        EXPECT_EQ(game->changes_among(watched), told) << sql;
    }
}

/// Games whose login may write `nodes` and does not own it: where the owner made the counts first, the writes of such a
/// login are counted; a login that may not read the counts, or a table whose counts an operator dropped, is asked after
/// row by row instead, and told as exactly.
TEST(Database, AGameWhoseLoginDoesNotOwnTheTableIsToldOfEveryWrite) {
    enum class Counts { readable, unreadable, dropped };
    for (const Counts counts : {Counts::readable, Counts::unreadable, Counts::dropped}) {
        const bool reads_counts = counts == Counts::readable;
        const std::string location = PostgresqlServer::shared().new_database();
        connect_postgresql({location}, [] { return false; })->run("SELECT 1");
        const std::string as_player = as_the_player_login(location);
        run_as_operator(location, std::string(reads_counts ? "GRANT" : "REVOKE") + " SELECT ON node_changes " +
                                      (reads_counts ? "TO" : "FROM") + " player");
        // As an operator does without the counts. The owner's next game would make them again.
        if (counts == Counts::dropped)
            run_as_operator(location, R"(DO $do$ BEGIN
                DROP TRIGGER count_inserted ON nodes; DROP TRIGGER count_deleted ON nodes;
                DROP TRIGGER count_updated_from ON nodes; DROP TRIGGER count_updated_to ON nodes;
                DROP TRIGGER count_truncated ON nodes; DROP FUNCTION count_node_changes(); DROP TABLE node_changes;
            END $do$)");
        const auto game = connect_postgresql({as_player}, [] { return false; });
        const auto writer = connect_postgresql({as_player}, [] { return false; });
        const DbPath chat{"Aliance", "Oaks", "Chat"};
        const std::vector<DbPath> watched{chat, {"Userss", "ann", "ann@example", "SAliance_me"}};
        game->changes_among(watched);
        const std::vector<std::pair<std::string, std::vector<DbPath>>> writes{
            {R"(INSERT INTO nodes VALUES ('Aliance/Oaks/Chat/-1', '"hi"'), ('Aliance/Elms/Chat/-1', '"ho"'))", {chat}},
            {R"(UPDATE nodes SET value = '"hey"' WHERE path = 'Aliance/Oaks/Chat/-1')", {chat}},
            {R"(INSERT INTO nodes VALUES ('Userss/ann/ann@example', '{"SAliance_me":"Oaks"}'))", {watched[1]}},
            {R"(DELETE FROM nodes WHERE path LIKE 'Aliance/Oaks/%')", {chat}},
            {R"(UPDATE nodes SET value = '"ha"' WHERE path = 'Aliance/Elms/Chat/-1')", {}},
        };
        for (const auto& [sql, told] : writes) {
            writer->run(sql);
            EXPECT_EQ(game->changes_among(watched), told) << sql << " in case " << int(counts);
        }
    }
}

/// A statement refused inside a transaction lets the statements prepared so far go, and the connection serves the next
/// ones at once, prepared again.
TEST(Database, AConnectionServesAtOnceAfterARefusalInATransaction) {
    const auto server = connect_postgresql({PostgresqlServer::shared().new_database()}, [] { return false; });
    const std::string read = "SELECT count(*) FROM nodes WHERE path > $1";
    for (int sent = 0; sent < 2; ++sent) server->run(read, {"a"});
    server->begin_writing();
    EXPECT_THROW(server->run("SELECT 1 / 0"), std::runtime_error);
    server->roll_back();
    EXPECT_EQ(server->run(read, {"a"}).at(0).at(0), "0");
    server->begin_writing();
    server->run("INSERT INTO nodes VALUES ('a/b', '1')");
    server->run("COMMIT");
    for (int sent = 0; sent < 2; ++sent) EXPECT_EQ(server->run(read, {"a"}).at(0).at(0), "1");
}

TEST(Database, ADatabaseOfTheVersionBeforeKeepsItsRowsAndLosesItsAnnouncements) {
    const std::string location = PostgresqlServer::shared().new_database();
    run_as_operator(location, R"(DO $do$ BEGIN
        CREATE TABLE IF NOT EXISTS nodes (path TEXT COLLATE "C" PRIMARY KEY, value TEXT NOT NULL);
        CREATE FUNCTION announce_node() RETURNS trigger LANGUAGE plpgsql AS $body$ BEGIN
            PERFORM pg_notify('nodes', coalesce(NEW.path, OLD.path));
            RETURN NULL;
        END $body$;
        CREATE TRIGGER announce AFTER INSERT OR UPDATE OR DELETE ON nodes
            FOR EACH ROW EXECUTE FUNCTION announce_node();
        INSERT INTO nodes VALUES ('Aliance/Oaks', '{"Level":3}');
    END $do$)");
    Client ann(location);
    EXPECT_EQ(ann.json({"Aliance", "Oaks", "Level"}), "3");
    const auto server = connect_postgresql({location}, [] { return false; });
    EXPECT_EQ(server->run("SELECT count(*) FROM pg_trigger WHERE tgname = 'announce'").at(0).at(0), "0");
    EXPECT_TRUE(ann.set({"Aliance", "Oaks", "Level"}, "4")) << "writes go on without the trigger's function";
}

TEST(Database, NeverQuotesThePassword) {
    for (const char* location : {"postgresql://me:hunter2@127.0.0.1:1/x", "postgresql://me:hunter2%zz@[oops"}) {
        const auto result = Client(location).get({"n"});
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error.find("hunter2"), std::string::npos) << result.error;
    }
}

TEST(Database, ScriptsFailCancelAndDelayRequests) {
    Client ann("online.db");
    ann.database.script({.outcome = Outcome::faulted, .after = 1, .times = 1});
    EXPECT_TRUE(ann.set({"n"}, "1"));
    EXPECT_FALSE(ann.set({"n"}, "2"));
    EXPECT_EQ(ann.json({"n"}), "1");
    ann.database.script({.outcome = Outcome::faulted, .times = 1, .reply_lost = true});
    EXPECT_FALSE(ann.set({"n"}, "3"));
    EXPECT_EQ(ann.json({"n"}), "3") << "a lost reply took effect all the same";
    ann.database.script({.outcome = Outcome::cancelled});
    EXPECT_EQ(ann.get({"n"}).outcome, Outcome::cancelled);

    Texts heard;
    ann.database.script({.delay = 1});
    ann.database.get({"n"}, any_row, ann.owner, ann.into(heard));
    ann.database.get({"n"}, any_row, std::make_shared<int>(), ann.into(heard));
    ann.run(60);
    EXPECT_TRUE(heard.empty());
    ann.run(1);
    EXPECT_EQ(heard, Texts{"3"}) << "the answer whose owner is gone is dropped";
}

TEST(Database, AStandingReadAnswersEveryTimeAsAGetWould) {
    Client ann("online.db");
    Texts heard;
    const auto read = ann.database.standing_read({"n"}, any_row, ann.owner, ann.into(heard));
    ann.set({"n"}, "1");
    ASSERT_TRUE(ann.database.read_again(*read));
    EXPECT_FALSE(ann.database.read_again(*read)) << "the last read is still out";
    ann.run(1);
    ann.set({"n"}, "2");
    ann.database.script({.outcome = Outcome::faulted, .after = 1, .times = 1});
    for (int read_more = 0; read_more < 3; ++read_more) {
        ASSERT_TRUE(ann.database.read_again(*read));
        ann.run(1);
    }
    EXPECT_EQ(heard, (Texts{"1", "2", "fault", "2"}));
}

TEST(Database, AStandingReadThatIsDroppedAnswersNoMore) {
    Client ann("online.db");
    ann.set({"n"}, "1");
    Texts heard;
    auto read = ann.database.standing_read({"n"}, any_row, ann.owner, ann.into(heard));
    auto orphan = ann.database.standing_read({"n"}, any_row, std::make_shared<int>(), ann.into(heard));
    ann.database.script({.delay = 1});
    ASSERT_TRUE(ann.database.read_again(*read));
    ASSERT_TRUE(ann.database.read_again(*orphan));
    read.reset();
    ann.run(2 * Clock::steps_per_second);
    EXPECT_TRUE(heard.empty()) << "neither the dropped read nor the one whose owner is gone answers";
}

TEST(Database, ABoiledDownValueIsFreedOffTheSteppingThread) {
    // The stepping thread would otherwise wait on the service's heap while it tidies up after a big node.
    struct Tracker {
        std::atomic<std::thread::id>* freed_on;
        ~Tracker() { *freed_on = std::this_thread::get_id(); }
    };
    std::atomic<std::thread::id> freed_on;
    bool answered = false;
    Client ann("online.db");
    ann.database.get<std::shared_ptr<Tracker>>(
        {"n"}, any_row, [&freed_on](const Snapshot&) { return std::make_shared<Tracker>(&freed_on); }, ann.owner,
        [&answered](const auto& read) { answered = read.ok() && read.value; });
    ann.run(2);
    ASSERT_TRUE(answered);
    ASSERT_TRUE(ann.database.finish(std::chrono::seconds(5)));
    EXPECT_NE(freed_on.load(), std::thread::id{});
    EXPECT_NE(freed_on.load(), std::this_thread::get_id());
}

}  // namespace
