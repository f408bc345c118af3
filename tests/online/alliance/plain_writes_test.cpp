#include "online/alliance/alliance_game.h"
#include "ui/nickname_panel.h"

namespace {

/// Marks that would turn the texts after them around, or pass one name for another, as a player may type or paste them.
const std::string turn = "\u202e", hidden = "\u200b";

/// What the game writes for other players is already one plain line: a reader that does not clean it shows it as meant.
TEST(PlainWrites, EveryTextThatTheGameSharesIsStoredPlain) {
    PlayedGame ann(veteran("Ann"), player_of("ann", "online.db"));
    ann.state().save_nick = turn + "Ann" + hidden;
    ann.tap("alliance");
    ann.tap("found");
    fill_in(ann, "name_field", "Oaks" + hidden);
    ann.tap("create");
    settle({&ann});
    ASSERT_EQ(ann.state().Aliance_me, "Oaks") << "founded under the name that it shows";
    const DbPath oaks = alliance_path("Oaks");

    ann.tap("main");
    ann.tap("notice_card/top/edit");
    for (const auto& [field, text] :
         {std::pair{"title_field", turn + "Title"}, {"content_field", "Con" + hidden + "tent"}}) {
        ann.scene().find(field)->need<TextInput>().set("");
        fill_in(ann, field, text);
    }
    ann.tap("notice_editor/frame/body/save");
    settle({&ann});
    ann.tap("chat");
    fill_in(ann, "entry/message", turn + "hello" + "\u2066");
    ann.tap("entry/send");
    ann.sole<Glogin>().OnClickSave();
    settle({&ann});

    EXPECT_EQ(node_of(ann, oaks.child("Members").child("ann@example").child("user_name")).as_text(), "Ann");
    const Snapshot notice = node_of(ann, oaks.child("Notice"));
    EXPECT_EQ(notice.child("Title").as_text(), "Title");
    EXPECT_EQ(notice.child("Content").as_text(), "Content");
    EXPECT_EQ(notice.child("Name").as_text(), "Ann");
    std::vector<std::string> lines;
    for (const Snapshot& line : node_of(ann, oaks.child("Chat")).children())
        lines.push_back(line.child("user_name").as_text() + ": " + line.child("Message").as_text());
    EXPECT_EQ(lines.back(), "Ann: hello");
    EXPECT_EQ(node_of(ann, {"WaveRank", "ann@example", "id"}).as_text(), "Ann");
}

TEST(PlainWrites, ANicknameOfMarksAloneIsNoName) {
    PlayedGame game;
    game.sole<NicknamePanel>().show();
    game.tap("entry/input");
    game.type(hidden + hidden + "\u3164");
    game.tap("submit");
    EXPECT_EQ(game.state().save_nick, "");
    game.tap("entry/input");
    game.type("성" + turn + "주");
    game.tap("submit");
    EXPECT_EQ(game.state().save_nick, "성주");
}

/// A name that others see beside other names: blanks of any kind are trimmed, a name of blanks is refused as showing
/// nothing, and a name that the font cannot draw, which would show as the same hollow squares as another, is refused.
TEST(PlainWrites, ANicknameIsJudgedAsOthersWillSeeIt) {
    const std::pair<std::string, std::string> taken[]{{"Ann\u00a0", "Ann"},
                                                      {"\u3000성주\u3000", "성주"},
                                                      {"\u2800Bo\u202f", "Bo"},
                                                      {"Ann\u2005\u2005Lee", "Ann Lee"},
                                                      {"갂걁", "갂걁"}};
    const std::pair<std::string, std::string> refused[]{{"\u3000\u3000", "shows nothing"},
                                                        {"\u2800\u2800\u2800", "shows nothing"},
                                                        {"\u00a0\u2000\u200a\u205f", "shows nothing"},
                                                        {"\U0001f600\U0001f600", "emoji"},
                                                        {"Ann\U0001f3f0", "emoji"},
                                                        {"", "enter a name"}};
    PlayedGame game;
    for (const auto& [typed, name] : taken) {
        game.state().save_nick.clear();
        game.sole<NicknamePanel>().show();
        game.sole<NicknamePanel>().input->set(typed);
        game.tap("submit");
        EXPECT_EQ(game.state().save_nick, name) << typed;
    }
    game.state().save_nick.clear();
    game.sole<NicknamePanel>().show();
    for (const auto& [typed, why] : refused) {
        game.sole<NicknamePanel>().input->set(typed);
        game.tap("submit");
        EXPECT_EQ(game.state().save_nick, "") << typed;
        EXPECT_NE(game.caption("hint").find(why), std::string::npos) << typed << ": " << game.caption("hint");
    }
}

TEST(PlainWrites, AnAllianceIsFoundedUnderTheNameThatItShowsOrRefusedWithWhy) {
    PlayedGame ann(veteran("Ann"), player_of("ann", "online.db"));
    ann.tap("alliance");
    ann.tap("found");
    TextInput& field = *ann.sole<Aliance>().Filed_s;
    for (const auto& [typed, why] : {std::pair<std::string, std::string>{"\u3000\u2800\u00a0\u3000", "shows nothing"},
                                     {"\U0001f3f0\U0001f3f0\U0001f3f0", "emoji"},
                                     {"Oaks\U0001f333", "emoji"}}) {
        field.set(typed);
        ann.tap("create");
        settle({&ann});
        const std::string said = ann.caption("founding/frame/body/message");
        EXPECT_NE(said.find(why), std::string::npos) << typed << ": " << said;
    }
    EXPECT_EQ(ann.state().Aliance_me, "");
    field.set("\u3000Oaks\u00a0");
    ann.tap("create");
    settle({&ann});
    ASSERT_EQ(ann.state().Aliance_me, "Oaks");

    // A chat line is held to the same rule, which every member would otherwise see as hollow squares: it is refused
    // under the field and kept there to be mended.
    ann.tap("chat");
    fill_in(ann, "entry/message", "\U0001f3f0 hello");
    ann.tap("entry/send");
    settle({&ann});
    const auto lines = [&] {
        std::vector<std::string> said;
        for (const Snapshot& line : node_of(ann, alliance_path("Oaks").child("Chat")).children())
            said.push_back(line.child("Message").as_text());
        return said;
    };
    EXPECT_EQ(std::ranges::count(lines(), "\U0001f3f0 hello"), 0);
    EXPECT_EQ(ann.sole<Aliance>().chat_message->text(), "\U0001f3f0 hello");
    ASSERT_TRUE(ann.sees("entry_hint"));
    EXPECT_EQ(ann.caption("entry_hint"), "A message cannot hold letters that the game cannot show, such as emoji.");
    ann.sole<Aliance>().chat_message->set("");
    fill_in(ann, "entry/message", "hello");
    EXPECT_FALSE(ann.sees("entry_hint")) << "gone once the player types";
    ann.tap("entry/send");
    settle({&ann});
    EXPECT_EQ(lines().back(), "hello");
}

}  // namespace
