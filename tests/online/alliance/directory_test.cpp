/*
 * Checks that listing the alliances fetches only the fields the list needs. One store fills three
 * alliances with members, applications and chat; a second reads the directory through a connection
 * that records the paths and rows it fetched. The result must equal the list built from a full
 * read, so that saving on traffic doesn't change what players see.
 */
#include "core/row_limits.h"
#include "online/alliance/stored_records.h"
#include "platform/services/database/node_store.h"
#include "support/counted_connection.h"
#include "support/postgresql_server.h"
#include "support/temporary_folder.h"

namespace {

struct AllianceDirectory : testing::TestWithParam<BackEnd> {
    TemporaryFolder folder;
    std::string location = new_database(GetParam(), folder.path());
};

INSTANTIATE_TEST_SUITE_P(, AllianceDirectory, both_back_ends, back_end_name);

/// The search and standings windows list every alliance: they read its name, level and counts, not what its members
/// wrote, and list the same as a read of it all would.
TEST_P(AllianceDirectory, ReadsNoMemberApplicationOrChatLine) {
    NodeStore writer(connect_to(location));
    DateTime now{std::chrono::seconds(1'800'000'000)};
    for (const char* name : {"Oaks", "Elms", "Ashes"}) {
        const DbPath alliance = stored::alliances.child(name);
        // The score follows the length of the name: Ashes gets 500 and the other two 400, which
        // puts Ashes first.
        My_Aliance record{.Name = name, .Rating_Score = int(std::string_view(name).size()) * 100, .Level = 3};
        writer.atomically([&] {
            writer.set(alliance, stored::value_of(record));
            writer.set(alliance.child("Notice"), stored::value_of(Al_Notice{.Intro = std::string("We are ") + name}));
            for (int member = 0; member < 5; ++member) {
                const std::string key = "member" + std::to_string(member);
                writer.set(alliance.child("Members").child(key), stored::value_of(Al_User{"M", key, rank_baron}));
            }
            writer.set(alliance.child("not_Member").child("eve"), stored::value_of(Al_User{"Eve", "eve"}));
            for (int line = 0; line < 20; ++line) {
                // The clock moves on by a second for each line, so no two pushes share a time.
                now += std::chrono::seconds(1);
                writer.push(alliance.child("Chat"), stored::value_of(Aliance_chat{"M", "hello"}), now);
            }
            return true;
        });
    }

    // Declared before the reader, whose connection keeps counting into it.
    Traffic traffic;
    NodeStore reader(std::make_unique<CountedConnection>(connect_to(location), traffic));
    const std::vector<My_Aliance> listed = stored::directory(reader.get_fields(stored::directory_read()));
    for (const std::string& path : traffic.paths) {
        // The slashes on both sides match only paths below these nodes, that is, actual members,
        // applications and lines.
        for (const char* part : {"/Chat/", "/Members/", "/not_Member/"})
            EXPECT_EQ(path.find(part), std::string::npos) << path;
    }
    EXPECT_LE(traffic.rows, 3 * stored::directory_read().fields.size()) << "a row for each field at most";
    EXPECT_EQ(listed, stored::directory(writer.get(stored::alliances, row_limits::alliance)));
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].Name, "Ashes");
    EXPECT_EQ(listed[0].notice.Intro, "We are Ashes");
    // Oaks and Elms tie on score, but both have level 3, so this holds whichever comes last.
    EXPECT_EQ(listed[2].Level, 3);
}

}  // namespace
