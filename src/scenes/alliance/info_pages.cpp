/*
 * Builds the pages for raid records, islands and the explanation of alliances, mostly as cards in
 * a row. The first two keep themselves up to date: `watch` reads a value from `GameManger` and
 * hands it to a function that rewrites the text. The explanation is fixed once built.
 */
#include "core/game_manger.h"
#include "online/alliance/ranking.h"
#include "scenes/alliance/pages.h"
#include "scenes/panels/difficulties.h"
#include "scenes/panels/portraits.h"
#include "ui/live_view.h"

using namespace theme;

// The pages that are only looked at.

namespace {

constexpr Spot picture_spot = sized(250, 250);

// Both languages are kept, and `add_topic` picks one when it makes the card.
struct Topic {
    const Icon* icon;
    Tone tone;
    const char* korean_title;
    const char* english_title;
    const char* korean;
    const char* english;
};

// The order is the order of opening: `build_area_page` opens the first island at skill level 1,
// the second at 2 and the third at 3. Moving an entry changes the level it needs.
constexpr Topic lent_islands[]{
    {&icons::fire, Tone::red, "불의 섬", "Island of fire", "불의 정령이 함께 싸웁니다.",
     "Home of the fire elementals."},
    {&icons::ice, Tone::blue, "얼음 섬", "Island of ice", "얼음 정령이 함께 싸웁니다.", "Home of the ice elementals."},
    {&icons::earth, Tone::wood, "돌의 섬", "Island of rock", "돌 정령과 새로운 타워가 함께 싸웁니다.",
     "Home of the stone elementals and the bunkers."},
};

constexpr Topic about_alliances[]{
    {&icons::alliance, Tone::blue, "함께하기", "Band together",
     "최대 20명의 군주가 한 깃발 아래 모여 이야기를 나눕니다.",
     "Up to 20 rulers share one banner, one notice board and one chat."},
    {&icons::star, Tone::green, "점수 모으기", "Earn points",
     "승리할 때마다 5점을 얻고, 10000점마다 연합의 레벨이 오릅니다.",
     "Every victory earns 5 points, and every 10000 raise the alliance a level."},
    {&icons::upgrade, Tone::purple, "특성 올리기", "Grow stronger",
     "레벨마다 얻는 포인트로 속도, 성벽, 금화, 섬 특성을 올립니다.",
     "Each level buys skills for all: speed, walls, gold and new islands."},
};

// The card is returned so that the area page can add the line with the island's state below the
// text.
Image& add_topic(Widget& row, const Topic& topic) {
    Image& card = add_card(row, "topic");
    card.flow.gap = 24;
    add_portrait(card, "portrait", topic.icon, picture_spot, topic.tone).padding = 30;
    add_heading(card, "title", row.tr(topic.korean_title, topic.english_title));
    add_label(card, "text", row.tr(topic.korean, topic.english), styles::body.sized(34).aligned(Anchor::top),
              tall(140));
    return card;
}

// Bosses count from 0 but difficulties from 1, hence the 1 taken off for the table of looks.
void add_best_time(Widget& card, int boss, int difficulty) {
    const Difficulty& look = difficulties[difficulty - 1];
    Widget& line = add_row(card, "difficulty", tall(56));
    add_badge(line, "name", card.tr(look.korean, look.english), look.tone, sized(220, 48));
    Text& time = add_label(line, "time", "", styles::body.aligned(Anchor::right).one_line(), {});
    // Bound to the element itself, so later times are seen without another search. `raid_code`
    // counts from 1 as well: code 1 is element 0. The element must stay where it is for as long as
    // the page lives.
    const int& best = card.scene().sole<GameManger>().Boss_Time[raid_code(boss, difficulty) - 1];
    // A time of 0 means that there is no record and shows as "-"; 75 would go through
    // `clear_time_text`.
    watch(
        time, [&best] { return best; },
        [&time](int seconds) { time.set(seconds > 0 ? clear_time_text(seconds) : "-"); });
}

}  // namespace

void build_boss_page(Widget& page) {
    add_section_heading(page, page.tr("나의 보스 최고 기록", "Your best raid times"), icons::clock);
    Widget& cards = add_row(page, "bosses", {});
    for (int boss = 0; boss < boss_count; ++boss) {
        Image& card = add_card(cards, "boss");
        add_portrait(card, "portrait", boss_portrait(boss), picture_spot, Tone::red);
        add_heading(card, "name", boss_name(boss, page.scene().korean), tall(70));
        // Runs from 1 up to and including the count, as `add_best_time` expects.
        for (int difficulty = 1; difficulty <= raid_difficulty_count; ++difficulty)
            add_best_time(card, boss, difficulty);
    }
}

void build_area_page(Widget& page) {
    add_section_heading(
        page,
        page.tr("섬 특성을 올리면 모든 연합원에게 섬이 열립니다.", "The island skill opens these to every member"),
        icons::flag);
    Widget& cards = add_row(page, "islands", {});
    for (int island = 0; island < std::ssize(lent_islands); ++island) {
        Text& state = add_price(add_topic(cards, lent_islands[island]), "state", {}, "", styles::heading.sized(40));
        // The island is captured by value, because the loop variable changes and is gone when the
        // watch runs later.
        const auto is_open = [&game = page.scene().sole<GameManger>(), island] {
            // Islands count from 0 and levels from 1, so "greater than" is right: level 2 opens
            // islands 0 and 1, but not 2.
            return game.alliance_skill(alliance_islands) > island;
        };
        watch(state, is_open, [&state, island](bool open) {
            // Icon, colour and words are all set for both states, so an island can also close
            // again. A closed one names the level it needs: island 2 shows "Skill level 3".
            state.icon = open ? icons::check : icons::lock;
            state.style.colour = open ? colours::good : colours::faint_ink;
            state.set(open ? state.tr("열림", "Open")
                           : state.tr("특성 레벨 ", "Skill level ") + std::to_string(island + 1));
        });
    }
}

void build_about_page(Widget& page) {
    Widget& heading = add_row(page, "heading", tall(56));
    add_section_heading(heading, page.tr("연합이란?", "Alliance?"), icons::question);
    // The saying exists in Korean only, so in English the heading stands without a badge.
    if (page.scene().korean) add_badge(heading, "aliance_things", "뭉치면 살고 흩어지면 죽는다!", Tone::gold);
    Widget& cards = add_row(page, "topics", {});
    for (const Topic& topic : about_alliances) add_topic(cards, topic);
}
