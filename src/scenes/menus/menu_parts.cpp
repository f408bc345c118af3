/*
 * Composes widgets from the theme's builders into pieces that the menu windows share. Each add_
 * function hangs its piece under the parent, window or scene it is given and returns a reference
 * to the part that callers go on to fill, so a level tag yields its number and not the tag around
 * it. Texts that depend on a subject are left blank for the caller. State that changes while a
 * piece is on screen is followed by a watch and not by further calls.
 */
#include "scenes/menus/menu_parts.h"

#include "core/game_manger.h"
#include "scenes/hud/main_screen.h"
#include "ui/live_view.h"

using namespace theme;

namespace {

constexpr TextStyle figure_style = styles::body.sized(34).aligned(Anchor::left);

}  // namespace

Window& add_spending_window(Scene& scene, std::string name, WindowOptions options) {
    // Replaces whatever spot the caller put in the options; the title, the icon and the closing
    // handler pass through.
    options.spot = at(Anchor::centre, {0, 46}, {1860, 960});
    Window& window = add_window(windows(scene), std::move(name), std::move(options));
    window.body().flow.kind = Flow::row;
    add_purses(add_row(window, "purses", at(Anchor::top_left, {20, 20}, {640, 72})), scene.sole<GameManger>());
    return window;
}

Tabs& add_side_tabs(Window& window, const std::vector<Tabs::Tab>& tabs) {
    Tabs& strip = add_tabs(window.body(), "tabs", tabs, {}, wide(190));
    strip.flow.kind = Flow::column;
    for (int tab = 0; tab < std::ssize(tabs); ++tab) {
        constexpr float caption_height = 38;
        Button& button = strip.button(tab);
        // Moves the icon off the caption and onto the button itself, which leaves the caption with
        // words alone. The bottom padding then keeps the caption's 38 and the skin's lip free of
        // the picture.
        button.artwork = std::exchange(button.caption->icon, {});
        button.padding = {6, 10, 6, caption_height + button.skin.lip};
        button.caption->spot = at(Anchor::bottom, {0, 2 - caption_height}, {stretch, caption_height});
        button.caption->style = button.caption->style.sized(32).one_line();
    }
    return strip;
}

Stars& add_foot_stars(Image& portrait, float star_size) {
    Stars& stars = add_stars(portrait, "stars", Rules::top_grade, star_size);
    stars.spot.anchor = Anchor::bottom;
    stars.spot.offset.y = -star_size * 0.4f;
    return stars;
}

Text& add_level_tag(Widget& parent, Spot spot) {
    Text& level = add_badge(parent, "level", "", Tone::blue, spot);
    Widget& tag = *level.parent();
    tag.flow = {Flow::row, 6};
    // The badge already holds the level text, so a prefix added now would come after it. Index 0
    // puts it in front.
    add_label(tag, "prefix", "Lv.", level.style.coloured(colours::highlight), sized(44, fit))
        .object()
        .set_sibling_index(0);
    return level;
}

Text& add_damage(Widget& parent, Spot spot) {
    return add_price(parent, "damage", icons::sword, "", figure_style, spot);
}

Text& add_health(Widget& parent, Spot spot) {
    return add_price(parent, "health", icons::heart, "", figure_style, spot);
}

void grey_while_short(Button& button, GameManger& game, int gems) {
    button.price->set(std::to_string(gems));
    // Having exactly the price counts as enough. The number is captured by value, so a new price
    // needs a new call.
    watch(
        button, [&game, gems] { return game.gem >= gems; },
        [&button](bool affordable) { set_tone(button, affordable ? Tone::purple : Tone::grey); });
}

Dialog& add_menu_notice(GameManger& game, std::string name, std::string_view message) {
    Dialog& notice = add_dialog(game.scene(), std::move(name), game.tr("알림", "Notice"), message);
    add_button(*notice.buttons, "ok", game.tr("확인", "OK"), Tone::blue,
               [&game, &notice] { game.MyOk(notice.object()); });
    return notice;
}

std::string numbered(std::string_view name, int number) {
    return std::string(name) + "_" + std::to_string(number);
}
