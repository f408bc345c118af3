/*
 * Makes the rows of the upgrade list, one for each subject, at the moment the list asks for them.
 * build_upgrade_rows only installs a callback; each call runs a short-lived RowBuilder that
 * creates the widgets, records them in the row's UpgradeItemObj and returns that. A row has a
 * portrait, a middle with both a block for levels and a block for a weapon's effect, and the gem
 * offer for grades. Clicks go to GameManger, while presses and releases of the gold buttons go to
 * the list.
 */
#include "core/game_manger.h"
#include "menus/upgrade_item_obj.h"
#include "menus/upgrade_list.h"
#include "platform/text/numbers.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menus.h"
#include "ui/live_view.h"

using namespace theme;

namespace {

constexpr float row_height = 168;
constexpr float button_height = 100;
constexpr float level_button_width = 230;
constexpr float bulk_button_width = 230;
// Room for both gold buttons and a gap of 12 between them: 230 + 230 + 12 = 472.
constexpr float gold_width = level_button_width + bulk_button_width + 12;
constexpr float gem_width = 380;
constexpr Spot name_spot = at(Anchor::top_left, {0, 10}, {stretch, 60});
constexpr Spot figures_spot = at(Anchor::bottom_left, {0, 14}, {stretch, 52});
constexpr TextStyle info_style = styles::small.sized(26);

/// Buttons over the line that says what they buy.
Widget& add_offer_column(Widget& parent, std::string name, float width) {
    Widget& column = add_column(parent, std::move(name), wide(width));
    column.flow.gap = 0;
    return column;
}

/// Builds one row. Its buttons are named for the subject's index: "level_2", "bulk_2" and "grade_2".
class RowBuilder {
public:
    // The card is hung on the list's UpgradeContent at once, so that must be set before the first
    // row is built.
    RowBuilder(GameManger& game, UpgradeList& list, const Subject& subject)
        : game(game),
          list(list),
          index(subject.index),
          card(add_list_row(*list.UpgradeContent, numbered("row", index), row_height)),
          row(card.object().add<UpgradeItemObj>(subject)) {}

    // The builder is gone once this returns, so no handler or watch set up from here may capture
    // it. They bind the game and the list themselves, with copies of the index or the subject. The
    // returned row stays valid because it belongs to the card's object.
    UpgradeItemObj& build() {
        card.padding = {14, 10, 16, 8};
        row.obj = add_portrait(card, "portrait", {}, at(Anchor::top, {0, 2}, {136, 136}));
        row.Star = add_foot_stars(*row.obj, 42);

        Widget& middle = add_group(card, "middle");
        Spot name = name_spot;
        // Ends the heading 472 + 16 = 488 short of the right edge, clear of the gold buttons or
        // the hunt.
        name.margin.right = gold_width + 16;
        Widget& heading = add_row(middle, "heading", name);
        heading.flow.pack = Anchor::left;
        row.head = add_label(heading, "name", "", styles::heading.one_line(), sized(fit, fit));
        row.up = add_level_tag(heading, sized(fit, 46));
        // Hides the tag's ground and its "Lv." along with the number, since weapons have no level
        // to show.
        row.up->parent()->set_shown(row.subject.tab != tab_weapons);
        add_levels(middle);
        add_weapon_effect(middle);
        add_grade();
        return row;
    }

private:
    void add_levels(Widget& middle) {
        // This block and the weapon's are made for every row, in the same group. Nothing here
        // picks between them; the row keeps a pointer to each for that.
        row.notweapon = add_row(middle, "levels", Spot{});
        Widget& figures = add_row(*row.notweapon, "figures", figures_spot);
        row.dmg = add_damage(figures);
        row.hp = add_health(figures);

        Widget& offer = add_offer_column(*row.notweapon, "gold", gold_width);
        // The bulk button has a place of its own, so that nothing moves under a finger when it appears.
        Widget& buttons = add_group(offer, "buttons", tall(button_height));
        Button& level =
            add_price_button(buttons, numbered("level", index), game.tr("레벨 올리기", "Level up"), icons::gold, {},
                             Tone::green, sized(level_button_width, stretch, Anchor::left));
        // The click needs the index, and so does the press. The release is bound to the list
        // alone, which takes it for whichever row was held.
        level.on_click = std::bind_front(&GameManger::ItemGoldClick, &game, index);
        level.on_press = std::bind_front(&UpgradeList::OnPointerDownDelegate, &list, index);
        level.on_release = std::bind_front(&UpgradeList::OnPointerUpDelegate, &list);
        row.Gold = level;

        Button& bulk = add_price_button(buttons, numbered("bulk", index), "up", icons::gold, {}, Tone::gold,
                                        sized(bulk_button_width, stretch, Anchor::right));
        bulk.on_click = std::bind_front(&GameManger::ItemGoldClick100, &game, index);
        bulk.on_press = std::bind_front(&UpgradeList::Gold_100Down, &list, index);
        bulk.on_release = std::bind_front(&UpgradeList::Gold_100Up, &list);
        // Hidden until it is shown through Gold_100.
        bulk.hide();
        row.Gold_100 = bulk;
        row.Change_up = bulk.caption;
        row.gold_Info = add_label(offer, "info", "", info_style.aligned(Anchor::left), inset({10, 0}));
    }

    void add_weapon_effect(Widget& middle) {
        row.weapon = add_row(middle, "effect", Spot{});
        Widget& figures = add_row(*row.weapon, "figures", figures_spot);
        figures.flow.pack = Anchor::left;
        row.herobefore = add_price(figures, "now", icons::sword, "", styles::body, sized(fit, fit));
        Widget& next = add_row(figures, "next", sized(fit, fit));
        add_icon(next, "arrow", icons::right, sized(36, 36));
        row.heroafter = add_label(next, "then", "", styles::body.coloured(colours::good).one_line(), sized(fit, fit));
        // The arrow and the figure after it share one row, so both go when there is no higher
        // grade to compare with. The lambda holds its own copy of the subject.
        show_while(next, [subject = row.subject] { return !subject.at_top_grade(); });
        add_hunt(add_group(*row.weapon, "hunt", wide(gold_width)));
    }

    /// How near a locked grade is.
    void add_hunt(Widget& place) {
        Widget& hunt = add_column(place, "progress", at(Anchor::top, {}, {stretch, button_height}));
        hunt.flow.gap = 2;
        Text& quarry = add_price(hunt, "quarry", {}, "", styles::body.sized(30), tall(44));
        Image& gauge = add_gauge(hunt, "gauge", Tone::green, sized(400, 42));
        Text& count = add_gauge_text(gauge);
        // The init capture binds to the game itself; a plain use of the member would capture the
        // builder, which is gone by the time this runs.
        watch(
            place, [subject = row.subject] { return subject.lock(); },
            [&game = game, &hunt, &quarry, &gauge, &count](const Subject::Hunt* lock) {
                hunt.set_shown(lock);
                // A null lock means there is nothing to hunt for. The column is hidden by then,
                // and the lines below would read through the pointer.
                if (!lock) return;
                const bool kings = lock->record == king_slimes_caught;
                const int caught = game.Achievements[lock->record];
                quarry.icon = kings ? icons::crown : icons::slime;
                quarry.set(kings ? game.tr("킹 슬라임을 잡으면 해제", "Catch king slimes to unlock")
                                 : game.tr("슬라임을 잡으면 해제", "Catch slimes to unlock"));
                // The casts keep the fraction: 30 caught of 120 fills 0.25, where whole numbers
                // would give 0. The text beside it reads "30 / 120".
                gauge.set_fill(float(caught) / float(lock->needed));
                count.set(grouped(caught) + " / " + grouped(lock->needed));
            });
    }

    void add_grade() {
        Widget& offer = add_offer_column(card, "gems", gem_width);
        const Spot spot = sized(300, button_height);
        row.Gem = add_price_button(offer, numbered("grade", index), "grade", icons::gem,
                                   std::bind_front(&GameManger::ItemGemClick, &game, index), Tone::purple, spot);
        Text& complete = add_badge(offer, numbered("complete", index), "MAX", Tone::gold,
                                   {{240, button_height - 24}, Anchor::centre, {}, {0, 12}});
        complete.icon = icons::star;
        complete.style.size = 42;
        // The badge around the text, so that the star and the ground are shown or hidden with it.
        row.Complete = complete.parent();
        row.gems_Info = add_label(offer, "info", "", info_style.one_line(), Spot{});
        // Other rows keep the line within the gem column, under the button.
        if (row.subject.tab != tab_weapons) return;
        // A weapon's line is long, and runs on to the left where other rows sell levels.
        row.gems_Info->spot.margin = {-gold_width, 0, (gem_width - spot.size.x) / 2, 0};
        row.gems_Info->style.align = Anchor::right;
    }

    GameManger& game;
    UpgradeList& list;
    // Members are set up in the order they are declared, whatever the constructor's list says. The
    // card's name uses index and the row is added to the card's object, so these three must stay
    // in this order.
    const int index;
    Image& card;
    UpgradeItemObj& row;
};

}  // namespace

void build_upgrade_rows(GameManger& game, UpgradeList& list) {
    // Called once for each row wanted, with a fresh builder each time. It holds the game and the
    // list by reference, so both must outlive it.
    list.UpgradeItemObject = [&game, &list](const Subject& subject) -> UpgradeItemObj& {
        return RowBuilder(game, list, subject).build();
    };
}
