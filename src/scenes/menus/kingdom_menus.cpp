/*
 * Builds the mine's panel and the training and slime pages of the town window. Each builder makes
 * its rows and cards in a loop and stores pointers to their changing parts in Mine, TownList or
 * RewardADS, while presses go to the game. The town window and RewardADS must already be in the
 * scene when training is built, as both are looked up and written to.
 */
#include <fmt/format.h>

#include "core/game_manger.h"
#include "kingdom/population/town_window.h"
#include "menus/mine.h"
#include "menus/subject.h"
#include "menus/training.h"
#include "online/account/store/reward_ads.h"
#include "scenes/hud/hud.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menus.h"
#include "ui/str_info.h"

using namespace theme;

namespace {

Mine::Place add_mine_place(Widget& shelf, int place, GameManger& game) {
    // The hire button and the "At work" line share this spot, so either one takes the same room at
    // the foot of the card.
    constexpr Spot offer_spot = tall(104);
    Image& card = add_card(shelf, numbered("place", place));
    // Places count from 0 in the code and from 1 for the player: place 0 is headed "Miner 1".
    add_heading(card, "name", game.tr("광부 ", "Miner ") + std::to_string(place + 1), Spot{});
    Image& pickaxe = add_portrait(card, "pickaxe", {}, sized(200, 200));
    Button& buy = add_price_button(
        card, "buy", game.tr("고용", "Hire"), icons::gem, [&game, place] { game.PickGemClick(place); }, Tone::purple,
        offer_spot);
    // Takes the price from MineGem by place, so that table needs an entry for each place in
    // Townmine.
    grey_while_short(buy, game, Rules::MineGem[place]);
    return {&pickaxe, &buy,
            &add_price(card, "bought", icons::check, game.tr("채굴 중", "At work"),
                       styles::body.coloured(colours::good), offer_spot)};
}

void add_proficiency(Widget& row, int kind, GameManger& game) {
    Widget& column = add_column(row, "proficiency", sized(300, fit));
    add_label(column, "caption", game.tr("숙련도", "Proficiency"), styles::small, tall(36));
    Image& gauge = add_gauge(column, "gauge", Tone::green, tall(44));
    // The number over the gauge is created once, in the capture, and then rewritten with the
    // gauge.
    watch(
        gauge, [&game, kind] { return game.minimi_skill2[kind]; },
        [&gauge, &count = add_gauge_text(gauge)](int points) {
            gauge.set_fill(float(points) / Rules::top_training_level);
            count.set(fmt::format("{} / {}", points, Rules::top_training_level));
        });
}

// Builds one troop's row and puts its parts in the TrainingObj on the same card. The stars go on
// the portrait and the level tag beside the name; they carry no values yet. The portrait is set
// before the stars and the badge, which are both attached to it.
TrainingObj& add_training_row(Widget& page, int kind, GameManger& game) {
    Image& card = add_list_row(page, numbered("troop", kind), stretch);
    auto& row = card.object().add<TrainingObj>();
    row.obj = add_portrait(card, "portrait", {}, sized(116, 116, Anchor::top));
    row.Star = add_foot_stars(*row.obj, 36);

    Widget& words = add_column(card, "words");
    Widget& heading = add_row(words, "heading", tall(52));
    heading.flow.pack = Anchor::left;
    // The name is read once, in the language set while the scene is being built. The troop's entry
    // is found by adding kind to the start of the unit block.
    add_label(heading, "name", StrInfo::getHInfo(Rules::unitHInfo + kind, game.Language),
              styles::heading.sized(40).one_line(), sized(fit, fit));
    row.up = add_level_tag(heading, sized(fit, 44));
    Widget& figures = add_row(words, "figures", tall(46));
    row.dmg = add_damage(figures);
    row.hp = add_health(figures);

    add_proficiency(card, kind, game);
    // The kind is captured by value, as the action runs long after the loop that passed it in has
    // ended.
    row.AD = add_button(
        card, "train", TrainingObj::idle_caption, Tone::blue, [&game, kind] { game.TrainingStart(kind); },
        sized(230, 104));
    row.AD->caption->icon = icons::video;
    // add_badge returns the label inside the badge, so the parent is taken to hide the whole
    // badge. It is stored under the troop's kind in adrun, which gives the advertisement code a
    // mark to show for each troop.
    Widget& mark = *add_badge(*row.obj, "running", game.tr("훈련 중", "Training"), Tone::green,
                              at(Anchor::top, {0, -16}, {136, 38}))
                        .parent();
    mark.hide();
    game.scene().sole<RewardADS>().adrun[kind] = &mark.object();
    return row;
}

Text& add_slime_count(Widget& shelf, const Subject::Hunt& hunt) {
    // One flag decides the name, heading, picture, tone and prize. Any record other than
    // king_slimes_caught gets the plain slime's texts, so a third kind of hunt would need a case
    // of its own.
    const bool kings = hunt.record == king_slimes_caught;
    Image& card = add_card(shelf, kings ? "king_slimes" : "slimes");
    card.flow.gap = 20;
    add_heading(card, "name",
                kings ? card.tr("잡은 킹 슬라임", "King slimes caught") : card.tr("잡은 슬라임", "Slimes caught"));
    add_portrait(card, "portrait", kings ? icons::crown : icons::slime, sized(240, 240),
                 kings ? Tone::gold : Tone::green);
    Widget& line = add_row(card, "count");
    // Only the caught number is returned for updating. The needed number is fixed text, written
    // once from the hunt.
    Text& count = add_label(line, "caught", "", styles::heading.sized(72).one_line(), sized(fit, fit));
    add_label(line, "needed", fmt::format("/ {}", hunt.needed), styles::small.sized(44).one_line(), sized(fit, fit));
    add_label(card, "prize",
              kings ? card.tr("3성 무기가 해제됩니다.", "Unlocks three-star weapons.")
                    : card.tr("2성 무기가 해제됩니다.", "Unlocks two-star weapons."));
    return count;
}

}  // namespace

void build_mine_panel(GameManger& game) {
    Window& window = add_stop_panel(game.scene(), layout::Panel::mine, "mine",
                                    {game.tr("광산", "Mine"), icons::pickaxe, sized(1640, fit)});
    auto& mine = window.object().add<Mine>();
    Widget& shelf = add_row(window.body(), "places", tall(440));
    // The length of Townmine sets how many cards are made, so the panel follows the array if it
    // grows.
    for (int place = 0; place < std::ssize(mine.Townmine); ++place)
        mine.Townmine[place] = add_mine_place(shelf, place, game);
    add_label(window.body(), "hint",
              game.tr("광부는 골드를, 때로는 보석을 캡니다. 곡괭이가 좋을수록 더 많이 캡니다.",
                      "Miners dig up gold, and now and then a gem. A better pick digs up more."),
              styles::body.sized(32), tall(64));
}

void build_training(GameManger& game) {
    auto& town = game.scene().sole<TownWindow>();
    auto& list = town.object().add<TownList>();
    // Marks a tab of the town window with its page number and returns the tab to be filled. It
    // relies on the window's tabs being built already.
    const auto page = [&town](TownWindow::Page tab, Town_page number) -> Widget& {
        Widget& widget = *town.tabs->pages[tab];
        widget.object().add<TownPage>(number);
        return widget;
    };
    // The front page gets its number here and no content, so the returned widget isn't used.
    page(TownWindow::townsfolk_page, town_front);

    Widget& training = page(TownWindow::training_page, town_training);
    training.flow.gap = 8;
    // The index in TownTraining is the troop's kind, which is also what its button and its
    // proficiency gauge use.
    for (int kind = 0; kind < std::ssize(list.TownTraining); ++kind)
        list.TownTraining[kind] = &add_training_row(training, kind, game);
    add_label(training, "hint",
              game.tr("광고를 보고 1분 훈련하면 스킬 발동 확률이 1% 오릅니다.",
                      "A video starts a minute's training, which adds 1% to the troop's skill chance."),
              styles::small, tall(36));
    list.mini_tra_stop = add_menu_notice(
        game, "training_limit",
        game.tr(
            "이 부대는 광고로 올릴 수 있는 숙련도를 모두 올렸습니다.\n나머지 숙련도는 산간 지역의 사원에서 올리세요.",
            "This unit has been increased proficiency through advertising.\nThe rest of the proficiency level, please "
            "mount the temple in the mountain area 4."));

    Widget& slimes = add_row(page(TownWindow::slime_page, town_slimes), "counts", Spot{});
    // Stored by the hunt's record and not by its position in weapon_hunts, so the hunts can be
    // reordered without mixing up the counts.
    for (const Subject::Hunt& hunt : Subject::weapon_hunts)
        list.Achievements_t[hunt.record] = &add_slime_count(slimes, hunt);

    // A press asks for the front page first and the training page second, so training is the last
    // page requested.
    add_stop_button(game.scene(), layout::Panel::training, "open_training", icons::sword, game.tr("훈련", "Training"),
                    [&game] {
                        game.OpenTownList(town_front);
                        game.OpenTownList(town_training);
                    });
}
