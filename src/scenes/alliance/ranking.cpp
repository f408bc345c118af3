/*
 * Builds the ranking window: board tabs on the left, and on the right a title, difficulty tabs and
 * one list per board, which are handed to the scene's `Glogin`. Picking a board tab calls `Glogin`
 * with the tab's position read as a `Ranking_list`, and `Glogin` can move the mark itself through
 * `mark_list`. This ties the order of the tabs to the values of `Ranking_list`, while the lists
 * are stored by key.
 */
#include "menus/small_windows.h"
#include "online/account/glogin.h"
#include "online/alliance/rows.h"
#include "scenes/alliance/alliance.h"
#include "scenes/alliance/pages.h"
#include "scenes/hud/hud.h"
#include "scenes/panels/portraits.h"

using namespace theme;

namespace {

// Indexed by place minus one: first is gold, second grey, third wood.
constexpr Tone podium[]{Tone::gold, Tone::grey, Tone::wood};

/// Holds one board's list for `Glogin`.
struct Board : Component, RowList<Ranking_data> {};

Ranking_data& add_place_row(Widget& list, const Icon& unit) {
    Image& row = add_list_row(list, "place", 96);
    auto& place = row.object().add<Ranking_data>();
    Image& plate = add_portrait(row, "plate", {}, sized(130, 72));
    place.rank = add_label(plate, "rank", "", styles::outlined.one_line(), {});
    place.Name = add_label(row, "name", "", styles::body.sized(40).aligned(Anchor::left).one_line(), {});
    place.wave = add_price(row, "value", unit, "", styles::heading.sized(40).aligned(Anchor::left), wide(280));
    // The own row is tested first, so a player in first place gets the red frame and no crown.
    // Otherwise place 2 reads podium[1], grey, and place 4 keeps the plain plate. Places count
    // from 1, as 0 would index before the table.
    place.dress = [&row, &plate, &place](int number, bool own) {
        if (own) {
            row.object().set_name("own_place");
            row.skin = skins::chosen_card;
            plate.skin = skins::frame(Tone::red);
            place.Name->style.colour = place.wave->style.colour = colours::bad;
        } else if (number <= std::ssize(podium)) {
            plate.skin = skins::frame(podium[number - 1]);
            if (number == 1) place.Name->icon = icons::crown;
        }
    };
    return place;
}

void add_board(Widget& parent, Glogin& glogin, Ranking_list list, const Icon& unit) {
    auto& board = parent.object().add<Board>();
    add_row_list(parent, "board", board, icons::trophy, parent.tr("아직 기록이 없습니다.", "No records yet.")).hide();
    // The maker holds `unit` by reference, so the icon must outlive the board.
    board.make_row = [&unit](Widget& rows) -> Ranking_data& { return add_place_row(rows, unit); };
    glogin.Ranking_panel[list] = board;
}

// The tab's position is the difficulty passed on, from 0 for easy to 3 for very difficult.
Tabs& add_difficulties(Widget& parent, Glogin& glogin) {
    Tabs& tabs = add_tabs(parent, "difficulties",
                          {{.name = "easy", .caption = parent.tr("쉬움", "Easy")},
                           {.name = "normal", .caption = parent.tr("보통", "Normal")},
                           {.name = "difficult", .caption = parent.tr("어려움", "difficulty")},
                           {.name = "very_difficult", .caption = parent.tr("매우\n어려움", "Very\ndifficult")}},
                          [&glogin](int difficulty) { glogin.Boss_rankview(difficulty); });
    glogin.nando_ = tabs.object();
    return tabs;
}

/// A button for each `Ranking_list`.
std::vector<Tabs::Tab> board_tabs(Scene& scene) {
    // Tab positions must equal `Ranking_list` values: wave first, then the bosses, then infinity.
    // A tab inserted between them would shift the later ones onto their neighbours' boards.
    std::vector<Tabs::Tab> tabs{{"wave", scene.tr("웨이브", "Wave"), icons::sword}};
    for (const RankedBoss& boss : ranked_bosses)
        tabs.push_back(
            {std::string("boss_") + boss.letter, boss_name(boss.boss, scene.korean), boss_portrait(boss.boss)});
    tabs.push_back({"infinity", scene.tr("무한 모드", "Infinity"), icons::star});
    return tabs;
}

}  // namespace

void build_ranking(Scene& scene) {
    auto& glogin = scene.sole<Glogin>();
    Window& window = add_panel_window(
        scene, "ranking_board", {.title = scene.tr("랭킹", "Ranking"), .icon = icons::crown, .spot = sized(1560, 980)});
    scene.sole<SmallWindows>().Ranking_leader = window.object();
    Widget& sides = add_row(window.body(), "sides", {});
    Tabs& boards = add_tabs(sides, "boards", board_tabs(scene), {}, wide(360));
    boards.flow.kind = Flow::column;

    Widget& right = add_column(sides, "right", {});
    glogin.boss_what = add_heading(right, "boss_title", "", tall(52));
    Tabs& difficulties = add_difficulties(right, glogin);
    Widget& lists = add_group(right, "lists");
    add_board(lists, glogin, wave_list, icons::sword);
    add_board(lists, glogin, infinity_list, icons::star);
    for (int boss = 0; boss < boss_count; ++boss)
        add_board(lists, glogin, Ranking_list(first_boss_list + boss), icons::clock);

    glogin.mark_list = [&boards](Ranking_list list) { boards.select(list); };
    boards.on_pick = [&glogin, &difficulties](int list) {
        if (list == wave_list) return glogin.OnClickOrderBy();
        if (list == infinity_list) return glogin.Infinity_rank();
        // Bosses count from 0: the third boss's tab is first_boss_list + 2 and gives 2. The
        // difficulty already selected carries over to the newly picked boss.
        glogin.Boss_nando(list - first_boss_list);
        glogin.Boss_rankview(difficulties.selected());
    };
}
