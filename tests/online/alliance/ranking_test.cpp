#include "online/alliance/ranking.h"
#include "online/alliance/alliance_game.h"
#include "online/alliance/row_list.h"
#include "online/alliance/rows.h"

namespace {

struct Place {
    std::string rank, name, value;
    bool own;

    bool operator==(const Place&) const = default;
};

/// Ann, with boards that other players have filled.
struct Ranking : testing::Test {
    std::vector<Place> places(Ranking_list list) {
        std::vector<Place> found;
        for (Object* child : ann.sole<Glogin>().Ranking_panel[list]->view->object().children())
            if (const Ranking_data* row = child->get<Ranking_data>(); row && child->shown())
                found.push_back(
                    {row->rank->text(), row->Name->text(), row->wave->text(), child->name() == "own_place"});
        return found;
    }

    void fill(const std::string& board, const std::string& rows) {
        ann.services().database().set({board}, DbValue::json(rows));
        ann.step();
    }

    PlayedGame ann{veteran("Ann"), player_of("ann", "online.db")};
};

TEST_F(Ranking, TheFirstHundredAndTheOwnPlaceInRedOnTop) {
    std::string rows;
    for (int i = 0; i < 150; ++i) rows += fmt::format(R"("p{:03}@example":{{"id":"P{}","wave":{}}},)", i, i, 1000 - i);
    fill("WaveRank", "{" + rows + R"("ann@example":{"id":"Ann","wave":880},"bad":{"wave":"x"},"worse":3})");

    ann.tap("ranking");
    ann.tap("boards/wave");
    ann.step(2);
    const std::vector<Place> board = places(wave_list);
    ASSERT_EQ(board.size(), 101u) << "what is no row is passed over";
    EXPECT_EQ(board[0], (Place{"121", "Ann", "880", true})) << "beyond the hundred, at the top";
    EXPECT_EQ(board[1], (Place{"1", "P0", "1000", false}));
    EXPECT_EQ(board[100], (Place{"100", "P99", "901", false}));

    // Within the hundred, the player is listed twice.
    fill("WaveRank", R"({"ann@example":{"id":"Ann","wave":5},"bob@example":{"id":"Bob","wave":9}})");
    ann.tap("boards/wave");
    ann.step(2);
    EXPECT_EQ(places(wave_list),
              (std::vector<Place>{{"2", "Ann", "5", true}, {"1", "Bob", "9", false}, {"2", "Ann", "5", false}}));
}

/// Another player's name can neither break its row nor turn the texts after it around.
TEST_F(Ranking, AnotherPlayersNameIsShownAsOnePlainLine) {
    fill("WaveRank", R"({"eve@example":{"id":"\u202eEve\u2067\u0007\u0085\u2028in a long name","wave":9}})");
    ann.tap("ranking");
    ann.tap("boards/wave");
    ann.step(2);
    EXPECT_EQ(places(wave_list), (std::vector<Place>{{"1", "Eve   in a l", "9", false}}));
}

TEST_F(Ranking, BossBoardsRankTheQuickestFirst) {
    fill("c2",
         R"({"a@example":{"id":"A","wave":125},"b@example":{"id":"","wave":59},"c@example":{"id":"C","wave":60}})");
    ann.tap("ranking");
    ann.tap("boards/boss_c");
    ann.tap("difficulties/normal");
    ann.step(2);
    EXPECT_EQ(places(Ranking_list(first_boss_list + 1)),
              (std::vector<Place>{{"1", "", "0m59s", false}, {"2", "C", "1m0s", false}, {"3", "A", "2m5s", false}}));
}

TEST_F(Ranking, TheOwnRowsAreWrittenUnderTheKeyWithANameAlways) {
    ann.state().save_nick = "";
    ann.state().infinity_value = 1234.9;
    ann.tap("ranking");
    ann.tap("boards/infinity");
    ann.step(2);
    EXPECT_EQ(node_of(ann, {"infinity", "ann@example"}).json(), R"({"id":"Player","wave":1234})");
    EXPECT_EQ(places(infinity_list),
              (std::vector<Place>{{"1", "Player", "1234", true}, {"1", "Player", "1234", false}}));
}

}  // namespace
