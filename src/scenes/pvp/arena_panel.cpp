/*
 * Builds the arena window: the player's own powers, tabs for the two views, and a column for each
 * of three bands. A column holds two two-sided rows and a three-sided one, which are stored in
 * Glogin under their set-up or band number, with their texts still empty. Fight buttons pass their
 * set-up number to Glogin, and watches follow its state to update button tones, plays left and the
 * chosen tab.
 */
#include "content/allies/troops.h"
#include "core/game_manger.h"
#include "online/account/glogin.h"
#include "scenes/hud/hud.h"
#include "scenes/pvp/arena.h"

using namespace theme;

namespace {

constexpr TextStyle figures = styles::body.sized(30);

/// The set-ups of a band's two two-sided rows, and of its three-sided one.
constexpr int duel_of(int band, int pick) {
    // With pick 0 or 1, band 0 has set-ups 0 and 1, and band 2 has 4 and 5.
    return 2 * band + pick;
}
constexpr int three_way_of(int band) {
    // Counts on from two_hero3, so the three-sided set-ups must follow one another in the order of
    // the bands.
    return two_hero3 + band;
}

/// A champion of the kind that fights in this set-up.
Artwork champion(int num, int place) {
    // Opponents in one row are two entries apart in the list, wrapped at its end: set-up 3 asks
    // for entries 3 and 5 before the remainder is taken.
    const int troop = field_troops[(num + 2 * place) % std::size(field_troops)];
    const Set_up& set_up = set_ups[num];
    return set_up.heroes ? models::armed_hero(troop, set_up.minimi ? 3 : 2) : models::armed_minimi(troop, 2);
}

Button& add_fight_button(Widget& row, Glogin& glogin, int num, Spot spot) {
    Button& button = add_button(
        row, "fight_" + std::to_string(num), row.tr("전투", "Fight"), Tone::red,
        [&glogin, num] { glogin.PVP_btn(num); }, spot);
    // Plays are counted by Pvp_kind and not by set-up, so buttons whose set-ups share a kind turn
    // grey together.
    watch(
        button, [&glogin, num] { return glogin.GAMM->PVP_num[set_ups[num].Pvp_kind] < plays_a_day; },
        [&button](bool open) { set_tone(button, open ? Tone::red : Tone::grey); });
    return button;
}

PVPinfo& add_duel_row(Widget& group, Glogin& glogin, int num) {
    Image& card = add_card(group, "duel_" + std::to_string(num));
    card.flow.gap = 4;
    auto& info = card.object().add<PVPinfo>();
    Widget& who = add_row(card, "who", tall(96));
    add_portrait(who, "portrait", champion(num, 0), sized(96, 96), Tone::red);
    info.Nickname = add_label(who, "nickname", "", styles::heading.one_line().aligned(Anchor::left), {});
    Widget& terms = add_row(card, "terms", tall(touch_size));
    terms.flow.gap = 8;
    info.Wave = add_label(terms, "wave", "", figures, {});
    info.Score = add_label(terms, "power", "", figures.coloured(colours::bad), {});
    // Here btn is the caption on the fight button; in a three-sided row the same field holds
    // something else.
    info.btn = add_fight_button(terms, glogin, num, wide(170)).caption;
    card.hide();
    return info;
}

// A three-sided row reuses the four texts of PVPinfo for two opponents. Nickname and Wave are the
// name and power of the first, Score and btn those of the second, so code that fills a row must
// know which sort it has.
PVPinfo& add_three_way_row(Widget& group, Glogin& glogin, int num) {
    Image& card = add_card(group, "three_way_" + std::to_string(num));
    auto& info = card.object().add<PVPinfo>();
    // The last two parameters are references to fields of info, so assigning the new labels fills
    // the row's PVPinfo.
    const auto add_opponent = [&](int place, Required<Text>& who, Required<Text>& power) {
        Widget& row = add_row(card, "opponent_" + std::to_string(place), {});
        row.flow.gap = 8;
        add_portrait(row, "portrait", champion(num, place), sized(110, 110), place == 0 ? Tone::red : Tone::green);
        who = add_label(row, "who", "", figures, {});
        power = add_label(row, "power", "", figures.coloured(colours::bad), wide(130));
    };
    add_opponent(0, info.Nickname, info.Wave);
    add_divider(card);
    add_opponent(1, info.Score, info.btn);
    add_fight_button(card, glogin, num, tall(96));
    card.hide();
    return info;
}

void add_plays_left(Widget& heading, const Glogin& glogin, int band) {
    Text& badge = add_badge(heading, "plays_left", "", Tone::green, sized(170, 48));
    watch(
        badge,
        [&glogin, band] {
            // Pick 0 stands for both two-sided rows of the band, so the badge is right for both
            // only while they share a Pvp_kind.
            const int num = glogin.three_sided_view ? three_way_of(band) : duel_of(band, 0);
            // A count above the daily limit shows as 0 and not as a negative number.
            return std::max(0, plays_a_day - glogin.GAMM->PVP_num[set_ups[num].Pvp_kind]);
        },
        [&badge](int left) { badge.set(fmt::format("{} {}/{}", badge.tr("오늘", "Today"), left, plays_a_day)); });
}

/// Returns its label.
Text& add_band(Widget& columns, Glogin& glogin, int band) {
    Image& group = add_panel(columns, "band", skins::well);
    group.padding = 14;
    group.flow = {.kind = Flow::column, .gap = 10, .pack = Anchor::top};
    Widget& heading = add_row(group, "heading", tall(56));
    Text& label = add_label(heading, "label", heading.tr("미니미&영웅", "Minimis&Heros"),
                            styles::outlined.one_line().aligned(Anchor::left), {});
    add_plays_left(heading, glogin, band);
    for (const int pick : {0, 1})
        glogin.PVPinfos_[duel_of(band, pick)] = &add_duel_row(group, glogin, duel_of(band, pick));
    glogin.Pvp_pvp_info[band] = &add_three_way_row(group, glogin, three_way_of(band));
    return label;
}

void add_own_powers(Widget& body, Glogin& glogin) {
    Image& card = add_list_row(body, "own_powers", 128);
    card.skin = skins::chosen_card;
    add_label(card, "label", card.tr("내 전투력", "Your power"), styles::heading, {});
    const Icon* const emblems[]{&icons::helmet, &icons::crown, &icons::arena};
    // The reference lets the loop store each new label in My_juntu itself. The index moves on only
    // in the label's name, after the emblem has used it, and My_juntu may have no more entries
    // than there are emblems.
    for (int index = 0; Text * &power : glogin.My_juntu) {
        add_icon(card, "emblem", *emblems[index], sized(80, 80));
        power =
            &add_label(card, "power_" + std::to_string(index++), "", styles::body.sized(34).aligned(Anchor::left), {});
    }
}

void add_view_tabs(Widget& body, Glogin& glogin) {
    Tabs& tabs =
        add_tabs(body, "views", {{"two_sided", "1 vs 1", icons::sword}, {"three_sided", "1 vs 1 vs 1", icons::flag}},
                 [&glogin](int tab) { tab == 0 ? glogin.show_arena_view(false) : glogin.pv_pvsetting(); });
    // Keeps the tabs right when the view changes by other means than a press. The flag serves as
    // the tab number: false is 0, true is 1.
    watch(
        tabs, [&glogin] { return glogin.three_sided_view; }, [&tabs](bool three_sided) { tabs.select(three_sided); });
}

}  // namespace

void build_arena_panel(Glogin& glogin) {
    Scene& scene = glogin.scene();
    Window& window = add_panel_window(
        scene, "arena_panel",
        {.title = scene.tr("투기장", "Arena"), .icon = icons::arena, .spot = at(Anchor::centre, {0, 30}, {1760, 980})});
    glogin.pvpinfo_ = window.object();
    add_own_powers(window.body(), glogin);
    add_view_tabs(window.body(), glogin);
    Widget& columns = add_row(window.body(), "bands", {});
    // A braced list is evaluated from left to right, so the bands are added to the row in this
    // order, with the third after them.
    glogin._text_context = {&add_band(columns, glogin, real_heros), &add_band(columns, glogin, real_minimi)};
    add_band(columns, glogin, real_hero_minimi);
    // Opens on the two-sided view, once the rows of both views exist.
    glogin.show_arena_view(false);

    Dialog& message = add_notice(scene, "arena_message");
    glogin.Message_window = message.object();
    glogin.Message_window_text = message.message;
}
