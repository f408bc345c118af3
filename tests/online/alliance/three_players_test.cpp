/*
 * Plays three games against one shared database and checks that what one player does in an
 * alliance reaches the others. An action goes through the interface of one game, the games are
 * settled, and the outcome is read from database nodes, a player's state or another player's
 * screen. The fixture's helpers that change the alliance settle before they return, so a test can
 * read the result straight after. They build on one another: someone founds, others apply, and a
 * manager accepts them before they talk, rise in rank or leave.
 */
#include "battle/defences/test_wall.h"
#include "online/alliance/alliance_game.h"
#include "online/alliance/rows.h"
#include "support/postgresql_server.h"
#include "support/temporary_folder.h"

namespace {

// Mixes Hangul, a space and Latin letters, and serves both as the name shown and as the key in
// database paths.
const std::string oaks = "용사들 Oaks";

/// Ann, who plays in Korean, Bob and Cho, each in a game of their own on one database.
struct ThreePlayers : testing::TestWithParam<BackEnd> {
    void everyone_settles() { settle({&ann, &bob, &cho}); }

    // Taps the alliance button only while the panel is not in sight, so it can be called whether
    // the panel is open or closed.
    static void open_tab(Player& game, std::string_view tab) {
        if (!game.sees("Aliance")) game.tap("alliance");
        game.tap(tab);
        game.wait(0.3f);
    }

    // Reads through Ann's game whoever made the change, so the games must have settled before the
    // result counts.
    Snapshot node(const DbPath& path) { return node_of(ann, path); }
    int rank_of(const std::string& key) {
        return node(alliance_path(oaks).child("Members").child(key)).child("Rank").as_int();
    }

    void found() {
        ann.tap("alliance");
        ann.tap("found");
        fill_in(ann, "name_field", oaks);
        ann.tap("create");
        everyone_settles();
    }

    // Works for a player with no alliance once one has been founded: the apply button has to turn
    // up in the search tab before it can be tapped.
    void apply(Player& applicant) {
        open_tab(applicant, "search");
        applicant.until("apply", 2);
        applicant.tap("apply");
        applicant.dismiss();
        everyone_settles();
    }

    /// A manager answers yes to acting on someone in the lists of the main tab, and gives the question asked.
    std::string manage(Player& manager, const std::string& key, const char* button) {
        // The question is read while it is still on screen, before yes is tapped. Just one
        // question is answered here, so an action that asks a second one has to be played out by
        // hand.
        open_tab(manager, "main");
        PlayerRow* row = row_in<PlayerRow>(manager.sole<Aliance>().object(),
                                           [&](const PlayerRow& row) { return row.user.user_mail == key; });
        // Stops with the missing key in the message instead of going on with a null row.
        if (!row) throw PlayerError(key + " is not listed");
        tap_on(manager, *row->object().find(button));
        const std::string question = manager.caption("member_question/frame/body/message");
        manager.tap("member_question/frame/body/buttons/yes");
        everyone_settles();
        manager.dismiss();
        return question;
    }

    void write_notice(Player& writer, const char* title, const char* content) {
        open_tab(writer, "main");
        writer.tap("notice_card/top/edit");
        for (const auto& [field, text] : {std::pair{"title_field", title}, {"content_field", content}}) {
            // Emptied before typing, so that what is saved is the new text alone, whatever the
            // editor opened with.
            writer.scene().find(field)->need<TextInput>().set("");
            fill_in(writer, field, text);
        }
        writer.tap("notice_editor/frame/body/save");
        everyone_settles();
    }

    void say(Player& speaker, const std::string& line) {
        open_tab(speaker, "chat");
        fill_in(speaker, "entry/message", line);
        speaker.tap("entry/send");
        everyone_settles();
    }

    static std::string chat_of(Player& game) { return game.sole<Aliance>().show_chat->text(); }

    void leave(Player& member) {
        open_tab(member, "settings");
        member.tap("leave");
        member.tap("leave_question/frame/body/buttons/yes");
        everyone_settles();
    }

    // Members are built in the order they stand: the folder gives the database its path, and the
    // database must exist before the three games that use it. They are torn down in reverse, so
    // the games go first.
    TemporaryFolder folder;
    std::string database = new_database(GetParam(), folder.path());
    PlayedGame ann{veteran("앤"), player_of("ann", database, "ko")};
    PlayedGame bob{veteran("Bob"), player_of("bob", database)};
    PlayedGame cho{veteran("Cho"), player_of("cho", database)};
};

// Runs the suite's tests once for each back end, including those defined further down, since
// GoogleTest pairs tests with parameters at registration. The empty prefix keeps the test names
// short.
INSTANTIATE_TEST_SUITE_P(, ThreePlayers, both_back_ends, back_end_name);

TEST_P(ThreePlayers, FoundJoinTalkRankAndPart) {
    found();
    EXPECT_EQ(ann.state().Aliance_me, oaks);
    // Founding costs 250 gems: a veteran starts with 1000, as the last test checks, and 1000 - 250
    // = 750.
    EXPECT_EQ(ann.state().gem, 750);
    EXPECT_EQ(ann.state().item_material[material_turtle_shell], 90);
    EXPECT_EQ(rank_of("ann@example"), rank_duke);

    apply(bob);
    apply(cho);
    manage(ann, "bob@example", "accept");
    manage(ann, "cho@example", "refuse");
    EXPECT_EQ(bob.state().Aliance_me, oaks);
    EXPECT_EQ(cho.state().Aliance_me, "");
    // One applicant was accepted and one refused, and either answer must take the application
    // away, so the whole node is gone.
    EXPECT_FALSE(node(alliance_path(oaks).child("not_Member")).exists());
    EXPECT_EQ(node(alliance_path(oaks).child("Members_num")).as_int(), 2);

    say(ann, "안녕하세요, 여러분!");
    say(bob, "Hello, Ann.");
    for (Player* member : {&ann, &bob}) {
        // Both lines are sought as one string, so they must stand next to each other and in the
        // order they were said.
        EXPECT_NE(chat_of(*member).find("앤 : 안녕하세요, 여러분!\nBob : Hello, Ann.\n"), std::string::npos)
            << chat_of(*member);
    }
    // The announcement is worded by the manager's game and stored that way, so Bob reads Ann's in
    // Korean although he plays in English.
    EXPECT_NE(chat_of(bob).find("앤 : Bob님이 연합에 참가합니다."), std::string::npos) << "the accept is announced";
    EXPECT_EQ(bob.caption("chat_strip/preview"), "Bob : Hello, Ann.");

    write_notice(ann, "이번 주", "거북을 잡자");
    open_tab(bob, "main");
    EXPECT_EQ(bob.caption("notice_card/title"), "이번 주");
    EXPECT_EQ(bob.caption("notice_card/writer"), "앤");

    // Cho tries again, and this time is let in, and then sent away.
    apply(cho);
    manage(ann, "cho@example", "accept");
    EXPECT_EQ(cho.state().Aliance_me, oaks);
    // Gives Cho an entry under Awards, and the next line one for talking, so that the check after
    // the expulsion has something to find gone.
    cho.sole<Glogin>().Transaction_point(5);
    say(cho, "Hi all.");
    EXPECT_TRUE(node(alliance_path(oaks).child("Awards").child("cho@example")).exists());
    manage(ann, "cho@example", "expel");
    EXPECT_EQ(cho.state().Aliance_me, "");
    // Nor are the ids of a former member's awards and lines kept, a row each for ever.
    for (const char* kept : {"Members", "Awards", "Posted"})
        EXPECT_FALSE(node(alliance_path(oaks).child(kept).child("cho@example")).exists()) << kept;
    say(bob, "Bye, Cho.");
    EXPECT_EQ(chat_of(cho).find("Bye, Cho."), std::string::npos) << "the chat of a former alliance goes quiet";

    // One promotion for each step from baron, the rank of a new member; the last one, from the
    // step below, lands on marquis.
    for (int step = rank_baron; step < rank_marquis; ++step) manage(ann, "bob@example", "promote");
    EXPECT_EQ(rank_of("bob@example"), rank_marquis);
    manage(ann, "bob@example", "demote");
    // rank_count is itself a rank here, the one a marquis is demoted to.
    EXPECT_EQ(rank_of("bob@example"), rank_count);
    // Back to marquis, so that the next promotion is the one that makes a Duke.
    manage(ann, "bob@example", "promote");

    // Raising the Marquis makes a second Duke, and the first steps down.
    open_tab(ann, "main");
    // Played by hand instead of through manage(), because this promotion asks a second question,
    // whether Ann steps down.
    tap_on(ann, *row_in<PlayerRow>(ann.sole<Aliance>().object(),
                                   [](const PlayerRow& row) { return row.user.user_mail == "bob@example"; })
                     ->object()
                     .find("promote"));
    ann.tap("member_question/frame/body/buttons/yes");
    ann.until("step_down_question/frame/body/buttons/yes", 2);
    ann.tap("step_down_question/frame/body/buttons/yes");
    everyone_settles();
    EXPECT_EQ(rank_of("bob@example"), rank_duke);
    EXPECT_EQ(rank_of("ann@example"), rank_marquis);

    // The Duke leaves: the Marquis inherits. The last to go takes the alliance with her.
    bob.sole<Glogin>().Transaction_point(5);
    // Bob's points must be stored before he leaves, or there would be no award entry for the
    // leaving to clear.
    everyone_settles();
    leave(bob);
    EXPECT_EQ(bob.state().Aliance_me, "");
    for (const char* kept : {"Members", "Awards", "Posted"})
        EXPECT_FALSE(node(alliance_path(oaks).child(kept).child("bob@example")).exists()) << kept;
    // Ann had stepped down to marquis, so being Duke again can only come from Bob's leaving.
    EXPECT_EQ(rank_of("ann@example"), rank_duke);
    EXPECT_EQ(ann.state().Aliance_me, oaks);
    leave(ann);
    EXPECT_EQ(ann.state().Aliance_me, "");
    EXPECT_FALSE(node(alliance_path(oaks)).exists());
    // The second part of the path is the first three characters of the key: "ann@example" lies
    // under "ann".
    for (const char* key : {"ann@example", "bob@example", "cho@example"})
        EXPECT_EQ(node({"Userss", std::string(key, 3), key, "SAliance_me"}).as_text(), "") << key;

    // The name is free again.
    ann.tap("alliance");
    open_tab(ann, "search");
    EXPECT_FALSE(ann.sees("apply"));
}

TEST_P(ThreePlayers, TheQuestionsAndTheLinesOfAManagerSpaceTheNamesInEitherLanguage) {
    found();
    // With no line said yet, the strip shows the alliance's name followed by a fixed text in the
    // player's language.
    EXPECT_EQ(ann.sole<Aliance>().show_chat_text->text(), "용사들 Oaks 연합 가입승인") << "until a line is said";
    apply(bob);
    EXPECT_EQ(manage(ann, "bob@example", "accept"), "Bob님을 용사들 Oaks 연합국 구성원으로 받아들이시겠습니까?");
    // Raises Bob to marquis, the rank from which he manages Cho in the steps below.
    for (int step = rank_baron; step < rank_marquis; ++step) manage(ann, "bob@example", "promote");

    // One action of a manager: the button tapped, the question it must ask, and the line it must
    // leave in the chat.
    struct Step {
        const char* button;
        std::string question, told;
    };
    // The order matters: a refusal leaves Cho free to apply again, accepting makes the member that
    // the next two steps act on, and expelling comes last because it ends the membership.
    const Step steps[]{
        {"refuse", "Would you like to reject Cho as an ally?", "Someone has been rejected by the alliance."},
        {"accept", "Would you like to accept Cho as an ally?", "Cho joined the alliance."},
        {"promote", "Do you want to promote Cho's membership?", "Cho's position is elevated."},
        {"demote", "Do you want to degrade Cho's membership?", "Cho's position is on the wane."},
        {"expel", "Do you want to expel Cho from the coalition?", "Cho has been fired."},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        // Only these two act on an applicant, so Cho applies just before them. The string_view
        // makes the comparison one of text; two plain character pointers would be compared by
        // address.
        if (step.button == std::string_view("refuse") || step.button == std::string_view("accept")) apply(cho);
        EXPECT_EQ(manage(bob, "cho@example", step.button), step.question);
        // Read from Ann's game, which is in Korean, yet the line is in English because Bob's game
        // wrote it.
        EXPECT_NE(chat_of(ann).find("Bob : " + step.told + "\n"), std::string::npos) << chat_of(ann);
    }
    EXPECT_EQ(manage(ann, "bob@example", "expel"), "Bob님을 용사들 Oaks 연합국 추방하시겠습니까?");

    // The last step expelled Cho, who is therefore free to found an alliance.
    cho.tap("close");
    cho.tap("alliance");
    cho.tap("found");
    fill_in(cho, "name_field", "Pines");
    cho.tap("create");
    everyone_settles();
    EXPECT_EQ(cho.sole<Aliance>().show_chat_text->text(), "Pines Joint Alliance");
}

TEST_P(ThreePlayers, AnEnglishMemberReadsKoreanOnlyInTheNamesAndLinesThatOthersWrote) {
    found();
    apply(bob);
    // Left unanswered, so an application is still waiting while Bob goes through the tabs.
    apply(cho);
    manage(ann, "bob@example", "accept");
    say(ann, "안녕하세요, 여러분!");
    write_notice(ann, "이번 주", "거북을 잡자");

    // Gathers what is found over all the tabs, so that a failure prints every stray text at once
    // and a repeated one a single time.
    std::set<std::string> korean;
    const auto look = [&] {
        for (const std::string& text : bob.korean_texts()) korean.insert(text);
    };
    for (const char* tab : {"main", "skills", "boss", "settings", "chat", "area"}) {
        open_tab(bob, tab);
        look();
    }
    bob.tap("close");
    look();  // with the chat's last line on the strip
    // Empty even though Ann's Korean line is in the chat, so korean_texts() is relied on to leave
    // out what other players wrote.
    EXPECT_EQ(korean, std::set<std::string>{});
    // Proves that the empty set does not come from a chat that failed to arrive.
    EXPECT_TRUE(bob.sole<Aliance>().show_chat->text().find("안녕하세요") != std::string::npos) << "the line is read";
}

TEST_P(ThreePlayers, PointsBuyASkillThatActsInBattleAndTheWeekTurns) {
    found();
    apply(bob);
    manage(ann, "bob@example", "accept");
    ann.tap("close");

    // Bob wins a round near the end of a level.
    ann.services().database().set(alliance_path(oaks).child("exp"), 9995);
    bob.tap("close");
    bob.state().round = 4;
    bob.tap("start");
    bob.step();
    // Taken before any skill is bought, as the measure for the wall in the second battle.
    const float plain_wall = bob.sole<TestWall>().origin;
    ASSERT_TRUE(bob.finish_round());
    ASSERT_EQ(bob.state().round, 5);
    everyone_settles();
    const Snapshot alliance = node(alliance_path(oaks));
    EXPECT_EQ(alliance.child("exp").as_int(), 0) << "what passes the level is not carried";
    EXPECT_EQ(alliance.child("Level").as_int(), 2);
    EXPECT_EQ(alliance.child("Point_num").as_int(), 1);
    EXPECT_EQ(alliance.child("Members").child("bob@example").child("Score").as_int(), 5);
    EXPECT_EQ(node({"WaveRank", "bob@example", "wave"}).as_int(), 5);

    // The Duke spends the point on the wall, and Bob's next round has the stronger wall.
    open_tab(ann, "skills");
    // The slot's number is used both in the button's name and as the key under Skill, and slot 3
    // is what Bob's state knows as alliance_wall_health.
    ann.tap("skill_3");
    ann.tap("skill_question/frame/body/buttons/yes");
    everyone_settles();
    EXPECT_EQ(node(alliance_path(oaks).child("Skill").child("3")).as_int(), 1);
    EXPECT_EQ(node(alliance_path(oaks).child("Point_num")).as_int(), 0);
    EXPECT_EQ(ann.caption("skill_3/level"), "1/10");
    // Bob's running game has picked up what Ann bought, without a restart.
    EXPECT_EQ(bob.state().alliance_skill(alliance_wall_health), 1);
    bob.state().round = 4;  // the same wave again, which Bob's bare wall can hold
    bob.tap("start");
    bob.step();
    // One level adds 5 per cent, so a wall of 1000 would become 1050. The comparison allows for
    // float rounding.
    EXPECT_FLOAT_EQ(bob.sole<TestWall>().origin, plain_wall * 1.05f);
    ASSERT_TRUE(bob.finish_round());
    ASSERT_EQ(bob.state().round, 5) << "the easy wave is won again";

    // A target of 50 a week, reset on Saturdays, which today is.
    open_tab(ann, "settings");
    fill_in(ann, "form/target", "50");
    ann.tap("form/day");
    ann.tap("\"토요일\"");
    ann.tap("form/save");
    ann.dismiss();
    open_tab(ann, "main");
    Member_info* row = row_in<Member_info>(ann.sole<Aliance>().object(),
                                           [](const Member_info& row) { return row.user.user_mail == "bob@example"; });
    ASSERT_TRUE(row);
    // Bob has won twice at 5 points each, and 10 of the target of 50 is 20 per cent.
    EXPECT_EQ(row->Week_score_persent->text(), "20.0%");

    // Starting afresh on the reset day clears the week's score, while the running Score keeps its
    // 5 + 5 = 10.
    bob.relaunch();
    settle({&bob});
    const Snapshot bobs_row = node(alliance_path(oaks).child("Members").child("bob@example"));
    EXPECT_EQ(bobs_row.child("Week_Score").as_int(), 0);
    EXPECT_EQ(bobs_row.child("Score").as_int(), 10);
    EXPECT_EQ(node(alliance_path(oaks).child("week_ok")).as_int(), 1);
}

}  // namespace

TEST_P(ThreePlayers, HostileNamesAndLinesAreRefusedOrShownPlainly) {
    ann.tap("alliance");
    ann.tap("found");
    TextInput& name = *ann.sole<Aliance>().Filed_s;
    // The last entry gives its length, 3 + 1 + 4 = 8, because a string built from the bare literal
    // would end at the null and be just "nul".
    for (const std::string& hostile : {std::string(), std::string("   "), std::string("ab"), std::string("a/b"),
                                       std::string("../Userss"), std::string("x#y"), std::string("$x1"),
                                       std::string("[x]"), std::string("tab\there"), std::string("nul\0byte", 8)}) {
        name.set(hostile);
        ann.tap("create");
        settle({&ann});
        EXPECT_NE(ann.caption("founding/frame/body/message"), "") << hostile;
    }
    // Checked after the whole list, so not one of the refused names may have left a node or cost a
    // gem.
    EXPECT_FALSE(node_of(ann, stored::alliances).exists());
    EXPECT_EQ(ann.state().gem, 1000);

    name.set("");
    // Typed through fill_in, which meets the field's limit: 30 letters go in and 20 stay.
    fill_in(ann, "name_field", std::string(30, 'w'));
    EXPECT_EQ(name.text(), std::string(20, 'w')) << "the field takes no more than a name may hold";
    const std::string quoted = R"(It's "ours")";
    name.set(quoted);
    // The fault strikes once, so the founding right after it fails and the next try can succeed
    // with the same name.
    ann.services().database().script({.outcome = Outcome::faulted, .after = 1, .times = 1});
    ann.tap("create");
    settle({&ann});
    EXPECT_EQ(ann.state().gem, 1000) << "a founding that fails gives the price back";
    ann.tap("create");
    // A second tap before the first has settled must not pay twice: 750 gems are left, not 500.
    ann.tap("create");
    settle({&ann});
    EXPECT_EQ(ann.caption("banner/name"), quoted);
    EXPECT_EQ(ann.state().gem, 750);

    apply(bob);
    open_tab(ann, "main");
    PlayerRow* row = row_in<PlayerRow>(ann.sole<Aliance>().object(),
                                       [](const PlayerRow& row) { return row.user.user_mail == "bob@example"; });
    ASSERT_TRUE(row);
    tap_on(ann, *row->object().find("accept"));
    ann.tap("member_question/frame/body/buttons/yes");
    everyone_settles();

    // In the raw string, \n is a backslash and an n, which must be shown as typed. The fourth line
    // holds a real bell, newline and escape character.
    const std::vector<std::string> lines{"/", "a/../b", R"("quoted" 'single' \n)", "bell\a and\nnew\x1b[31mline",
                                         std::string(500, 'x')};
    open_tab(ann, "chat");
    TextInput& message = *ann.sole<Aliance>().chat_message;
    // An empty message is sent as well; the count of stored lines at the end shows that it adds
    // nothing.
    message.set("");
    ann.tap("entry/send");
    for (const std::string& line : lines) {
        message.set(line);
        ann.tap("entry/send");
        ann.step(2);
    }
    everyone_settles();

    const std::string log = chat_of(bob);
    // Each control character turns into one space: the bell next to an ordinary space gives two,
    // the newline gives one, and the escape gives one in front of "[31mline", whose visible
    // characters stay.
    for (const std::string shown :
         {"앤 : /\n", "앤 : a/../b\n", R"(앤 : "quoted" 'single' \n)", "앤 : bell  and new [31mline\n"})
        EXPECT_NE(log.find(shown), std::string::npos) << shown << " in " << log;
    EXPECT_NE(log.find("앤 : " + std::string(200, 'x') + "\n"), std::string::npos) << "a long line is cut";
    // Together with the line above, this pins the cut at exactly 200 of the 500 characters.
    EXPECT_EQ(log.find(std::string(201, 'x')), std::string::npos);

    const Snapshot alliances = node_of(bob, stored::alliances);
    // Neither the founding that failed nor the double tap may have left a second alliance behind.
    ASSERT_EQ(alliances.children().size(), 1u);
    const Snapshot chat = alliances.child(quoted).child("Chat");
    // That makes 1 + 5 = 6.
    EXPECT_EQ(chat.children().size(), 1 + lines.size()) << "the accept's line, then one for each sent, none empty";
    for (const Snapshot& said : chat.children()) EXPECT_TRUE(said.child("Message").is_text()) << said.json();
}
