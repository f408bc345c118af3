/*
 * Plays Ann's chat window through the real scene, on both database back ends, while the test
 * controls what the database answers or writes rows behind the game's back. The fixture founds
 * Oaks, opens the chat, and offers helpers that send a line under a fault script and read back
 * what was stored, shown and kept in the input field. The tests cover sending under faults,
 * opening a long chat, and how soon a new line appears after a quiet spell.
 */
#include "online/alliance/alliance_game.h"
#include "support/postgresql_server.h"
#include "support/temporary_folder.h"

namespace {

/// Ann of Oaks talks on a database whose answers the test makes fail.
struct ChatUnderFaults : testing::TestWithParam<BackEnd> {
    // The game is a member and so already running when this body lays out Oaks; settling lets it
    // hear of the alliance before the windows are opened.
    ChatUnderFaults() {
        make_ann_duke_of_oaks(database);
        settle({&ann});
        ann.tap("alliance");
        ann.tap("chat");
    }

    /// Sends a line through the window while the database answers as `script` says.
    void send(const std::string& line, const Script& script) {
        // A line kept after a failed send is still in the field, so it isn't typed again. The
        // script is set only after typing and cleared after settling, so it governs the send and
        // not the checks that follow.
        if (ann.sole<Aliance>().chat_message->text() != line) fill_in(ann, "entry/message", line);
        ann.services().database().script(script);
        ann.tap("entry/send");
        settle({&ann});
        ann.services().database().script({});
    }

    int times_stored(const std::string& line) { return times_said(ann, line); }

    std::string input() const { return ann.sole<Aliance>().chat_message->text(); }
    // Empty means that no message window is up, which is what a case expects when the send went
    // through.
    std::string told() const {
        return ann.sees("alliance_message") ? ann.caption("alliance_message/frame/body/message") : "";
    }

    // Declaration order matters: the folder must exist before the database is made in it, and the
    // database before the game that opens it.
    TemporaryFolder folder;
    std::string database = new_database(GetParam(), folder.path());
    PlayedGame ann{veteran("Ann") + R"(, "SAliance_me": "Oaks")", player_of("ann", database)};
};

INSTANTIATE_TEST_SUITE_P(, ChatUnderFaults, both_back_ends, back_end_name);

TEST_P(ChatUnderFaults, ALineIsShownAsSentWhenItWasStoredAndOnlyThen) {
    struct Case {
        const char* line;
        Script script;
        int stored;
        const char* told;
    };
    const char* unsure = "It could not be confirmed that the message was sent.\nPlease check your network.";
    // One fault is made good by the immediate second ask, so the player sees nothing. Two faults
    // use up both asks: without a lost reply nothing was stored, with one the line is stored
    // although the game can't know it.
    const Case cases[]{
        {"a lost reply", {.outcome = Outcome::faulted, .times = 1, .reply_lost = true}, 1, ""},
        {"a fault", {.outcome = Outcome::faulted, .times = 1}, 1, ""},
        {"the database out of reach", {.outcome = Outcome::faulted, .times = 2}, 0, unsure},
        {"a lost reply and then no reach", {.outcome = Outcome::faulted, .times = 2, .reply_lost = true}, 1, unsure},
    };
    for (const Case& said : cases) {
        send(said.line, said.script);
        EXPECT_EQ(times_stored(said.line), said.stored) << said.line;
        EXPECT_EQ(told(), said.told) << said.line;
        // The field empties only if the line was stored and no message was shown. A stored line
        // whose reply never came is kept as well.
        EXPECT_EQ(input(), said.stored && !*said.told ? "" : said.line) << said.line << ": kept only to be sent again";
        ann.dismiss();
        // The cases that went through end here; the rest send the same line again with no faults.
        if (input().empty()) continue;
        send(said.line, {});
        // In the last case the line was already stored by the first send, so a count of 1 shows
        // that the repeat didn't add another.
        EXPECT_EQ(times_stored(said.line), 1) << said.line << ": sending again posts it once";
        EXPECT_EQ(input(), "") << said.line;
        EXPECT_NE(ann.sole<Aliance>().show_chat->text().find("Ann : " + std::string(said.line)), std::string::npos);
    }
}

/// Ann opens a chat far longer than its window keeps, and then Bob says something.
TEST_P(ChatUnderFaults, ALongChatOpensOnItsNewestLinesAndKeepsThemWhenTheNextComes) {
    std::vector<std::string> rows;
    for (int line = 0; line < 400; ++line) {
        const Aliance_chat said{"Bob", fmt::format("Line {} of the chat, on the walls and the gate", line)};
        rows.push_back(
            fmt::format("('Aliance/Oaks/Chat/-{:016x}', '{}')", (line + 1LL) << 20, stored::value_of(said).as_json()));
    }
    run_as_operator(database, fmt::format("INSERT INTO nodes VALUES {}", fmt::join(rows, ", ")));
    // A second game is started because the fixture's own already had its chat open before these
    // lines existed.
    PlayedGame again{veteran("Ann") + R"(, "SAliance_me": "Oaks")", player_of("ann", database)};
    again.tap("alliance");
    again.tap("chat");
    const Text& chat = *again.sole<Aliance>().show_chat;
    ASSERT_TRUE(again.wait_for([&] { return chat.text().find("Line 399 of") != std::string::npos; }, 30));
    EXPECT_NE(chat.text().find("Line 370 of"), std::string::npos) << "a window's worth of the newest lines";
    EXPECT_EQ(chat.text().find("Line 0 of"), std::string::npos) << "not the whole chat";

    const Aliance_chat next{"Bob", "And one more"};
    // The last line above used 400 << 20, so 401 << 20 places this one after it.
    run_as_operator(database, fmt::format("INSERT INTO nodes VALUES ('Aliance/Oaks/Chat/-{:016x}', '{}')", 401LL << 20,
                                          stored::value_of(next).as_json()));
    ASSERT_TRUE(again.wait_for([&] { return chat.text().find("And one more") != std::string::npos; }, 30));
    EXPECT_NE(chat.text().find("Line 399 of"), std::string::npos) << "the lines shown before stay beside the new one";
}

/// Ann's game, in the chat and left alone past the while that something goes on for, looks for Bob's lines once a
/// second; her touch on the screen or her typing brings the quick looks back at once, before anything else goes on.
using AnIdleChat = ChatUnderFaults;
INSTANTIATE_TEST_SUITE_P(, AnIdleChat, both_back_ends, back_end_name);

TEST_P(AnIdleChat, ThePlayersTouchOrTypingBringsTheQuickLooksBack) {
    // A busy game should show a new line within a quarter of a second, an idle one within about a
    // second.
    constexpr int quick = SceneTime::steps_per_second / 4, slow = SceneTime::steps_per_second;
    constexpr int quiet = 11 * SceneTime::steps_per_second;
    const Text& chat = *ann.sole<Aliance>().show_chat;
    int said = 0;
    // Has Bob say a new line directly in the database and counts the steps until it shows. A
    // result of 3 * slow + 1 means that it never did.
    const auto steps_to_show = [&] {
        const Aliance_chat line{"Bob", fmt::format("Line {} of Bob", ++said)};
        run_as_operator(database, fmt::format("INSERT INTO nodes VALUES ('Aliance/Oaks/Chat/-{:016x}', '{}')",
                                              std::int64_t(said) << 20, stored::value_of(line).as_json()));
        for (int steps = 1; steps <= 3 * slow; ++steps) {
            ann.step();
            if (chat.text().find(line.Message) != std::string::npos) return steps;
        }
        return 3 * slow + 1;
    };
    // Typing needs the field tapped first; doing that before the quiet keeps the tap from being
    // the input that wakes the game.
    struct Input {
        const char* what;
        std::function<void()> before_the_quiet, input;
    };
    const Input inputs[]{
        {"nothing", [] {}, [] {}},
        {"a touch", [] {}, [&] { ann.tap("0.5,0.3"); }},  // on the chat's lines, where it does nothing else
        {"typing", [&] { ann.tap("entry/message"); }, [&] { ann.type("a"); }},
    };
    for (const Input& input : inputs) {
        int longest = 0;
        // The offsets shift where in the cycle of slow looks Bob's line arrives. A single try
        // could fall just before a look and seem quick, so the longest of the four is judged.
        for (const int offset : {0, 16, 32, 48}) {
            input.before_the_quiet();
            ann.step(quiet + offset);
            input.input();
            longest = std::max(longest, steps_to_show());
        }
        // The run without input is the control: if it were quick too, the other two would prove
        // nothing.
        if (std::string_view(input.what) == "nothing")
            EXPECT_GT(longest, quick) << "an idle game looks as often as a busy one";
        else
            EXPECT_LE(longest, quick) << input.what;
    }
}

}  // namespace
