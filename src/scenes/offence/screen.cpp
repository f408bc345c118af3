/*
 * Lays out the offence screen: gem, miner and unit counters, the health and mana meters, the foe's
 * health, the command row, the barrack choices and the result banners. Widgets reach the game in
 * two ways. Some are stored in fields of Offence_Manager or Offence_Caltle for the game to update,
 * and others watch a value and redraw themselves from it. Presses call straight into
 * Offence_Manager. Both castles and the barracks must exist before build_offence_screen runs,
 * since it looks them up and reads through them.
 */
#include <fmt/format.h>

#include "content/allies/troops.h"
#include "content/offence/figures.h"
#include "content/offence/strongholds.h"
#include "offence/ally_build.h"
#include "offence/enemy_build.h"
#include "offence/enemy_manager.h"
#include "offence/offence_caltle.h"
#include "offence/offence_manager.h"
#include "scenes/hud/banner.h"
#include "scenes/offence/offence_scene.h"
#include "ui/live_view.h"

namespace {

using namespace theme;
using Kind = Offence_unit_kind;

constexpr float edge = 24;
// The size of a purchase button. Its height also sets that of the command row, and how far up the
// barrack panels start.
constexpr Vec2 tile{164, 200};

struct TroopNames {
    const char *control, *korean, *english;
};

// Indexed by troop type, so the order must follow the type numbers used by Kind and by the models.
// The first name goes into control names, the other two are shown to the player.
constexpr std::array<TroopNames, Kind::types> troops{{{"sword", "검사", "Sword"},
                                                      {"shield", "방패병", "Shield"},
                                                      {"mage", "마법사", "Mage"},
                                                      {"archer", "궁수", "Archer"},
                                                      {"rider", "기병", "Rider"},
                                                      {"gunner", "총잡이", "Gunner"}}};

const Model& portrait_of(int type) {
    return models::armed_minimi(type, 2);
}

/// A bar with its number on it and an icon over its end.
std::pair<Image&, Text&> add_meter(Widget& parent, std::string name, Artwork icon, Tone tone, Spot spot) {
    // Everything is sized from the height. At 52, the icon is a square of 70.2 that sticks out 8
    // to the left, and the bar starts 31.2 in, so that the icon covers its end.
    const float height = spot.size.y;
    Widget& meter = add_group(parent, std::move(name), spot);
    Image& bar = add_gauge(meter, "bar", tone, inset({height * 0.6f, 0, 0, 0}));
    add_icon(meter, "icon", icon, at(Anchor::left, {-8, 0}, Vec2{height * 1.35f}));
    return {bar, add_gauge_text(bar)};
}

void add_status(Offence_Manager& offence) {
    Widget& corner = add_column(hud(offence.scene()), "status", at(Anchor::top_left, {edge, edge}, {760, fit}));
    corner.flow.gap = 20;
    Widget& counters = add_row(corner, "counters");
    counters.flow.gap = 26;
    offence.GEM_text = add_counter(counters, "gems", icons::gem, tall(68));
    offence.Miner_text = add_counter(counters, "miners", icons::pickaxe, tall(68));
    offence.Unit_text = add_counter(counters, "units", icons::helmet, tall(68));

    // Looks the castle up in the scene, so the buildings must be there already.
    auto& castle = offence.scene().sole<Offence_Caltle>();
    Widget& meters = add_row(corner, "meters");
    meters.flow = {Flow::row, 26, Anchor::left};
    // The pair of references is assigned straight into the castle's own fields, which leaves it to
    // the castle to fill the bar and write the number.
    std::tie(castle.HP_bar, castle.HP_text) = add_meter(meters, "health", icons::castle, Tone::green, sized(400, 52));
    std::tie(castle.MP_bar, castle.MP_text) = add_meter(meters, "mana", icons::flask, Tone::blue, sized(280, 52));
}

void add_foe_health(Enemy_Build& castle) {
    // The health that fills the bar: 37.5 left gives a fill of 0.375 and the number 37, as the
    // fraction is cut off.
    constexpr float full = 100;
    const auto [bar, number] = add_meter(hud(castle.scene()), "foe_health", icons::slime, Tone::red,
                                         at(Anchor::top, {70, edge + 8}, {400, 52}));
    // Health may drop below zero on the last blow, so it is held at zero before it is drawn. The
    // named captures bind to the widgets themselves and not to the local pair, which is gone when
    // this function returns.
    watch(
        bar, [&castle] { return std::max(0.f, castle.health.left()); },
        [&bar = bar, &number = number](float left) {
            bar.set_fill(left / full);
            number.set(std::to_string(int(left)));
        });
}

/// A portrait over a price, which turns red while the purse cannot meet it.
Button& add_purchase(Widget& parent, std::string name, Artwork portrait, int price, Offence_Manager& offence,
                     Action buy) {
    Button& button = add_icon_button(parent, std::move(name), {}, Tone::wood, std::move(buy), {tile});
    button.flow = {Flow::column, 2};
    // Must stay the first child of the button, because portrait_on finds it by that position.
    add_portrait(button, "portrait", portrait, {});
    button.price = &add_price(button, "price", icons::gem, std::to_string(price), styles::outlined.sized(36), tall(44));
    // Having exactly the price is enough: at a price of 50, 50 gems leave it white and 49 turn it
    // to the loss colour. This changes the colour alone and does not block a press.
    watch(
        button, [&offence, price] { return offence.Gem >= price; },
        [&button](bool affordable) { button.price->style.colour = affordable ? colours::white : colours::loss; });
    return button;
}

// Relies on add_purchase adding the portrait before the price. Names, progress bars and badges are
// hung on the portrait so that they lie over the picture and take no room in the button's column.
Widget& portrait_on(Button& purchase) {
    return purchase.object().child(0).need<Widget>();
}

void add_name(Button& purchase, std::string_view name) {
    add_label(portrait_on(purchase), "name", name, styles::outlined.sized(28).one_line(),
              at(Anchor::bottom, {0, -6}, {stretch, 34}));
}

// A purchase button with a queue: a progress bar above the portrait and a count at its corner.
// Here kind is either a unit kind, which joins troop type and barrack, or Kind::miner, which has
// its own price.
Button& add_production(Widget& parent, std::string name, Artwork portrait, int kind, Offence_Manager& offence) {
    const int price = kind == Kind::miner ? Offence_Manager::miner_price : Offence_Manager::unit_price;
    Button& button = add_purchase(parent, std::move(name), portrait, price, offence,
                                  [&offence, kind] { offence.unit_create(kind); });
    Widget& picture = portrait_on(button);
    Image& progress = add_gauge(picture, "progress", Tone::gold, at(Anchor::top, {0, -46}, {stretch, 24}));
    Text& queued = add_badge(picture, "queued", "0", Tone::red, at(Anchor::top_right, {-22, -18}, {fit, 44}));
    // Both signs go by the text of the count, so an empty queue has to be written as exactly "0"
    // to hide them. The badge is the parent of its text, and hiding the text alone would leave an
    // empty badge.
    for (Widget* sign : std::initializer_list<Widget*>{&progress, queued.parent()})
        show_while(*sign, [&queued] { return queued.text() != "0"; });
    // Both arrays are indexed by kind, the miner's included, so they need room for it beyond the
    // units.
    offence.unit_creat_image[kind] = progress;
    offence.unit_creat_Text[kind] = queued;
    return button;
}

void add_order_button(Widget& parent, Offence_Manager& offence) {
    Button& order = add_icon_button(
        parent, "order", {}, Tone::red, [&offence] { offence.advance(); }, sized(230, tile.y));
    order.flow = {Flow::column, 0};
    // Both icons are added here and handed over as objects, with the caption below them still
    // empty, so that the manager can set them to match the current order.
    offence.Attack_img[0] = add_icon(order, "attack", icons::sword, {}).object();
    offence.Attack_img[1] = add_icon(order, "defend", icons::shield, {}).object();
    order.caption = &add_label(order, "caption", "", caption_style(Tone::red).one_line(), tall(50));
    offence.Attack_text = order.caption;
    // The colour follows advance_on by itself: blue while the troops advance, red otherwise.
    watch(
        order, [&offence] { return offence.advance_on; },
        [&order](bool advancing) { set_tone(order, advancing ? Tone::blue : Tone::red); });
}

void add_commands(Offence_Manager& offence) {
    Widget& row = add_row(hud(offence.scene()), "commands", at(Anchor::bottom_right, {edge, edge}, {fit, tile.y}));
    row.flow.gap = 14;
    // The row grows to the left, so what comes and goes is there, and the rest stay under the thumb.
    Button& build = add_purchase(row, "build", models::barrack, Offence_Manager::barrack_price, offence,
                                 [&offence] { offence.Barrack_Build_open(); });
    add_name(build, offence.tr("병영", "Barracks"));
    // Barracks start hidden, so the button is there from the start. It goes once both are shown,
    // and comes back if either is hidden again.
    show_while(build, [&offence] { return !offence.Barracks[0]->shown() || !offence.Barracks[1]->shown(); });

    // Counts down so that kind 0 ends up on the right, next to the miner button, and higher kinds
    // lie further left. A sword of the first barrack becomes "train_sword_1".
    for (int kind = Kind::units - 1; kind >= 0; --kind) {
        const TroopNames& names = troops[Kind::type(kind)];
        Button& button = add_production(row, fmt::format("train_{}_{}", names.control, Kind::barrack(kind) + 1),
                                        portrait_of(Kind::type(kind)), kind, offence);
        add_name(button, offence.tr(names.korean, names.english));
        // Out of sight until the manager shows it through unit_image. The miner button below is
        // neither hidden nor stored there, so it stays in the row.
        button.hide();
        offence.unit_image[kind] = button.object();
    }
    add_name(add_production(row, "train_miner", models::gem_miner, Kind::miner, offence), offence.tr("광부", "Miner"));
    add_order_button(row, offence);
}

void add_barrack_choices(Offence_Manager& offence) {
    // Leaves one margin above the command row: the row takes up 24 to 224 from the bottom, and the
    // panels start at 2 * 24 + 200 = 248.
    Widget& areas =
        add_column(hud(offence.scene()), "barracks", at(Anchor::bottom_right, {edge, 2 * edge + tile.y}, {fit, fit}));
    for (int barrack = 0; barrack < Kind::barracks; ++barrack) {
        Image& area =
            add_panel(areas, fmt::format("barrack_{}", barrack + 1), skins::glass, sized(fit, fit, Anchor::right));
        area.flow = {Flow::row, 10};
        area.padding = 14;
        add_label(area, "title", fmt::format("{}\n{}", offence.tr("병영", "Barracks"), barrack + 1),
                  styles::outlined.sized(34), sized(170, fit));
        for (int type = 0; type < Kind::types; ++type) {
            const int kind = Kind::of(barrack, type);
            // The bare troop name is enough for the control, as each panel has a name of its own.
            // The price shown is that of a barrack, not of a unit.
            Button& choice = add_purchase(area, troops[type].control, portrait_of(type), Offence_Manager::barrack_price,
                                          offence, [&offence, kind] { offence.Barrack_setting(kind); });
            add_name(choice, offence.tr(troops[type].korean, troops[type].english));
            offence.barrack_choices[kind] = choice.object();
        }
        // The panel is kept by barrack number for the manager to open, while its buttons are kept
        // by kind in barrack_choices.
        area.hide();
        offence.Barrack_Area[barrack] = area.object();
    }
}

void add_results(Offence_Manager& offence) {
    Scene& scene = offence.scene();
    Image& victory = add_banner(scene, "victory", scene.tr("승리!", "Victory!"), icons::crown, colours::gold);
    // Empty for now; the manager writes the stage into it through round_text.
    offence.round_text = add_label(victory, "stage", "", styles::outlined, tall(52));
    Image& defeat = add_banner(scene, "defeat", scene.tr("패배", "Defeat"), icons::skull, colours::loss);
    // Low on the screen, clear of the falling castle.
    victory.spot = at(Anchor::centre, {0, 130}, {720, 250});
    offence.Victory_img = victory.object();
    offence.Defeat_img = defeat.object();
}

}  // namespace

void build_offence_screen(Offence_Manager& offence, Enemy_Manager& opponent) {
    add_status(offence);
    add_foe_health(*opponent.Slime_Catles);
    add_commands(offence);
    add_barrack_choices(offence);
    add_results(offence);
}
