#include <sys/stat.h>

#include <sstream>

#include "core/row_limits.h"
#include "core/scene_names.h"
#include "online/account/cloud_record.h"
#include "online/alliance/alliance_game.h"
#include "online/alliance/ranking.h"
#include "online/alliance/rows.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace {

/// Something that is not a file, named as the shared database.
struct Plant {
    const char* what;
    std::function<void(const std::filesystem::path& named)> make;
    const char* english;  ///< a part of what the windows say
    const char* korean;
};

void chain(const std::filesystem::path& named, int links) {
    const std::filesystem::path folder = named.parent_path();
    connect_sqlite((folder / "shared.db").string())->run("SELECT 1");
    std::string target = "shared.db";
    for (int link = 0; link < links - 1; ++link) {
        const std::string name = fmt::format("link{}.db", link);
        std::filesystem::create_symlink(target, folder / name);
        target = name;
    }
    std::filesystem::create_symlink(target, named);
}

const Plant plants[]{
    {"a loop of links",
     [](const std::filesystem::path& named) {
         std::filesystem::create_symlink("other.db", named);
         std::filesystem::create_symlink(named.filename(), named.parent_path() / "other.db");
     },
     "leads through more than 100 links, or round in a loop", "링크를 100개 넘게 거치거나 링크가 돌고 돕니다"},
    {"a chain of 101 links", [](const std::filesystem::path& named) { chain(named, 101); },
     "leads through more than 100 links", "링크를 100개 넘게"},
    {"a folder", [](const std::filesystem::path& named) { std::filesystem::create_directory(named); },
     "is a folder, not a file", "파일이 아니라 폴더입니다"},
    {"a pipe", [](const std::filesystem::path& named) { ASSERT_EQ(mkfifo(named.c_str(), 0600), 0); },
     "is a pipe, not a file", "파일이 아니라 파이프입니다"},
};

/// The note that a list of a window shows in place of rows.
template <class Row>
std::string note_of(const RowList<Row>& list) {
    return list.empty_note->shown() ? list.note->text() : "";
}

/// What the alliance search says in place of alliances, the window opened and given a second to read them.
std::string search_note(PlayedGame& game) {
    game.tap("alliance");
    game.wait(1);
    return note_of(game.sole<Aliance>().Pannel_Search);
}

/// What the ranking's board of waves says in place of its rows, opened likewise.
std::string wave_board_note(PlayedGame& game) {
    game.tap("ranking");
    game.tap("boards/wave");
    game.wait(1);
    return note_of(*game.sole<Glogin>().Ranking_panel[wave_list]);
}

/// "Failed to load: ", with which a window says why in the player's language.
std::string failed_to_load(bool korean) {
    return korean ? "불러오기 실패: " : "Failed to load: ";
}

}  // namespace

/// The windows where the player meets online play say why the game will not open the shared database, in the player's
/// language, and the log says it once however often the game tries again.
TEST(RefusedSharedFile, TheWindowsSayWhyAndTheLogSaysItOnce) {
    for (const Plant& plant : plants) {
        for (const std::string language : {"en", "ko"}) {
            SCOPED_TRACE(std::string(plant.what) + " in " + language);
            const bool korean = language == "ko";
            const TemporaryFolder folder;
            const std::filesystem::path named = folder.path() / "online.db";
            plant.make(named);
            const CapturedLog log;
            PlayedGame ann{veteran("Ann"), player_of("ann", named.string(), language)};
            const std::string why = korean ? plant.korean : plant.english;
            const std::string search = search_note(ann);
            EXPECT_TRUE(search.starts_with(failed_to_load(korean))) << search;
            EXPECT_NE(search.find(why), std::string::npos) << search;
            EXPECT_NE(search.find(named.filename().string()), std::string::npos) << search;
            ann.tap("Aliance/frame/close");

            const std::string board = wave_board_note(ann);
            EXPECT_NE(board.find(why), std::string::npos) << board;
            EXPECT_TRUE(ann.sees("ranking_board/frame/body/sides/right/lists/board/empty/note"));

            ann.wait(5);
            EXPECT_EQ(log.lines_with(named.filename().string()), 1) << log.text();
        }
    }
}

/// A member meets the refusal on the alliance's own pages: its members, its chat, and a line that cannot be sent.
TEST(RefusedSharedFile, AMemberIsToldOnTheAlliancesPagesAndUnderTheChatsField) {
    for (const std::string language : {"en", "ko"}) {
        SCOPED_TRACE(language);
        const TemporaryFolder folder;
        const std::filesystem::path named = folder.path() / "online.db";
        std::filesystem::create_directory(named);
        PlayedGame ann{veteran("Ann") + R"(, "SAliance_me": "Oaks")", player_of("ann", named.string(), language)};
        const std::string why = language == "ko" ? "파일이 아니라 폴더입니다" : "is a folder, not a file";
        const Aliance& window = ann.sole<Aliance>();

        ann.tap("alliance");
        ann.wait(1);
        EXPECT_NE(note_of(window.Pannel_Member).find(why), std::string::npos) << note_of(window.Pannel_Member);
        ann.tap("chat");
        ann.wait(1);
        EXPECT_NE(window.show_chat->text().find(why), std::string::npos) << window.show_chat->text();
        fill_in(ann, "entry/message", "hello");
        ann.tap("entry/send");
        ann.wait(1);
        ASSERT_TRUE(ann.sees("entry_hint"));
        EXPECT_NE(ann.caption("entry_hint").find(why), std::string::npos) << ann.caption("entry_hint");
        EXPECT_EQ(window.chat_message->text(), "hello") << "kept to be sent once the file is mended";
        EXPECT_FALSE(ann.sees("alliance_message")) << "the network is not to blame";
    }
}

namespace {

/// A server that will not have the game, or cannot be reached, at an address that a player wrote.
struct ServerRefusal {
    const char* what;
    /// The address, from that of a new database; `tag` keeps its names apart from those of the other cases.
    std::function<std::string(const std::string& database, const std::string& tag)> address;
    const char* english;  ///< a part of what the windows say
    const char* korean;
    std::function<std::string(const std::string& tag)> logged;  ///< a part of the line that the log says once
    bool outage = false;  ///< which a change that was not made blames on the network
};

/// The address with another login, as "user:password".
std::string with_login(const std::string& address, const std::string& login) {
    const size_t from = address.find("//") + 2;
    return address.substr(0, from) + login + address.substr(address.find('@'));
}

std::string role_of(const std::string& database, const std::string& role) {
    run_as_operator(database, fmt::format("CREATE ROLE {} LOGIN PASSWORD 'right-secret'", role));
    return role;
}

const ServerRefusal server_refusals[]{
    {"no such role",
     [](const std::string& database, const std::string& tag) {
         return with_login(database, "ghost_" + tag + ":right-secret");
     },
     "The database server refused the login", "데이터베이스 서버가 로그인을 거부했습니다",
     [](const std::string& tag) { return "ghost_" + tag; }},
    {"a wrong password",
     [](const std::string& database, const std::string& tag) {
         return with_login(database, role_of(database, "guest_" + tag) + ":wrong-secret");
     },
     "The database server refused the login", "데이터베이스 서버가 로그인을 거부했습니다",
     [](const std::string& tag) { return "guest_" + tag; }},
    {"the server's rules of access",
     [](const std::string& database, const std::string& tag) {
         PostgresqlServer::shared().turn_away(role_of(database, "barred_" + tag));
         return with_login(database, "barred_" + tag + ":right-secret");
     },
     "The database server refused the login", "데이터베이스 서버가 로그인을 거부했습니다",
     [](const std::string& tag) { return "barred_" + tag; }},
    {"no such database",
     [](const std::string& database, const std::string& tag) {
         return database.substr(0, database.rfind('/') + 1) + "gone_" + tag;
     },
     "The database named in the settings is not on the server", "설정에 적힌 데이터베이스가 서버에 없습니다",
     [](const std::string& tag) { return "gone_" + tag; }},
    {"TLS refused", [](const std::string& database, const std::string&) { return database + "?sslmode=require"; },
     "A secure (TLS) connection was asked for, and the server refused it",
     "보안(TLS) 연결을 요청했지만 서버가 거부했거나", [](const std::string&) { return "SSL was required"; }},
    {"no right to the table",
     [](const std::string& database, const std::string& tag) {
         run_as_operator(database, "SELECT 1");  // which makes the table as its owner
         return with_login(database, role_of(database, "reader_" + tag) + ":right-secret");
     },
     "does not let this login use the game's data", "이 로그인에 게임 데이터를 사용할 권한을 주지 않습니다",
     [](const std::string&) { return "permission denied for table nodes"; }},
    {"a server that does not answer",
     [](const std::string&, const std::string&) { return std::string("postgresql://nobody@127.0.0.1:1/hw"); },
     "the database server cannot be reached now; the game connects again by itself",
     "지금은 데이터베이스 서버에 연결할 수 없습니다", [](const std::string&) { return "cannot be reached"; }, true},
};

}  // namespace

/// The windows where the player meets online play say why a server will not have the game, or that it cannot be
/// reached, in the player's language; the log says a refusal once and an outage once however often the game tries
/// again, and never the password.
TEST(RefusedServer, TheWindowsSayWhyAndTheLogSaysItOnce) {
    int made = 0;
    for (const ServerRefusal& refusal : server_refusals) {
        for (const std::string language : {"en", "ko"}) {
            SCOPED_TRACE(std::string(refusal.what) + " in " + language);
            const bool korean = language == "ko";
            const std::string tag = fmt::format("{}{}", language, made++);
            const std::string database = PostgresqlServer::shared().new_database();
            const size_t at = database.find('@'), colon = database.rfind(':', at);
            const std::string password = database.substr(colon + 1, at - colon - 1);
            const std::string address = refusal.address(database, tag);
            const CapturedLog log;
            PlayedGame ann{veteran("Ann"), player_of("ann", address, language)};
            const std::string why = korean ? refusal.korean : refusal.english;
            const std::string search = search_note(ann);
            EXPECT_TRUE(search.starts_with(failed_to_load(korean))) << search;
            EXPECT_NE(search.find(why), std::string::npos) << search;
            ann.tap("found");
            fill_in(ann, "name_field", "Oaks");
            ann.tap("create");
            ann.wait(1);
            const std::string founding = ann.caption("founding/frame/body/message");
            const std::string network = korean ? "네트워크를 확인해주세요." : "Please check your network.";
            EXPECT_NE(founding.find(refusal.outage ? network : why), std::string::npos) << founding;
            EXPECT_EQ(founding.find('\n'), std::string::npos) << founding << ": the line has room for why alone";
            ann.tap("founding/frame/close");
            ann.tap("Aliance/frame/close");

            const std::string board = wave_board_note(ann);
            EXPECT_NE(board.find(why), std::string::npos) << board;
            ann.tap("ranking_board/frame/close");
            ann.tap("alliance");
            ann.wait(4);

            EXPECT_EQ(log.lines_with(refusal.logged(tag)), 1) << log.text();
            for (const std::string& secret : {password, std::string("right-secret"), std::string("wrong-secret")}) {
                EXPECT_EQ(log.text().find(secret), std::string::npos) << log.text();
                EXPECT_EQ((search + board).find(secret), std::string::npos) << search << board;
            }
        }
    }
}

/// What an operator or another program leaves in the rows is never shown in the log, nor said more than once: a row of
/// awards that is no record is begun afresh, and a row too long or not JSON is passed over, each said once by its
/// place.
TEST(RefusedRows, EachIsLoggedOnceByItsPlaceAndNeverByWhatItHolds) {
    const TemporaryFolder folder;
    const std::string database = (folder.path() / "online.db").string();
    const CapturedLog log;
    PlayedGame ann{veteran("Ann") + R"(, "SAliance_me": "Oaks")", player_of("ann", database)};
    make_ann_duke_of_oaks(database);
    const std::string hostile = "\u202e<b>evil</b>";
    run_as_operator(database,
                    fmt::format(R"(INSERT INTO nodes VALUES
        ('Aliance/Oaks/Awards/ann@example', '{{"rubbish": "{}"}}'),
        ('Aliance/Oaks/Notice', '"{}"'),
        ('Aliance/Oaks/Extra', '{{"broken": "{}"'))",
                                hostile + " in the awards", std::string(largest_row, 'x'), hostile + " never closed"));
    settle({&ann});
    ASSERT_EQ(ann.state().Aliance_me, "Oaks");
    for (int award = 0; award < 3; ++award) {
        ann.sole<Glogin>().Transaction_point(5);
        settle({&ann});
        ann.tap("alliance");
        settle({&ann});
        ann.tap("Aliance/frame/close");
    }
    const Snapshot awards = node_of(ann, alliance_path("Oaks").child("Awards").child("ann@example"));
    EXPECT_TRUE(awards.text_view().starts_with("#")) << awards.json() << ": begun afresh";

    EXPECT_EQ(log.lines_with("Aliance/Oaks/Awards/ann@example"), 1) << log.text();
    EXPECT_EQ(log.lines_with("Aliance/Oaks/Notice is longer than"), 1) << log.text();
    EXPECT_EQ(log.lines_with("Aliance/Oaks/Extra is not JSON"), 1) << log.text();
    EXPECT_EQ(log.text().find("evil"), std::string::npos) << log.text();
}

namespace {

/// A row that an operator or another program wrote below an alliance, in place of what the game writes there.
struct PlantedRow {
    const char* what;
    std::string field;  ///< below the alliance
    std::string value;  ///< as SQL text
    bool ann_listed = true;
    /// Whether her awards count while it lies there; else they wait, kept, for it to be mended.
    bool counted = true;
};

std::string nested(int levels) {
    return std::string(levels, '[') + "1" + std::string(levels, ']');
}

const PlantedRow damages[]{
    {"skills that are not JSON", "Skill", R"({"0": 3)"},
    {"skills of the wrong type", "Skill", R"("three")"},
    {"an area too deep", "Area", nested(40)},
    {"skills too long", "Skill", "\"" + std::string(row_limits::alliance, 's') + "\""},
    {"a level of the wrong type", "Level", R"({"a": 1})"},
    {"points that are not JSON", "exp", "12,"},
    {"a name of the wrong type", "Name", "5"},
    {"a name that is not JSON", "Name", R"("Oaks)", true, false},
    {"a name too long", "Name", "\"" + std::string(row_limits::alliance, 'n') + "\"", true, false},
    {"her own row of the wrong type", "Members/ann@example", R"("Ann")", false},
    {"her own row that is not JSON", "Members/ann@example", R"({"Rank": 5)", false, false},
    {"another member's row", "Members/eve@example", "[1, 2"},
    {"the members of the wrong type", "Members_num", R"("one")"},
    {"an application", "not_Member/mal@example", R"({"user_name": )"},
    {"the notice", "Notice", "7"},
    {"a week's setting", "Week_setting", "[1]"},
    {"her awards", "Awards/ann@example", R"({"ids": )"},
    {"her chat ids", "Posted/ann@example", "{"},
    {"a chat line", "Chat/-0000000000000001", R"({"Message": )"},
};

struct RefusedFields : testing::TestWithParam<BackEnd> {};

INSTANTIATE_TEST_SUITE_P(, RefusedFields, both_back_ends, back_end_name);

}  // namespace

/// Whatever lies in one field of an alliance, the player stays a member, the rest reads and her awards count, or wait
/// kept where the row they are written below cannot be read; the field is read as if it were not there, and the log
/// says so once, by its place.
TEST_P(RefusedFields, NeverCostTheMembershipNorBlindTheRest) {
    for (const PlantedRow& damage : damages) {
        SCOPED_TRACE(damage.what);
        const TemporaryFolder folder;
        const std::string database = new_database(GetParam(), folder.path());
        // A run logs a place once, so each back end has an alliance of its own.
        const std::string name = GetParam() == BackEnd::sqlite ? "Oaks" : "Elms";
        const CapturedLog log;
        PlayedGame ann{veteran("Ann") + fmt::format(R"(, "SAliance_me": "{}")", name), player_of("ann", database)};
        run_as_operator(database, fmt::format(R"(INSERT INTO nodes VALUES
            ('Aliance/{0}', '{{"Name": "{0}", "Members_num": 1, "Level": 3, "Point_num": 7, "Rating_Score": 40,
                "Skill": [1, 1], "Members": {{"ann@example": {{"user_name": "Ann", "user_mail": "ann@example",
                "Rank": 5, "Score": 0, "Week_Score": 0}}}}}}'),
            ('Userss/ann/ann@example/SAliance_me', '"{0}"'),
            ('Aliance/{0}/{1}', '{2}'))",
                                              name, damage.field, damage.value));
        settle({&ann});
        ann.tap("alliance");
        settle({&ann});
        EXPECT_EQ(ann.state().Aliance_me, name);
        if (!ann.state().my_aliance) {
            ADD_FAILURE() << "the alliance was not read";
        } else if (damage.field != "Level") {
            EXPECT_EQ(ann.state().my_aliance->Level, 3);
        }
        const bool listed = row_in<PlayerRow>(ann.sole<Aliance>().object(), [](const PlayerRow& row) {
                                return row.user.user_mail == "ann@example";
                            }) != nullptr;
        EXPECT_EQ(listed, damage.ann_listed);
        ann.tap("Aliance/frame/close");

        for (int award = 0; award < 2; ++award) {
            ann.sole<Glogin>().Transaction_point(5);
            settle({&ann});
        }
        EXPECT_EQ(ann.state().Aliance_me, name);
        EXPECT_EQ(node_of(ann, alliance_path(name).child("Rating_Score")).as_int(), damage.counted ? 50 : 40);
        EXPECT_EQ(ann.state().owed_points.empty(), damage.counted);
        EXPECT_EQ(node_of(ann, cloud::marker_path("ann@example")).as_text(), name);
        const std::string place = fmt::format("Aliance/{}/{}", name, damage.field);
        EXPECT_GE(log.lines_with(place), 1) << log.text();
        EXPECT_LE(log.lines_with(place), 2) << log.text();
    }
}

/// Whatever lies in the player's alliance marker but a name that the game writes, "" or nothing, she stays a member as
/// the game knew her, is never shown what it holds, and the log says so once by its place.
TEST_P(RefusedFields, AMarkerThatNamesNoAllianceCostsNoMembership) {
    const std::pair<const char*, std::string> damages[]{
        {"a number", "5"},
        {"an object", R"({"Name": "Oaks"})"},
        {"no JSON", R"("Oaks)"},
        {"nested too deep", nested(40)},
        {"too long", "\"" + std::string(row_limits::cloud_save, 'o') + "\""},
        {"a name that is no plain line", "\"\u202eOaks\""},
    };
    int planted = 0;
    for (const auto& [what, value] : damages) {
        SCOPED_TRACE(what);
        // A run logs a place once, so each case has a player of its own.
        const std::string who = fmt::format("{}{}", GetParam() == BackEnd::sqlite ? "sue" : "pru", planted++);
        const std::string key = who + "@example";
        const TemporaryFolder folder;
        const std::string database = new_database(GetParam(), folder.path());
        const CapturedLog log;
        PlayedGame member{veteran("Sue") + R"(, "SAliance_me": "Oaks")", player_of(who, database)};
        run_as_operator(database, fmt::format(R"(INSERT INTO nodes VALUES
            ('Aliance/Oaks', '{{"Name": "Oaks", "Members_num": 1, "Level": 3, "Members": {{"{0}": {{"user_name": "Sue",
                "user_mail": "{0}", "Rank": 5, "Score": 0, "Week_Score": 0}}}}}}'),
            ('{1}', '"Oaks"'))",
                                              key, cloud::marker_path(key).text()));
        settle({&member});
        run_as_operator(database, fmt::format("UPDATE nodes SET value = '{}' WHERE path = '{}'", value,
                                              cloud::marker_path(key).text()));
        settle({&member});
        member.relaunch();
        settle({&member});
        member.tap("alliance");
        settle({&member});
        EXPECT_EQ(member.state().Aliance_me, "Oaks");
        if (!member.state().my_aliance) {
            ADD_FAILURE() << "the alliance was not read";
        } else {
            EXPECT_EQ(member.state().my_aliance->Level, 3);
        }
        EXPECT_EQ(member.sole<Aliance>().show_chat_text->text().find("\u202e"), std::string::npos);
        const std::string place = cloud::marker_path(key).text();
        EXPECT_GE(log.lines_with(place), 1) << log.text();
        EXPECT_LE(log.lines_with(place), 2) << log.text();
    }
}

/// A board passes over each row that holds no round, score or time from 0 up, says so once by its place, and shows
/// the rest with their names plain; a board that cannot be read at all says why in place of its rows.
TEST_P(RefusedFields, ABoardShowsWhatItCanReadAndSaysWhyOfTheRest) {
    const TemporaryFolder folder;
    const std::string database = new_database(GetParam(), folder.path());
    // A run logs a place once, so each back end has players of its own.
    const std::string at = GetParam() == BackEnd::sqlite ? "WaveRank/{}-s@example" : "WaveRank/{}-p@example";
    const auto row = [&](const char* who, const std::string& value) {
        return fmt::format("('{}', '{}')", fmt::format(fmt::runtime(at), who), value);
    };
    run_as_operator(database, "INSERT INTO nodes VALUES " +
                                  fmt::format("{}, {}, {}, {}, {}, {}, {}", row("bob", R"({"id": "Bob", "wave": 12})"),
                                              row("uma", "{\"id\": \"\u202eUma\\u0007\", \"wave\": 3}"),
                                              row("eve", R"({"id": "Eve", "wave": "many"})"),
                                              row("mal", R"({"id": "Mal", "wave": -5})"),
                                              row("rob", R"({"id": "Rob", "wave": )"), row("dee", nested(40)),
                                              row("leo", '"' + std::string(row_limits::ranking, 'l') + '"')));
    const CapturedLog log;
    PlayedGame ann{veteran("Ann"), player_of("ann", database)};
    const auto shown_names = [&] {
        std::vector<std::string> names;
        for (Object* child : ann.sole<Glogin>().Ranking_panel[wave_list]->view->object().children())
            if (const Ranking_data* place = child->get<Ranking_data>(); place && child->shown())
                names.push_back(place->Name->text());
        return names;
    };
    for (int look = 0; look < 2; ++look) {
        ann.tap("ranking");
        ann.tap("boards/wave");
        ann.wait(0.5f);
        EXPECT_EQ(shown_names(), (std::vector<std::string>{"Bob", "Uma "}));
        ann.tap("ranking_board/frame/close");
    }
    for (const char* passed_over : {"eve", "mal", "rob", "dee", "leo"}) {
        const std::string place = fmt::format(fmt::runtime(at), passed_over);
        EXPECT_EQ(log.lines_with(place), 1) << place << log.text();
    }

    // Rows below a damaged one hold over it, so it is alone.
    run_as_operator(database, "DELETE FROM nodes WHERE path LIKE 'WaveRank/%'");
    run_as_operator(database, R"(INSERT INTO nodes VALUES ('WaveRank', '{"kim@example": '))");
    ann.tap("ranking");
    ann.tap("boards/wave");
    ann.wait(0.5f);
    EXPECT_EQ(note_of(*ann.sole<Glogin>().Ranking_panel[wave_list]),
              "Failed to load: what is stored there is damaged, and was left as it is.");
}

/// A version check or a ban of another kind than a whole number halts nothing, and the log says so once by its place.
TEST(RefusedRows, AVersionCheckOrABanOfAnotherKindHaltsNothingAndIsLoggedOnce) {
    const TemporaryFolder folder;
    const std::string database = (folder.path() / "online.db").string();
    run_as_operator(database, R"(INSERT INTO nodes VALUES ('VersionCheck', '{"lowest": 99}'),
        ('BlackList/bob@example/Char', 'true'))");
    const CapturedLog log;
    PlayerOptions options = player_of("bob", database);
    options.from_launch = true;
    options.state = "{" + veteran("Bob") + "}";
    Player bob(options);
    for (int launch = 0; launch < 2; ++launch) {
        const auto playing = [&] { return bob.scene().name() == scene_names::main && !bob.scene().quit_requested(); };
        ASSERT_TRUE(bob.wait_for(playing, 5)) << "halted at launch " << launch;
        bob.wait(1);
        EXPECT_TRUE(playing());
        EXPECT_EQ(bob.state().gem, 1000);
        if (launch == 0) bob.relaunch();
    }
    EXPECT_EQ(log.lines_with("The row at VersionCheck is not of the kind"), 1) << log.text();
    EXPECT_EQ(log.lines_with("The row at BlackList/bob@example/Char is not of the kind"), 1) << log.text();
}
